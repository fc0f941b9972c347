/*
 * Carries out the canvas's drawing on the QPainter that the subclass's Painter() returns, and
 * every method that draws returns at once when that painter is null. Colours and fonts come from
 * the canvas's own font, pen and brush through ToQColor and ToQFont. Rectangle and TextOut change
 * painter state only between save and restore. The block copies switch the composition mode to
 * Source and set it back to SourceOver afterwards. Draw and StretchDraw pass the work to the
 * graphic's own Draw.
 */
#include "canvas.h"

#include "bitmap.h"
#include "graphic.h"
#include "qt_util.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

void TCanvas::FillRect(const TRect& r) {
    QPainter* p = Painter();
    if (!p || r.Width() <= 0 || r.Height() <= 0) return;
    p->fillRect(ToQRect(r), ToQColor(FBrush.Color));
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    QPainter* p = Painter();
    if (!p || right <= left || bottom <= top) return;
    if (FBrush.Style == bsSolid) p->fillRect(QRect(left, top, right - left, bottom - top), ToQColor(FBrush.Color));
    QPen pen(ToQColor(FPen.Color));
    pen.setWidth(0); // cosmetic: exactly one pixel wide
    // Saving and restoring keeps the pen, brush and render hint from reaching later calls on the
    // same painter.
    p->save();
    // With antialiasing off, the cosmetic line lands on whole pixels instead of being spread over
    // two.
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    // A stroked QRect covers its size plus the one-pixel pen, so the rectangle passed is one
    // smaller each way: Rectangle(0,0,10,5) strokes QRect(0,0,9,4) over x 0..9 and y 0..4. When a
    // side is one pixel, that QRect would be empty, so a line is drawn.
    if (right - left == 1 || bottom - top == 1)
        p->drawLine(left, top, right - 1, bottom - 1);
    else
        p->drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
    p->restore();
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    QPainter* p = Painter();
    if (!p) return;
    QFont font = ToQFont(FFont);
    QFontMetrics fm(font);
    QString s = ToQString(text);
    if (FBrush.Style == bsSolid)
        p->fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), ToQColor(FBrush.Color));
    p->save();
    p->setFont(font);
    p->setPen(ToQColor(FFont.Color()));
    // drawText takes the baseline, so adding the ascent puts the text's top at y.
    p->drawText(x, y + fm.ascent(), s);
    p->restore();
}

int TCanvas::TextWidth(const std::string& text) {
    return QFontMetrics(ToQFont(FFont)).horizontalAdvance(ToQString(text));
}

// The height is the font's line height and does not depend on the text.
int TCanvas::TextHeight(const std::string&) { return QFontMetrics(ToQFont(FFont)).height(); }

void TCanvas::Draw(int x, int y, TGraphic& graphic) {
    graphic.Draw(*this, Bounds(x, y, graphic.Width(), graphic.Height()));
}

void TCanvas::StretchDraw(const TRect& r, TGraphic& graphic) { graphic.Draw(*this, r); }

void TCanvas::DrawFocusMark(const TRect& r) {
    QPainter* p = Painter();
    constexpr int thick = 2, dash = 3;
    // Each edge needs room for two bands of thickness; below that, the edges would overlap.
    if (!p || r.Width() < 2 * thick || r.Height() < 2 * thick) return;
    // Dashes run on round the frame, so each edge continues the pattern of the one before.
    int run = 0;
    auto edge = [&](int x, int y, int dx, int dy, int length) {
        for (int i = 0; i < length; i += dash) {
            const int n = std::min(dash, length - i);
            // run keeps counting from one edge to the next, so the colours keep alternating round
            // the corners.
            const QColor colour = (run++ % 2) ? Qt::white : Qt::black;
            // On an edge drawn backwards, the dash ends at its point rather than starting there.
            // On the bottom edge, with i=0 and n=3, the fill starts at Right-3 and covers
            // Right-3..Right-1.
            if (dx) p->fillRect(x + dx * i + (dx < 0 ? -n + 1 : 0), y, n, thick, colour);
            else p->fillRect(x, y + dy * i + (dy < 0 ? -n + 1 : 0), thick, n, colour);
        }
    };
    const int w = r.Width(), h = r.Height();
    edge(r.Left, r.Top, 1, 0, w);                              // top, left to right
    // The side edges leave out the corner rows that the top and bottom bands already cover.
    edge(r.Right - thick, r.Top + thick, 0, 1, h - 2 * thick); // right, downwards
    edge(r.Right - 1, r.Bottom - thick, -1, 0, w);             // bottom, right to left
    edge(r.Left, r.Bottom - thick - 1, 0, -1, h - 2 * thick);  // left, upwards
}

// The painter's own scale: the device's pixel ratio, and whatever scaling a rendering into another
// surface adds (a window rendered into an image of twice its size, say).
double TCanvas::PixelRatio() {
    QPainter* p = Painter();
    if (!p) return 1.0;
    const QTransform t = p->deviceTransform();
    // When the transform only scales, evenly and with no rotation or shear, that scale is the
    // ratio (2 for a window rendered into an image twice its size). Otherwise the device's own
    // ratio is used.
    if (t.m12() == 0 && t.m21() == 0 && t.m11() > 0 && t.m11() == t.m22()) return t.m11();
    return p->device() ? p->device()->devicePixelRatioF() : 1.0;
}

void TCanvas::BlockCopyAt(TPoint devicePixel, const TBitmap& bitmap) {
    QPainter* p = Painter();
    if (!p || bitmap.Width() == 0 || bitmap.Height() == 0) return;
    // A ratio of zero or less counts as 1. The position is divided by the ratio, so device pixel
    // 30 at ratio 2 becomes canvas point 15.
    const double ratio = bitmap.PixelRatio() > 0 ? bitmap.PixelRatio() : 1.0;
    // Source mode copies the pixels, alpha included, rather than blending them onto what is
    // already there.
    p->setCompositionMode(QPainter::CompositionMode_Source);
    p->drawImage(QPointF(devicePixel.X / ratio, devicePixel.Y / ratio), bitmap.Image());
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TCanvas::BlockCopy(int x, int y, const TBitmap& bitmap) {
    QPainter* p = Painter();
    if (!p || bitmap.Width() == 0 || bitmap.Height() == 0) return;
    p->setCompositionMode(QPainter::CompositionMode_Source);
    p->drawImage(x, y, bitmap.Image());
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}
