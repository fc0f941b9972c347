// The board from the keyboard and as assistive technology reads it: the focused circle, the keys
// that move and press it, and the circles' accessible descriptions.
#include "board_fixture.h"

#include "tests/test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <functional>

namespace {

class BoardKeyboardTest : public BoardFixture {
protected:
    BoardKeyboardTest() {
        // Made out of menu order; Settings, Calibration and Options stand in that order in the bar.
        OptionB = AddCircle("Option B", htOptions, Bounds(300, 10, 40, 40), AddPanel("PB", Bounds(10, 10, 200, 60)));
        OptionA = AddCircle("Option A", htOptions, Bounds(10, 10, 40, 40), AddPanel("PA", Bounds(10, 10, 200, 60)));
        Setting = AddCircle("Setting", htSettings, Bounds(100, 100, 40, 40), AddPanel("PS", Bounds(10, 10, 200, 60)));
        Calib = AddCircle("Calib", htCalibration, Bounds(200, 200, 40, 40), AddPanel("PC", Bounds(10, 10, 200, 60)));
        Form->Show();
        EXPECT_TRUE(WaitUntil([&] { return Form->Active(); }));
        Board->SetFocus();
        EXPECT_TRUE(WaitUntil([&] { return Board->Focused(); }));
    }
    ~BoardKeyboardTest() override { TWinControl::SetKeyboardCues(false); }

public:
    void Key(Qt::Key key) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Board->Widget();
        QTest::keyClick(target, key);
    }
    TBoardHighlight* Focused() const { return static_cast<TBoardHighlight*>(Board->FocusedChild()); }

    TBoardHighlight* OptionB;
    TBoardHighlight* OptionA;
    TBoardHighlight* Setting;
    TBoardHighlight* Calib;
};

TEST_F(BoardKeyboardTest, ArrowsHomeAndEndFollowTheKindMenusAndWrapRound) {
    EXPECT_EQ(Captions(Menu->Items()), (std::vector<std::string>{"&File", "&Settings", "&Calibration", "&Options", "&Help"}));
    // The board starts on the first circle of the first kind menu.
    EXPECT_EQ(Focused(), Setting);
    const struct {
        Qt::Key Key;
        TBoardHighlight* Then;
    } steps[] = {
        {Qt::Key_Right, Calib}, {Qt::Key_Down, OptionB}, {Qt::Key_Right, OptionA},
        {Qt::Key_Right, Setting}, // wraps round
        {Qt::Key_Left, OptionA},  // and back
        {Qt::Key_Up, OptionB},    {Qt::Key_Home, Setting}, {Qt::Key_End, OptionA},
    };
    for (const auto& step : steps) {
        Key(step.Key);
        EXPECT_EQ(Focused(), step.Then) << "after key " << step.Key;
    }
    // A hidden circle is passed over.
    Calib->SetVisible(false);
    Key(Qt::Key_Home);
    Key(Qt::Key_Right);
    EXPECT_EQ(Focused(), OptionB);
}

TEST_F(BoardKeyboardTest, ReturnAndSpacePressTheFocusedCircleAndEscapeComesBackToIt) {
    Key(Qt::Key_End);
    ASSERT_EQ(Focused(), OptionA);
    Key(Qt::Key_Return);
    ASSERT_NE(OptionA->Popup(), nullptr);
    EXPECT_TRUE(OptionA->Popup()->Visible());
    EXPECT_TRUE(OptionA->PopupPinned());
    EXPECT_TRUE(Entry("&Options", "Option A")->Checked());
    // The popup has the keyboard; Esc closes it as Done does and the board has its circle again.
    ASSERT_TRUE(WaitUntil([&] { return OptionA->Popup()->Active(); }));
    Key(Qt::Key_Escape);
    EXPECT_FALSE(OptionA->Popup()->Visible());
    EXPECT_FALSE(Entry("&Options", "Option A")->Checked());
    EXPECT_TRUE(WaitUntil([&] { return Board->Focused(); }));
    EXPECT_EQ(Focused(), OptionA);

    // Space on a pinned circle closes its popup, as the checked menu entry does.
    Key(Qt::Key_Space);
    EXPECT_TRUE(OptionA->PopupPinned());
    Board->SetFocus(); // the popup took the keyboard; the board is given it back by hand
    ASSERT_TRUE(WaitUntil([&] { return Board->Focused(); }));
    Key(Qt::Key_Space);
    EXPECT_FALSE(OptionA->Popup()->Visible());
    EXPECT_FALSE(OptionA->PopupPinned());
}

// A circle whose popup the mouse opened (not pinned) is pinned by a press, from the keyboard or
// from assistive technology: the popup stays when the mouse leaves, its entry is checked and the
// circle says it is pinned.
TEST_F(BoardKeyboardTest, PressingACircleWhosePopupIsOpenButNotPinnedPinsIt) {
    const struct {
        const char* How;
        std::function<void(BoardKeyboardTest&)> Press;
    } ways[] = {
        {"Return", [](BoardKeyboardTest& t) { t.Key(Qt::Key_Return); }},
        {"Space", [](BoardKeyboardTest& t) { t.Key(Qt::Key_Space); }},
        {"the press action", [](BoardKeyboardTest& t) { t.OptionA->DoDefaultAction(); }},
    };
    for (const auto& way : ways) {
        Board->SetFocus();
        ASSERT_TRUE(WaitUntil([&] { return Board->Focused(); })) << way.How;
        Key(Qt::Key_End);
        ASSERT_EQ(Focused(), OptionA);
        Enter(OptionA); // the pointer rests on the circle
        ASSERT_NE(OptionA->Popup(), nullptr);
        ASSERT_TRUE(OptionA->Popup()->Visible()) << way.How;
        ASSERT_FALSE(OptionA->PopupPinned()) << way.How;
        way.Press(*this);
        EXPECT_TRUE(OptionA->Popup()->Visible()) << way.How;
        EXPECT_TRUE(OptionA->PopupPinned()) << way.How;
        EXPECT_TRUE(Entry("&Options", "Option A")->Checked()) << way.How;
        EXPECT_TRUE(OptionA->AccessibleState().Contains(asChecked)) << way.How;
        EXPECT_EQ(OptionA->AccessibleDescription(), "option, pinned") << way.How;
        LeaveElsewhere(OptionA);
        EXPECT_TRUE(OptionA->Popup()->Visible()) << way.How << ": the pinned popup stays";
        OptionA->Popup()->Close();
        ASSERT_FALSE(OptionA->Popup()->Visible());
    }
}

// A held key presses once, on the board and in a popup: the first press counts, and the presses
// that follow while the key is down do not, whether the platform flags them as repeats or not.
TEST_F(BoardKeyboardTest, AHeldKeyPressesOnce) {
    // Press, a flagged repeat, an unflagged repeat, then the release: each to whatever has the
    // keyboard at that moment, as the keys go; handed to the widget, or through the window system
    // (to the toolkit's window, which hands it on to the widget).
    bool throughWindows = false;
    auto hold = [&](Qt::Key key) {
        auto send = [&](bool press, bool flagged) {
            // Between two windows the board is the one that gets the keyboard next.
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Board->Widget();
            if (throughWindows) {
                QWindow* window = target->window()->windowHandle();
                QTest::simulateEvent(window, press, key, Qt::NoModifier, QString(), flagged);
                return;
            }
            QKeyEvent e(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, QString(), flagged);
            QApplication::sendEvent(target, &e);
        };
        send(true, false);
        send(true, true);
        send(true, false);
        send(false, false);
    };
    for (bool windows : {false, true}) {
        throughWindows = windows;
        const char* path = windows ? "through the window system" : "to the widget";
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            Form->SetFocus();
            ASSERT_TRUE(WaitUntil([&] { return Form->Active(); })) << path;
            Board->SetFocus();
            ASSERT_TRUE(WaitUntil([&] { return Board->Focused(); })) << path;
            Key(Qt::Key_End);
            ASSERT_EQ(Focused(), OptionA);
            hold(key); // a second press would close the popup the first one pinned
            ASSERT_NE(OptionA->Popup(), nullptr);
            EXPECT_TRUE(OptionA->Popup()->Visible()) << "held key " << key << " on the board, " << path;
            EXPECT_TRUE(OptionA->PopupPinned()) << "held key " << key << " on the board, " << path;
            OptionA->Popup()->Close();
        }
        // In a popup the keyboard starts on the panel's text, where a held Enter presses nothing;
        // on Previous (a Tab away) it steps back once (to Option B); and a held Esc closes the
        // popup, its repeats not pressing the circle the board has again.
        Form->SetFocus();
        ASSERT_TRUE(WaitUntil([&] { return Form->Active(); })) << path;
        OptionA->Press();
        ASSERT_TRUE(WaitUntil([&] { return OptionA->Popup()->Active(); })) << path;
        // (Shown again, a popup keeps the keyboard where it was last: it is put back on the text.)
        OptionA->Popup()->FocusControl(OptionA->Popup()->StatusMemo);
        hold(Qt::Key_Return);
        EXPECT_TRUE(OptionA->Popup()->Visible()) << path;
        EXPECT_TRUE(OptionB->Popup() == nullptr || !OptionB->Popup()->Visible()) << path;
        OptionA->Popup()->FocusControl(OptionA->Popup()->PreviousButton);
        hold(Qt::Key_Return);
        ASSERT_NE(OptionB->Popup(), nullptr);
        EXPECT_TRUE(OptionB->Popup()->Visible()) << path;
        EXPECT_FALSE(OptionA->Popup()->Visible()) << path;
        OptionB->Popup()->Close();
        OptionA->Press();
        ASSERT_TRUE(WaitUntil([&] { return OptionA->Popup()->Active(); }));
        hold(Qt::Key_Escape);
        EXPECT_FALSE(OptionA->Popup()->Visible()) << path;
        ProcessEventsFor(50);
        EXPECT_FALSE(OptionA->Popup()->Visible()) << path;
        EXPECT_FALSE(OptionB->Popup()->Visible()) << path;
    }
    // Released in between, each press counts.
    Board->SetFocus();
    ASSERT_TRUE(WaitUntil([&] { return Board->Focused(); }));
    Key(Qt::Key_Space);
    EXPECT_TRUE(OptionA->PopupPinned());
    Board->SetFocus();
    ASSERT_TRUE(WaitUntil([&] { return Board->Focused(); }));
    Key(Qt::Key_Space);
    EXPECT_FALSE(OptionA->Popup()->Visible());
}

// The focused circle shows its bright look and a black-and-white frame, but only once the keyboard
// is in use; a mouse click takes the frame away.
TEST_F(BoardKeyboardTest, TheFocusedCircleIsBrightAndFramedWhileTheKeyboardIsInUse) {
    auto circleOnScreen = [&] {
        QImage shot = Board->Widget()->grab().toImage();
        return shot.copy(Setting->Left(), Setting->Top(), Setting->Width(), Setting->Height());
    };
    auto rgb = [](const QImage& image, int x, int y) {
        QRgb p = image.pixel(x, y);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    };
    ASSERT_EQ(Focused(), Setting);
    QImage quiet = circleOnScreen();
    EXPECT_EQ(rgb(quiet, 20, 2), Setting->NormalBitmap().Pixel(20, 2));
    EXPECT_EQ(rgb(quiet, 0, 0), RGB(128, 128, 128));

    Key(Qt::Key_Home); // any key turns the focus marks on
    QImage marked = circleOnScreen();
    EXPECT_EQ(rgb(marked, 20, 3), Setting->BrightBitmap().Pixel(20, 3));
    for (int x : {0, 1, 2}) EXPECT_EQ(rgb(marked, x, 0), clBlack);
    for (int x : {3, 4, 5}) EXPECT_EQ(rgb(marked, x, 1), clWhite);
    const TColor left = rgb(marked, 0, 20);
    EXPECT_TRUE(left == clBlack || left == clWhite) << "the frame runs down the left edge";

    QTest::mouseClick(Board->Widget(), Qt::LeftButton, {}, QPoint(590, 550)); // on the bare picture
    EXPECT_FALSE(TWinControl::KeyboardCues());
    EXPECT_EQ(rgb(circleOnScreen(), 0, 0), RGB(128, 128, 128));
}

TEST_F(BoardKeyboardTest, CirclesAreNamedButtonsUnderThePhotograph) {
    Board->SetAccessibleName("Photograph of the test card");
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(Board->Widget());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->role(), QAccessible::Graphic);
    EXPECT_EQ(board->text(QAccessible::Name), "Photograph of the test card");
    ASSERT_EQ(board->childCount(), 4);
    // In the order they were made, however the circles are restacked.
    OptionB->BringToFront();
    QAccessibleInterface* circle = board->child(1);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(board->indexOfChild(circle), 1);
    EXPECT_EQ(circle->parent(), board);
    // A toggle: checked while its popup is pinned (a check box to the toolkit's bridge).
    EXPECT_EQ(circle->role(), QAccessible::CheckBox);
    EXPECT_EQ(circle->text(QAccessible::Name), "Option A");
    EXPECT_EQ(circle->text(QAccessible::Description), "option");
    QAccessible::State state = circle->state();
    EXPECT_TRUE(state.focusable && state.checkable);
    EXPECT_FALSE(state.checked || state.focused || state.invisible);
    const TPoint corner = Board->ClientToScreen({OptionA->Left(), OptionA->Top()});
    EXPECT_EQ(circle->rect(), QRect(corner.X, corner.Y, 40, 40));
    EXPECT_EQ(board->childAt(corner.X + 5, corner.Y + 5), circle);
    EXPECT_EQ(board->child(2)->text(QAccessible::Description), "setting");
    EXPECT_EQ(board->child(3)->text(QAccessible::Description), "calibration");

    // Its one action presses it, from the event loop.
    QAccessibleActionInterface* action = circle->actionInterface();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    action->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(WaitUntil([&] { return OptionA->Popup() && OptionA->Popup()->Visible(); }));
    EXPECT_TRUE(circle->state().checked);
    EXPECT_EQ(circle->text(QAccessible::Description), "option, pinned");

    // The focused circle is the board's focus child and says it is focused while its focus mark is
    // shown (the keys are in use); after a click, which hides the marks, the photograph has it.
    Form->SetFocus();
    Board->SetFocus();
    ASSERT_TRUE(WaitUntil([&] { return Board->Focused(); }));
    Board->SetFocusedChild(OptionA);
    for (const bool marks : {true, false}) {
        TWinControl::SetKeyboardCues(marks);
        EXPECT_EQ(board->focusChild() == circle, marks) << marks;
        EXPECT_EQ(circle->state().focused, marks) << marks;
        EXPECT_EQ(board->state().focused, !marks) << marks;
    }
}

// A popup is a dialog named by its caption, and its text is named after it.
TEST_F(BoardKeyboardTest, PopupsAreDialogsNamedByTheirCaptions) {
    Key(Qt::Key_End);
    Key(Qt::Key_Return);
    TPopupForm* popup = OptionA->Popup();
    ASSERT_NE(popup, nullptr);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(popup->Widget());
    EXPECT_EQ(window->role(), QAccessible::Dialog);
    EXPECT_EQ(window->text(QAccessible::Name), "Option A");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(popup->StatusMemo->Widget())->text(QAccessible::Name), "Option A");
    popup->SetCaption("Renamed");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(popup->StatusMemo->Widget())->text(QAccessible::Name), "Renamed");
}

} // namespace
