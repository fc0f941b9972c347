// Makes the program's icon from one drawing: a scalable SVG and PNG pictures at the sizes of the
// freedesktop icon theme, all from the same list of shapes, so that every size shows the same card.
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
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The drawing, on a 128 x 128 grid: the card seen from above with its bus connectors, a chip and
// the DIP switch under a yellow highlight ring, as the program shows it.
constexpr double Grid = 128;

struct TShape {
    enum { Rect, Ellipse } Kind;
    QRectF Box;
    double Radius;      // of the corners of a rectangle
    const char* Fill;   // "none" for no fill
    const char* Stroke; // "none" for no outline
    double StrokeWidth;
};

std::vector<TShape> Drawing() {
    std::vector<TShape> shapes{
        {TShape::Rect, {10, 14, 108, 100}, 8, "#1e783c", "#0a3219", 4}, // the card
        {TShape::Rect, {26, 20, 76, 12}, 1, "#141414", "none", 0},      // PCI/104 connector
        {TShape::Rect, {22, 96, 84, 10}, 1, "#141414", "none", 0},      // PC/104 connector
        {TShape::Rect, {24, 52, 32, 32}, 2, "#141414", "none", 0},      // a chip
        {TShape::Rect, {80, 48, 24, 14}, 2, "#c8321e", "none", 0},      // the DIP switch
        {TShape::Rect, {84, 51, 6, 8}, 1, "#f0f0f0", "none", 0},        // its two knobs
        {TShape::Rect, {94, 51, 6, 8}, 1, "#f0f0f0", "none", 0},
    };
    for (int i = 0; i < 9; ++i)
        shapes.push_back({TShape::Rect, {29.0 + i * 8, 24, 4, 4}, 0, "#dcb43c", "none", 0}); // pins
    shapes.push_back({TShape::Ellipse, {70, 33, 44, 44}, 0, "none", "#ffe600", 7}); // highlight ring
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

QImage Png(const std::vector<TShape>& shapes, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / Grid, size / Grid);
    for (const TShape& s : shapes) {
        p.setBrush(std::string(s.Fill) == "none" ? QBrush(Qt::NoBrush) : QBrush(QColor(s.Fill)));
        p.setPen(std::string(s.Stroke) == "none" ? QPen(Qt::NoPen) : QPen(QColor(s.Stroke), s.StrokeWidth));
        if (s.Kind == TShape::Rect)
            p.drawRoundedRect(s.Box, s.Radius, s.Radius);
        else
            p.drawEllipse(s.Box);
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
        const QImage image = Png(shapes, size);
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
        if (!Png(shapes, size).save(QString::fromStdString(file), "PNG")) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
