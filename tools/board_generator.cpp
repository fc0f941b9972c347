/*
 * Builds made-up board descriptions in the text form the program's reader takes. GenerateBoard
 * clamps every size to the reader's limits and lays circles out on a grid. AddLargeCircle may then
 * put one more circle on top. BoardDescription writes the form with its board image, a JPEG made
 * by PictureData, one highlight per circle and one radio panel per pair of title and kind. Circles
 * are only added while the count DescriptionComponents gives stays within
 * MaxDescriptionComponents, so a board can hold fewer circles than were asked for.
 */
#include "board_generator.h"

#include <QBuffer>
#include <QImage>

#include "platform/objects/class_registry.h"
#include "platform/graphics/jpeg_image.h"
#include "platform/objects/reader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace {

const char* KindName(THighlightType t) {
    return t == htOptions ? "htOptions" : t == htSettings ? "htSettings" : "htCalibration";
}

// The picture data: the graphic's class name, the stream's length, then the JPEG stream, in hex.
std::string PictureData(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(20 + x * 60 / width, 90 + y * 60 / height, 50));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    std::string bytes = std::string(1, '\x0a') + "TJPEGImage";
    // The length goes out as four bytes, least significant first: a 1000-byte stream (0x3E8) is
    // written E8 03 00 00.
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

} // namespace

int DescriptionComponents(const TGeneratedBoard& Board) {
    // The board image, the menu bar with its two menus, each circle, and a radio panel a group.
    std::set<std::pair<std::string, int>> groups;
    // Circles that share both title and kind share one panel: five circles in four such groups
    // make 4 + 5 + 4 = 13 components.
    for (const TGeneratedCircle& c : Board.Circles) groups.insert({c.Title, static_cast<int>(c.Kind)});
    return 4 + static_cast<int>(Board.Circles.size() + groups.size());
}

TGeneratedBoard GenerateBoard(int N, int Scale, int WindowWidth, int WindowHeight, bool Overlapping) {
    TGeneratedBoard board;
    // The largest scale whose photograph the program still decodes.
    const int mostScale = static_cast<int>(std::min<double>(
        {std::sqrt(static_cast<double>(TJPEGImage::MaxPixels) / (600.0 * 561.0)), TJPEGImage::MaxSide / 600.0,
         static_cast<double>(TValue::MaxExtent) / 600.0}));
    // mostScale is the floor of the smallest of the three bounds, so pixel count, side and extent
    // all stay within the limits; a Scale below 1 becomes 1.
    Scale = std::clamp(Scale, 1, mostScale);
    N = std::max(N, 0);
    board.PhotoWidth = 600 * Scale;
    board.PhotoHeight = 561 * Scale;
    board.WindowWidth = std::clamp(WindowWidth, 1, TValue::MaxExtent);
    board.WindowHeight = std::clamp(WindowHeight, 1, TValue::MaxExtent);
    // With Overlapping the step is three quarters of a circle, so neighbours share a quarter of
    // their width (60 gives a step of 45); otherwise a two-pixel gap separates them.
    auto stepOf = [&](int size) { return Overlapping ? size - size / 4 : size + 2; };
    auto fits = [&](int size) {
        const int perRow = std::max(1, (board.PhotoWidth - size - 8) / stepOf(size) + 1);
        const int rows = std::max(1, (board.PhotoHeight - size - 8) / (size + 10) + 1);
        return perRow * rows >= N;
    };
    int size = 60 * Scale;
    while (size > 8 && !fits(size)) size = std::max(8, size * 9 / 10);
    const int step = stepOf(size);
    const int perRow = std::max(1, (board.PhotoWidth - size - 8) / step + 1);
    const int rows = std::max(1, (board.PhotoHeight - size - 8) / (size + 10) + 1);
    // No more than the grid holds: a circle past it would lie off the photograph.
    N = std::min(N, perRow * rows);
    const THighlightType kinds[] = {htSettings, htOptions, htCalibration};
    int made = 0, title = 0;
    // The groups so far, so that each circle's count of components is had without going over all
    // the circles before it (DescriptionComponents, kept up as the circles are added).
    std::set<std::pair<std::string, int>> groups;
    // A circle is added only if the components, counting it and any new group it opens, stay
    // within the limit. On refusal its group is taken back out, so groups keeps matching the
    // circles made.
    auto add = [&](TGeneratedCircle circle) {
        const bool newGroup = groups.insert({circle.Title, static_cast<int>(circle.Kind)}).second;
        if (4 + static_cast<int>(board.Circles.size() + 1 + groups.size()) > MaxDescriptionComponents) {
            if (newGroup) groups.erase({circle.Title, static_cast<int>(circle.Kind)});
            return false;
        }
        board.Circles.push_back(std::move(circle));
        ++made;
        return true;
    };
    // i walks grid cells, so kinds and second members follow the cell, while names and titles
    // follow what was made; a pin takes no cell of its own. The first refusal ends the whole
    // layout.
    for (int i = 0; made < N && i < perRow * rows; ++i) {
        const int x = 4 + (i % perRow) * step, y = 4 + (i / perRow) * (size + 10);
        const bool secondMember = i % 5 == 4 && made > 0;
        if (!secondMember) ++title;
        // A second member keeps the title and kind of the circle before it.
        const THighlightType kind = secondMember ? board.Circles.back().Kind : kinds[i % 3];
        if (!add({"Circle" + std::to_string(made + 1), secondMember ? board.Circles.back().Title : "Part " + std::to_string(title),
                  kind, Bounds(x, y, size, size)}))
            break;
        // The pin is a quarter of the circle's side, centred across it and three quarters of the
        // way down. Its own title puts it in a group of its own. Below size 16 it would be under 4
        // pixels, and none is made.
        if (Overlapping && i % 7 == 3 && made < N && size >= 16 &&
            !add({"Pin" + std::to_string(made + 1), "Pin of part " + std::to_string(title), kind,
                  Bounds(x + size * 3 / 8, y + size * 5 / 8, size / 4, size / 4)}))
            break;
    }
    return board;
}

void AddLargeCircle(TGeneratedBoard& Board, int Side) {
    Side = std::clamp(Side, 1, TValue::MaxExtent);
    const int title = static_cast<int>(Board.Circles.size()) + 1;
    Board.Circles.push_back({"Large" + std::to_string(title), "Large part " + std::to_string(title), htOptions,
                             Bounds(Board.PhotoWidth / 2 - Side / 2, Board.PhotoHeight / 2 - Side / 2, Side, Side)});
    // While the count is over the limit, the circle just before the new one is dropped, so the
    // large circle stays last; a lone large circle is kept whatever the count.
    while (DescriptionComponents(Board) > MaxDescriptionComponents && Board.Circles.size() > 1)
        Board.Circles.erase(Board.Circles.end() - 2);
}

std::string BoardDescription(const TGeneratedBoard& board) {
    std::string d = "object Root: TForm\n  Width = " + std::to_string(board.WindowWidth) +
                    "\n  Height = " + std::to_string(board.WindowHeight) + "\n  Caption = 'Setup'\n  Menu = MainMenu1\n";
    d += "  object BoardImage1: TBoardImage\n    Left = 0\n    Top = 0\n    Width = " + std::to_string(board.PhotoWidth) +
         "\n    Height = " + std::to_string(board.PhotoHeight) + "\n    CenterOnForm = False\n    AutoSize = False\n" +
         "    Stretch = True\n    Menu = MainMenu1\n";
    if (!board.Circles.empty()) d += "    First = " + board.Circles.front().Name + "\n";
    d += "    Picture.Data = {\n      " + PictureData(board.PhotoWidth, board.PhotoHeight) + "}\n";
    std::map<std::pair<std::string, int>, std::string> panels;
    for (const TGeneratedCircle& c : board.Circles) {
        auto key = std::make_pair(c.Title, static_cast<int>(c.Kind));
        if (!panels.contains(key)) panels[key] = "Panel" + std::to_string(panels.size() + 1);
        const TRect& r = c.Bounds;
        d += "    object " + c.Name + ": TBoardHighlight\n      Left = " + std::to_string(r.Left) +
             "\n      Top = " + std::to_string(r.Top) + "\n      Width = " + std::to_string(r.Width()) +
             "\n      Height = " + std::to_string(r.Height()) + "\n      HighlightType = " + KindName(c.Kind) +
             "\n      RadioPanel = " + panels[key] + "\n      Title = '" + c.Title + "'\n    end\n";
    }
    d += "  end\n";
    // The map is walked in order of title and then kind, not of panel number, so the panels can be
    // written in a different order than their numbers.
    for (const auto& [key, panel] : panels)
        d += "  object " + panel + ": TRadioPanel\n    Left = 8\n    Top = 8\n    Width = 200\n    Height = 9\n" +
             "    Lines.Strings = (\n      'About " + key.first + "')\n  end\n";
    d += "  object MainMenu1: TMainMenu\n    object File1: TMenuItem\n      Caption = '&File'\n    end\n"
         "    object Help1: TMenuItem\n      Caption = '&Help'\n    end\n  end\nend\n";
    return d;
}
