// Generates the photograph of the HX-OCTSER card that the board description carries. The picture is drawn at twice the size, shaded, grained and scaled down so
// that it reads as a photograph taken from above rather than as a diagram.
//
//   make_board_photo <board.jpg> <board@2x.jpg>
//
// The second picture is the same card at twice the size (1200 x 1122), for screens with more
// than one device pixel to the pixel: drawn from the same drawing, which is made at that size.
//
// The JPEG is written as the description expects it: baseline, 8-bit, JFIF 1.01 at 72 dpi,
// 4:2:0 sampling, the standard Huffman tables, no restart interval.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include <jpeglib.h>

namespace {

// W and H are the photograph's size in pixels; every coordinate passed to the drawing helpers
// below is given in this grid.
constexpr int W = 600;
constexpr int H = 561;
// Everything is drawn at S times the photograph's size and scaled down afterwards, so edges and
// text come out smoother than if drawn at size.
constexpr int S = 2; // drawing scale

// One generator with a fixed seed serves the random vias, the mottling and the first photograph's
// grain, so the pictures come out the same on each run. A draw added or moved before any of these
// changes every draw after it.
std::mt19937 rng(20261211);
double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); }

// R and P turn photograph coordinates into drawing coordinates by multiplying by S.
QRectF R(double x, double y, double w, double h) { return QRectF(x * S, y * S, w * S, h * S); }
QPointF P(double x, double y) { return QPointF(x * S, y * S); }

// Mask is the flat solder-mask colour that Shade starts from; Silk is the colour of all silkscreen
// text and outlines.
const QColor Mask(24, 92, 48);
const QColor Silk(236, 238, 228);

// Four soft rings, widest first, offset down and to the right of r; narrower rings are more opaque
// and stack over the wider ones. With alpha 90 the rings get 18, 22, 30 and 45.
void Shadow(QPainter& p, const QRectF& r, double radius = 2, double offset = 3, int alpha = 90) {
    for (int i = 4; i >= 1; --i) {
        QRectF s = r.translated(offset * S * 0.6, offset * S).adjusted(-i * S, -i * S, i * S, i * S);
        QColor c(0, 20, 5, alpha / (i + 1));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(s, radius * S + i * S, radius * S + i * S);
    }
}

// Draws text anchored at (x, y): the text is centred vertically on y, and its box's left edge,
// right edge or centre sits on x as align asks; angle turns it about the anchor. save and restore
// keep the translation, rotation, font and pen from reaching later drawing.
void SilkText(QPainter& p, double x, double y, const QString& text, double size, bool bold = false,
              Qt::Alignment align = Qt::AlignLeft, double angle = 0) {
    QFont f("DejaVu Sans");
    f.setPixelSize(static_cast<int>(size * S));
    f.setBold(bold);
    p.save();
    p.translate(P(x, y));
    p.rotate(angle);
    p.setFont(f);
    p.setPen(Silk);
    // The box is 800 wide and centred on the anchor, so with Qt::AlignHCenter the text stays
    // centred on x.
    QRectF box(-400 * S, -size * S, 800 * S, size * 2 * S);
    if (align & Qt::AlignLeft) box.moveLeft(0);
    if (align & Qt::AlignRight) box.moveRight(0);
    p.drawText(box, static_cast<int>(align | Qt::AlignVCenter), text);
    p.restore();
}

void SilkBox(QPainter& p, const QRectF& r) {
    p.setPen(QPen(Silk, 1.3 * S));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

// Copper under the solder mask is drawn white on black into its own layer; Shade() then lifts
// it out of the board with a light edge toward the lamp and a dark edge away from it.
void Trace(QPainter& copper, const std::vector<QPointF>& pts, double width) {
    // Each point is scaled through P and the points are joined with round caps and joins, white on
    // the black copper layer.
    QPainterPath path(P(pts[0].x(), pts[0].y()));
    for (size_t i = 1; i < pts.size(); ++i) path.lineTo(P(pts[i].x(), pts[i].y()));
    copper.setBrush(Qt::NoBrush);
    copper.setPen(QPen(Qt::white, width * S, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    copper.drawPath(path);
}

// Centres of the vias drawn into the copper layer, in photograph coordinates, kept until
// DrawViaHoles drills them into the shaded picture; DrawMask must therefore run before DrawParts.
std::vector<QPointF> Vias;

void Via(QPainter& copper, double x, double y) {
    copper.setPen(Qt::NoPen);
    copper.setBrush(Qt::white);
    // The via's copper pad, which Shade later raises out of the mask.
    copper.drawEllipse(P(x, y), 2.8 * S, 2.8 * S);
    Vias.push_back({x, y});
}

// The drill of each via, through the shaded mask.
void DrawViaHoles(QPainter& p) {
    // A tan ring for the plated barrel, then the dark drill at its centre.
    for (const QPointF& v : Vias) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 140, 100, 110));
        p.drawEllipse(P(v.x(), v.y()), 1.7 * S, 1.7 * S);
        p.setBrush(QColor(8, 30, 14));
        p.drawEllipse(P(v.x(), v.y()), 1.0 * S, 1.0 * S);
    }
}

// Smooth random variation, as the mask's thickness and the lamp's falloff give a real board.
QImage Mottle(int w, int h, int cells) {
    // A random grey for each cell, taken from the shared generator, then smoothly scaled up to w x
    // h. The height in cells follows the picture's shape, plus one row: at 1200 x 1122 with 24
    // cells that is 24 x 23.
    QImage small(cells, cells * h / w + 1, QImage::Format_Grayscale8);
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) small.setPixel(x, y, qRgb(0, 0, 0) + 0x010101 * static_cast<int>(Uniform(0, 255)));
    return small.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Gives the solder mask its colour, mottling and the raised copper below it.
void Shade(QImage& img, const QImage& copper) {
    // The coarse and the fine mottle are drawn from the shared generator in this order.
    QImage mottle = Mottle(img.width(), img.height(), 24);
    QImage fine = Mottle(img.width(), img.height(), 160);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const uchar* c0 = copper.constScanLine(y);
        // The rows two above and two below, held inside the picture at its top and bottom edges.
        const uchar* cUp = copper.constScanLine(std::max(0, y - 2));
        const uchar* cDown = copper.constScanLine(std::min(img.height() - 1, y + 2));
        const uchar* m = mottle.constScanLine(y);
        const uchar* f = fine.constScanLine(y);
        for (int x = 0; x < img.width(); ++x) {
            QRgb px = line[x];
            // DrawMask paints the board with alpha 0xFE, while the bench and its shadows end up
            // opaque, so only the board is shaded. The pixels written below are opaque, which also
            // removes the mark.
            if (qAlpha(px) != 0xFE) continue; // only the bare mask, marked while drawing
            double cu = c0[x] / 255.0;
            // Copper up and to the left minus copper down and to the right, from -1 to 1. The side
            // of a trace toward the upper left brightens and the far side darkens.
            double edge = (cUp[std::max(0, x - 2)] - cDown[std::min(img.width() - 1, x + 2)]) / 255.0;
            // The coarse mottle changes the brightness by up to 7 percent and the fine one by up
            // to 2.5 percent.
            double mot = (m[x] - 128) / 128.0 * 0.07 + (f[x] - 128) / 128.0 * 0.025;
            // Copper under the mask lifts the colour from (22, 88, 46) where there is none to (36,
            // 122, 62) where it is full.
            double r = 22 + 14 * cu, g = 88 + 34 * cu, b = 46 + 16 * cu;
            double k = 1.0 + mot;
            // edge adds or takes away up to 26 red, 40 green and 26 blue.
            r = r * k + 26 * edge;
            g = g * k + 40 * edge;
            b = b * k + 26 * edge;
            line[x] = qRgb(std::clamp(static_cast<int>(r), 0, 255), std::clamp(static_cast<int>(g), 0, 255),
                           std::clamp(static_cast<int>(b), 0, 255));
        }
    }
}

void Pin(QPainter& p, double x, double y, double size, bool gold) {
    // The gradient's bright spot lies up and to the left of the pin's centre, the same side the
    // light comes from in Shade.
    QRadialGradient g(P(x - size * 0.2, y - size * 0.2), size * S);
    g.setColorAt(0, gold ? QColor(255, 236, 160) : QColor(236, 236, 230));
    g.setColorAt(0.5, gold ? QColor(214, 170, 70) : QColor(160, 162, 160));
    g.setColorAt(1, gold ? QColor(130, 95, 30) : QColor(84, 86, 86));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // A square of size photograph pixels, centred on (x, y).
    p.drawRect(QRectF(P(x - size / 2, y - size / 2), QSizeF(size * S, size * S)));
}

// The shadow is drawn first so the body covers its inner part; the gradient is lightest along the
// top edge.
void Housing(QPainter& p, const QRectF& r, QColor base = QColor(28, 28, 30)) {
    Shadow(p, r, 1, 3, 120);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, base.lighter(150));
    g.setColorAt(0.15, base);
    g.setColorAt(1, base.darker(140));
    p.setPen(QPen(QColor(8, 8, 8), 0.8 * S));
    p.setBrush(g);
    p.drawRoundedRect(r, 1.5 * S, 1.5 * S);
}

void Hole(QPainter& p, double x, double y) {
    // A plated mounting hole: a tinned ring round a hole that shows the dark bench below.
    QRadialGradient ring(P(x - 2, y - 2), 9 * S);
    ring.setColorAt(0, QColor(250, 250, 240));
    ring.setColorAt(0.7, QColor(190, 186, 170));
    ring.setColorAt(1, QColor(120, 118, 104));
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(P(x, y), 9.5 * S, 9.5 * S);
    // The dark bore, then a translucent disc one pixel down and to the right that shades its
    // inside.
    p.setBrush(QColor(18, 18, 20));
    p.drawEllipse(P(x, y), 5.5 * S, 5.5 * S);
    p.setBrush(QColor(40, 40, 42, 160));
    p.drawEllipse(P(x + 1, y + 1), 4 * S, 4 * S);
}

void Chip(QPainter& p, double x, double y, double w, double h, int leadsX, int leadsY, const QString& line1,
          const QString& line2) {
    // Leads first, then the moulded body over them.
    p.setPen(Qt::NoPen);
    auto lead = [&](double lx, double ly, double lw, double lh) {
        QLinearGradient g(P(lx, ly), P(lx + lw, ly + lh));
        g.setColorAt(0, QColor(235, 235, 232));
        g.setColorAt(1, QColor(140, 142, 140));
        p.setBrush(g);
        p.drawRect(R(lx, ly, lw, lh));
    };
    if (leadsX > 0) {
        // Leads share the body's length less 3 pixels at each end. Each is half its pitch wide and
        // starts a quarter pitch in, so it sits centred in its slot. A 72-pixel body with 16 leads
        // gives a pitch of 4.125 and leads about 2.06 wide.
        double pitch = (w - 6) / leadsX;
        for (int i = 0; i < leadsX; ++i) {
            double lx = x + 3 + i * pitch + pitch * 0.25;
            // Each lead reaches 5 pixels beyond the edge and 1 under it, so the body drawn
            // afterwards hides its inner end.
            lead(lx, y - 5, pitch * 0.5, 6);
            lead(lx, y + h - 1, pitch * 0.5, 6);
        }
    }
    if (leadsY > 0) {
        double pitch = (h - 6) / leadsY;
        for (int i = 0; i < leadsY; ++i) {
            double ly = y + 3 + i * pitch + pitch * 0.25;
            lead(x - 5, ly, 6, pitch * 0.5);
            lead(x + w - 1, ly, 6, pitch * 0.5);
        }
    }
    QRectF body = R(x, y, w, h);
    Shadow(p, body, 1, 2.5, 110);
    QLinearGradient g(body.topLeft(), body.bottomRight());
    g.setColorAt(0, QColor(52, 52, 56));
    g.setColorAt(0.5, QColor(30, 30, 33));
    g.setColorAt(1, QColor(22, 22, 24));
    p.setBrush(g);
    p.setPen(QPen(QColor(12, 12, 12), 0.6 * S));
    p.drawRect(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 16, 18));
    // The pin-one dimple, in the top-left corner.
    p.drawEllipse(P(x + 5, y + 5), 1.8 * S, 1.8 * S);
    QFont f("DejaVu Sans Mono");
    // The marking is at most 7 photograph pixels high, less on narrow bodies. A 32-wide chip gets
    // 32 / 9, about 3.56, which is 7 drawing pixels once scaled by S and truncated; a 72-wide one
    // gets 7, which is 14.
    f.setPixelSize(static_cast<int>(std::min(7.0, w / 9.0) * S));
    p.setFont(f);
    p.setPen(QColor(150, 150, 150));
    p.drawText(R(x, y + h / 2 - 9, w, 9), Qt::AlignCenter, line1);
    p.drawText(R(x, y + h / 2, w, 9), Qt::AlignCenter, line2);
}

void Crystal(QPainter& p, double x, double y, double w, double h) {
    QRectF can = R(x, y, w, h);
    // A corner radius of half the height gives the can fully round ends.
    Shadow(p, can, h / 2, 3, 120);
    QLinearGradient g(can.topLeft(), can.bottomLeft());
    g.setColorAt(0, QColor(245, 245, 245));
    g.setColorAt(0.35, QColor(205, 208, 210));
    g.setColorAt(0.55, QColor(150, 152, 156));
    g.setColorAt(1, QColor(215, 216, 218));
    p.setBrush(g);
    p.setPen(QPen(QColor(110, 110, 112), 0.6 * S));
    p.drawRoundedRect(can, h / 2 * S, h / 2 * S);
    QFont f("DejaVu Sans");
    f.setPixelSize(static_cast<int>(6 * S));
    p.setFont(f);
    p.setPen(QColor(70, 70, 74));
    p.drawText(can, Qt::AlignCenter, "14.7456");
}

void Electrolytic(QPainter& p, double x, double y, double r) {
    // A shadow radius of r rounds the shadow to the can's outline.
    Shadow(p, R(x - r, y - r, 2 * r, 2 * r), r, 3, 130);
    QRadialGradient sleeve(P(x - r * 0.3, y - r * 0.3), r * S * 1.2);
    sleeve.setColorAt(0, QColor(60, 70, 140));
    sleeve.setColorAt(1, QColor(20, 24, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(sleeve);
    p.drawEllipse(P(x, y), r * S, r * S);
    QRadialGradient top(P(x - r * 0.35, y - r * 0.35), r * S);
    top.setColorAt(0, QColor(252, 252, 252));
    top.setColorAt(0.5, QColor(196, 198, 202));
    top.setColorAt(1, QColor(128, 130, 136));
    p.setBrush(top);
    // The metal top, at 82 percent of the radius, leaves a ring of sleeve showing; the cross drawn
    // on it is the vent.
    p.drawEllipse(P(x, y), r * 0.82 * S, r * 0.82 * S);
    p.setPen(QPen(QColor(110, 112, 118), 0.9 * S));
    p.drawLine(P(x - r * 0.45, y), P(x + r * 0.45, y));
    p.drawLine(P(x, y - r * 0.45), P(x, y + r * 0.45));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 230, 235, 200));
    // Qt takes pie angles in sixteenths of a degree: this is a 50-degree highlight starting at 200
    // degrees.
    p.drawPie(R(x - r, y - r, 2 * r, 2 * r), 200 * 16, 50 * 16);
}

void SmallPart(QPainter& p, double x, double y, double w, double h, bool vertical, QColor body, const QString& mark) {
    QRectF r = R(x, y, w, h);
    Shadow(p, r, 0.5, 1.2, 70);
    p.setPen(Qt::NoPen);
    // The whole part is drawn as metal first. The body then covers its middle 56 percent, leaving
    // 22 percent at each end: across the height when vertical, across the width otherwise.
    QLinearGradient end(r.topLeft(), vertical ? r.topRight() : r.bottomLeft());
    end.setColorAt(0, QColor(235, 235, 230));
    end.setColorAt(1, QColor(150, 150, 146));
    p.setBrush(end);
    p.drawRect(r);
    QRectF mid = vertical ? R(x, y + h * 0.22, w, h * 0.56) : R(x + w * 0.22, y, w * 0.56, h);
    p.setBrush(body);
    p.drawRect(mid);
    if (!mark.isEmpty()) {
        QFont f("DejaVu Sans");
        f.setPixelSize(static_cast<int>(3.2 * S));
        p.setFont(f);
        p.setPen(QColor(220, 220, 220));
        p.drawText(mid, Qt::AlignCenter, mark);
    }
}

void DrawMask(QPainter& p, QPainter& copper) {
    // The bench below the card.
    QLinearGradient bench(0, 0, W * S, H * S);
    bench.setColorAt(0, QColor(58, 56, 54));
    bench.setColorAt(1, QColor(30, 29, 28));
    // The bench fills the whole drawing, so every pixel outside the board is opaque.
    p.fillRect(QRect(0, 0, W * S, H * S), bench);

    QRectF board = R(2, 3, 597, 556);
    Shadow(p, board, 6, 4, 160);
    p.setPen(Qt::NoPen);
    // Source composition writes the mask colour and its alpha as they are, instead of blending
    // them over the bench and shadow. Blending would leave the pixels opaque and lose the 0xFE
    // that Shade looks for.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setBrush(QColor(Mask.red(), Mask.green(), Mask.blue(), 0xFE));
    p.drawRoundedRect(board, 6 * S, 6 * S);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);

    // Copper pours: a ground ring and a plane under the UARTs show as lighter fields.
    copper.setPen(Qt::NoPen);
    copper.setBrush(Qt::white);
    // The ground ring: a white rounded rectangle with a black one 12 pixels smaller on each side
    // inside it.
    copper.drawRoundedRect(R(110, 140, 380, 300), 10 * S, 10 * S);
    copper.setBrush(Qt::black);
    copper.drawRoundedRect(R(122, 152, 356, 276), 8 * S, 8 * S);
    // A grey plane cut by eight black slots, 20 wide every 26, which leaves 6-pixel strips of
    // lighter copper between them.
    copper.setBrush(QColor(200, 200, 200));
    copper.drawRect(R(190, 186, 212, 92));
    copper.setBrush(Qt::black);
    for (int i = 0; i < 8; ++i) copper.drawRect(R(196 + i * 26, 190, 20, 84));
    copper.setPen(QPen(Qt::white, 3 * S));
    copper.setBrush(Qt::NoBrush);
    // A copper frame along the board's edge, stroked rather than filled.
    copper.drawRoundedRect(R(8, 9, 585, 544), 5 * S, 5 * S);

    // Traces: buses from the UARTs to the headers and to the bus connectors.
    for (int i = 0; i < 16; ++i) {
        double y0 = 180 + i * 9.5;
        // Sixteen buses on each side of the UARTs run outward to the left and right; each line's
        // bend moves 2 pixels further than the one before it.
        Trace(copper, {{250, y0}, {200, y0}, {150 - i * 2.0, y0 + 40 - i * 2.0}, {95, y0 + 40 - i * 2.0}}, 1.6);
        Trace(copper, {{350, y0}, {400, y0}, {450 + i * 2.0, y0 + 30 - i * 2.0}, {515, y0 + 30 - i * 2.0}}, 1.6);
    }
    for (int i = 0; i < 22; ++i) {
        double x0 = 180 + i * 11;
        Trace(copper, {{x0, 85}, {x0, 118}, {x0 + (i - 11) * 1.5, 150}}, 1.4);
        Trace(copper, {{x0 - 40, 468}, {x0 - 40, 440}, {x0 - 20, 420}}, 1.4);
    }
    for (int i = 0; i < 8; ++i) {
        double x0 = 430 + i * 8;
        Trace(copper, {{x0, 125}, {x0, 140 + i * 3.0}, {x0 + 30, 170 + i * 3.0}}, 1.2);
    }
    // These 70 positions come from the shared generator, so they shift if anything draws from it
    // earlier.
    for (int i = 0; i < 70; ++i) Via(copper, Uniform(120, 480), Uniform(130, 450));
    for (int i = 0; i < 24; ++i) Via(copper, 105 + i * 16.5, 456);
    for (int i = 0; i < 30; ++i) Via(copper, 96 + i * 14, 90 + (i % 2) * 6);

}

void DrawParts(QPainter& p) {
    // Via holes come first, so the parts drawn later cover any hole beneath them.
    DrawViaHoles(p);
    Hole(p, 20, 22);
    Hole(p, 580, 22);
    Hole(p, 20, 540);
    Hole(p, 580, 540);

    // PCI/104 connector: a 4 x 30 pin field along the top edge.
    {
        QRectF body = R(140, 32, 330, 42);
        Housing(p, body);
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 30; ++col) {
                // Pin centres step 10.95 across and 9.7 down. Each pin sits on a black socket a
                // little wider than itself.
                double cx = 146.5 + col * 10.95, cy = 38.5 + row * 9.7;
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(10, 10, 10));
                p.drawEllipse(P(cx, cy), 3.1 * S, 3.1 * S);
                Pin(p, cx, cy, 3.2, true);
            }
        SilkText(p, 132, 46, "J1", 9, true, Qt::AlignRight);
        SilkText(p, 140, 84, "PCI/104", 7);
    }

    // PC/104 connector: two rows of 32 (J2) and two rows of 20 (J3) along the bottom edge.
    {
        QRectF j2 = R(86, 494, 268, 22);
        QRectF j3 = R(366, 494, 170, 22);
        Housing(p, j2);
        Housing(p, j3);
        for (int col = 0; col < 32; ++col)
            for (int row = 0; row < 2; ++row) Pin(p, 91 + col * 8.2, 500 + row * 9, 4.2, true);
        for (int col = 0; col < 20; ++col)
            for (int row = 0; row < 2; ++row) Pin(p, 371 + col * 8.2, 500 + row * 9, 4.2, true);
        SilkText(p, 86, 485, "J2", 9, true);
        SilkText(p, 366, 485, "J3", 9, true);
        SilkText(p, 86, 526, "A1", 6);
        SilkText(p, 528, 526, "D0", 6);
    }

    // Header 1 (right) and Header 2 (left): boxed two-row pin headers, 2 x 20.
    auto header = [&](double x, double y, const QString& name, bool right) {
        QRectF body = R(x, y, 30, 262);
        Housing(p, body, QColor(34, 34, 36));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(14, 14, 14));
        p.drawRect(R(x + 4, y + 4, 22, 254));
        p.setBrush(QColor(34, 34, 36));
        p.drawRect(right ? R(x + 26, y + 115, 4, 32) : R(x, y + 115, 4, 32));
        for (int i = 0; i < 20; ++i)
            for (int c = 0; c < 2; ++c) Pin(p, x + 10 + c * 10, y + 10 + i * 12.7, 4.4, false);
        SilkText(p, x + 15, y - 8, name, 9, true, Qt::AlignHCenter);
        // The pin-1 number goes on the side of the header that faces the middle of the board: left
        // of the right-hand header, right of the left-hand one.
        SilkText(p, right ? x - 4 : x + 34, y + 10, "1", 6, false, right ? Qt::AlignRight : Qt::AlignLeft);
    };
    header(538, 128, "J4", true);
    header(32, 142, "J5", false);
    SilkText(p, 553, 400, "PORTS A-D", 6.5, false, Qt::AlignHCenter);
    SilkText(p, 47, 414, "PORTS E-H", 6.5, false, Qt::AlignHCenter);

    // The two-position DIP switch.
    {
        QRectF body = R(420, 99, 25, 19);
        Shadow(p, body, 1, 2.5, 120);
        QLinearGradient g(body.topLeft(), body.bottomLeft());
        g.setColorAt(0, QColor(230, 40, 40));
        g.setColorAt(1, QColor(150, 16, 20));
        p.setBrush(g);
        p.setPen(QPen(QColor(90, 10, 10), 0.6 * S));
        p.drawRoundedRect(body, 1 * S, 1 * S);
        for (int i = 0; i < 2; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 8, 8));
            p.drawRect(R(424 + i * 10, 104, 7, 12));
            p.setBrush(QColor(245, 245, 240));
            // The white slider of each switch sits in the lower half of its slot.
            p.drawRect(R(424.8 + i * 10, 110, 5.4, 5.4));
        }
        QFont f("DejaVu Sans");
        f.setPixelSize(static_cast<int>(3.5 * S));
        p.setFont(f);
        p.setPen(QColor(255, 235, 235));
        p.drawText(R(421, 99, 12, 5), Qt::AlignLeft | Qt::AlignVCenter, "ON");
        SilkText(p, 432, 126, "SW1", 7, true, Qt::AlignHCenter);
        SilkText(p, 424, 92, "1", 5);
        SilkText(p, 434, 92, "2", 5);
    }

    // Two quad UARTs, the line drivers, the crystal and the passives.
    Chip(p, 200, 196, 72, 72, 16, 16, "HV16C554", "CQ64 2619");
    Chip(p, 318, 196, 72, 72, 16, 16, "HV16C554", "CQ64 2619");
    SilkText(p, 236, 282, "U1", 8, true, Qt::AlignHCenter);
    SilkText(p, 354, 282, "U2", 8, true, Qt::AlignHCenter);
    // Four line drivers on each side of the board, 62 pixels apart, with leads on their left and
    // right sides only; the right ones are labelled U3 to U6 and the left ones U7 to U10.
    for (int i = 0; i < 4; ++i) {
        Chip(p, 464, 160 + i * 62, 32, 44, 0, 10, "HV3243", "E");
        Chip(p, 104, 170 + i * 62, 32, 44, 0, 10, "HV3243", "E");
        SilkText(p, 480, 210 + i * 62, QString("U%1").arg(3 + i), 6, false, Qt::AlignHCenter);
        SilkText(p, 120, 220 + i * 62, QString("U%1").arg(7 + i), 6, false, Qt::AlignHCenter);
    }
    Chip(p, 258, 320, 84, 30, 14, 0, "HV22V10", "PLD 0826");
    SilkText(p, 300, 360, "U11", 7, true, Qt::AlignHCenter);
    Crystal(p, 280, 150, 40, 15);
    SilkText(p, 300, 142, "Y1", 7, true, Qt::AlignHCenter);
    Electrolytic(p, 180, 110, 11);
    Electrolytic(p, 400, 380, 11);
    Electrolytic(p, 200, 380, 9);
    SilkText(p, 180, 127, "C1", 6, false, Qt::AlignHCenter);
    SilkText(p, 400, 397, "C2", 6, false, Qt::AlignHCenter);
    for (int i = 0; i < 14; ++i) {
        // Fourteen small capacitors in one row, and fourteen marked resistors in two rows of
        // seven.
        SmallPart(p, 190 + i * 16, 290, 5, 9, true, QColor(176, 140, 92), "");
        SmallPart(p, 188 + (i % 7) * 18, 400 + (i / 7) * 14, 9, 5, false, QColor(24, 24, 24), "103");
    }
    for (int i = 0; i < 8; ++i) {
        SmallPart(p, 448, 150 + i * 30, 9, 5, false, QColor(176, 140, 92), "");
        SmallPart(p, 142, 160 + i * 30, 9, 5, false, QColor(176, 140, 92), "");
    }

    // A serial-number sticker with a bar code, slightly askew as stuck on by hand.
    {
        p.save();
        // The sticker is drawn in its own coordinates, turned 1.2 degrees about its top-left
        // corner, so its sizes below are multiplied by S directly. restore undoes the turn.
        p.translate(P(330, 400));
        p.rotate(-1.2);
        QRectF label(0, 0, 64 * S, 22 * S);
        Shadow(p, label, 1, 1.5, 80);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(244, 242, 232));
        p.drawRect(label);
        p.setBrush(QColor(30, 30, 30));
        double x = 4;
        // Bar widths follow i: 1.6 when i*7 % 5 is zero, which happens only for multiples of 5;
        // else 1.0 for multiples of 3; else 0.6. Gaps are 0.9 plus 0.3 per step of i mod 4, and
        // bars are added until x reaches 60 on the 64-wide label.
        for (int i = 0; x < 60; ++i) {
            double w = (i * 7 % 5 == 0) ? 1.6 : (i % 3 == 0 ? 1.0 : 0.6);
            p.drawRect(QRectF(x * S, 3 * S, w * S, 11 * S));
            x += w + 0.9 + (i % 4) * 0.3;
        }
        QFont f("DejaVu Sans Mono");
        f.setPixelSize(static_cast<int>(4.5 * S));
        p.setFont(f);
        p.setPen(QColor(40, 40, 40));
        p.drawText(QRectF(0, 14.5 * S, 64 * S, 6 * S), Qt::AlignCenter, "S/N 2619-00417");
        p.restore();
    }
    // Small transistors, resistor networks and test points.
    for (int i = 0; i < 6; ++i) {
        double x = 150 + i * 52, y = 128;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 200, 196));
        // Two leads at the top of the body and one at the bottom, drawn before the body's shadow
        // and body.
        p.drawRect(R(x + 1, y - 2, 1.2, 2));
        p.drawRect(R(x + 5, y - 2, 1.2, 2));
        p.drawRect(R(x + 3, y + 5, 1.2, 2));
        Shadow(p, R(x, y, 7, 5), 0.5, 1.2, 70);
        p.setBrush(QColor(30, 30, 32));
        p.drawRect(R(x, y, 7, 5));
        SilkText(p, x + 3.5, y + 11, QString("Q%1").arg(i + 1), 5, false, Qt::AlignHCenter);
    }
    for (int i = 0; i < 4; ++i) {
        SmallPart(p, 430 + (i % 2) * 14, 405 + (i / 2) * 26, 8, 16, true, QColor(24, 24, 26), "");
        SilkText(p, 434 + (i % 2) * 14, 428 + (i / 2) * 26, QString("RN%1").arg(i + 1), 4.5, false, Qt::AlignHCenter);
    }
    for (int i = 0; i < 5; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(206, 200, 170));
        p.drawEllipse(P(100 + i * 9, 446), 2.2 * S, 2.2 * S);
        SilkText(p, 100 + i * 9, 439, QString("TP%1").arg(i + 1), 3.5, false, Qt::AlignHCenter);
    }
    // The labels sit over the row of capacitors at 290, centred on each: 190 + i * 16 plus half
    // their width of 5.
    for (int i = 0; i < 14; ++i) SilkText(p, 192.5 + i * 16, 284, QString("C%1").arg(i + 3), 3.6, false, Qt::AlignHCenter);

    // Silkscreen: card, maker and revision.
    SilkText(p, 300, 440, "HX-OCTSER", 22, true, Qt::AlignHCenter);
    SilkText(p, 300, 463, "HALVERN", 11, true, Qt::AlignHCenter);
    SilkText(p, 470, 440, "REV B", 7, false, Qt::AlignLeft);
    SilkText(p, 130, 440, "8-PORT RS-232", 7, false, Qt::AlignLeft);
    // Outlines around the two UARTs and the crystal, each 4 pixels clear of its part on every
    // side.
    SilkBox(p, R(196, 192, 80, 80));
    SilkBox(p, R(314, 192, 80, 80));
    SilkBox(p, R(276, 146, 48, 23));
}

// Sheen, vignette and grain at the final size, as a camera and a lamp would add them. The picture
// is `scale` times the photograph's size: the light falls on the same places of the card at every
// scale, and the grain is drawn from the given generator.
void Finish(QImage& img, double scale, std::mt19937& random) {
    // A touch of softness, as from a lens slightly off perfect focus.
    QImage soft = img.scaled(img.width() * 3 / 4, img.height() * 3 / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .scaled(img.width(), img.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Each pixel becomes three parts itself and one part the picture scaled to three quarters and
    // back, which gives a slight blur.
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const auto* blur = reinterpret_cast<const QRgb*>(soft.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            line[x] = qRgb((qRed(line[x]) * 3 + qRed(blur[x])) / 4, (qGreen(line[x]) * 3 + qGreen(blur[x])) / 4,
                           (qBlue(line[x]) * 3 + qBlue(blur[x])) / 4);
        }
    }
    // grain is drawn once per pixel and shared by its channels, so it lightens or darkens the
    // pixel; tint is drawn per channel and adds a faint colour noise. Both come from random.
    std::normal_distribution<double> grain(0.0, 3.0);
    std::normal_distribution<double> tint(0.0, 1.4);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        // The pixel's centre in the photograph's own pixel grid.
        const double py = (y + 0.5) / scale - 0.5;
        for (int x = 0; x < img.width(); ++x) {
            const double px = (x + 0.5) / scale - 0.5;
            double dx = (px - 240.0) / W, dy = (py - 170.0) / H;
            // A broad brightening of up to 22 percent, centred at (240, 170) on the card.
            double sheen = 1.0 + 0.22 * std::exp(-(dx * dx + dy * dy) * 7.0);
            double vx = (px - W / 2.0) / W, vy = (py - H / 2.0) / H;
            // The vignette is 1 at the centre and falls to 0.72 at the corners, where vx and vy
            // are both 0.5.
            double vignette = 1.0 - 0.28 * (vx * vx + vy * vy) * 2.0;
            // The lamp's reflection: a soft diagonal band across the upper left.
            double band = (px * 0.8 + py * 1.0 - 330.0) / 90.0;
            // Gaussian across the band, which is zero along 0.8 x + y = 330 and about 90 wide,
            // times a gentle horizontal falloff centred at x = 220 with a spread of 260.
            double glare = 26.0 * std::exp(-band * band) * std::exp(-((px - 220.0) * (px - 220.0)) / (2 * 260.0 * 260.0));
            double n = grain(random);
            auto channel = [&](int c) {
                // Glare adds more to bright channels: 26 times 0.35 to a channel at 0, about 25.7
                // to one at 255. The sum is rounded and clamped to a byte.
                double v = c * sheen * vignette + glare * (0.35 + c / 400.0) + n + tint(random);
                return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
            };
            QRgb pixel = line[x];
            line[x] = qRgb(channel(qRed(pixel)), channel(qGreen(pixel)), channel(qBlue(pixel)));
        }
    }
}

// Writes img as an RGB JPEG at path and returns false only when the file cannot be opened. Rows
// are read as 32-bit QRgb pixels, so img must be in a 32-bit format such as the RGB32 images main
// passes.
bool WriteJpeg(const QImage& img, const char* path) {
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f);
    cinfo.image_width = static_cast<JDIMENSION>(img.width());
    cinfo.image_height = static_cast<JDIMENSION>(img.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    // Quality 90; TRUE keeps the quantisation tables within baseline limits.
    jpeg_set_quality(&cinfo, 90, TRUE);
    cinfo.optimize_coding = FALSE;  // the standard Huffman tables
    cinfo.restart_interval = 0;
    cinfo.write_JFIF_header = TRUE;
    cinfo.JFIF_major_version = 1;
    cinfo.JFIF_minor_version = 1;
    cinfo.density_unit = 1; // dots per inch
    cinfo.X_density = 72;
    cinfo.Y_density = 72;
    // Luminance is sampled at twice the chroma resolution in both directions: 4:2:0.
    cinfo.comp_info[0].h_samp_factor = 2;
    cinfo.comp_info[0].v_samp_factor = 2;
    cinfo.comp_info[1].h_samp_factor = 1;
    cinfo.comp_info[1].v_samp_factor = 1;
    cinfo.comp_info[2].h_samp_factor = 1;
    cinfo.comp_info[2].v_samp_factor = 1;
    jpeg_start_compress(&cinfo, TRUE);
    // One row of packed red, green and blue bytes, reused for every scanline.
    std::vector<unsigned char> row(static_cast<size_t>(img.width()) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        const auto* src = reinterpret_cast<const QRgb*>(img.constScanLine(static_cast<int>(cinfo.next_scanline)));
        for (int x = 0; x < img.width(); ++x) {
            row[static_cast<size_t>(x) * 3] = static_cast<unsigned char>(qRed(src[x]));
            row[static_cast<size_t>(x) * 3 + 1] = static_cast<unsigned char>(qGreen(src[x]));
            row[static_cast<size_t>(x) * 3 + 2] = static_cast<unsigned char>(qBlue(src[x]));
        }
        JSAMPROW r = row.data();
        // One scanline per call; libjpeg advances next_scanline, which ends the loop after the
        // last row.
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    // Compression is finished, which writes the remaining data to f, before the file is closed.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(f);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_board_photo <board.jpg> <board@2x.jpg>\n");
        return 2;
    }
    // The offscreen platform lets the tool run without a display. The QGuiApplication exists
    // before any font or painter is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // big is ARGB32 so the mask can carry its 0xFE mark. The copper layer starts all black,
    // meaning no copper.
    QImage big(W * S, H * S, QImage::Format_ARGB32);
    QImage copper(W * S, H * S, QImage::Format_Grayscale8);
    copper.fill(0);
    {
        // Both painters end with this block, before Shade reads the copper layer and rewrites big.
        QPainter p(&big);
        QPainter c(&copper);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        c.setRenderHint(QPainter::Antialiasing);
        DrawMask(p, c);
    }
    // Shade runs between the mask and the parts, so the parts keep their own colours and the via
    // holes are cut through the shaded mask.
    Shade(big, copper);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        DrawParts(p);
    }
    // Converting to RGB32 drops the alpha mark. fine is kept as the double-size picture.
    QImage fine = big.convertToFormat(QImage::Format_RGB32);
    QImage photo = fine.scaled(W, H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The first photograph's grain continues the shared generator after the vias and mottles.
    Finish(photo, 1.0, rng);
    if (!WriteJpeg(photo, argv[1])) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    // The drawing at its own size is the double-size photograph; its grain comes from a generator
    // of its own, so that the photograph above stays as it was.
    std::mt19937 fineGrain(20261212);
    // fine is finished only after photo was scaled from it, so its light and grain never reach the
    // first photograph.
    Finish(fine, S, fineGrain);
    if (!WriteJpeg(fine, argv[2])) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
