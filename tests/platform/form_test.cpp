// Forms on a desktop: outer and client sizes, frames, showing again after a minimise, work area.
#include "platform/forms/application.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/custom_panel.h"
#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "platform/controls/std_controls.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QKeyEvent>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace {

// The offscreen platform frames every window with 2 pixels on each side.
constexpr int Frame = 2;

struct FormSizeCase {
    const char* Name;
    TBorderStyle Style;
    bool WithMenu;
};

class FormSizeTest : public testing::TestWithParam<FormSizeCase> {};

// Width and Height are the outer frame, ClientWidth and ClientHeight the area inside it (under the
// menu bar): setting one and reading the other gives the frame back, before and after showing,
// and again after many hides and shows.
TEST_P(FormSizeTest, OuterAndClientSizesRoundTrip) {
    TComponent owner(nullptr);
    auto* form = new TForm(&owner);
    form->SetBorderStyle(GetParam().Style);
    form->SetVisible(true); // one framed window teaches the frame of its kind
    form->SetVisible(false);
    form->SetClientWidth(313);
    form->SetClientHeight(206);
    EXPECT_EQ(form->Width(), 313 + 2 * Frame);
    EXPECT_EQ(form->Height(), 206 + 2 * Frame + form->MenuBarHeight());
    for (int i = 0; i < 12; ++i) {
        form->SetVisible(true);
        ProcessEventsFor(1);
        EXPECT_EQ(form->ClientWidth(), 313) << "show " << i;
        EXPECT_EQ(form->ClientHeight(), 206) << "show " << i;
        EXPECT_EQ(form->Width(), 313 + 2 * Frame) << "show " << i;
        form->SetVisible(false);
    }
    form->SetWidth(400);
    EXPECT_EQ(form->ClientWidth(), 400 - 2 * Frame);
}

INSTANTIATE_TEST_SUITE_P(Forms, FormSizeTest,
                         testing::Values(FormSizeCase{"Sizeable", bsSizeable, false},
                                         FormSizeCase{"ToolWindow", bsSizeToolWin, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Showing a window that the user minimised brings it back and leaves it shown.
TEST(FormShow, ShowingAMinimisedFormRestoresIt) {
    TComponent owner(nullptr);
    auto* form = new TForm(&owner);
    form->SetBounds(100, 100, 300, 200);
    form->ShowForm();
    form->Widget()->showMinimized();
    ASSERT_EQ(form->WindowState(), wsMinimized);
    form->ShowForm();
    EXPECT_EQ(form->WindowState(), wsNormal);
    EXPECT_TRUE(form->Widget()->isVisible());
    EXPECT_EQ(form->ClientWidth(), 300 - 2 * Frame);
}

// Counts the closes of the forms it is the OnClose handler of.
struct TCloseCounter : TObject {
    int N = 0;
    void Closed(TObject*, TCloseAction&) { ++N; }
    TCloseEvent Event() { return TCloseEvent::Of<&TCloseCounter::Closed>(this); }
};

// A tool window has no minimise button of its own and no task-bar entry to come back from: a
// window manager that minimises it anyway closes it, through OnClose, and it shows again normally.
TEST(FormShow, AMinimisedToolWindowCloses) {
    TComponent owner(nullptr);
    auto* form = new TForm(&owner);
    form->SetBorderStyle(bsSizeToolWin);
    TCloseCounter closes;
    form->OnClose = closes.Event();
    form->ShowForm();
    form->Widget()->showMinimized();
    ASSERT_TRUE(WaitUntil([&] { return !form->Widget()->isVisible(); }));
    EXPECT_EQ(closes.N, 1);
    EXPECT_FALSE(form->Visible());
    form->ShowForm();
    EXPECT_EQ(form->WindowState(), wsNormal);
    EXPECT_TRUE(form->Widget()->isVisible());
}

// A main window shown at 600 x 400, the application's main form until the helper goes.
struct TShownMainForm {
    explicit TShownMainForm(TComponent& Owner) : Form(new TForm(&Owner)) {
        Application->SetMainForm(Form);
        Form->SetBounds(0, 0, 600, 400);
        Form->ShowForm();
    }
    ~TShownMainForm() { Application->SetMainForm(nullptr); }
    TForm* Form;
};

// The other windows belong to the main window: minimising it takes the shown ones off the screen
// without closing them (a tool window among them too, though a minimise alone would close it),
// and restoring it brings them back; a hidden window stays hidden.
TEST(FormShow, OtherWindowsLeaveAndComeBackWithTheMainWindow) {
    TComponent owner(nullptr);
    TShownMainForm shown(owner);
    TForm* main = shown.Form;
    TCloseCounter closes;
    auto* tool = new TForm(&owner);
    tool->SetBorderStyle(bsSizeToolWin);
    tool->OnClose = closes.Event();
    auto* dialog = new TForm(&owner);
    auto* hidden = new TForm(&owner);
    tool->ShowForm();
    dialog->ShowForm();
    for (int round = 0; round < 3; ++round) {
        // As a manager that minimises the owned windows too, and tells of one of them first.
        tool->Widget()->showMinimized();
        main->Widget()->showMinimized();
        ASSERT_TRUE(WaitUntil([&] { return !tool->Widget()->isVisible() && !dialog->Widget()->isVisible(); }))
            << "round " << round;
        ProcessEventsFor(300);
        EXPECT_TRUE(tool->Visible() && dialog->Visible()) << "round " << round;
        EXPECT_EQ(closes.N, 0) << "round " << round;
        main->Widget()->showNormal();
        ASSERT_TRUE(WaitUntil([&] { return tool->Widget()->isVisible() && dialog->Widget()->isVisible(); }))
            << "round " << round;
        EXPECT_EQ(tool->WindowState(), wsNormal) << "round " << round;
        EXPECT_FALSE(hidden->Widget()->isVisible()) << "round " << round;
    }
    EXPECT_EQ(closes.N, 0);
}

// Hands a window its state changes with one old state, as the toolkit does when a busy program
// reads several changes in one batch: each carries the state from before the first.
struct TBatchedStateChanges : QObject {
    TBatchedStateChanges(QWidget* Window, Qt::WindowStates Old) : Window(Window), Old(Old) {
        Window->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::WindowStateChange || static_cast<QWindowStateChangeEvent*>(e)->oldState() == Old)
            return false;
        QWindowStateChangeEvent batched(Old);
        QApplication::sendEvent(Window, &batched);
        return true;
    }
    QWidget* Window;
    Qt::WindowStates Old;
};

// A minimise and the restore after it, read together by a busy program, bring the other windows
// back all the same.
TEST(FormShow, OtherWindowsComeBackWhenTheMinimiseAndRestoreAreReadTogether) {
    TComponent owner(nullptr);
    TShownMainForm shown(owner);
    TForm* main = shown.Form;
    auto* tool = new TForm(&owner);
    tool->SetBorderStyle(bsSizeToolWin);
    tool->ShowForm();
    TBatchedStateChanges batch(main->Widget(), Qt::WindowNoState);
    main->Widget()->showMinimized();
    ASSERT_TRUE(WaitUntil([&] { return !tool->Widget()->isVisible(); }));
    main->Widget()->showNormal();
    EXPECT_TRUE(WaitUntil([&] { return tool->Widget()->isVisible(); }));
    EXPECT_TRUE(tool->Visible());
}

// A manager that gives the keyboard to a window that came back with the restored main window as
// soon as the main window has it, before the program has had another turn; with UserActs, a key
// of the user's comes with it.
struct TManagerActivatesReturning : QObject {
    TManagerActivatesReturning(QWidget* Main, QWidget* Returning, bool UserActs)
        : Returning(Returning), UserActs(UserActs) {
        Main->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::WindowActivate || Done || !Returning->isVisible()) return false;
        Done = true;
        Returning->activateWindow();
        if (UserActs) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
            QApplication::sendEvent(Returning, &press);
        }
        return false;
    }
    QWidget* Returning;
    bool UserActs;
    bool Done = false;
};

// The restored main window keeps the keyboard: a manager that activates a window coming back with
// it (one that hands the keyboard to a window mapped over its focused parent) is answered by the
// main window's request; a window the user turned to meanwhile keeps it.
TEST(FormShow, TheRestoredMainWindowKeepsTheKeyboardFromTheWindowsThatCameBack) {
    for (const bool userActs : {false, true}) {
        TComponent owner(nullptr);
        TShownMainForm shown(owner);
        TForm* main = shown.Form;
        auto* dialog = new TForm(&owner);
        dialog->SetBounds(100, 100, 200, 100);
        dialog->ShowForm();
        ASSERT_TRUE(WaitUntil([&] { return dialog->Active(); })) << userActs;
        main->Widget()->showMinimized();
        ASSERT_TRUE(WaitUntil([&] { return !dialog->Widget()->isVisible(); })) << userActs;
        TManagerActivatesReturning manager(main->Widget(), dialog->Widget(), userActs);
        main->Widget()->showNormal();
        ASSERT_TRUE(WaitUntil([&] { return manager.Done; })) << userActs;
        ASSERT_TRUE(WaitUntil([&] { return (userActs ? dialog : main)->Active(); })) << userActs;
        ProcessEventsFor(100);
        EXPECT_EQ(main->Active(), !userActs) << userActs;
        EXPECT_EQ(dialog->Active(), userActs) << userActs;
    }
}

// A form aligned to the client area fills the work area whenever it is not maximised.
TEST(FormShow, AClientAlignedFormFillsTheWorkArea) {
    TComponent owner(nullptr);
    auto* form = new TForm(&owner);
    form->SetBounds(203, 250, 855, 708);
    form->SetAlign(alClient);
    form->SetWindowState(wsMaximized);
    form->SetVisible(true);
    form->SetWindowState(wsNormal);
    TRect area = TForm::WorkArea();
    ASSERT_TRUE(WaitUntil([&] { return form->Width() == area.Width(); }));
    EXPECT_EQ(form->BoundsRect(), area);
    EXPECT_EQ(form->ClientWidth(), area.Width() - 2 * Frame);
}

// A window that is due while a message box waits for its answer (the help window after a start-up
// error, say) would cover the box or sit above it with dead buttons: it appears once the box is
// answered, and a window hidden meanwhile stays hidden.
TEST(FormShow, AWindowDueWhileAMessageBoxIsOpenAppearsAfterTheAnswer) {
    TComponent owner(nullptr);
    auto* due = new TForm(&owner);
    due->SetFormStyle(fsStayOnTop);
    auto* withdrawn = new TForm(&owner);
    bool shownUnderTheBox = true, boxWasOpen = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        boxWasOpen = box != nullptr;
        due->ShowForm();
        withdrawn->ShowForm();
        withdrawn->SetVisible(false);
        shownUnderTheBox = due->Widget()->isVisible() || withdrawn->Widget()->isVisible();
        if (box) box->close();
    });
    auto hook = std::move(Application->MessageBoxHook);
    Application->MessageBoxHook = nullptr;
    Application->MessageBox("The picture is damaged.", "Setup", MB_OK | MB_ICONSTOP);
    Application->MessageBoxHook = std::move(hook);
    ASSERT_TRUE(boxWasOpen);
    EXPECT_FALSE(shownUnderTheBox);
    EXPECT_TRUE(due->Visible());
    EXPECT_TRUE(due->Widget()->isVisible());
    EXPECT_FALSE(withdrawn->Widget()->isVisible());
}

// On a Wayland session the program cannot place its windows as a native client; with XWayland
// there it runs on X, unless the user chose a platform.
TEST(DisplayPlatform, WaylandSessionsUseXWaylandUnlessAPlatformWasChosen) {
    struct Case {
        const char *Qpa, *Wayland, *Display, *Arg, *Expected;
    };
    const Case cases[] = {
        {nullptr, "wayland-0", ":0", nullptr, "xcb"}, // XWayland is there
        {nullptr, "wayland-0", nullptr, nullptr, "wayland"}, // pure Wayland
        {nullptr, nullptr, ":0", nullptr, ""},        // X session
        {"", "wayland-0", ":0", nullptr, "xcb"},      // an empty setting chooses nothing
        {"wayland", "wayland-0", ":0", nullptr, ""},  // the user's choice stands
        {nullptr, "wayland-0", ":0", "-platform", ""}, {nullptr, "", ":0", nullptr, ""},
    };
    for (const Case& c : cases) {
        std::string program = "Setup", arg = c.Arg ? c.Arg : "", value = "wayland";
        char* argv[] = {program.data(), arg.data(), value.data(), nullptr};
        int argc = c.Arg ? 3 : 1;
        EXPECT_EQ(PreferredPlatform(c.Qpa, c.Wayland, c.Display, argc, argv), c.Expected)
            << (c.Qpa ? c.Qpa : "-") << " " << (c.Wayland ? c.Wayland : "-") << " "
            << (c.Display ? c.Display : "-");
    }
}

// A platform no installed plugin offers is named before the toolkit would abort on it; a list is
// tried in turn, and options after a colon do not count.
TEST(DisplayPlatform, APlatformWithoutItsPluginIsNamed) {
    const char* saved = std::getenv("QT_QPA_PLATFORM");
    const std::string restore = saved ? saved : "";
    const struct {
        const char *Qpa, *Expected;
    } cases[] = {{"offscreen", ""}, {"nosuch", "nosuch"}, {"nosuch;offscreen", ""}, {"OFFSCREEN:fontconfig", ""},
                 {"nosuch:x=1", "nosuch:x=1"}, {"xcb", ""}};
    std::string program = "Setup";
    char* argv[] = {program.data(), nullptr};
    for (const auto& c : cases) {
        setenv("QT_QPA_PLATFORM", c.Qpa, 1);
        EXPECT_EQ(UnavailablePlatform(1, argv), c.Expected) << c.Qpa;
    }
    std::string option = "-platform", value = "nosuch";
    char* withOption[] = {program.data(), option.data(), value.data(), nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    EXPECT_EQ(UnavailablePlatform(3, withOption), "nosuch"); // the option wins over the setting
    if (saved) setenv("QT_QPA_PLATFORM", restore.c_str(), 1);
    else unsetenv("QT_QPA_PLATFORM");
}

// Enter presses the button that has the focus, as a focused button is the default while it has
// it; with no button focused, the default button; Esc the cancel button.
TEST(FormKeys, EnterPressesTheFocusedButtonElseTheDefault) {
    TComponent owner(nullptr);
    auto* form = new TForm(&owner);
    std::string pressed;
    struct TRecorder {
        std::string* Pressed;
        void Click(TObject* Sender) { *Pressed = static_cast<TButton*>(Sender)->Caption(); }
    } recorder{&pressed};
    auto button = [&](const char* caption, int left) {
        auto* b = new TButton(&owner);
        b->SetParent(form);
        b->SetCaption(caption);
        b->SetBounds(left, 10, 60, 25);
        b->OnClick = TNotifyEvent::Of<&TRecorder::Click>(&recorder);
        return b;
    };
    TButton* ok = button("OK", 10);
    TButton* other = button("Other", 80);
    TButton* cancel = button("Cancel", 150);
    ok->SetDefault(true);
    cancel->SetCancel(true);
    form->Show();
    ASSERT_TRUE(WaitUntil([&] { return form->Active(); }));
    form->FocusControl(other);
    ASSERT_TRUE(WaitUntil([&] { return other->Focused(); }));
    const struct {
        bool Cancel;
        TWinControl* Focus;
        const char* Pressed;
    } cases[] = {{false, other, "Other"}, {false, cancel, "Cancel"}, {true, other, "Cancel"}, {false, nullptr, "OK"}};
    for (const auto& c : cases) {
        if (c.Focus) form->FocusControl(c.Focus);
        else QApplication::focusWidget()->clearFocus();
        pressed.clear();
        EXPECT_TRUE(form->PressDialogKey(c.Cancel));
        EXPECT_EQ(pressed, c.Pressed);
    }
    // A held Enter or Esc presses once: its repeats, flagged or not, press nothing until it is
    // released; pressed again after the release, it counts again.
    int presses = 0;
    struct TCounter {
        int* Count;
        void Click(TObject*) { ++*Count; }
    } counter{&presses};
    for (TButton* b : {ok, other, cancel}) b->OnClick = TNotifyEvent::Of<&TCounter::Click>(&counter);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        form->FocusControl(other);
        ASSERT_TRUE(WaitUntil([&] { return other->Focused(); }));
        presses = 0;
        auto send = [&](QEvent::Type type, bool flagged) {
            QKeyEvent e(type, key, Qt::NoModifier, QString(), flagged);
            QApplication::sendEvent(form->Widget(), &e);
        };
        send(QEvent::KeyPress, false);
        send(QEvent::KeyPress, true);
        send(QEvent::KeyPress, false);
        send(QEvent::KeyRelease, false);
        EXPECT_EQ(presses, 1) << "held key " << key;
        send(QEvent::KeyPress, false);
        send(QEvent::KeyRelease, false);
        EXPECT_EQ(presses, 2) << "key " << key << " pressed again";
        // A release lost on the way (it went to another window): once another key was pressed,
        // the key repeats no more, and its next press counts.
        send(QEvent::KeyPress, false);
        QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
        QApplication::sendEvent(form->Widget(), &shift);
        send(QEvent::KeyPress, false);
        EXPECT_EQ(presses, 4) << "key " << key << " after a lost release";
        send(QEvent::KeyRelease, false);
    }
}

// Idle work waits until a window just shown has painted its first frame, so that a long idle task
// never holds that frame back; a minimised window, which is never painted, does not hold it up.
// A container that takes no keys hands the focus to the first control inside it that does; one
// with nothing inside that does keeps it, rather than passing it on to a button outside.
TEST(FormKeys, FocusGivenToAContainerStaysInsideIt) {
    TComponent owner(nullptr);
    auto* form = new TForm(&owner);
    auto add = [&](TWinControl* c, TWinControl* parent, int left) {
        c->SetParent(parent);
        c->SetBounds(left, 10, 60, 25);
        return c;
    };
    auto* empty = static_cast<TPanel*>(add(new TPanel(&owner), form, 10));
    auto* filled = static_cast<TPanel*>(add(new TPanel(&owner), form, 80));
    auto* inside = static_cast<TButton*>(add(new TButton(&owner), filled, 0));
    auto* after = static_cast<TButton*>(add(new TButton(&owner), form, 150));
    form->Show();
    ASSERT_TRUE(WaitUntil([&] { return form->Active(); }));
    EXPECT_TRUE(form->FocusControl(filled));
    EXPECT_TRUE(inside->Focused());
    EXPECT_FALSE(form->FocusControl(empty));
    EXPECT_TRUE(empty->Focused());
    EXPECT_FALSE(after->Focused());
    EXPECT_FALSE(inside->Focused());
    EXPECT_TRUE(form->FocusControl(after));
    EXPECT_TRUE(after->Focused());
}

// A manager may say that a window is active after the program hid it: the window keeps the
// control that had its focus, rather than the toolkit's first control, when it is shown again.
TEST(FormKeys, AWindowActivatedWhileHiddenKeepsItsFocusedControl) {
    TComponent owner(nullptr);
    auto* form = new TForm(&owner);
    auto* first = new TButton(&owner);
    auto* kept = new TButton(&owner);
    for (TButton* b : {first, kept}) {
        b->SetParent(form);
        b->SetBounds(b == first ? 10 : 80, 10, 60, 25);
    }
    form->Show();
    ASSERT_TRUE(WaitUntil([&] { return form->Active(); }));
    form->FocusControl(kept);
    ASSERT_TRUE(WaitUntil([&] { return kept->Focused(); }));
    form->Hide();
    QApplication::setActiveWindow(form->Widget()); // the late word of the manager
    QApplication::processEvents();
    EXPECT_EQ(form->Widget()->focusWidget(), kept->Widget());
}

// The edit field of a combo box is entered by Tab and Shift+Tab with its text unselected (a
// selection made on entering is spoken by a screen reader before the box itself, and its clearing
// on leaving after it); a click or the user's own keys still select as ever.
TEST(FormKeys, AComboBoxIsEnteredByTheKeyboardWithItsTextUnselected) {
    TComponent owner(nullptr);
    auto* form = new TForm(&owner);
    auto* before = new TButton(&owner);
    auto* box = new TComboBox(&owner);
    auto* after = new TButton(&owner);
    int left = 10;
    for (TWinControl* c : std::initializer_list<TWinControl*>{before, box, after}) {
        c->SetParent(form);
        c->SetLeft(left);
        left += 160;
    }
    box->SetItems({"Position 0", "Position 1"});
    box->SetText("Position 0");
    form->Show();
    ASSERT_TRUE(WaitUntil([&] { return form->Active(); }));
    auto* field = static_cast<QComboBox*>(box->Widget())->lineEdit();
    ASSERT_NE(field, nullptr);
    for (const auto& [from, key] : {std::pair{before, Qt::Key_Tab}, std::pair{after, Qt::Key_Backtab}}) {
        form->FocusControl(from);
        ASSERT_TRUE(WaitUntil([&] { return from->Focused(); }));
        QTest::keyClick(QApplication::focusWidget(), key);
        ASSERT_TRUE(WaitUntil([&] { return box->Focused(); })) << key;
        EXPECT_FALSE(field->hasSelectedText()) << key;
        EXPECT_EQ(field->text(), "Position 0") << key;
    }
}

TEST(FormShow, IdleWorkWaitsForTheFirstFrameOfAWindowJustShown) {
    struct TIdleWatch : QObject {
        int Paints = 0;
        int PaintsAtIdle = -1;
        int Idles = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++Paints;
            return false;
        }
        void Idle(TObject*, bool& Done) {
            if (Idles++ == 0) PaintsAtIdle = Paints;
            Done = true;
        }
    };
    for (const bool minimised : {false, true}) {
        TComponent owner(nullptr);
        auto* form = new TForm(&owner);
        TIdleWatch watch;
        form->Widget()->installEventFilter(&watch);
        if (minimised) form->SetWindowState(wsMinimized);
        Application->OnIdle = TIdleEvent::Of<&TIdleWatch::Idle>(&watch);
        form->Show();
        EXPECT_TRUE(WaitUntil([&] { return watch.Idles > 0; }, 3000)) << minimised;
        Application->OnIdle = {};
        if (!minimised) {
            EXPECT_GT(watch.PaintsAtIdle, 0) << "idle ran before the window's first paint";
        }
        form->Hide();
    }
}

// The window icon is given as pixels ready to use: width and height, then ARGB words. Data of any
// other length leaves the icon as it was, never reads past its end.
TEST(ApplicationIcon, TakesPixelsAsEmbeddedAndRefusesDataOfTheWrongLength) {
    auto icon = [](int w, int h, size_t pixels) {
        std::string data{static_cast<char>(w & 0xFF), static_cast<char>(w >> 8), static_cast<char>(h & 0xFF),
                         static_cast<char>(h >> 8)};
        for (size_t i = 0; i < pixels; ++i) data += std::string{'\x10', '\x20', '\x30', '\xFF'}; // 0xFF302010
        return data;
    };
    Application->SetIcon(icon(3, 2, 6));
    const QImage shown = QApplication::windowIcon().pixmap(QSize(3, 2)).toImage();
    ASSERT_EQ(shown.size(), QSize(3, 2));
    EXPECT_EQ(shown.pixel(2, 1), 0xFF302010u);
    for (const std::string& bad : {std::string(), std::string("\x03\x00"), icon(3, 2, 5), icon(3, 2, 7), icon(0, 2, 0)}) {
        QApplication::setWindowIcon(QIcon());
        Application->SetIcon(bad);
        EXPECT_TRUE(QApplication::windowIcon().isNull()) << bad.size() << " bytes";
    }
}

} // namespace
