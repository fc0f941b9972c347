// Popup windows on the real board description: layout, placement, and the sequences the mouse,
// the menus and the tour drive.
#include "board_fixture.h"

#include "app/main_form.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/std_controls.h"
#include "setupctrls/board/popup_form.h"
#include "setupctrls/settings/dip_switch.h"
#include "tests/test_support.h"

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <functional>
#include <map>

namespace {

class PopupTest : public testing::Test {
protected:
    void SetUp() override {
        Form = std::make_unique<TMainForm>(nullptr);
        Form->SetVisible(true);
        Circles = {Form->PCI104Highlight, Form->PC104Highlight, Form->header1highlight, Form->header2highlight,
                   Form->dipSwitchHighlight};
        ASSERT_TRUE(WaitUntil([&] {
            for (TBoardHighlight* c : Circles)
                if (!c->Rendered()) return false;
            return true;
        }));
        Screen->SetCursorPos({1279, 1023});
    }
    void TearDown() override { Form.reset(); }

    TMenuItem* Entry(const std::string& kind, const std::string& title) {
        TMenuItem* bar = Form->MainMenu1->Items();
        for (int k = 0; k < bar->Count(); ++k)
            if (bar->Items(k)->Caption() == kind)
                for (int i = 0; i < bar->Items(k)->Count(); ++i)
                    if (bar->Items(k)->Items(i)->Caption() == title) return bar->Items(k)->Items(i);
        return nullptr;
    }
    static bool Shown(TBoardHighlight* c) { return c->Popup() && c->Popup()->Visible(); }

    std::unique_ptr<TMainForm> Form;
    std::vector<TBoardHighlight*> Circles;
};

struct Layout {
    const char* Circle;
    int ClientWidth, ClientHeight;
    TRect Memo;
    int ButtonTop, Previous, Next, Done;
    TRect Status;
    const char* Caption;
};

TEST_F(PopupTest, LayoutFollowsThePanelToThePixel) {
    const Layout layouts[] = {
        {"PCI104Highlight", 233, 118, Bounds(6, 10, 221, 58), 74, 6, 87, 169, Bounds(0, 99, 233, 19),
         "PCI/104 Connector"},
        {"dipSwitchHighlight", 313, 206, Bounds(6, 98, 301, 58), 162, 6, 127, 249, Bounds(0, 187, 313, 19),
         "Dip Switches"},
    };
    for (const Layout& l : layouts) {
        auto* circle = static_cast<TBoardHighlight*>(Form->FindComponent(l.Circle));
        Enter(circle);
        TPopupForm* popup = circle->Popup();
        ASSERT_NE(popup, nullptr) << l.Circle;
        EXPECT_EQ(popup->Caption(), l.Caption);
        EXPECT_EQ(popup->ClientWidth(), l.ClientWidth) << l.Circle;
        EXPECT_EQ(popup->ClientHeight(), l.ClientHeight) << l.Circle;
        EXPECT_EQ(popup->StatusMemo->BoundsRect(), l.Memo) << l.Circle;
        EXPECT_EQ(popup->PreviousButton->BoundsRect(), Bounds(l.Previous, l.ButtonTop, 58, 25)) << l.Circle;
        EXPECT_EQ(popup->NextButton->BoundsRect(), Bounds(l.Next, l.ButtonTop, 58, 25)) << l.Circle;
        EXPECT_EQ(popup->DoneButton->BoundsRect(), Bounds(l.Done, l.ButtonTop, 58, 25)) << l.Circle;
        EXPECT_EQ(popup->PopupStatus->BoundsRect(), l.Status) << l.Circle;
        EXPECT_EQ(popup->Tag(), static_cast<int>(circle->HighlightType()));
        EXPECT_EQ(popup->BorderStyle(), bsSizeToolWin);
        EXPECT_EQ(popup->FormStyle(), fsStayOnTop);
        EXPECT_EQ(popup->Constraints().MinWidth, popup->Width());
        EXPECT_EQ(popup->Constraints().MinHeight, popup->Height());
        EXPECT_EQ(popup->StatusMemo->Lines(), circle->RadioPanel()->Lines());
        EXPECT_TRUE(popup->StatusMemo->ReadOnly());
        EXPECT_EQ(circle->RadioPanel()->Parent(), popup);
        EXPECT_EQ(circle->RadioPanel()->BoundsRect().Left, 0);
        EXPECT_TRUE(circle->RadioPanel()->Visible());
        EXPECT_TRUE(circle->RadioPanel()->Hosted());
        EXPECT_EQ(circle->RadioPanel()->StatusMemo(), popup->StatusMemo);
    }
}

TEST_F(PopupTest, AnchorsKeepTheLayoutWhenTheUserEnlargesThePopup) {
    Enter(Form->PCI104Highlight);
    TPopupForm* popup = Form->PCI104Highlight->Popup();
    popup->SetClientWidth(333);
    popup->SetClientHeight(218);
    EXPECT_EQ(popup->StatusMemo->BoundsRect(), Bounds(6, 10, 321, 158));
    EXPECT_EQ(popup->PreviousButton->BoundsRect(), Bounds(6, 174, 58, 25));
    EXPECT_EQ(popup->DoneButton->BoundsRect(), Bounds(269, 174, 58, 25));
    EXPECT_EQ(popup->NextButton->Left(), 116 * 333 / 233 - 29); // the centre keeps its fraction
    EXPECT_EQ(popup->PopupStatus->BoundsRect(), Bounds(0, 199, 333, 19));
    EXPECT_EQ(Form->PCI104Panel->BoundsRect(), Bounds(0, 0, 233, 9));
}

TEST_F(PopupTest, OpensAtThePanelsPlaceMovedWithTheBoard) {
    // Maximised on 1280 x 1024 the board image sits at (340, 231); its design place is (134, 34).
    ASSERT_EQ(Form->BoardImage1->Left(), 340);
    ASSERT_EQ(Form->BoardImage1->Top(), 231);
    Enter(Form->PCI104Highlight);
    EXPECT_EQ(Form->PCI104Highlight->Popup()->Left(), 584 + 340 - 134);
    EXPECT_EQ(Form->PCI104Highlight->Popup()->Top(), 16 + 231 - 34);
    Enter(Form->dipSwitchHighlight);
    EXPECT_EQ(Form->dipSwitchHighlight->Popup()->Left(), 24 + 340 - 134);
    EXPECT_EQ(Form->dipSwitchHighlight->Popup()->Top(), 304 + 231 - 34);
}

TEST_F(PopupTest, LeavingForElsewhereClosesAndUnlights) {
    TBoardHighlight* c = Form->PCI104Highlight;
    Enter(c);
    EXPECT_TRUE(Shown(c));
    EXPECT_TRUE(c->Lit());
    LeaveElsewhere(c);
    EXPECT_FALSE(Shown(c));
    EXPECT_FALSE(c->Lit());
    EXPECT_FALSE(Entry("&Options", "PCI/104 Connector")->Checked());
}

TEST_F(PopupTest, LeavingIntoThePopupKeepsItUntilTheMouseLeavesThePopup) {
    TBoardHighlight* c = Form->PC104Highlight;
    Enter(c);
    TPopupForm* popup = c->Popup();
    LeaveInto(c, popup);
    EXPECT_TRUE(Shown(c));
    EXPECT_TRUE(popup->CloseOnLeave());
    EXPECT_TRUE(c->Pinned());
    EXPECT_TRUE(Entry("&Options", "PC/104 Connector")->Checked());
    // Moving between the popup's own controls keeps it.
    Screen->SetCursorPos({popup->Left() + 20, popup->Top() + 30});
    popup->DoneButton->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_TRUE(Shown(c));
    Screen->SetCursorPos({1279, 1023});
    popup->DoneButton->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(Shown(c));
    EXPECT_FALSE(popup->CloseOnLeave());
    EXPECT_FALSE(Entry("&Options", "PC/104 Connector")->Checked());
}

// Driven by the pointer's own notices to the board: coming in right over a circle (from another
// program's window, in one jump) opens its popup with no further move; moving off the circle to a
// place that the notice puts on the popup keeps the popup, wherever the system's pointer is said
// to be meanwhile; coming in over the bare board opens nothing.
TEST_F(PopupTest, ThePointersNoticesToTheBoardOpenAndKeepPopups) {
    QWidget* board = Form->BoardImage1->Widget();
    auto enterAt = [&](QPoint local) {
        QEnterEvent enter(local, local, board->mapToGlobal(local));
        QApplication::sendEvent(board, &enter);
    };
    auto middle = [](TBoardHighlight* c) { return QPoint(c->Left() + c->Width() / 2, c->Top() + c->Height() / 2); };
    TBoardHighlight* c = Form->PC104Highlight;
    enterAt(middle(c));
    ASSERT_TRUE(Shown(c)) << "coming in over the circle opened no popup";
    EXPECT_TRUE(c->Lit());
    TPopupForm* popup = c->Popup();
    const QPoint offCircle(c->Left() - 3, c->Top() - 3);
    const QPoint onPopup(popup->Left() + 5, popup->Top() + 5);
    ASSERT_EQ(Form->BoardImage1->ControlAtPos({offCircle.x(), offCircle.y()}), nullptr);
    QMouseEvent move(QEvent::MouseMove, offCircle, offCircle, onPopup, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(board, &move);
    EXPECT_TRUE(Shown(c)) << "the move onto the popup closed it";
    EXPECT_TRUE(c->Pinned());
    popup->Close();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(board, &leave);
    enterAt(offCircle);
    for (TBoardHighlight* other : Circles) EXPECT_FALSE(Shown(other)) << other->Name();
}

TEST_F(PopupTest, ClickPinsThePopupThroughALeave) {
    TBoardHighlight* c = Form->header1highlight;
    Enter(c);
    c->Click();
    LeaveElsewhere(c);
    EXPECT_TRUE(Shown(c));
    EXPECT_TRUE(c->Pinned());
    EXPECT_TRUE(c->Lit());
    EXPECT_TRUE(Entry("&Options", "Header 1")->Checked());
    EXPECT_FALSE(c->Popup()->CloseOnLeave());
}

TEST_F(PopupTest, DoneCloseBoxAndCheckedEntryAllCloseUncheckAndUnlight) {
    TBoardHighlight* c = Form->header2highlight;
    TMenuItem* entry = Entry("&Options", "Header 2");
    std::vector<std::pair<const char*, std::function<void()>>> closers = {
        {"Done", [&] { c->Popup()->DoneButton->Click(); }},
        {"close box", [&] { c->Popup()->WindowCloseRequested(); }},
        {"checked entry", [&] { entry->Click(); }},
        {"Escape", [&] {
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(c->Popup()->Widget(), &esc);
             QKeyEvent up(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : c->Popup()->Widget(), &up);
         }},
        // A window manager that minimises a tool window anyway: it would have no way back.
        {"minimise", [&] {
             c->Popup()->Widget()->showMinimized();
             WaitUntil([&] { return !Shown(c); });
         }},
    };
    for (auto& [name, close] : closers) {
        entry->Click(); // an unchecked entry shows and pins
        ASSERT_TRUE(Shown(c)) << name;
        ASSERT_TRUE(entry->Checked()) << name;
        close();
        EXPECT_FALSE(Shown(c)) << name;
        EXPECT_FALSE(c->Popup()->Widget()->isVisible()) << name;
        EXPECT_FALSE(entry->Checked()) << name;
        EXPECT_FALSE(c->Lit()) << name;
    }
    EXPECT_EQ(PopupCount(), 1);
}

// However a popup closes while the pointer rests on its circle, the circle, its menu entry and the
// popup agree afterwards: a click on the circle (which gets no new enter notice) opens and pins
// the popup, and the entry, checked again, closes it at the next choice.
TEST_F(PopupTest, AClickAfterAnyCloseOpensAndPinsThePopupItsEntryAgreeing) {
    TBoardHighlight* c = Form->PC104Highlight;
    TMenuItem* entry = Entry("&Options", "PC/104 Connector");
    std::vector<std::pair<const char*, std::function<void()>>> closers = {
        {"Done", [&] { c->Popup()->DoneButton->Click(); }},
        {"close box", [&] { c->Popup()->WindowCloseRequested(); }},
        {"Escape", [&] { c->Popup()->PressDialogKey(true); }},
        {"the tour", [&] { c->Popup()->NextButton->Click(); Form->header1highlight->Popup()->DoneButton->Click(); }},
    };
    for (auto& [name, close] : closers) {
        Enter(c); // the pointer comes onto the circle and rests there
        ASSERT_TRUE(Shown(c)) << name;
        close();
        ASSERT_FALSE(Shown(c)) << name;
        EXPECT_FALSE(entry->Checked()) << name;
        c->Click();
        EXPECT_TRUE(Shown(c)) << name;
        EXPECT_TRUE(c->Pinned()) << name;
        EXPECT_TRUE(c->Lit()) << name;
        EXPECT_TRUE(entry->Checked()) << name;
        entry->Click();
        EXPECT_FALSE(Shown(c)) << name;
        EXPECT_FALSE(entry->Checked()) << name;
        LeaveElsewhere(c);
    }
    // Pinning a group whose popup is not on the screen checks nothing.
    c->PinPopup();
    EXPECT_FALSE(entry->Checked());
    EXPECT_FALSE(c->PopupPinned());
}

// The keyboard starts on the panel's controls, or on the panel's text where it has none, so that
// Return presses no button; Tab then reaches the buttons.
TEST_F(PopupTest, TheKeyboardStartsOnThePanelsContent) {
    Entry("&Options", "PCI/104 Connector")->Click();
    TPopupForm* popup = Form->PCI104Highlight->Popup();
    ASSERT_TRUE(WaitUntil([&] { return popup->Active(); }));
    EXPECT_TRUE(popup->StatusMemo->Focused());
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(focus, &ret);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(focus, &up);
    EXPECT_TRUE(Shown(Form->PCI104Highlight));
    EXPECT_FALSE(Shown(Form->header2highlight));
    EXPECT_FALSE(Shown(Form->PC104Highlight));
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(focus, &tab);
    EXPECT_TRUE(popup->PreviousButton->Focused());

    Entry("&Settings", "Dip Switches")->Click();
    TPopupForm* dip = Form->dipSwitchHighlight->Popup();
    ASSERT_TRUE(WaitUntil([&] { return dip->Active(); }));
    EXPECT_TRUE(Form->DipSwitch1->Focused() || Form->ComboBox1->Focused());
}

// The switch and the position box by the keyboard alone: each sequence starts on a popup just
// opened from the Settings menu, with the switches at 0 and the box showing item 0's text, no
// item selected. "box" and "switch" put the keyboard there; key names press that key; any other
// text replaces the box's text as typed.
TEST_F(PopupTest, TheSwitchAndThePositionBoxFollowEachOtherFromTheKeyboard) {
    const std::string zero = "Position 0 (directly on processor board)";
    struct Case {
        std::vector<std::string> Steps;
        std::uint32_t Value;
        std::string Text;
        int Index;
        std::string Message = {};
    } cases[] = {
        // Return picks the item the text names, exactly, regardless of case, or as its start.
        {{"box", "Position 3", "Return"}, 3, "Position 3", 3},
        {{"box", "Position 2", "Return"}, 1, "Position 2", 1},
        {{"box", "position 1", "Return"}, 2, "Position 1", 2},
        {{"box", "Position 0", "Return"}, 0, zero, 0},
        {{"box", "Position 3", "Return", "Return"}, 3, "Position 3", 3},
        // A text that names no item changes nothing, stays, and the popup says why.
        {{"box", "Position 9", "Return"}, 0, "Position 9", -1, "No board position is named \"Position 9\""},
        {{"box", "Position", "Return"}, 0, zero, 0}, // as the box completes it
        {{"box", "Slot 4", "Return"}, 0, "Slot 4", -1, "No board position is named \"Slot 4\""},
        {{"box", "Position 9", "Return", "Position 1", "Return"}, 2, "Position 1", 2},
        // Leaving the box takes its text by the same rule, silently.
        {{"box", "position 1", "switch"}, 2, "Position 1", 2},
        {{"box", "Slot 4", "switch"}, 0, "Slot 4", -1},
        // The first step through the list goes on from the item the box shows.
        {{"box", "Down"}, 1, "Position 2", 1},
        {{"box", "Down", "Down", "Up"}, 1, "Position 2", 1},
        {{"box", "Up"}, 0, zero, -1},
        {{"box", "Position 1", "Down"}, 3, "Position 3", 3},
        {{"switch", "End", "box", "Slot 4", "Down"}, 0, zero, 0},
        {{"switch", "End", "box", "Slot 4", "Up"}, 3, "Slot 4", -1},
        // The switch is a spin button: Up and Down step it, Home and End go to the ends.
        {{"switch", "Up", "Up"}, 2, "Position 1", 2},
        {{"switch", "End", "Down"}, 2, "Position 1", 2},
        {{"switch", "Down"}, 0, zero, -1},
        {{"switch", "Space", "Home"}, 0, zero, 0},
        {{"switch", "End", "Up"}, 3, "Position 3", 3},
        {{"box", "Position 2", "Return", "switch", "Up", "box", "Up"}, 1, "Position 2", 1},
    };
    const std::map<std::string, Qt::Key> keys = {{"Return", Qt::Key_Return}, {"Up", Qt::Key_Up},
                                                 {"Down", Qt::Key_Down},     {"Home", Qt::Key_Home},
                                                 {"End", Qt::Key_End},       {"Space", Qt::Key_Space}};
    for (const Case& c : cases) {
        std::string trail;
        for (const std::string& step : c.Steps)
            trail += step + " ";
        SetUp();
        Entry("&Settings", "Dip Switches")->Click();
        TPopupForm* popup = Form->dipSwitchHighlight->Popup();
        ASSERT_TRUE(WaitUntil([&] { return popup->Active(); })) << trail;
        for (const std::string& step : c.Steps) {
            if (step == "box" || step == "switch") {
                TWinControl* target =
                    step == "box" ? static_cast<TWinControl*>(Form->ComboBox1) : Form->switchPanel;
                target->SetFocus();
                ASSERT_TRUE(WaitUntil([&] { return target->Focused(); })) << trail;
                continue;
            }
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr) << trail;
            if (auto key = keys.find(step); key != keys.end()) {
                QTest::keyClick(focus, key->second);
            } else {
                QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(focus, QString::fromStdString(step));
            }
        }
        EXPECT_EQ(Form->DipSwitch1->Value(), c.Value) << trail;
        EXPECT_EQ(Form->ComboBox1->Text(), c.Text) << trail;
        EXPECT_EQ(Form->ComboBox1->ItemIndex(), c.Index) << trail;
        EXPECT_EQ(popup->PopupStatus->SimpleText(), c.Message) << trail;
        // No key went on to a button or to the switch behind the box.
        EXPECT_TRUE(popup->Visible()) << trail;
        // The switches and the position they stand for are said together.
        const std::string words = Form->DipSwitch1->BinaryValueStr() == "00"   ? "Switch 1 off, switch 2 off"
                                  : Form->DipSwitch1->BinaryValueStr() == "01" ? "Switch 1 off, switch 2 on"
                                  : Form->DipSwitch1->BinaryValueStr() == "10" ? "Switch 1 on, switch 2 off"
                                                                               : "Switch 1 on, switch 2 on";
        EXPECT_EQ(Form->ComboBox1->AccessibleDescription(), words) << trail;
        const std::vector<std::string>& items = Form->ComboBox1->Items();
        EXPECT_EQ(Form->DipSwitch1->AccessibleValue(), words + ", " + items[c.Value]) << trail;
        TearDown();
    }
}

TEST_F(PopupTest, ClosedPopupComesBackTheSameWindowUnpinned) {
    TBoardHighlight* c = Form->PCI104Highlight;
    Enter(c);
    c->Click();
    TPopupForm* popup = c->Popup();
    popup->DoneButton->Click();
    Enter(c);
    EXPECT_EQ(c->Popup(), popup);
    EXPECT_TRUE(popup->Visible());
    EXPECT_FALSE(c->Pinned());
    EXPECT_EQ(popup->StatusMemo->Lines(), Form->PCI104Panel->Lines());
}

TEST_F(PopupTest, NextAndPreviousWalkTheKindMenuAndWrap) {
    Entry("&Options", "PCI/104 Connector")->Click();
    std::vector<TBoardHighlight*> order = {Form->PC104Highlight, Form->header1highlight, Form->header2highlight,
                                           Form->PCI104Highlight};
    TBoardHighlight* current = Form->PCI104Highlight;
    for (TBoardHighlight* next : order) {
        current->Popup()->NextButton->Click();
        EXPECT_FALSE(Shown(current) && current != next);
        EXPECT_TRUE(Shown(next)) << next->Title();
        EXPECT_TRUE(next->Pinned());
        current = next;
    }
    current->Popup()->PreviousButton->Click(); // before the first comes the last
    EXPECT_TRUE(Shown(Form->header2highlight));
    EXPECT_FALSE(Shown(Form->PCI104Highlight));
    // The only Settings entry shows its own popup again, pinned.
    Entry("&Settings", "Dip Switches")->Click();
    Form->dipSwitchHighlight->Popup()->NextButton->Click();
    EXPECT_TRUE(Shown(Form->dipSwitchHighlight));
    EXPECT_TRUE(Form->dipSwitchHighlight->Pinned());
}

TEST_F(PopupTest, StartTourOpensAndPinsTheFirstCircleOnce) {
    EXPECT_EQ(Form->BoardImage1->Perform(WM_STARTTOUR, 0, 0), 0);
    TBoardHighlight* first = Form->dipSwitchHighlight;
    EXPECT_TRUE(Shown(first));
    EXPECT_TRUE(first->Pinned());
    EXPECT_TRUE(Entry("&Settings", "Dip Switches")->Checked());
    Form->BoardImage1->Perform(WM_STARTTOUR, 0, 0);
    EXPECT_EQ(PopupCount(), 1);
    EXPECT_TRUE(Shown(first));
    EXPECT_TRUE(first->Pinned());
}

TEST_F(PopupTest, StartTourWithoutAFirstCircleDoesNothing) {
    Form->BoardImage1->SetFirst(nullptr);
    EXPECT_EQ(Form->BoardImage1->Perform(WM_STARTTOUR, 0, 0), 0);
    EXPECT_EQ(PopupCount(), 0);
}

TEST_F(PopupTest, ActivationGivesTheGroupTheGlowLook) {
    TBoardHighlight* c = Form->PCI104Highlight;
    Enter(c);
    c->Popup()->Perform(WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_TRUE(c->PopupActive());
    c->Popup()->Perform(WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_FALSE(c->PopupActive());
}

// ---------------------------------------------------------------- on a board of our own

class PopupPlacementTest : public BoardFixture {};

TEST_F(PopupPlacementTest, FollowsTheBoardImageMovedSinceLoading) {
    TRadioPanel* panel = AddPanel("P1", Bounds(24, 304, 313, 97));
    TBoardHighlight* c = AddCircle("Dip", htSettings, Bounds(416, 96, 33, 25), panel);
    Board->SetBounds(212, 70, 600, 561);
    Enter(c);
    EXPECT_EQ(c->Popup()->Left(), 102);
    EXPECT_EQ(c->Popup()->Top(), 340);
}

TEST_F(PopupPlacementTest, WithoutAPanelOpensBelowTheBoardWithAnEmptyText) {
    TBoardHighlight* c = AddCircle("Lonely", htOptions, Bounds(10, 10, 40, 40));
    Enter(c);
    TPopupForm* popup = c->Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Width(), 194);
    EXPECT_EQ(popup->Height(), 141);
    EXPECT_EQ(popup->Left(), 134);
    EXPECT_EQ(popup->Top(), 34 + 561 + 38);
    EXPECT_TRUE(popup->StatusMemo->Lines().empty());
    EXPECT_TRUE(WaitUntil([&] { return popup->DoneButton->Focused(); }));
}

TEST_F(PopupPlacementTest, IsKeptOnTheScreen) {
    struct Case {
        TRect Panel;
        bool ClampLeft, ClampRight, ClampTop, ClampBottom;
    } cases[] = {
        {Bounds(-50, 100, 233, 9), true, false, false, false},
        {Bounds(1200, 100, 233, 9), false, true, false, false},
        {Bounds(100, -30, 233, 9), false, false, true, false},
        {Bounds(100, 1000, 233, 9), false, false, false, true},
    };
    int n = 0;
    for (const Case& k : cases) {
        std::string name = "P" + std::to_string(++n);
        TRadioPanel* panel = AddPanel(name.c_str(), k.Panel);
        TBoardHighlight* c = AddCircle(name, htOptions, Bounds(10 + 50 * n, 10, 40, 40), panel);
        Enter(c);
        TPopupForm* p = c->Popup();
        const int left = k.ClampLeft ? 0 : k.ClampRight ? Screen->Width() - p->Width() : k.Panel.Left;
        const int top = k.ClampTop ? 0 : k.ClampBottom ? Screen->Height() - p->Height() : k.Panel.Top;
        EXPECT_EQ(p->Left(), left);
        EXPECT_EQ(p->Top(), top);
        LeaveElsewhere(c);
    }
}

TEST_F(PopupPlacementTest, CircleTitledLikeAnotherWindowStillGetsItsPopup) {
    // The main window is captioned "Setup" and has Tag 0, as an Options popup titled "Setup" would.
    TBoardHighlight* c = AddCircle("Setup", htOptions, Bounds(10, 10, 40, 40));
    Enter(c);
    ASSERT_NE(c->Popup(), nullptr);
    EXPECT_TRUE(c->Popup()->Visible());
    EXPECT_EQ(c->Popup()->Caption(), "Setup");
}

TEST_F(PopupPlacementTest, GroupOfTwoLightsPinsAndSharesOnePopupAndEntry) {
    TRadioPanel* panel = AddPanel("P1", Bounds(24, 304, 200, 20));
    TBoardHighlight* a = AddCircle("Jumper", htSettings, Bounds(10, 10, 40, 40), panel);
    TBoardHighlight* b = AddCircle("Jumper", htSettings, Bounds(100, 10, 40, 40), panel);
    TMenuItem* settings = Menu->Items()->Items(1);
    ASSERT_EQ(settings->Caption(), "&Settings");
    EXPECT_EQ(Captions(settings), std::vector<std::string>{"Jumper"});
    Enter(b);
    EXPECT_TRUE(a->Lit());
    EXPECT_TRUE(b->Lit());
    EXPECT_EQ(PopupCount(), 1);
    EXPECT_EQ(a->Popup(), nullptr); // b came first and built the group's popup
    TPopupForm* popup = b->Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Visible());
    a->Click(); // pins the popup its group member built
    EXPECT_TRUE(b->Pinned());
    EXPECT_TRUE(Entry("&Settings", "Jumper")->Checked());
    LeaveElsewhere(b);
    EXPECT_TRUE(popup->Visible());
    popup->DoneButton->Click();
    EXPECT_FALSE(a->Lit());
    EXPECT_FALSE(b->Lit());
    EXPECT_FALSE(Entry("&Settings", "Jumper")->Checked());
    // A second enter while lit changes nothing, not even for the group.
    Enter(a);
    Enter(a);
    EXPECT_EQ(PopupCount(), 1);
}

TEST_F(PopupPlacementTest, CircleWithoutPopupsLightsAndStaysBright) {
    TBoardHighlight* c = AddCircle("Quiet", htOptions, Bounds(10, 10, 40, 40));
    c->SetCreatePopup(false);
    Enter(c);
    EXPECT_TRUE(c->Lit());
    EXPECT_EQ(c->Popup(), nullptr);
    LeaveElsewhere(c);
    EXPECT_TRUE(c->Lit());
}

} // namespace
