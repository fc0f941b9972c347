// Makes the program's icon: a scalable SVG and PNG pictures at the sizes of the freedesktop icon
// theme. The SVG and the larger pictures come from one drawing; 16, 24, 32 and 48 pixels, where a
// scaled drawing would put its edges between pixels and blur, have drawings of their own on the
// pixel grid that show the same card with fewer details.
//
//   make_icons <output directory> <name> <size>... [--pixels <size> <file>]
//
// writes <dir>/scalable/<name>.svg and <dir>/<size>x<size>/<name>.png for every size, and with
// --pixels the picture at that size as the program embeds it for its windows, ready to use without
// decoding: its width and height as 16-bit little-endian numbers, then its pixels row by row as
// 32-bit little-endian ARGB words (not premultiplied).
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct TShape {
    enum { Rect, Ellipse } Kind;
    QRectF Box;
    double Radius;      // of the corners of a rectangle; on a pixel grid, in whole pixels
    const char* Fill;   // "none" for no fill
    const char* Stroke; // "none" for no outline
    double StrokeWidth;
};

// The card seen from above with its bus connectors, a chip and the DIP switch under a yellow
// highlight ring, as the program shows it; the ring lies inside the card's edge at every size.
const char* const Card = "#1e783c";
const char* const CardEdge = "#0a3219";
const char* const Black = "#141414";
const char* const Gold = "#dcb43c";
const char* const Switch = "#c8321e";
const char* const Knob = "#f0f0f0";
const char* const Ring = "#ffe600";

// The drawing on a 128 x 128 grid, for the SVG and the larger pictures.
constexpr double Grid = 128;
std::vector<TShape> Drawing() {
    std::vector<TShape> shapes{
        {TShape::Rect, {10, 14, 108, 100}, 8, Card, CardEdge, 4}, // the card
        {TShape::Rect, {26, 20, 62, 12}, 1, Black, "none", 0},     // PCI/104 connector
        {TShape::Rect, {22, 96, 84, 10}, 1, Black, "none", 0},     // PC/104 connector
        {TShape::Rect, {24, 52, 32, 32}, 2, Black, "none", 0},     // a chip
        {TShape::Rect, {76, 50, 24, 14}, 2, Switch, "none", 0},    // the DIP switch
        {TShape::Rect, {80, 52, 6, 8}, 1, Knob, "none", 0},        // its two knobs
        {TShape::Rect, {90, 52, 6, 8}, 1, Knob, "none", 0},
    };
    for (int i = 0; i < 7; ++i)
        shapes.push_back({TShape::Rect, {30.0 + i * 8, 24, 4, 4}, 0, Gold, "none", 0}); // pins
    shapes.push_back({TShape::Ellipse, {68, 37, 40, 40}, 0, "none", Ring, 6}); // highlight ring
    return shapes;
}

// The smaller pictures, each drawn on its own pixel grid: every edge of a rectangle on a whole
// pixel, the card's edge a row of pixels of its own, fewer details the smaller the picture, and
// the ring centred on the switch with whole-pixel bounds. Empty for a size drawn from the grid.
std::vector<TShape> PixelDrawing(int size) {
    auto rect = [](double x, double y, double w, double h, const char* fill, double cut = 0) {
        return TShape{TShape::Rect, {x, y, w, h}, cut, fill, "none", 0};
    };
    auto ring = [](double x, double y, double d, double width) {
        // The box is the ring's outer edge; the pen runs along the middle of the ring.
        const double half = width / 2;
        return TShape{TShape::Ellipse, {x + half, y + half, d - width, d - width}, 0, "none", Ring, width};
    };
    std::vector<TShape> shapes;
    switch (size) {
    case 16:
        shapes = {rect(0, 1, 16, 14, CardEdge, 1), rect(1, 2, 14, 12, Card),
                  rect(2, 3, 3, 1, Black),         rect(2, 12, 12, 1, Black),
                  rect(2, 7, 2, 3, Black),         rect(7, 6, 5, 3, Switch),
                  rect(8, 7, 1, 1, Knob),          rect(10, 7, 1, 1, Knob),
                  ring(5, 3, 9, 1)};
        shapes.insert(shapes.begin() + 3, rect(3, 3, 1, 1, Gold));
        break;
    case 24:
        shapes = {rect(1, 3, 22, 18, CardEdge, 1), rect(2, 4, 20, 16, Card),
                  rect(3, 5, 7, 2, Black),         rect(3, 18, 16, 1, Black),
                  rect(3, 10, 5, 5, Black),        rect(12, 9, 6, 4, Switch),
                  rect(13, 10, 1, 2, Knob),        rect(16, 10, 1, 2, Knob),
                  ring(9, 5, 12, 2)};
        for (int x = 4; x <= 8; x += 2) shapes.insert(shapes.begin() + 3, rect(x, 6, 1, 1, Gold));
        break;
    case 32:
        shapes = {rect(1, 4, 30, 24, CardEdge, 2), rect(2, 5, 28, 22, Card, 1),
                  rect(4, 7, 13, 3, Black),        rect(4, 24, 22, 2, Black),
                  rect(5, 14, 7, 7, Black),        rect(18, 13, 7, 5, Switch),
                  rect(19, 14, 2, 3, Knob),        rect(22, 14, 2, 3, Knob),
                  ring(14, 8, 15, 2.5)};
        for (int x = 5; x <= 15; x += 2) shapes.insert(shapes.begin() + 3, rect(x, 8, 1, 1, Gold));
        break;
    case 48:
        shapes = {rect(2, 6, 44, 36, CardEdge, 2), rect(3, 7, 42, 34, Card, 1),
                  rect(6, 10, 20, 5, Black),       rect(6, 36, 34, 3, Black),
                  rect(7, 20, 11, 11, Black),      rect(27, 19, 10, 8, Switch),
                  rect(28, 20, 3, 6, Knob),        rect(33, 20, 3, 6, Knob),
                  ring(21, 12, 22, 3.5)};
        for (int x = 7; x <= 22; x += 3) shapes.insert(shapes.begin() + 3, rect(x, 11, 2, 2, Gold));
        break;
    default: break;
    }
    return shapes;
}

std::string Svg(const std::vector<TShape>& shapes) {
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\" viewBox=\"0 0 128 128\">\n";
    auto num = [](double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", v);
        return std::string(buf);
    };
    for (const TShape& s : shapes) {
        std::string paint = " fill=\"" + std::string(s.Fill) + "\" stroke=\"" + s.Stroke + "\"";
        if (s.StrokeWidth > 0) paint += " stroke-width=\"" + num(s.StrokeWidth) + "\"";
        const QRectF& b = s.Box;
        if (s.Kind == TShape::Rect)
            svg += "  <rect x=\"" + num(b.x()) + "\" y=\"" + num(b.y()) + "\" width=\"" + num(b.width()) +
                   "\" height=\"" + num(b.height()) + "\" rx=\"" + num(s.Radius) + "\"" + paint + "/>\n";
        else
            svg += "  <ellipse cx=\"" + num(b.center().x()) + "\" cy=\"" + num(b.center().y()) + "\" rx=\"" +
                   num(b.width() / 2) + "\" ry=\"" + num(b.height() / 2) + "\"" + paint + "/>\n";
    }
    return svg + "</svg>\n";
}

QImage Png(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    std::vector<TShape> shapes = PixelDrawing(size);
    const bool onPixels = !shapes.empty();
    if (!onPixels) {
        shapes = Drawing();
        p.scale(size / Grid, size / Grid);
    }
    for (const TShape& s : shapes) {
        p.setBrush(std::string(s.Fill) == "none" ? QBrush(Qt::NoBrush) : QBrush(QColor(s.Fill)));
        p.setPen(std::string(s.Stroke) == "none" ? QPen(Qt::NoPen) : QPen(QColor(s.Stroke), s.StrokeWidth));
        if (s.Kind == TShape::Ellipse && onPixels && size <= 32) {
            // Up to 32 pixels a smoothed ring is mostly half-lit pixels, a blur: the ring is the
            // pixels whose centres lie within it, as a pixel artist would set them.
            const QPointF c = s.Box.center();
            const double outer = s.Box.width() / 2 + s.StrokeWidth / 2, inner = outer - s.StrokeWidth;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const double d = std::hypot(x + 0.5 - c.x(), y + 0.5 - c.y());
                    if (d >= inner && d < outer) p.fillRect(x, y, 1, 1, QColor(s.Stroke));
                }
        } else if (s.Kind == TShape::Ellipse) {
            p.setRenderHint(QPainter::Antialiasing);
            p.drawEllipse(s.Box);
        } else if (onPixels) {
            // Whole pixels only; a rounded corner is a staircase, one pixel in for every row nearer
            // the top or bottom, so that an edge drawn as this rectangle with a rectangle one pixel
            // smaller (and one step less rounded) over it stays one pixel wide around the corner.
            const QRect box = s.Box.toRect();
            const int cut = static_cast<int>(s.Radius);
            for (int row = 0; row < box.height(); ++row) {
                const int inset = std::max(0, cut - std::min(row, box.height() - 1 - row));
                p.fillRect(box.left() + inset, box.top() + row, box.width() - 2 * inset, 1, p.brush());
            }
        } else {
            p.setRenderHint(QPainter::Antialiasing);
            p.drawRoundedRect(s.Box, s.Radius, s.Radius);
        }
    }
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: make_icons <output directory> <name> <size>...\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const std::string name = argv[2];
    const std::vector<TShape> shapes = Drawing();
    int last = argc;
    if (argc >= 6 && std::string(argv[argc - 3]) == "--pixels") {
        last = argc - 3;
        const int size = std::atoi(argv[argc - 2]);
        if (size < 8 || size > 1024) {
            std::fprintf(stderr, "make_icons: %s is no icon size\n", argv[argc - 2]);
            return 2;
        }
        const QImage image = Png(size);
        std::string bytes;
        for (int v : {size, size}) bytes += {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb px = image.pixel(x, y);
                for (int shift : {0, 8, 16, 24}) bytes += static_cast<char>((px >> shift) & 0xFF);
            }
        std::ofstream out(argv[argc - 1], std::ios::binary);
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", argv[argc - 1]);
            return 1;
        }
    }
    std::error_code error;
    std::filesystem::create_directories(dir / "scalable", error);
    std::ofstream(dir / "scalable" / (name + ".svg")) << Svg(shapes);
    for (int i = 3; i < last; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 8 || size > 1024) {
            std::fprintf(stderr, "make_icons: %s is no icon size\n", argv[i]);
            return 2;
        }
        const std::filesystem::path sized = dir / (std::to_string(size) + "x" + std::to_string(size));
        std::filesystem::create_directories(sized, error);
        const std::string file = (sized / (name + ".png")).string();
        if (!Png(size).save(QString::fromStdString(file), "PNG")) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
