// The main window as the embedded board description builds it.
#include "app/main_form.h"

#include "platform/controls/combo_box.h"
#include "platform/graphics/jpeg_image.h"
#include "platform/controls/menus.h"
#include "platform/objects/reader.h"
#include "platform/objects/resources.h"
#include "setupctrls/board/board_highlight.h"
#include "setupctrls/board/board_image.h"
#include "setupctrls/settings/dip_switch.h"
#include "setupctrls/settings/radio_panel.h"
#include "setupctrls/support/setup_supporter.h"
#include "tests/test_support.h"
#include "tools/picture_blocks.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWindow>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Each test gets a fresh main window with no owner, built from the embedded description and
// destroyed when the test ends.
class MainFormTest : public testing::Test {
protected:
    std::unique_ptr<TMainForm> Form = std::make_unique<TMainForm>(nullptr);
};

TEST_F(MainFormTest, DescriptionCreatesEveryComponentInStreamOrder) {
    std::vector<std::string> names;
    for (int i = 0; i < Form->ComponentCount(); ++i) names.push_back(Form->Components(i)->Name());
    // After the description's components come the menus the circles add, in circle order. The
    // first four circles are options circles: they make Options1 and four entries. The last circle
    // is a settings circle: it makes Settings1 and DipSwitches1.
    EXPECT_EQ(names, (std::vector<std::string>{"BoardImage1", "PCI104Highlight", "PC104Highlight", "header1highlight",
                                               "header2highlight", "dipSwitchHighlight", "PCI104Panel", "PC104Panel",
                                               "Header1Panel", "Header2Panel", "switchPanel", "DipSwitch1", "ComboBox1",
                                               "MainMenu1", "File1", "Exit2", "Help1", "Howtousethisprogram1",
                                               "TechnicalSupport1", "SetSup",
                                               // then the kind menus and entries the circles make
                                               // once the board is loaded, in the board's order
                                               "Options1", "PCI104Connector1", "PC104Connector1", "Header11",
                                               "Header21", "Settings1", "DipSwitches1"}));
    EXPECT_EQ(Form->Name(), "MainForm");
}

TEST_F(MainFormTest, WindowSettingsComeFromTheDescription) {
    EXPECT_EQ(Form->Caption(), "Setup");
    EXPECT_EQ(Form->Color(), clWhite);
    EXPECT_EQ(Form->Font().Name(), "MS Sans Serif");
    EXPECT_EQ(Form->Font().Height(), -11);
    EXPECT_EQ(Form->WindowState(), wsMaximized);
    EXPECT_EQ(Form->Align(), alClient);
    EXPECT_EQ(Form->Menu(), Form->MainMenu1);
    // Every other value here is read from the description; TextHeight is measured with the
    // window's font.
    EXPECT_EQ(Form->TextHeight(), 13);
}

TEST_F(MainFormTest, BoardImageAndCirclesAreLinkedAfterTheTreeIsRead) {
    TBoardImage* image = Form->BoardImage1;
    EXPECT_EQ(image->Parent(), Form.get());
    EXPECT_EQ(image->BoundsRect(), Bounds(134, 34, 600, 561)); // AutoSize off before the picture
    EXPECT_TRUE(image->Stretch());
    EXPECT_EQ(image->First(), Form->dipSwitchHighlight);
    EXPECT_EQ(image->Menu(), Form->MainMenu1);
    EXPECT_EQ(image->Picture().Width(), 600);
    EXPECT_EQ(image->Picture().Height(), 561);
    struct Circle {
        TBoardHighlight* Highlight;
        TRect Bounds;
        THighlightType Type;
        TRadioPanel* Panel;
        const char* Title;
    } circles[] = {
        {Form->PCI104Highlight, Bounds(128, 24, 353, 57), htOptions, Form->PCI104Panel, "PCI/104 Connector"},
        {Form->PC104Highlight, Bounds(72, 472, 473, 65), htOptions, Form->PC104Panel, "PC/104 Connector"},
        {Form->header1highlight, Bounds(504, 104, 97, 305), htOptions, Form->Header1Panel, "Header 1"},
        {Form->header2highlight, Bounds(8, 120, 81, 289), htOptions, Form->Header2Panel, "Header 2"},
        {Form->dipSwitchHighlight, Bounds(416, 96, 33, 25), htSettings, Form->switchPanel, "Dip Switches"},
    };
    for (const Circle& c : circles) {
        EXPECT_EQ(c.Highlight->Parent(), image) << c.Title;
        EXPECT_EQ(c.Highlight->BoundsRect(), c.Bounds) << c.Title;
        EXPECT_EQ(c.Highlight->HighlightType(), c.Type) << c.Title;
        EXPECT_EQ(c.Highlight->RadioPanel(), c.Panel) << c.Title;
        EXPECT_EQ(c.Highlight->Title(), c.Title);
        // Each circle must also be able to make its popup.
        EXPECT_TRUE(c.Highlight->CreatePopup()) << c.Title;
    }
}

TEST_F(MainFormTest, PanelsWaitHiddenWithTheirTexts) {
    struct Panel {
        TRadioPanel* P;
        TRect Bounds;
        int TabOrder;
        const char* Text;
    } panels[] = {
        {Form->PCI104Panel, Bounds(584, 16, 233, 9), 1, "This is the PCI/104 connector for the board"},
        {Form->PC104Panel, Bounds(640, 600, 201, 9), 2,
         "This is the PC/104 pass through connector. Any signal passing through this connector is ignored by the board."},
        {Form->Header1Panel, Bounds(736, 240, 201, 9), 3,
         "This is the connector for Ports A through D on the board. For more information please see the manual."},
        {Form->Header2Panel, Bounds(0, 120, 233, 9), 4,
         "This is the connector for Ports E through H on the board. For more information please see the manual."},
        {Form->switchPanel, Bounds(24, 304, 313, 97), 5,
         "The DIP switch MUST be set to reflect the board's position relative to the processor board. For more "
         "information please see the manual."},
    };
    for (const Panel& p : panels) {
        EXPECT_EQ(p.P->Parent(), Form.get());
        EXPECT_EQ(p.P->BoundsRect(), p.Bounds) << p.Text;
        EXPECT_EQ(p.P->TabOrder(), p.TabOrder);
        EXPECT_EQ(p.P->Lines(), std::vector<std::string>{p.Text});
        EXPECT_FALSE(p.P->Visible());
        EXPECT_EQ(p.P->BevelOuter(), bvNone);
        EXPECT_EQ(p.P->MemoHeight(), 58);
    }
}

TEST_F(MainFormTest, PositionSelectorAndSupporterKeepTheirDescribedValues) {
    TDipSwitch* dip = Form->DipSwitch1;
    EXPECT_EQ(dip->Parent(), Form->switchPanel);
    EXPECT_EQ(dip->BoundsRect(), Bounds(24, 24, 41, 41));
    EXPECT_EQ(dip->Orientation(), otLeft);
    EXPECT_EQ(dip->NumSwitches(), 2);
    EXPECT_EQ(dip->BinaryValueStr(), "00");
    EXPECT_EQ(dip->Value(), 0u);
    EXPECT_TRUE(dip->OnMouseDown.Assigned());
    TComboBox* combo = Form->ComboBox1;
    EXPECT_EQ(combo->Parent(), Form->switchPanel);
    EXPECT_EQ(combo->Items(), (std::vector<std::string>{"Position 0 (directly on processor board)", "Position 2",
                                                        "Position 1", "Position 3"}));
    EXPECT_EQ(combo->Text(), "Position 0 (directly on processor board)");
    // The text comes from the description, yet no item is selected.
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_TRUE(combo->OnChange.Assigned());
    TSetupSupporter* sup = Form->SetSup;
    EXPECT_EQ(sup->CompanyName, "Halvern");
    EXPECT_EQ(sup->CardName(), "HX-OCTSER");
    EXPECT_EQ(sup->CallHow, "between 8 am and 5 pm Pacific Time at 1-800-555-0147");
    // The description sets 0, unlike the constructor's 8 checked in the Description test. With 0,
    // a calibration pass reads no channel.
    EXPECT_EQ(sup->Channels, 0);
    EXPECT_TRUE(sup->ChangeButtons);
    EXPECT_TRUE(sup->bSeries);
    EXPECT_FALSE(sup->MultiPort);
    // With this unassigned, DeferredSetup builds no cards window and treats a card as found.
    EXPECT_FALSE(sup->OnGetCardString.Assigned());
}

// What a screen reader finds on the board, and the switches stepped from the keyboard.
TEST_F(MainFormTest, PhotographSwitchesAndPositionBoxAreNamedForScreenReaders) {
    QAccessibleInterface* photo = QAccessible::queryAccessibleInterface(Form->BoardImage1->Widget());
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->role(), QAccessible::Graphic);
    EXPECT_EQ(photo->text(QAccessible::Name), "Photograph of the HX-OCTSER card");
    QStringList circles;
    for (int i = 0; i < photo->childCount(); ++i) circles << photo->child(i)->text(QAccessible::Name);
    EXPECT_EQ(circles, (QStringList{"PCI/104 Connector", "PC/104 Connector", "Header 1", "Header 2", "Dip Switches"}));

    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(Form->switchPanel->Widget());
    // The switch picture is the panel's first child and the position box comes after it.
    ASSERT_GE(panel->childCount(), 2);
    QAccessibleInterface* dip = panel->child(0);
    // A spin button: its number is the switches' value, its text the switches in words and the
    // board position they stand for, which a screen reader speaks as the number changes.
    EXPECT_EQ(dip->role(), QAccessible::SpinBox);
    EXPECT_EQ(dip->text(QAccessible::Name), "DIP switch");
    EXPECT_EQ(dip->text(QAccessible::Value), "Switch 1 off, switch 2 off, Position 0 (directly on processor board)");
    ASSERT_NE(dip->valueInterface(), nullptr);
    ASSERT_NE(dip->textInterface(), nullptr);
    EXPECT_EQ(dip->valueInterface()->currentValue().toDouble(), 0.0);
    // Two switches give values 0 to 3, that is, 2 squared minus 1.
    EXPECT_EQ(dip->valueInterface()->maximumValue().toDouble(), 3.0);
    EXPECT_EQ(dip->textInterface()->text(0, dip->textInterface()->characterCount()),
              "Switch 1 off, switch 2 off, Position 0 (directly on processor board)");
    QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(Form->ComboBox1->Widget());
    EXPECT_EQ(combo->role(), QAccessible::ComboBox);
    EXPECT_EQ(combo->text(QAccessible::Name), "Board position");
    EXPECT_EQ(combo->text(QAccessible::Value), "Position 0 (directly on processor board)");
    // The box is described by the switches it sets.
    EXPECT_EQ(combo->text(QAccessible::Description), "Switch 1 off, switch 2 off");

    // Space on the focused switch picture steps it as a click does; the position box follows.
    std::uint16_t key = VK_SPACE;
    Form->switchPanel->SetFocusedChild(Form->DipSwitch1);
    // Space is passed by reference; a handled key comes back as 0.
    Form->switchPanel->KeyDown(key, {});
    EXPECT_EQ(key, 0);
    EXPECT_EQ(Form->DipSwitch1->Value(), 1u);
    // Value 1 turns switch 2 on and shows the second item of the position box.
    EXPECT_EQ(dip->text(QAccessible::Value), "Switch 1 off, switch 2 on, Position 2");
    EXPECT_EQ(dip->valueInterface()->currentValue().toDouble(), 1.0);
    EXPECT_EQ(combo->text(QAccessible::Value), "Position 2");
    EXPECT_EQ(combo->text(QAccessible::Description), "Switch 1 off, switch 2 on");

    // A held Space steps the switches once, its repeats flagged or not; after the release it
    // steps again.
    auto send = [&](QEvent::Type type, bool flagged) {
        QKeyEvent e(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), flagged);
        QApplication::sendEvent(Form->switchPanel->Widget(), &e);
    };
    // Three presses, the middle one flagged as a repeat, followed by one release, step the
    // switches once: from 1 to 2. The next press and release step them from 2 to 3, the highest
    // value.
    send(QEvent::KeyPress, false);
    send(QEvent::KeyPress, true);
    send(QEvent::KeyPress, false);
    send(QEvent::KeyRelease, false);
    EXPECT_EQ(Form->DipSwitch1->Value(), 2u);
    send(QEvent::KeyPress, false);
    send(QEvent::KeyRelease, false);
    EXPECT_EQ(Form->DipSwitch1->Value(), 3u);
}

// The description's File and Help, with the kind menus the circles added when the board was
// loaded between them, before anything was painted.
TEST_F(MainFormTest, MenuBarHoldsFileTheKindMenusAndHelp) {
    TMenuItem* bar = Form->MainMenu1->Items();
    // The circles' Settings and Options menus sit between File and Help. Options holds one entry
    // for each of the four options circles.
    ASSERT_EQ(bar->Count(), 4);
    EXPECT_EQ(bar->Items(0)->Caption(), "&File");
    EXPECT_EQ(bar->Items(1)->Caption(), "&Settings");
    EXPECT_EQ(bar->Items(2)->Caption(), "&Options");
    EXPECT_EQ(bar->Items(3)->Caption(), "&Help");
    EXPECT_EQ(bar->Items(2)->Count(), 4);
    // File holds only Exit, because no cards entry is added when OnGetCardString is unassigned.
    ASSERT_EQ(Form->File1->Count(), 1);
    EXPECT_EQ(Form->Exit2->Caption(), "&Exit");
    ASSERT_EQ(Form->Help1->Count(), 2);
    EXPECT_EQ(Form->Howtousethisprogram1->Caption(), "H&ow to use this program");
    EXPECT_EQ(Form->TechnicalSupport1->Caption(), "&Technical Support");
    for (TMenuItem* item : {Form->File1, Form->Exit2, Form->Help1, Form->Howtousethisprogram1, Form->TechnicalSupport1})
        EXPECT_FALSE(item->Checked()) << item->Name();
}

// With a screen reader listening, the toolkit delivers each key once the reader has answered, but
// the H of Alt+H opens the Help menu at once; the chord's own Alt press can so reach the menu after
// it opened. That late press leaves the menu open; a press of Alt after the release closes it.
TEST_F(MainFormTest, MenuOpenedByItsAccessKeyStaysOpenForTheChordsLateAltPress) {
    Form->SetVisible(true);
    QWindow* window = Form->Widget()->windowHandle();
    // Keys go to the focused window, so the test waits until the shown window has focus before
    // pressing Alt+H.
    ASSERT_TRUE(window && WaitUntil([&] { return QGuiApplication::focusWindow() == window; }));
    QTest::keyPress(window, Qt::Key_H, Qt::AltModifier);
    ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
    QWidget* menu = QApplication::activePopupWidget();
    EXPECT_EQ(menu->accessibleName(), "Help");
    // The keys as the toolkit hands them on after the reader's answer: to the window, in order.
    auto late = [&](QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        // A posted event goes through the queue before processEvents returns, as a key that the
        // reader hands on late would.
        QCoreApplication::postEvent(window, new QKeyEvent(type, key, modifiers));
        QCoreApplication::processEvents();
    };
    // The first late press belongs to the chord that already opened the menu, so the menu must
    // stay open.
    late(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), menu) << "the chord's late Alt closed the menu";
    late(QEvent::KeyRelease, Qt::Key_H, Qt::AltModifier);
    late(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), menu);
    // This press comes after the Alt release, so it is a new press and must close the menu.
    late(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a new press of Alt left the menu open";
    // Closes a menu that a failed expectation left open, so no popup survives into the next test.
    if (QWidget* open = QApplication::activePopupWidget()) open->close();
    Form->SetVisible(false);
}

TEST_F(MainFormTest, OpensMaximisedWithThePictureCentredOnTheWindow) {
    Form->SetVisible(true);
    // Maximising and centring finish after the window is shown, so the test polls. With a width of
    // 1280, for example, the picture's Left is (1280 - 600) / 2 = 340.
    ASSERT_TRUE(WaitUntil([&] {
        return Form->WindowState() == wsMaximized && Form->BoardImage1->Left() == (Form->Width() - 600) / 2 &&
               Form->BoardImage1->Top() == (Form->Height() - 561) / 2;
    }));
    EXPECT_EQ(Form->Width(), 1280);
    // The positions from the description are kept apart from the centred ones.
    EXPECT_EQ(Form->BoardImage1->DesignLeft(), 134);
    EXPECT_EQ(Form->BoardImage1->DesignTop(), 34);
    Form->SetVisible(false);
}

struct TCloseSpy {
    int Closes = 0;
    void OnClose(TObject*, TCloseAction& action) {
        ++Closes;
        // Refusing the close keeps the fixture's window alive, so the fixture can destroy it
        // itself.
        action = caNone;
    }
};

TEST_F(MainFormTest, ExitClosesTheWindow) {
    TCloseSpy spy;
    Form->OnClose = TCloseEvent::Of<&TCloseSpy::OnClose>(&spy);
    // The menu entry's action is triggered as a click on Exit would trigger it.
    Form->Exit2->Action()->trigger();
    EXPECT_EQ(spy.Closes, 1);
}

struct TThrower {
    void Throw(TObject*) { throw Exception("Handler failed"); }
};

TEST_F(MainFormTest, ExceptionFromAHandlerIsReportedAndTheWindowStays) {
    TExceptionRecorder recorder;
    TThrower thrower;
    Form->Howtousethisprogram1->OnClick = TNotifyEvent::Of<&TThrower::Throw>(&thrower);
    Form->SetVisible(true);
    Form->Howtousethisprogram1->Action()->trigger();
    // The exception is reported once through the application's handler and goes no further, so the
    // window stays visible.
    EXPECT_EQ(recorder.Messages(), std::vector<std::string>{"Handler failed"});
    EXPECT_TRUE(Form->Visible());
    Form->SetVisible(false);
}

TEST_F(MainFormTest, CreateHandlerHooksTheSupporterToTheFirstIdleMoment) {
    // The window's create handler hooks the supporter's AppIdle to the application's OnIdle.
    Form->AfterConstruction();
    EXPECT_EQ(Application->OnIdle, TIdleEvent::Of<&TSetupSupporter::AppIdle>(Form->SetSup));
    // A help window exists only once DeferredSetup has run, which proves the idle moment came. By
    // then AppIdle has unhooked itself.
    ASSERT_TRUE(WaitUntil([&] { return Form->SetSup->HelpForm() != nullptr; }));
    EXPECT_FALSE(Application->OnIdle.Assigned());
}

TEST(Description, ConstructorValuesStandWhereTheDescriptionIsSilent) {
    TForm root(nullptr);
    // A description that sets no property leaves each component with its constructor's values.
    ReadComponent("object Root: TForm\n"
                  "  object P: TRadioPanel\n  end\n"
                  "  object D: TDipSwitch\n  end\n"
                  "  object H: TBoardHighlight\n  end\n"
                  "  object S: TSetupSupporter\n  end\n"
                  "end\n",
                  root, "TEST");
    auto* panel = dynamic_cast<TRadioPanel*>(root.FindComponent("P"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->BevelOuter(), bvNone); // not the bvRaised of an ordinary panel
    EXPECT_FALSE(panel->Visible());
    EXPECT_EQ(panel->BoundsRect(), Bounds(0, 0, 194, 100));
    EXPECT_EQ(panel->MemoHeight(), 58);
    EXPECT_EQ(panel->FinalAnchors(), TAnchors({akLeft, akTop}));
    auto* dip = dynamic_cast<TDipSwitch*>(root.FindComponent("D"));
    ASSERT_NE(dip, nullptr);
    EXPECT_EQ(dip->NumSwitches(), 3); // not the declared default of 7
    EXPECT_EQ(dip->BinaryValueStr(), "000");
    EXPECT_EQ(dip->Value(), 0u);
    EXPECT_EQ(dip->Orientation(), otUp);
    EXPECT_EQ(dip->BoundsRect(), Bounds(0, 0, 53, 43));
    auto* circle = dynamic_cast<TBoardHighlight*>(root.FindComponent("H"));
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->HighlightType(), htSettings);
    EXPECT_EQ(circle->BoundsRect(), Bounds(0, 0, 65, 65));
    EXPECT_TRUE(circle->CreatePopup());
    auto* sup = dynamic_cast<TSetupSupporter*>(root.FindComponent("S"));
    ASSERT_NE(sup, nullptr);
    EXPECT_TRUE(sup->ChangeButtons); // not the declared default of False
    EXPECT_EQ(sup->Channels, 8);
    EXPECT_TRUE(sup->bSeries);
}

} // namespace

namespace {

// The embedded description has the lines of the file that its author edits, the photograph's
// byte block included on its property's line, so that a reading error names the line the author
// sees in app/main_form.dfm.
TEST(Description, ReadingErrorsNameTheLineOfTheDescriptionFile) {
    // SETUP_SOURCE_DIR points the test at the source tree, where the file the author edits lives.
    const std::filesystem::path file = std::filesystem::path(SETUP_SOURCE_DIR) / "app" / "main_form.dfm";
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    auto join = [](const std::vector<std::string>& ls) {
        std::string text;
        for (const std::string& l : ls) text += l + "\n";
        return text;
    };
    const std::string_view embedded = FindResource("TMAINFORM");
    ASSERT_EQ(embedded, picture_blocks::Expand(join(lines), file.parent_path())) << "the build embeds the file as it is";
    // The embedded text has exactly as many newlines as the file has lines, so a line in one is
    // the same line in the other. This holds even for the photograph's line.
    ASSERT_EQ(std::count(embedded.begin(), embedded.end(), '\n'), static_cast<long>(lines.size()));

    // Restore puts the intact description back when it goes out of scope, even after an ASSERT
    // returns early, so later tests read the right one.
    struct Restore {
        std::string_view Text;
        ~Restore() { RegisterResource("TMAINFORM", reinterpret_cast<const unsigned char*>(Text.data()), Text.size()); }
    } restore{embedded};
    size_t picture = 0;
    while (picture < lines.size() && lines[picture].find("Picture.Data") == std::string::npos) ++picture;
    // The photograph's line has to exist, because the first broken line is placed just after it.
    ASSERT_LT(picture, lines.size());
    // Lines just after the photograph, in the middle, and in the last component.
    for (size_t at : {picture + 1, size_t{62}, lines.size() - 3}) {
        std::vector<std::string> broken = lines;
        // An unknown property name makes the reader fail on exactly this line.
        broken[at] = "      Colour = clRed";
        const std::string text = picture_blocks::Expand(join(broken), file.parent_path());
        RegisterResource("TMAINFORM", reinterpret_cast<const unsigned char*>(text.data()), text.size());
        try {
            TMainForm form(nullptr);
            ADD_FAILURE() << "line " << at + 1 << ": the broken description was read";
        } catch (const EReadError& e) {
            // The message must name both the resource and the broken line, followed by a colon.
            EXPECT_NE(std::string(e.what()).find("TMAINFORM, line " + std::to_string(at + 1) + ":"), std::string::npos)
                << e.what();
        }
    }
}

} // namespace

namespace {

// The circles' normal looks are made on another core while the shown window waits for its first
// paint, and each circle takes its own there: all three looks are then exactly the ones made at
// the paint. A circle moved in the meantime makes its own at the paint instead.
TEST(LooksMadeAhead, AreTakenAtTheFirstPaintAndEqualLooksMadeThere) {
    // The first round leaves every circle where it was. The second moves one circle before the
    // first paint.
    for (const bool moved : {false, true}) {
        TMainForm form(nullptr);
        std::vector<TBoardHighlight*> circles = {form.PCI104Highlight, form.PC104Highlight, form.header1highlight,
                                                 form.header2highlight, form.dipSwitchHighlight};
        form.SetVisible(true);
        // The moved circle's prepared looks no longer fit it, so only 4 of the 5 prepared sets are
        // taken.
        if (moved) form.header1highlight->SetLeft(form.header1highlight->Left() - 3); // before the paint
        ASSERT_TRUE(WaitUntil([&] {
            return std::all_of(circles.begin(), circles.end(), [](TBoardHighlight* c) { return c->Rendered(); });
        }));
        EXPECT_EQ(form.BoardImage1->PreparedLooksTaken(), moved ? 4 : 5);
        for (TBoardHighlight* c : circles) {
            TBitmap looks[3];
            looks[0].Assign(c->NormalBitmap());
            looks[1].Assign(c->BrightBitmap());
            looks[2].Assign(c->GlowBitmap());
            // Drawing the looks again here gives the reference that each taken look must match
            // pixel for pixel.
            c->RenderLooks(1.0); // made here and now
            const TBitmap* again[3] = {&c->NormalBitmap(), &c->BrightBitmap(), &c->GlowBitmap()};
            for (int k = 0; k < 3; ++k) {
                ASSERT_EQ(looks[k].Width(), again[k]->Width()) << c->Name();
                ASSERT_EQ(looks[k].Height(), again[k]->Height()) << c->Name();
                int differ = 0;
                for (int y = 0; y < looks[k].Height(); ++y)
                    differ += !std::equal(looks[k].ScanLine(y), looks[k].ScanLine(y) + looks[k].Width(), again[k]->ScanLine(y));
                EXPECT_EQ(differ, 0) << c->Name() << ", look " << k << (moved ? ", one circle moved" : "");
            }
        }
        form.SetVisible(false);
    }
}

// A photograph whose picture data turns out to be damaged is reported, and the board shows its
// own colour where the picture would be, with every circle's looks blended over that colour:
// no pixel comes from memory that nothing wrote.
TEST(DamagedPhotograph, BoardAndCirclesShowTheBoardsColour) {
    TExceptionRecorder recorder;
    TMainForm form(nullptr);
    TGraphic* good = form.BoardImage1->Picture().Graphic();
    ASSERT_NE(good, nullptr);
    std::vector<std::uint8_t> data = FindBinaryProperty(FindResource("TMAINFORM"), "Picture.Data");
    ASSERT_GT(data.size(), 4000u);
    // Skips a leading byte, as many bytes as that byte gives, and four more. For example, a first
    // byte of 10 puts the start at 15.
    const size_t jpegStart = 1 + data[0] + 4;
    std::vector<std::uint8_t> damaged(data.begin() + static_cast<long>(jpegStart), data.end());
    // Overwriting 64 bytes in the middle with 0xFF damages the image data while keeping it
    // loadable.
    for (size_t i = damaged.size() / 2; i < damaged.size() / 2 + 64; ++i) damaged[i] = 0xFF;
    auto jpeg = std::make_unique<TJPEGImage>();
    jpeg->LoadFromBytes(damaged);
    form.BoardImage1->Picture().SetGraphic(std::move(jpeg));
    form.SetVisible(true);
    std::vector<TBoardHighlight*> circles = {form.PCI104Highlight, form.PC104Highlight, form.header1highlight,
                                             form.header2highlight, form.dipSwitchHighlight};
    ASSERT_TRUE(WaitUntil([&] {
        return std::all_of(circles.begin(), circles.end(), [](TBoardHighlight* c) { return c->Rendered(); });
    }));
    ProcessEventsFor(50);
    // The damage must be reported exactly once, and as a JPEG error.
    ASSERT_EQ(recorder.Messages().size(), 1u);
    EXPECT_EQ(recorder.Messages()[0].rfind("JPEG error #", 0), 0u) << recorder.Messages()[0];

    const TColor board = ColorToRGB(form.BoardImage1->Color());
    // Takes the colour byte at bit 0, 8 or 16.
    auto channel = [](TColor c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
    for (TBoardHighlight* c : circles) {
        const TColor ring = ColorToRGB(c->RingColor());
        // The glow look has a white core in its ring.
        for (auto [look, glow] : {std::pair{&c->NormalBitmap(), false}, {&c->BrightBitmap(), false},
                                  {&c->GlowBitmap(), true}}) {
            // The looks hold the part of the circle that the board shows.
            ASSERT_EQ(look->Width(), c->PartOnParent().Width()) << c->Name();
            // The corner lies outside the ring, so it must be the board's colour exactly.
            EXPECT_EQ(look->Pixel(0, 0), board) << c->Name() << ": a corner lies outside the ring";
            int stray = 0;
            for (int y = 0; y < look->Height(); ++y)
                for (int x = 0; x < look->Width(); ++x) {
                    TColor p = look->Pixel(x, y);
                    for (int shift : {0, 8, 16}) {
                        int lo = std::min(channel(board, shift), channel(ring, shift)) - 1;
                        // Each channel must lie between the board's and the ring's, widened by one
                        // on each side for rounding; the glow may go up to 255 for its white core.
                        // For example, board 100 and ring 200 allow 99 to 201.
                        int hi = glow ? 255 : std::max(channel(board, shift), channel(ring, shift)) + 1;
                        stray += channel(p, shift) < lo || channel(p, shift) > hi;
                    }
                }
            EXPECT_EQ(stray, 0) << c->Name() << ": pixels that are no blend of the board's and the ring's colour";
        }
    }
    // On the screen: the board's colour where the picture would be, away from every circle.
    QImage shot = form.ClientWidget()->grab().toImage();
    TRect dest = form.BoardImage1->DestRect();
    // Five pixels in from two corners, and the centre, of where the picture is drawn; each spot is
    // shifted by the image's position on the window.
    const QPoint spots[] = {{dest.Left + 5, dest.Top + 5}, {dest.Right - 5, dest.Bottom - 5},
                            {(dest.Left + dest.Right) / 2, (dest.Top + dest.Bottom) / 2}};
    for (QPoint s : spots) {
        QRgb p = shot.pixel(form.BoardImage1->Left() + s.x(), form.BoardImage1->Top() + s.y());
        EXPECT_EQ(RGB(qRed(p), qGreen(p), qBlue(p)), board) << s.x() << "," << s.y();
    }
}

} // namespace
