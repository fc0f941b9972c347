// Boards other than this card's: descriptions generated with many circles of all three kinds,
// linked groups, circles nested in others and overlapping others, and photographs larger than the
// window, read as the program reads its own. The mouse must find every circle, no ring may lose
// pixels because another circle was lit, and the menus and the tour must hold every circle
// whatever part of the board is painted.
#include "board_fixture.h"

#include "platform/objects/class_registry.h"
#include "platform/graphics/jpeg_image.h"
#include "platform/objects/reader.h"
#include "tools/board_generator.h"
#include "tests/test_support.h"

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <map>

namespace {

class GeneratedBoardTest : public testing::Test {
protected:
    void Load(const TGeneratedBoard& board) {
        Made = board;
        ReadComponent(BoardDescription(board), Root, "GENERATED");
        Board = dynamic_cast<TBoardImage*>(Root.FindComponent("BoardImage1"));
        Menu = dynamic_cast<TMainMenu*>(Root.FindComponent("MainMenu1"));
        ASSERT_NE(Board, nullptr);
        for (const TGeneratedCircle& c : board.Circles) Circles.push_back(dynamic_cast<TBoardHighlight*>(Root.FindComponent(c.Name)));
        Screen->SetCursorPos({1279, 1023});
    }
    QImage Frame() {
        Root.Show();
        return Board->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    static TPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }
    static bool InEllipse(const TRect& r, int x, int y, double limit) {
        const double u = (x - r.Left) * 2.0 / (r.Width() - 1) - 1, v = (y - r.Top) * 2.0 / (r.Height() - 1) - 1;
        return u * u + v * v < limit * limit;
    }
    void Activate(TBoardHighlight* c) {
        c->SetPopupActive(true, true);
        c->SetPopupActive(false, true);
    }

    TForm Root{nullptr};
    TGeneratedBoard Made; // the board as the generator made it
    TBoardImage* Board = nullptr;
    TMainMenu* Menu = nullptr;
    std::vector<TBoardHighlight*> Circles;
};

// The mouse finds each circle at its centre, a pin inside a connector included, before and
// after every circle has been active once (which brings it to the front).
TEST_F(GeneratedBoardTest, TheMouseFindsEveryCircleAtItsCentreHoweverTheyWereStacked) {
    Load(GenerateBoard(40, 1, 855, 708, true));
    Frame();
    auto check = [&](const char* when) {
        for (size_t i = 0; i < Circles.size(); ++i)
            EXPECT_EQ(Board->ControlAtPos(Centre(Circles[i]->BoundsRect())), Circles[i])
                << Made.Circles[i].Name << " " << when;
    };
    check("at first");
    for (TBoardHighlight* c : Circles) Activate(c);
    check("after every circle was active");
    // A connector that is active stays in front, and its pin is still found and drawn over it.
    for (size_t i = 0; i < Circles.size(); ++i)
        if (Made.Circles[i].Name.starts_with("Pin")) {
            Circles[i - 1]->SetPopupActive(true, true);
            EXPECT_EQ(Board->ControlAtPos(Centre(Circles[i]->BoundsRect())), Circles[i]);
            const std::vector<TControl*> order = Board->PaintOrder();
            EXPECT_GT(std::find(order.begin(), order.end(), Circles[i]) - order.begin(),
                      std::find(order.begin(), order.end(), Circles[i - 1]) - order.begin());
            Circles[i - 1]->SetPopupActive(false, true);
        }
}

// Every ring keeps its pixels when others are lit: after each circle in turn has been active
// (and so in front), every pixel of every ring band that lies in no other circle's ellipse is as
// it was in the first frame.
TEST_F(GeneratedBoardTest, NoRingLosesPixelsBecauseAnotherCircleWasLit) {
    Load(GenerateBoard(24, 1, 855, 708, true));
    const QImage first = Frame();
    for (TBoardHighlight* c : Circles) Activate(c);
    const QImage after = Frame();
    int compared = 0;
    for (size_t i = 0; i < Circles.size(); ++i) {
        const TRect r = Circles[i]->BoundsRect();
        int lost = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) {
                if (!InEllipse(r, x, y, 0.97) || InEllipse(r, x, y, 0.8)) continue; // the ring band
                bool covered = false;
                for (size_t j = 0; j < Circles.size() && !covered; ++j)
                    covered = j != i && Circles[j]->BoundsRect().Contains({x, y}) &&
                              InEllipse(Circles[j]->BoundsRect(), x, y, 1.0);
                if (covered) continue;
                ++compared;
                lost += first.pixel(x, y) != after.pixel(x, y);
            }
        EXPECT_EQ(lost, 0) << Made.Circles[i].Name << " lost ring pixels";
    }
    EXPECT_GT(compared, 1000);
}

// On a photograph four times the size, in a window that shows only part of it, every group has
// its entry in its kind menu from the moment the board is loaded, in the board's order, and the
// tour's Next goes through every entry of a kind and round to the first.
TEST_F(GeneratedBoardTest, MenusAndTheTourHoldEveryCircleOfABoardLargerThanTheWindow) {
    Load(GenerateBoard(30, 4, 800, 600, true));
    std::map<std::string, std::vector<std::string>> expected; // kind caption -> titles in board order
    for (TBoardHighlight* c : Circles) {
        auto& titles = expected[c->KindCaption()];
        if (std::find(titles.begin(), titles.end(), c->Title()) == titles.end()) titles.push_back(c->Title());
    }
    for (const auto& [caption, titles] : expected) {
        TMenuItem* kind = nullptr;
        for (int k = 0; k < Menu->Items()->Count(); ++k)
            if (Menu->Items()->Items(k)->Caption() == caption) kind = Menu->Items()->Items(k);
        ASSERT_NE(kind, nullptr) << caption << " before any paint";
        std::vector<std::string> entries;
        for (int i = 0; i < kind->Count(); ++i) entries.push_back(kind->Items(i)->Caption());
        EXPECT_EQ(entries, titles) << caption;
    }
    Frame();
    for (const auto& [caption, titles] : expected) {
        // Start at the kind's first circle and step with Next: each title once, then the first again.
        TBoardHighlight* at = nullptr;
        for (TBoardHighlight* c : Circles)
            if (c->KindCaption() == caption && c->Title() == titles.front()) at = c;
        ASSERT_NE(at, nullptr);
        at->Press();
        std::vector<std::string> visited;
        for (size_t step = 0; step <= titles.size(); ++step) {
            TBoardHighlight* shown = nullptr;
            for (TBoardHighlight* c : Circles)
                if (c->Popup() && c->Popup()->Visible()) shown = c;
            ASSERT_NE(shown, nullptr) << caption << " step " << step;
            visited.push_back(shown->Title());
            shown->NextClick(shown);
        }
        std::vector<std::string> round = titles;
        round.push_back(titles.front());
        EXPECT_EQ(visited, round) << caption;
        for (TBoardHighlight* c : Circles)
            if (c->Popup() && c->Popup()->Visible()) c->Popup()->Close();
    }
}

// Looks are made ahead on another core only for the circles the first paint draws (those on the
// part of a large photograph that the window shows), and each of those takes its own there; the
// circles further out are made when they are first painted.
TEST_F(GeneratedBoardTest, LooksAreMadeAheadOnlyForTheShownPartOfTheBoard) {
    Load(GenerateBoard(30, 4, 800, 600, false));
    Root.Show();
    ASSERT_TRUE(WaitUntil([&] { return Circles.front()->Rendered(); }));
    const TRect shown{0, 0, Root.ClientWidth(), Root.ClientHeight()};
    int onScreen = 0;
    for (TBoardHighlight* c : Circles) {
        const bool visible = c->BoundsRect().Overlaps(shown);
        onScreen += visible;
        if (!visible) {
            EXPECT_FALSE(c->Rendered()) << c->Name() << " lies outside the window";
        }
    }
    EXPECT_GT(onScreen, 0);
    EXPECT_LT(onScreen, static_cast<int>(Circles.size()));
    EXPECT_EQ(Board->PreparedLooks(), onScreen);
    EXPECT_EQ(Board->PreparedLooksTaken(), onScreen);
}

// A circle that is not shown has no menu entry and no tour stop until it is first shown; then it
// takes its entry at the end of its kind menu and keeps it.
TEST_F(GeneratedBoardTest, AHiddenCircleTakesItsEntryWhenFirstShown) {
    TGeneratedBoard board;
    board.Circles = {{"Bus1", "Bus", htOptions, Bounds(10, 10, 40, 40)},
                     {"Pins1", "Pins", htOptions, Bounds(60, 10, 40, 40)},
                     {"Jumper1", "Jumper", htOptions, Bounds(110, 10, 40, 40)}};
    std::string description = BoardDescription(board);
    const std::string pins = "object Pins1: TBoardHighlight\n";
    description.insert(description.find(pins) + pins.size(), "      Visible = False\n");
    TForm other(nullptr);
    ReadComponent(description, other, "GENERATED");
    auto* menu = dynamic_cast<TMainMenu*>(other.FindComponent("MainMenu1"));
    auto* hidden = dynamic_cast<TBoardHighlight*>(other.FindComponent("Pins1"));
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(hidden, nullptr);
    auto entries = [&] {
        std::vector<std::string> out;
        TMenuItem* kind = menu->Items()->Find("&Options");
        for (int i = 0; kind && i < kind->Count(); ++i) out.push_back(kind->Items(i)->Caption());
        return out;
    };
    EXPECT_EQ(entries(), (std::vector<std::string>{"Bus", "Jumper"}));
    other.Show();
    other.Widget()->grab(); // a paint: the hidden circle is not painted, and joins nothing
    EXPECT_EQ(entries(), (std::vector<std::string>{"Bus", "Jumper"}));
    hidden->SetVisible(true);
    EXPECT_EQ(entries(), (std::vector<std::string>{"Bus", "Jumper", "Pins"}));
    hidden->SetVisible(false);
    hidden->SetVisible(true);
    EXPECT_EQ(entries(), (std::vector<std::string>{"Bus", "Jumper", "Pins"}));
}

// What a repaint shows when it reuses what earlier paints made is what a board shows that makes
// everything afresh: after each of a run of lightings, activations (which restack the circles), a
// move and a change of the board's colour, the frame is compared with one painted after every
// circle was made to make its looks again.
TEST_F(GeneratedBoardTest, RepaintsThatReuseTheirLooksShowWhatFreshLooksShow) {
    Load(GenerateBoard(24, 1, 855, 708, true));
    Frame();
    std::uint32_t seed = 4242;
    auto pick = [&] { return Circles[((seed = seed * 1664525u + 1013904223u) >> 8) % Circles.size()]; };
    auto fresh = [&] {
        for (TBoardHighlight* c : Circles) c->RenderLooks(c->LooksRatio());
        return Frame();
    };
    for (int step = 0; step < 12; ++step) {
        TBoardHighlight* c = pick();
        std::string what;
        switch (step % 4) {
        case 0: c->SetPopupActive(true, true), what = "activated "; break;
        case 1: c->SetPopupActive(false, true), what = "let go "; break;
        case 2: c->Perform(CM_MOUSEENTER, 0, 0), what = "lit "; break;
        case 3: c->Unlight(), what = "unlit "; break;
        }
        if (step == 5) c->SetLeft(c->Left() + 7), what += "and moved ";
        if (step == 9) Board->SetColor(RGB(0, 128, 128)), what += "on a teal board ";
        const QImage reused = Frame();
        EXPECT_TRUE(reused == fresh()) << what << c->Name() << " at step " << step;
        for (TBoardHighlight* circle : Circles)
            if (circle->Popup() && circle->Popup()->Visible()) circle->Popup()->Close();
    }
}

// A circle as large as a description allows, over a board of a few other circles: its looks hold
// only the part the board shows (not the 16,384 pixels square of the circle), and every circle,
// the large one and those under it, opens its popup when the mouse comes onto it.
TEST_F(GeneratedBoardTest, ACircleAsLargeAsTheLimitsAllowCostsOnlyTheBoardItCovers) {
    TGeneratedBoard board = GenerateBoard(5, 1, 855, 708, true);
    AddLargeCircle(board, 16384);
    Load(board);
    Frame();
    TBoardHighlight* large = Circles.back();
    ASSERT_EQ(large->Width(), 16384);
    const TBitmap& shown = large->ShownLook();
    EXPECT_LE(shown.Width(), Board->Width());
    EXPECT_LE(shown.Height(), Board->Height());
    EXPECT_EQ(large->GlowBitmap().Width(), large->PartOnParent().Width());
    for (TBoardHighlight* c : Circles) {
        c->Perform(CM_MOUSEENTER, 0, 0);
        EXPECT_TRUE(c->Popup() && c->Popup()->Visible()) << c->Name() << " opened no popup";
        Frame();
        Screen->SetCursorPos({1279, 1023});
        c->Perform(CM_MOUSELEAVE, 0, 0);
        if (c->Popup()) c->Popup()->Close();
    }
}

// However many circles it is asked for, and at whatever scale, the generator writes a description
// that the reader takes (the photograph within what is decoded, no more components than allowed)
// with every circle's middle on the photograph.
TEST(BoardGenerator, KeepsWithinTheLimitsAndPutsEveryCircleOnThePhotograph) {
    for (int n : {0, 1, 5, 1000, 5000, 100000})
        for (int scale : {1, 4, 40})
            for (bool overlapping : {false, true}) {
                TGeneratedBoard board = GenerateBoard(n, scale, 100000, 700, overlapping);
                const std::string at = std::to_string(n) + " circles at scale " + std::to_string(scale);
                EXPECT_LE(DescriptionComponents(board), MaxDescriptionComponents) << at;
                EXPECT_LE(static_cast<unsigned long long>(board.PhotoWidth) * board.PhotoHeight, TJPEGImage::MaxPixels) << at;
                EXPECT_LE(board.WindowWidth, TValue::MaxExtent) << at;
                EXPECT_EQ(board.Circles.empty(), n == 0) << at;
                if (n <= 1000 && scale == 1) {
                    EXPECT_EQ(static_cast<int>(board.Circles.size()), n) << at;
                }
                for (const TGeneratedCircle& c : board.Circles) {
                    const TPoint middle = {(c.Bounds.Left + c.Bounds.Right) / 2, (c.Bounds.Top + c.Bounds.Bottom) / 2};
                    ASSERT_TRUE(TRect(0, 0, board.PhotoWidth, board.PhotoHeight).Contains(middle)) << at << ": " << c.Name;
                }
            }
    // The largest reads as the program reads its own.
    TGeneratedBoard largest = GenerateBoard(100000, 1, 855, 708, true);
    AddLargeCircle(largest, 100000);
    EXPECT_LE(largest.Circles.back().Bounds.Width(), TValue::MaxExtent);
    TForm root(nullptr);
    EXPECT_NO_THROW(ReadComponent(BoardDescription(largest), root, "GENERATED"));
}

} // namespace

