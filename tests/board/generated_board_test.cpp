// Boards other than this card's: descriptions generated with many circles of all three kinds,
// linked groups, circles nested in others and overlapping others, and photographs larger than the
// window, read as the program reads its own. The mouse must find every circle, no ring may lose
// pixels because another circle was lit, and the menus and the tour must hold every circle
// whatever part of the board is painted.
#include "board_fixture.h"

#include "platform/reader.h"
#include "tests/test_support.h"

#include <QBuffer>
#include <QImage>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace {

struct TCircleSpec {
    std::string Name, Title;
    THighlightType Kind;
    TRect Bounds;
};

struct TBoardSpec {
    int PhotoWidth = 600, PhotoHeight = 561;
    int WindowWidth = 855, WindowHeight = 708;
    std::vector<TCircleSpec> Circles;
};

const char* KindName(THighlightType t) { return t == htOptions ? "htOptions" : t == htSettings ? "htSettings" : "htCalibration"; }

// A photograph of that size as the description's picture data: the class name, the length, then
// a JPEG stream of a board-green gradient.
std::string PictureData(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(20 + x * 60 / width, 90 + y * 60 / height, 50));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    std::string bytes = std::string(1, '\x0a') + "TJPEGImage";
    const auto n = static_cast<std::uint32_t>(jpeg.size());
    for (int shift : {0, 8, 16, 24}) bytes += static_cast<char>((n >> shift) & 0xFF);
    bytes.append(jpeg.constData(), static_cast<size_t>(jpeg.size()));
    std::string hex;
    char digits[3];
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned char>(bytes[i]));
        hex += digits;
        if (i % 32 == 31) hex += "\n      ";
    }
    return hex;
}

// The description: a window with File and Help menus, the board image with the photograph and
// the circles in the given order, and one radio panel for each group.
std::string Description(const TBoardSpec& spec) {
    std::string d = "object Root: TForm\n  Width = " + std::to_string(spec.WindowWidth) +
                    "\n  Height = " + std::to_string(spec.WindowHeight) + "\n  Caption = 'Setup'\n  Menu = MainMenu1\n";
    d += "  object BoardImage1: TBoardImage\n    Left = 0\n    Top = 0\n    Width = " + std::to_string(spec.PhotoWidth) +
         "\n    Height = " + std::to_string(spec.PhotoHeight) + "\n    CenterOnForm = False\n    AutoSize = False\n" +
         "    Stretch = True\n    Menu = MainMenu1\n";
    if (!spec.Circles.empty()) d += "    First = " + spec.Circles.front().Name + "\n";
    d += "    Picture.Data = {\n      " + PictureData(spec.PhotoWidth, spec.PhotoHeight) + "}\n";
    std::map<std::pair<std::string, int>, std::string> panels;
    for (const TCircleSpec& c : spec.Circles) {
        auto key = std::make_pair(c.Title, static_cast<int>(c.Kind));
        if (!panels.contains(key)) panels[key] = "Panel" + std::to_string(panels.size() + 1);
        const TRect& r = c.Bounds;
        d += "    object " + c.Name + ": TBoardHighlight\n      Left = " + std::to_string(r.Left) +
             "\n      Top = " + std::to_string(r.Top) + "\n      Width = " + std::to_string(r.Width()) +
             "\n      Height = " + std::to_string(r.Height()) + "\n      HighlightType = " + KindName(c.Kind) +
             "\n      RadioPanel = " + panels[key] + "\n      Title = '" + c.Title + "'\n    end\n";
    }
    d += "  end\n";
    for (const auto& [key, panel] : panels)
        d += "  object " + panel + ": TRadioPanel\n    Left = 8\n    Top = 8\n    Width = 200\n    Height = 9\n" +
             "    Lines.Strings = (\n      'About " + key.first + "')\n  end\n";
    d += "  object MainMenu1: TMainMenu\n    object File1: TMenuItem\n      Caption = '&File'\n    end\n"
         "    object Help1: TMenuItem\n      Caption = '&Help'\n    end\n  end\nend\n";
    return d;
}

// N circles on a grid over the photograph, the kinds in turn, every fifth circle the second
// member of the group before it (same title and kind), every seventh with a small circle nested
// in the middle of its lower half (a pin inside a connector), and every circle overlapping its
// right neighbour by a quarter of its width. No circle's centre lies in another's rectangle, except the nested
// ones', which lie in their container's.
TBoardSpec GeneratedBoard(int n, int scale, int windowWidth, int windowHeight, bool overlapping = true) {
    TBoardSpec spec;
    spec.PhotoWidth = 600 * scale;
    spec.PhotoHeight = 561 * scale;
    spec.WindowWidth = windowWidth;
    spec.WindowHeight = windowHeight;
    const int size = 60 * scale, step = overlapping ? size - size / 4 : size + 2; // neighbours overlap by a quarter
    const int perRow = std::max(1, (spec.PhotoWidth - size) / step);
    const THighlightType kinds[] = {htSettings, htOptions, htCalibration};
    int made = 0, title = 0;
    for (int i = 0; made < n; ++i) {
        const int x = 4 + (i % perRow) * step, y = 4 + (i / perRow) * (size + 10);
        const THighlightType kind = kinds[i % 3];
        const bool secondMember = i % 5 == 4 && made > 0;
        if (!secondMember) ++title;
        // A second member keeps the title and kind of the circle before it: another kind here.
        const THighlightType memberKind = secondMember ? spec.Circles.back().Kind : kind;
        const std::string name = "Circle" + std::to_string(made + 1);
        spec.Circles.push_back({name, secondMember ? spec.Circles.back().Title : "Part " + std::to_string(title),
                                memberKind, Bounds(x, y, size, size)});
        ++made;
        if (overlapping && i % 7 == 3 && made < n) {
            spec.Circles.push_back({"Pin" + std::to_string(made + 1), "Pin of part " + std::to_string(title), kind,
                                    Bounds(x + size * 3 / 8, y + size * 5 / 8, size / 4, size / 4)});
            ++made;
        }
    }
    return spec;
}

class GeneratedBoardTest : public testing::Test {
protected:
    void Load(const TBoardSpec& spec) {
        Spec = spec;
        ReadComponent(Description(spec), Root, "GENERATED");
        Board = dynamic_cast<TBoardImage*>(Root.FindComponent("BoardImage1"));
        Menu = dynamic_cast<TMainMenu*>(Root.FindComponent("MainMenu1"));
        ASSERT_NE(Board, nullptr);
        for (const TCircleSpec& c : spec.Circles) Circles.push_back(dynamic_cast<TBoardHighlight*>(Root.FindComponent(c.Name)));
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
    TBoardSpec Spec;
    TBoardImage* Board = nullptr;
    TMainMenu* Menu = nullptr;
    std::vector<TBoardHighlight*> Circles;
};

// The mouse finds each circle at its centre, a pin inside a connector included, before and
// after every circle has been active once (which brings it to the front).
TEST_F(GeneratedBoardTest, TheMouseFindsEveryCircleAtItsCentreHoweverTheyWereStacked) {
    Load(GeneratedBoard(40, 1, 855, 708));
    Frame();
    auto check = [&](const char* when) {
        for (size_t i = 0; i < Circles.size(); ++i)
            EXPECT_EQ(Board->ControlAtPos(Centre(Circles[i]->BoundsRect())), Circles[i])
                << Spec.Circles[i].Name << " " << when;
    };
    check("at first");
    for (TBoardHighlight* c : Circles) Activate(c);
    check("after every circle was active");
    // A connector that is active stays in front, and its pin is still found and drawn over it.
    for (size_t i = 0; i < Circles.size(); ++i)
        if (Spec.Circles[i].Name.starts_with("Pin")) {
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
    Load(GeneratedBoard(24, 1, 855, 708));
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
        EXPECT_EQ(lost, 0) << Spec.Circles[i].Name << " lost ring pixels";
    }
    EXPECT_GT(compared, 1000);
}

// On a photograph four times the size, in a window that shows only part of it, every group has
// its entry in its kind menu from the moment the board is loaded, in the board's order, and the
// tour's Next goes through every entry of a kind and round to the first.
TEST_F(GeneratedBoardTest, MenusAndTheTourHoldEveryCircleOfABoardLargerThanTheWindow) {
    Load(GeneratedBoard(30, 4, 800, 600));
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

} // namespace

namespace {

// Looks are made ahead on another core only for the circles the first paint draws (those on the
// part of a large photograph that the window shows), and each of those takes its own there; the
// circles further out are made when they are first painted.
TEST_F(GeneratedBoardTest, LooksAreMadeAheadOnlyForTheShownPartOfTheBoard) {
    Load(GeneratedBoard(30, 4, 800, 600, false));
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

} // namespace
