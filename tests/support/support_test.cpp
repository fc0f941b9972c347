// The setup supporter: its texts, the help and support windows, the title line and its timer.
#include "setupctrls/support/help_forms.h"
#include "setupctrls/support/setup_supporter.h"

#include "platform/forms/form.h"
#include "platform/controls/rich_edit.h"
#include "platform/controls/rtf_reader.h"
#include "platform/forms/screen.h"
#include "platform/controls/std_controls.h"
#include "platform/forms/timer_window.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>
#include <QWidget>

#include <memory>

namespace {

// ---------------------------------------------------------------- texts

const std::string CRLF = "\r\n";
// The RTF prologue. Its colour table gives cf0 white and cf1 to cf3 the yellow, blue and red used
// in Body. fs24 is 12 points, since RTF sizes are in half-points.
const std::string Head =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Verdana;}}{\\colortbl\\red255"
    "\\green255\\blue255;\\red255\\green255\\blue64;\\red64\\green64\\blue255;\\red255\\green64\\blue64;}\\viewkind4\\uc1"
    "\\pard\\f0\\fs24\\cf0" + CRLF;
// The fixed paragraphs after the title. Each ends with \par\par and CRLF, which the reader turns
// into a text paragraph followed by an empty one.
const std::string Body =
    "This program will help you configure the option jumpers and settings associated with this product. You should "
    "have the product in-hand when first using this program.\\par\\par" + CRLF +
    "{\\cf1\\fs32\\b Yellow circles} provide information on configuring jumpers and switches.\\par\\par" + CRLF +
    "{\\cf2\\fs32\\b Blue circles} are informational only. They provide information on standard and optional features "
    "of the product family.\\par\\par" + CRLF +
    "{\\cf3\\fs32\\b Red circles} handle calibration and types of configuration that require actually controlling the "
    "hardware device. Run this setup program again once the card is installed. " +
    "Repeat the {\\cf1 setup circles} (using the same settings) to configure this program, then perform the {\\cf3 "
    "calibration circles}.\\par\\par" + CRLF +
    "{\\fs32\\b General Tips:} Recommended monitor resolution for this setup program is 1280x960 or larger. On a lower "
    "resolution the screen will get crowded quickly. On a higher resolution you will probably want to resize these "
    "screens larger.\\par\\par" + CRLF +
    "Mouse over the highlight circles to see configuration or information popups for {\\cf1 setup}, {\\cf2 features}, "
    "and {\\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. " +
    "You can have all or as many of these popups onscreen at the same time as you desire.\\par\\par" + CRLF;
// Added only when MultiPort is set. The reader test checks that \emdash comes out as an em dash.
const std::string MultiPortNote =
    "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the configuration options for each "
    "port are handled identically; this program only shows the setup once, but you need to perform this setup for "
    "each group of options on your device.\\par\\par" + CRLF;

// Added only when a naming handler is set. The text quotes the caption of the menu entry that the
// cards listing adds.
std::string CardsParagraph(const std::string& card) {
    return "To see a list of " + card + " cards installed, click \"Display " + card +
           " Cards Installed\" under the File menu.\\par\\par" + CRLF;
}

struct TCardNamer {
    // The name returned does not matter here; setting the handler is what adds the cards
    // paragraph.
    std::string Name(TObject*, PPCI_COMMON_CONFIG) { return "card"; }
};

struct TextCase {
    const char* Name;
    std::string Company, CardA, CardB;
    bool UseB, Series, MultiPort, Cards;
    std::string Expected;
};

TEST(SupporterTexts, HelpTextIsComposedPieceByPiece) {
    TCardNamer namer;
    // The expected text is built in this order: Head, a title from the company and the chosen card
    // name, Body, then the note and the cards paragraph when enabled, and a closing brace.
    const TextCase cases[] = {
        {"this program", "Halvern", "HX-OCTSER", "HX-OCTSER", false, true, false, false,
         Head + "Halvern HX-OCTSER Series Setup Program\\par\\par" + CRLF + Body + "}"},
        {"no Series", "Halvern", "HX-OCTSER", "", false, false, false, false,
         Head + "Halvern HX-OCTSER Setup Program\\par\\par" + CRLF + Body + "}"},
        {"multi-port and cards", "Acme", "A1", "B2", true, true, true, true,
         Head + "Acme B2 Series Setup Program\\par\\par" + CRLF + Body + MultiPortNote + CardsParagraph("B2") + "}"},
        {"empty names", "", "", "", false, true, false, false,
         Head + "  Series Setup Program\\par\\par" + CRLF + Body + "}"},
    };
    // Empty names keep their separating spaces: "" + " " + "" + " Series" gives the two leading
    // spaces in the last case.
    for (const TextCase& c : cases) {
        // No owner is needed; composing the text uses only the supporter's fields.
        TSetupSupporter s(nullptr);
        s.CompanyName = c.Company;
        s.CardNameA = c.CardA;
        s.CardNameB = c.CardB;
        s.UseCardNameB = c.UseB;
        s.bSeries = c.Series;
        s.MultiPort = c.MultiPort;
        if (c.Cards) s.OnGetCardString = TPCIEvent::Of<&TCardNamer::Name>(&namer);
        EXPECT_EQ(s.HelpText(), c.Expected) << c.Name;
    }
}

TEST(SupporterTexts, SupportTextNamesTheMakerAndTheHours) {
    TSetupSupporter s(nullptr);
    s.CompanyName = "Halvern";
    s.CallHow = "between 8 am and 5 pm Pacific Time at 1-800-555-0147";
    // CompanyName appears twice and CallHow once, spliced into fixed sentences. The two paragraphs
    // are split by CRLF CRLF.
    EXPECT_EQ(s.SupportText(),
              "There are several ways to get technical support. First and fastest is to skim the relevant sections of "
              "the manual. However, some questions require personal assistance, and Halvern stands ready to provide "
              "that help. You can call us between 8 am and 5 pm Pacific Time at 1-800-555-0147 for any of your product "
              "questions.\r\n\r\nIn order to provide the best and fastest support possible, we ask that you be at your "
              "computer when you call, and have the Halvern product manual and Software Master CD at hand.");
    TSetupSupporter empty(nullptr);
    // With nothing set, the company slot is empty and the spaces around it stay.
    EXPECT_NE(empty.SupportText().find("assistance, and  stands ready"), std::string::npos);
}

// ---------------------------------------------------------------- the rich-text reader

TEST(RtfReader, HelpTextComesOutInItsColoursSizesAndWeights) {
    TSetupSupporter s(nullptr);
    s.CompanyName = "Halvern";
    s.CardNameA = "HX-OCTSER";
    s.MultiPort = true;
    // Each \par ends a paragraph, so \par\par gives a text paragraph and an empty one. That puts
    // the title at 0, the empty line at 1 and the first body paragraph at 2, then Yellow at 4,
    // Blue at 6, Red at 8 and General Tips at 10.
    TRichText text = ParseRtf(s.HelpText());
    ASSERT_GE(text.Paragraphs.size(), 14u);
    const TRichRun& title = text.Paragraphs[0].Runs.at(0);
    EXPECT_EQ(title.Text, "Halvern HX-OCTSER Series Setup Program");
    // cf0 picks the first colour-table entry, white, and fs24 gives 24 half-points.
    EXPECT_EQ(title.Color, RGB(255, 255, 255));
    EXPECT_EQ(title.HalfPoints, 24);
    EXPECT_FALSE(title.Bold);
    EXPECT_EQ(title.FontName, "Verdana");
    EXPECT_TRUE(text.Paragraphs[1].Runs.empty());
    struct Heading {
        size_t Paragraph;
        const char* Text;
        TColor Color;
    } headings[] = {{4, "Yellow circles", RGB(255, 255, 64)},
                    {6, "Blue circles", RGB(64, 64, 255)},
                    {8, "Red circles", RGB(255, 64, 64)},
                    {10, "General Tips:", RGB(255, 255, 255)}};
    // Each heading is a group with its own cf, fs32 and bold. The text after the closing brace
    // returns to the outer state.
    for (const Heading& h : headings) {
        const TRichRun& run = text.Paragraphs.at(h.Paragraph).Runs.at(0);
        EXPECT_EQ(run.Text, h.Text);
        EXPECT_EQ(run.Color, h.Color) << h.Text;
        EXPECT_EQ(run.HalfPoints, 32) << h.Text;
        EXPECT_TRUE(run.Bold) << h.Text;
        const TRichRun& after = text.Paragraphs.at(h.Paragraph).Runs.at(1);
        EXPECT_EQ(after.HalfPoints, 24);
        EXPECT_FALSE(after.Bold);
        EXPECT_EQ(after.Color, RGB(255, 255, 255));
    }
    const auto& red = text.Paragraphs[8].Runs;
    // "setup circles" sits in the Red paragraph but in its own group with cf1, so it is yellow and
    // not bold.
    auto setup = std::find_if(red.begin(), red.end(), [](const TRichRun& r) { return r.Text == "setup circles"; });
    ASSERT_NE(setup, red.end());
    EXPECT_EQ(setup->Color, RGB(255, 255, 64));
    EXPECT_FALSE(setup->Bold);
    // The space ending the control word is dropped and the next one kept, so the dash gets one
    // space on each side.
    EXPECT_NE(text.PlainText().find("option group \u2014 the configuration"), std::string::npos);
    EXPECT_EQ(text.PlainText().find('\\'), std::string::npos);
    EXPECT_EQ(text.PlainText().find('{'), std::string::npos);
}

TEST(RtfReader, DamagedInputGivesWhatTextItCan) {
    struct Case {
        const char* Name;
        std::string Rtf;
        std::string Plain;
    } cases[] = {
        {"unclosed groups", "{\\rtf1 {\\b bold", "bold"},
        {"too many closing braces", "{\\rtf1 text}}}} more", "text"},
        {"truncated control word", "{\\rtf1 abc\\f", "abc"},
        {"truncated hex escape", "{\\rtf1 abc\\'4", "abc"},
        {"huge numbers", "{\\rtf1\\fs99999999999999999999\\cf4294967296 big}", "big"},
        {"unknown words and ignorable groups", "{\\rtf1\\frobnicate7 a{\\*\\secret hidden}b}", "ab"},
        {"escapes", "{\\rtf1 caf\\'e9 \\{x\\} \\\\ \\u8212? end}", "caf\u00e9 {x} \\ \u2014 end"},
        {"colour index beyond the table", "{\\rtf1{\\colortbl\\red1\\green2\\blue3;}\\cf9 x}", "x"},
        {"empty", "", ""},
        {"not rtf at all", "plain words", "plain words"},
        // What a reader of no Unicode gets after \uN is skipped a whole token at a time.
        {"control word as the fallback", "{\\rtf1 a\\u8212 \\par b}", "a\u2014b"},
        {"control word with a parameter as the fallback", "{\\rtf1 a\\u8212\\fs20 b}", "a\u2014b"},
        {"escaped byte as the fallback", "{\\rtf1 a\\u233\\'e9b}", "a\u00e9b"},
        {"two fallback tokens", "{\\rtf1\\uc2 a\\u8212\\'97-b}", "a\u2014b"},
        {"no fallback", "{\\rtf1\\uc0 a\\u8212 b}", "a\u2014b"},
        {"a fallback, then a paragraph", "{\\rtf1 a\\u8212?\\par b}", "a\u2014\nb"},
        {"no fallback, then a paragraph", "{\\rtf1\\uc0 a\\u8212\\par b}", "a\u2014\nb"},
        {"fallback cut by a group", "{\\rtf1\\uc3 a\\u8212{b}c}", "a\u2014bc"},
        {"line ends are no fallback", "{\\rtf1 a\\u8212\r\n?b}", "a\u2014b"},
        {"surrogate pair", "{\\rtf1 \\u55357?\\u56832?}", "\U0001F600"},
        {"surrogate pair written negative", "{\\rtf1 \\u-10179?\\u-8704?}", "\U0001F600"},
        {"lone high surrogate", "{\\rtf1 a\\u55357?b}", "a\uFFFDb"},
        {"high surrogate before a paragraph", "{\\rtf1 a\\u55357?\\par b}", "a\uFFFD\nb"},
        {"high surrogate at the end", "{\\rtf1 a\\u55357?}", "a\uFFFD"},
        {"lone low surrogate", "{\\rtf1 a\\u56832?b}", "a\uFFFDb"},
        {"NUL as a Unicode escape", "{\\rtf1 a\\u0?b}", "ab"},
        {"NUL as an escaped byte", "{\\rtf1 a\\'00b}", "ab"},
        {"NUL bytes", std::string("{\\rtf1 a\0b{\\fonttbl\\f0 Ar\0ial;}}", 32), "ab"},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseRtf(c.Rtf).PlainText(), c.Plain) << c.Name;
    std::string deep(100000, '{');
    // 100000 open braces around one character: the call still returns, and the character is not
    // kept.
    EXPECT_EQ(ParseRtf(deep + "x" + std::string(100000, '}')).PlainText(), "");
}

// ---------------------------------------------------------------- the windows

class SupporterTest : public testing::Test {
protected:
    SupporterTest() {
        Main = new TForm(&Owner);
        Main->SetName("MainForm");
        Supporter = new TSetupSupporter(Main);
        Supporter->SetName("SetSup");
        Supporter->CompanyName = "Halvern";
        Supporter->CardNameA = "HX-OCTSER";
        Supporter->CardNameB = "HX-OCTSER";
        Supporter->CallHow = "between 8 am and 5 pm Pacific Time at 1-800-555-0147";
    }
    // Turns timer refusal back off, since one test switches it on and later tests need timers.
    ~SupporterTest() override { TTimerWindow::RefuseTimers(false); }
    TComponent Owner{nullptr};
    TForm* Main;
    TSetupSupporter* Supporter;
};

TEST_F(SupporterTest, HelpWindowLayoutAndScaling) {
    Supporter->DeferredSetup();
    THelpForm* help = Supporter->HelpForm();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->Caption(), "Help");
    EXPECT_EQ(help->FormStyle(), fsStayOnTop);
    EXPECT_FALSE(help->Visible());
    struct Case {
        int Screen, Width, Height;
    } cases[] = {{300, 305, 138}, {200, 305, 138}, {768, 781, 353}, {1024, 1041, 471}};
    // Screens of 300 and of 200 both give 305x138, so the window does not shrink below that.
    // Larger screens give 781x353 at 768 and 1041x471 at 1024.
    for (const Case& c : cases) {
        help->ScaleToScreen(c.Screen);
        EXPECT_EQ(help->ClientWidth(), c.Width) << c.Screen;
        EXPECT_EQ(help->ClientHeight(), c.Height) << c.Screen;
    }
    help->ScaleToScreen(300);
    // At 305x138 the rich edit runs from 24, below the label, to 97. The buttons run from 105 to
    // 130, which leaves 8 pixels below them.
    EXPECT_EQ(help->HelpRich->BoundsRect(), Bounds(0, 24, 305, 73));
    EXPECT_EQ(help->CloseButton->BoundsRect(), Bounds(65, 105, 73, 25));
    EXPECT_EQ(help->StartButton->BoundsRect(), Bounds(167, 105, 73, 25));
    EXPECT_EQ(help->HelpLabel->Width(), 305);
    EXPECT_EQ(help->HelpLabel->Caption(), "How to use this program");
    EXPECT_EQ(help->HelpRich->Anchors(), TAnchors({akLeft, akTop, akRight, akBottom}));
    EXPECT_EQ(help->CloseButton->Anchors(), TAnchors({akBottom}));
    EXPECT_TRUE(help->CloseButton->Cancel());
    EXPECT_TRUE(help->StartButton->Cancel());
    EXPECT_EQ(help->StartButton->TabOrder(), 0);
    EXPECT_EQ(help->CloseButton->TabOrder(), 1);
    EXPECT_EQ(help->HelpRich->TabOrder(), 2);
    EXPECT_EQ(help->HelpRich->Color(), RGB(0, 32, 0));
    help->ScaleToScreen(1024); // the anchored children follow
    // The height grows by 333, from 138 to 471. The rich edit goes from 73 to 406, and the button
    // top moves from 105 to 438, which is 471-33.
    EXPECT_EQ(help->HelpRich->BoundsRect(), Bounds(0, 24, 1041, 406));
    EXPECT_EQ(help->CloseButton->Top(), 471 - 33);
    EXPECT_EQ(help->HelpLabel->Width(), 1041);
}

TEST_F(SupporterTest, SupportWindowLayout) {
    Supporter->DeferredSetup();
    TTechForm* tech = Supporter->TechForm();
    ASSERT_NE(tech, nullptr);
    EXPECT_EQ(tech->Caption(), "Technical Support");
    EXPECT_EQ(tech->ClientWidth(), 305);
    EXPECT_EQ(tech->ClientHeight(), 122);
    EXPECT_EQ(tech->TechMemo->BoundsRect(), Bounds(0, 0, 305, 89));
    EXPECT_EQ(tech->CloseButton->BoundsRect(), Bounds(116, 97, 73, 25));
    EXPECT_EQ(tech->CloseButton->TabOrder(), 0);
    // The memo shows the support text with its CRLF CRLF break turned into two newlines.
    EXPECT_EQ(tech->TechMemo->Text(), Supporter->SupportText().replace(Supporter->SupportText().find("\r\n\r\n"), 4, "\n\n"));
}

// A screen reader says, as each window opens, its opening words: the help's title and first
// paragraph, the whole support text with its telephone number; line breaks become sentence ends.
TEST_F(SupporterTest, WindowsAreDescribedByTheirOpeningWords) {
    Supporter->DeferredSetup();
    EXPECT_EQ(Supporter->HelpForm()->AccessibleDescription(),
              "Halvern HX-OCTSER Series Setup Program. This program will help you configure the option jumpers and "
              "settings associated with this product. You should have the product in-hand when first using this "
              "program.");
    const std::string tech = Supporter->TechForm()->AccessibleDescription();
    // No line break survives into the description.
    EXPECT_EQ(tech.find('\n'), std::string::npos) << tech;
    // Where a paragraph already ends with a full stop, the break adds only a space and no second
    // stop.
    EXPECT_NE(tech.find("for any of your product questions. In order to provide"), std::string::npos) << tech;
    EXPECT_NE(tech.find("1-800-555-0147"), std::string::npos) << tech;
}

TEST_F(SupporterTest, TitleLineFollowsTheCardName) {
    struct Case {
        bool Series, UseB;
        const char* Title;
    } cases[] = {{true, false, "HX-OCTSER Series Setup Program"},
                 {false, false, "HX-OCTSER Setup Program"},
                 {true, true, "HX-B Series Setup Program"}};
    for (const Case& c : cases) {
        // Each case builds its own main window and supporter, so the header label is made from
        // that case's settings.
        TComponent owner(nullptr);
        auto* main = new TForm(&owner);
        auto* s = new TSetupSupporter(main);
        s->CardNameA = "HX-OCTSER";
        s->CardNameB = "HX-B";
        s->bSeries = c.Series;
        s->UseCardNameB = c.UseB;
        s->DeferredSetup();
        ASSERT_NE(s->HeaderLabel(), nullptr);
        EXPECT_EQ(s->HeaderLabel()->Caption(), c.Title);
        EXPECT_EQ(s->HeaderLabel()->Name(), "HeaderLabel");
        EXPECT_EQ(s->HeaderLabel()->Align(), alTop);
        EXPECT_EQ(s->HeaderLabel()->Alignment(), taCenter);
        EXPECT_EQ(s->HeaderLabel()->Font().Name(), "Arial");
        EXPECT_EQ(s->HeaderLabel()->Font().Size(), 18);
        EXPECT_TRUE(s->HeaderLabel()->Font().Style().Contains(fsBold));
        // The label sits directly on the main form, aligned to its top.
        EXPECT_EQ(s->HeaderLabel()->Parent(), main);
    }
}

TEST_F(SupporterTest, FirstTickShowsTheHelpWindowOnceAndStopsTheTimer) {
    // Set-up starts from the idle handler. The checks below show that AppIdle clears OnIdle so it
    // runs once, builds the windows and starts a timer, and that the first tick shows the help
    // window and stops the timer.
    Application->OnIdle = TIdleEvent::Of<&TSetupSupporter::AppIdle>(Supporter);
    ASSERT_TRUE(WaitUntil([&] { return Supporter->HelpForm() != nullptr; }));
    EXPECT_FALSE(Application->OnIdle.Assigned());
    EXPECT_TRUE(Supporter->HelpPending());
    EXPECT_TRUE(Supporter->TimerRunning());
    ASSERT_TRUE(WaitUntil([&] { return Supporter->HelpForm()->Visible(); }));
    EXPECT_FALSE(Supporter->HelpPending());
    EXPECT_FALSE(Supporter->TimerRunning());
    Supporter->HelpForm()->CloseButton->Click();
    EXPECT_FALSE(Supporter->HelpForm()->Visible());
    ProcessEventsFor(300); // closing it and waiting does not bring it back, nor a second set-up
    EXPECT_FALSE(Supporter->HelpForm()->Visible());
    int helpWindows = 0;
    // Exactly one help form exists on screen, so the set-up did not run a second time.
    for (int i = 0; i < Screen->FormCount(); ++i) helpWindows += Screen->Forms(i)->ClassName() == "THelpForm";
    EXPECT_EQ(helpWindows, 1);
}

TEST_F(SupporterTest, DestroyingTheSupporterBeforeItsTickLeavesNoTimer) {
    Supporter->DeferredSetup();
    THelpForm* help = Supporter->HelpForm();
    // The supporter goes while the help is still pending; its timer must not fire later and show
    // the window.
    delete Supporter;
    ProcessEventsFor(300);
    EXPECT_FALSE(help->Visible());
}

TEST_F(SupporterTest, RefusedTimerIsReportedFromTheIdleSetUp) {
    TExceptionRecorder recorder;
    TTimerWindow::RefuseTimers(true);
    Application->OnIdle = TIdleEvent::Of<&TSetupSupporter::AppIdle>(Supporter);
    // Starting the timer throws while timers are refused. The error is reported from the idle
    // set-up, and the header label is still set.
    ASSERT_TRUE(WaitUntil([&] { return !recorder.Messages().empty(); }));
    EXPECT_EQ(recorder.Messages()[0], "Not enough timers available");
    EXPECT_EQ(Supporter->HeaderLabel()->Caption(), "HX-OCTSER Series Setup Program");
}

struct TShowFails {
    // An OnShow handler that always throws, to make a tick fail.
    void Throw(TObject*) { throw Exception("Cannot show"); }
};

TEST_F(SupporterTest, ExceptionInATickIsReportedAndTheTimerStaysAsItWas) {
    // Ticks are driven by hand through TickAll here, not by the event loop.
    TTimerWindow::TTicksByHand byHand;
    TExceptionRecorder recorder;
    TShowFails fails;
    Supporter->DeferredSetup();
    Supporter->HelpForm()->OnShow = TNotifyEvent::Of<&TShowFails::Throw>(&fails);
    ASSERT_TRUE(Supporter->TimerRunning());
    TTimerWindow::TickAll();
    // A failing tick is reported, the help stays pending and the timer keeps running, so the next
    // tick tries again.
    EXPECT_EQ(recorder.Messages(), std::vector<std::string>{"Cannot show"});
    EXPECT_TRUE(Supporter->HelpPending());
    EXPECT_TRUE(Supporter->TimerRunning());
    Supporter->HelpForm()->OnShow = {};
    // With the throwing handler gone, the next tick shows the window and stops the timer.
    TTimerWindow::TickAll();
    EXPECT_FALSE(Supporter->HelpPending());
    EXPECT_FALSE(Supporter->TimerRunning());
    EXPECT_TRUE(Supporter->HelpForm()->Visible());
    Supporter->HelpForm()->Hide();
}

// Each window opens with the keyboard on the first control of its tab order, so that Return
// presses it, also when it is shown again after the keyboard was on another control.
TEST_F(SupporterTest, WindowsOpenWithTheKeyboardOnTheirFirstControl) {
    Supporter->DeferredSetup();
    struct Case {
        TForm* Form;
        TWinControl* First;
        TWinControl* Second;
    } cases[] = {{Supporter->HelpForm(), Supporter->HelpForm()->StartButton, Supporter->HelpForm()->CloseButton},
                 {Supporter->TechForm(), Supporter->TechForm()->CloseButton, Supporter->TechForm()->TechMemo}};
    for (const Case& c : cases) {
        c.Form->ShowForm();
        EXPECT_TRUE(WaitUntil([&] { return c.First->Focused(); })) << c.Form->Caption();
        // Moves the focus away, so the next show must put it back on the first control.
        c.Second->SetFocus();
        c.Form->Hide();
        // Opened while the keyboard is in use, the window shows the focus mark at once.
        TWinControl::SetKeyboardCues(true);
        c.Form->ShowForm();
        // Checked right after ShowForm with no wait: the focus is already on the first control.
        EXPECT_EQ(c.Form->Widget()->focusWidget(), c.First->Widget()) << c.Form->Caption() << " shown again";
        EXPECT_TRUE(c.Form->Widget()->testAttribute(Qt::WA_KeyboardFocusChange)) << c.Form->Caption();
        TWinControl::SetKeyboardCues(false);
        EXPECT_FALSE(c.Form->Widget()->testAttribute(Qt::WA_KeyboardFocusChange)) << c.Form->Caption();
        c.Form->Hide();
    }
}

TEST_F(SupporterTest, CloseButtonsHideTheirWindow) {
    Supporter->DeferredSetup();
    TTechForm* tech = Supporter->TechForm();
    tech->SetVisible(true);
    // Clicking Close hides the support window, and Esc does the same below.
    tech->CloseButton->Click();
    EXPECT_FALSE(tech->Visible());
    tech->SetVisible(true);
    EXPECT_TRUE(tech->PressDialogKey(true)); // Esc presses the cancel button
    EXPECT_FALSE(tech->Visible());
}

} // namespace
