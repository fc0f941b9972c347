#include "menus.h"

#include "control.h"
#include "platform/graphics/qt_util.h"
#include "platform/objects/exception.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <unordered_set>

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {
    FAction = new QAction();
    QObject::connect(FAction, &QAction::triggered, [this] {
        // Qt toggles a checkable action by itself; the item's own Checked flag stays the truth.
        FAction->setChecked(FChecked);
        Protected(this, [this] { Click(); });
    });
}

TMenuItem::~TMenuItem() {
    while (!FItems.empty()) {
        TMenuItem* last = FItems.back();
        Remove(last);
        delete last; // sub-items go with their item; each leaves its owner's list as it goes
    }
    if (FParent) FParent->Remove(this);
    delete FMenu;
    delete FAction;
}

namespace {
// With a screen reader listening, the toolkit hands each key to the reader first and delivers it
// only once the reader answers, while the key that completes an access-key chord (the H of Alt+H)
// opens its menu at once. A slow answer so brings the chord's own Alt press to the menu after the
// menu has opened, and a menu closes at a press of Alt. The menus ignore a press of Alt that comes
// while the Alt held as they opened has not yet been released: that is the chord's press, late,
// not a new one. A press after the release closes the menu as before.
class TLateAltWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Show:
            if (QGuiApplication::keyboardModifiers() & Qt::AltModifier) FAltHeld.insert(watched);
            break;
        case QEvent::Hide:
            FAltHeld.erase(watched);
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent*>(e)->key() != Qt::Key_Alt || !FAltHeld.count(watched)) break;
            if (e->type() == QEvent::KeyPress) return true;
            FAltHeld.erase(watched);
            break;
        default:
            break;
        }
        return false;
    }

    static void Watch(QMenu* menu) {
        static TLateAltWatch* watch = new TLateAltWatch;
        menu->installEventFilter(watch);
        QObject::connect(menu, &QObject::destroyed, [](QObject* gone) { watch->FAltHeld.erase(gone); });
    }

private:
    std::unordered_set<const QObject*> FAltHeld; // open menus whose opening Alt is still down
};

// A menu as assistive technology names it: its item's caption without the mark of its access key.
QString MenuName(const std::string& caption) {
    QString name;
    const QString text = ToQString(caption);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i; // "&&" stands for "&"
        name += text[i];
    }
    return name;
}
} // namespace

void TMenuItem::SetCaption(const std::string& v) {
    if (v == FCaption) return;
    if (FParent) {
        FParent->Unindex(this);
        FParent->FByCaption.emplace(v, this);
    }
    FCaption = v;
    FAction->setText(ToQString(v));
    if (FMenu) FMenu->setAccessibleName(MenuName(v));
}

void TMenuItem::SetChecked(bool v) {
    if (v == FChecked) return;
    FChecked = v;
    SyncAction();
}

void TMenuItem::SetEnabled(bool v) {
    if (v == FEnabled) return;
    FEnabled = v;
    SyncAction();
}

void TMenuItem::SetVisible(bool v) {
    if (v == FVisible) return;
    FVisible = v;
    SyncAction();
}

void TMenuItem::SyncAction() {
    // Only a checked item shows a mark, as classic menus do.
    FAction->setCheckable(FChecked);
    FAction->setChecked(FChecked);
    FAction->setEnabled(FEnabled);
    FAction->setVisible(FVisible);
}

int TMenuItem::IndexOf(const TMenuItem* Item) const {
    auto it = std::find(FItems.begin(), FItems.end(), Item);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

TMenuItem* TMenuItem::Find(const std::string& Caption) const {
    auto [first, last] = FByCaption.equal_range(Caption);
    if (first == last) return nullptr;
    if (std::next(first) == last) return first->second;
    // Several sub-items share the caption (rare): the first in the menu is the one.
    const auto earlier = [this](const auto& a, const auto& b) { return IndexOf(a.second) < IndexOf(b.second); };
    return std::min_element(first, last, earlier)->second;
}

void TMenuItem::Unindex(const TMenuItem* Item) {
    auto [first, last] = FByCaption.equal_range(Item->FCaption);
    for (auto it = first; it != last; ++it)
        if (it->second == Item) {
            FByCaption.erase(it);
            return;
        }
}

void TMenuItem::Add(TMenuItem* Item) { Insert(Count(), Item); }

void TMenuItem::Insert(int Index, TMenuItem* Item) {
    if (!Item) return;
    if (Item->FParent) throw Exception("Menu item " + MessageName(Item->Name()) + " is already in a menu");
    if (Index < 0 || Index > Count()) throw Exception("Menu index out of range");
    FItems.insert(FItems.begin() + Index, Item);
    FByCaption.emplace(Item->FCaption, Item);
    Item->FParent = this;
    QWidget* container = EnsureContainer();
    if (!container) return;
    QAction* before = Index + 1 < Count() ? FItems[static_cast<size_t>(Index) + 1]->FAction : nullptr;
    container->insertAction(before, Item->FAction);
}

void TMenuItem::SetParentComponent(TComponent& AParent) {
    if (auto* menu = dynamic_cast<TMenu*>(&AParent))
        menu->Items()->Add(this);
    else if (auto* item = dynamic_cast<TMenuItem*>(&AParent))
        item->Add(this);
    else
        throw EReadError("menu item " + MessageName(Name()) + " must be inside a menu");
}

void TMenuItem::Remove(TMenuItem* Item) {
    // Searched from the end: a menu being freed gives up its items last first.
    auto it = std::find(FItems.rbegin(), FItems.rend(), Item);
    if (it == FItems.rend()) return;
    FItems.erase(std::next(it).base());
    Unindex(Item);
    Item->FParent = nullptr;
    if (FContainer) FContainer->removeAction(Item->FAction);
    if (FMenu) FMenu->removeAction(Item->FAction);
}

QWidget* TMenuItem::EnsureContainer() {
    if (FContainer) return FContainer;
    if (FParent == nullptr && dynamic_cast<TMainMenu*>(Owner())) return nullptr; // a bar not yet attached
    if (!FMenu) {
        FMenu = new QMenu();
        TLateAltWatch::Watch(FMenu);
        FMenu->setAccessibleName(MenuName(FCaption));
        FAction->setMenu(FMenu);
    }
    return FMenu;
}

void TMenuItem::SetContainer(QWidget* container) {
    if (FContainer == container) return;
    if (FContainer)
        for (TMenuItem* item : FItems) FContainer->removeAction(item->FAction);
    FContainer = container;
    if (FContainer)
        for (TMenuItem* item : FItems) FContainer->addAction(item->FAction);
}

void TMenuItem::Click() {
    if (OnClick) OnClick(this);
}

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), FItems(new TMenuItem(this)) {}

TMenu::~TMenu() = default; // the root item is owned, and freed, as a component

TMainMenu::TMainMenu(TComponent* AOwner) : TMenu(AOwner) {}

TMainMenu::~TMainMenu() { AttachBar(nullptr); }

void TMainMenu::AttachBar(QWidget* bar) {
    if (FItems) FItems->SetContainer(bar);
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner), FMenu(new QMenu()) {
    TLateAltWatch::Watch(FMenu);
    FItems->SetContainer(FMenu);
}

TPopupMenu::~TPopupMenu() {
    const std::unordered_set<TControl*> users = std::move(FUsers);
    FUsers.clear();
    for (TControl* user : users) user->SetPopupMenu(nullptr);
    FItems->SetContainer(nullptr);
    delete FMenu;
}

void TPopupMenu::RemoveUser(TControl* Control) {
    FUsers.erase(Control);
    if (FPopupComponent == Control) FPopupComponent = nullptr;
}

void TPopupMenu::Popup(int X, int Y) {
    if (OnPopup) OnPopup(this);
    FMenu->setAccessibleName(ToQString(Name()));
    FMenu->popup(QPoint(X, Y));
}
