// Components and controls: ownership, names, parents and stacking.
#include "platform/controls/custom_panel.h"
#include "platform/objects/class_registry.h"
#include "platform/objects/exception.h"
#include "platform/objects/registry.h"
#include "platform/forms/form.h"
#include "platform/controls/graphic_control.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Destroyed;

class TTracked : public TComponent {
public:
    using TComponent::TComponent;
    ~TTracked() override { Destroyed.push_back(Name()); }
};

TEST(Component, OwnerFreesItsComponentsLastCreatedFirst) {
    Destroyed.clear();
    {
        TComponent owner(nullptr);
        (new TTracked(&owner))->SetName("A");
        (new TTracked(&owner))->SetName("B");
        auto* c = new TTracked(&owner);
        c->SetName("C");
        delete c; // leaves its owner's list by itself
        EXPECT_EQ(owner.ComponentCount(), 2);
    }
    EXPECT_EQ(Destroyed, (std::vector<std::string>{"C", "B", "A"}));
}

// A component that keeps a pointer to another and counts what it is told.
int NotificationsInAll = 0;

class TWatcher : public TComponent {
public:
    using TComponent::TComponent;
    void Watch(TComponent* c) {
        Watched = c;
        if (c) c->FreeNotification(this);
    }
    TComponent* Watched = nullptr;
    int Told = 0;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        ++Told;
        ++NotificationsInAll;
        if (Operation == opRemove && AComponent == Watched) Watched = nullptr;
    }
};

// Whoever asked is told when a component goes, whoever owns the two, and only they and the owner
// are: freeing n components costs n notifications, however many siblings they have.
TEST(Component, FreeingTellsTheOwnerAndWhoeverAskedAndNoOneElse) {
    NotificationsInAll = 0;
    {
        TWatcher owner(nullptr);
        for (int i = 0; i < 1000; ++i) new TWatcher(&owner);
        TWatcher elsewhere(nullptr);
        auto* early = new TWatcher(&owner);
        auto* late = new TWatcher(&owner);
        early->Watch(late); // freed last first: late goes before early
        elsewhere.Watch(early);
        auto* gone = new TWatcher(&elsewhere);
        gone->Watch(early); // asks, then goes first: never told afterwards
        delete gone;
        EXPECT_EQ(elsewhere.Told, 1);
        NotificationsInAll = 0;
        owner.DestroyComponents();
        EXPECT_EQ(owner.Told, 1002);
        EXPECT_EQ(elsewhere.Watched, nullptr);
        EXPECT_EQ(elsewhere.Told, 2);
        EXPECT_EQ(NotificationsInAll, 1002 + 1 + 1) << "the owner's, the watcher elsewhere's and early's";
    }
}

TEST(Component, NamesAreIdentifiersUniqueWithoutRegardToCase) {
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    a->SetName("Panel1");
    EXPECT_EQ(owner.FindComponent("PANEL1"), a);
    auto* b = new TComponent(&owner);
    EXPECT_THROW(b->SetName("panel1"), Exception);
    EXPECT_THROW(b->SetName("1Panel"), Exception);
    EXPECT_THROW(b->SetName("Pa nel"), Exception);
    b->SetName("Panel2");
    EXPECT_EQ(owner.FindComponent("panel2"), b);
    EXPECT_EQ(owner.FindComponent(""), nullptr);
}

// Names are compared alike whatever the user's locale: under a Turkish one the C library has no
// one-byte lower case for 'I'. The locale is built for the test into a folder of its own, so that
// the machine's locales stay as they are.
TEST(Component, NamesCompareAlikeUnderATurkishLocale) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("setup-tests-locale-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string build = "localedef -i tr_TR -f UTF-8 '" + (dir / "tr_TR.UTF-8").string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(build.c_str()), 0) << "localedef could not build tr_TR.UTF-8 (package locales)";
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    setenv("LOCPATH", dir.c_str(), 1);
    const bool turkish = std::setlocale(LC_ALL, "tr_TR.UTF-8") != nullptr;
    struct TRestore {
        std::string Locale;
        std::filesystem::path Dir;
        ~TRestore() {
            std::setlocale(LC_ALL, Locale.c_str());
            unsetenv("LOCPATH");
            std::filesystem::remove_all(Dir);
        }
    } restore{saved, dir};
    ASSERT_TRUE(turkish);
    ASSERT_NE(std::tolower('I'), 'i') << "the C library maps 'I' as under a Turkish locale";
    TComponent owner(nullptr);
    auto* item = new TComponent(&owner);
    item->SetName("ImageIndex1");
    EXPECT_EQ(owner.FindComponent("IMAGEINDEX1"), item);
    EXPECT_EQ(owner.FindComponent("imageindex1"), item);
    EXPECT_TRUE(SameText("ItemIndex", "itemindex"));
    EXPECT_EQ(LowerName("ITEM"), "item");
    const TClassInfo* box = FindClassInfo("TComboBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->FindProperty("ITEMINDEX"), box->FindProperty("ItemIndex"));
    EXPECT_NE(box->FindProperty("ItemIndex"), nullptr);
    const TRegNameLess less;
    EXPECT_FALSE(less("Item", "ITEM") || less("ITEM", "Item"));
}

TEST(Control, ChildrenListGraphicControlsFirstAndBringToFrontMovesToTheEnd) {
    TComponent owner(nullptr);
    auto* parent = new TPanel(&owner);
    auto* w1 = new TPanel(&owner);
    auto* g1 = new TGraphicControl(&owner);
    auto* g2 = new TGraphicControl(&owner);
    w1->SetParent(parent);
    g1->SetParent(parent);
    g2->SetParent(parent);
    ASSERT_EQ(parent->ControlCount(), 3);
    EXPECT_EQ(parent->Controls(0), g1);
    EXPECT_EQ(parent->Controls(1), g2);
    EXPECT_EQ(parent->Controls(2), w1);
    g1->BringToFront();
    EXPECT_EQ(parent->Controls(0), g2);
    EXPECT_EQ(parent->Controls(1), g1);
    g1->SetBounds(0, 0, 10, 10);
    g2->SetBounds(5, 5, 10, 10);
    EXPECT_EQ(parent->ControlAtPos({6, 6}), g1); // the one in front takes the mouse
    g2->SetParent(nullptr);
    EXPECT_EQ(parent->ControlCount(), 2);
}

TEST(Control, DestroyingAParentDetachesItsChildren) {
    TComponent owner(nullptr);
    auto* parent = new TPanel(&owner);
    auto* child = new TPanel(&owner);
    child->SetParent(parent);
    delete parent;
    EXPECT_EQ(child->Parent(), nullptr);
}

TEST(Method, EventsCompareByObjectAndCode) {
    struct Target {
        void A(TObject*) {}
        void B(TObject*) {}
    } t1, t2;
    TNotifyEvent e1 = TNotifyEvent::Of<&Target::A>(&t1);
    EXPECT_TRUE(e1.Assigned());
    EXPECT_EQ(e1, TNotifyEvent::Of<&Target::A>(&t1));
    EXPECT_NE(e1, TNotifyEvent::Of<&Target::A>(&t2));
    EXPECT_NE(e1, TNotifyEvent::Of<&Target::B>(&t1));
    EXPECT_FALSE(TNotifyEvent().Assigned());
}

// A window moved even once is never again placed by the window manager, so a form gets a place
// only when it has one of its own; one that the manager places gets only its size until then.
TEST(Form, PlaceIsGivenOnlyToWindowsWithAPlace) {
    TComponent owner(nullptr);
    auto* placed = new TForm(&owner);
    placed->SetBounds(40, 50, 300, 200);
    placed->SetVisible(true);
    EXPECT_EQ(placed->Widget()->pos(), QPoint(40, 50));

    auto* unplaced = new TForm(&owner);
    unplaced->SetPosition(poDefault);
    unplaced->SetBounds(40, 50, 300, 200);
    unplaced->SetVisible(true);
    EXPECT_FALSE(unplaced->Widget()->testAttribute(Qt::WA_Moved)) << "the window manager places it";
    unplaced->SetClientWidth(400); // a new size alone leaves it where it is
    EXPECT_FALSE(unplaced->Widget()->testAttribute(Qt::WA_Moved));
    unplaced->SetBounds(10, 20, unplaced->Width(), unplaced->Height());
    EXPECT_EQ(unplaced->Widget()->pos(), QPoint(10, 20));
}

} // namespace
