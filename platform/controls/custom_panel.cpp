/*
 * Keeps a panel's bevel and border settings and paints its face from them. Each setter stores its
 * value and calls Invalidate only when the value changes. Paint fills the client area with Color,
 * then walks one rectangle inward through the single border, the outer bevel, the border width and
 * the inner bevel, and centres the caption in whatever is left. AccessibleName falls back to the
 * caption and then to the window's name.
 */
#include "custom_panel.h"

#include "platform/graphics/qt_util.h"
#include "platform/objects/exception.h"

#include <QPainter>

// Starts at 185 by 41 pixels, able to hold child controls and opaque, so the panel paints its
// whole face itself.
TCustomPanel::TCustomPanel(TComponent* AOwner) : TWinControl(AOwner) {
    FWidth = 185;
    FHeight = 41;
    FControlStyle = {csAcceptsControls, csOpaque};
}

void TCustomPanel::SetBevelOuter(TBevelCut v) {
    if (v == FBevelOuter) return;
    FBevelOuter = v;
    Invalidate();
}

void TCustomPanel::SetBevelInner(TBevelCut v) {
    if (v == FBevelInner) return;
    FBevelInner = v;
    Invalidate();
}

void TCustomPanel::SetBevelWidth(int v) {
    if (v == FBevelWidth) return;
    FBevelWidth = v;
    Invalidate();
}

void TCustomPanel::SetBorderWidth(int v) {
    if (v == FBorderWidth) return;
    FBorderWidth = v;
    Invalidate();
}

namespace {
// One line round the rectangle's edge, the top and left in one colour, the bottom and right in the
// other; the rectangle then shrinks to inside the line.
void DrawEdge(QPainter& p, QRect& r, const QColor& TopLeft, const QColor& BottomRight) {
    p.setPen(TopLeft);
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(BottomRight);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    r.adjust(1, 1, -1, -1);
}
} // namespace

void TCustomPanel::SetBorderStyle(TBorderStyle v) {
    // The style is checked before the equality test, so any style other than bsNone or bsSingle
    // raises an Exception every time.
    if (v != bsNone && v != bsSingle) throw Exception("a panel's border is bsNone or bsSingle");
    if (v == FBorderStyle) return;
    FBorderStyle = v;
    Invalidate();
}

void TCustomPanel::Paint() {
    QPainter* p = Canvas().Painter();
    // With no painter nothing is drawn, and no state changes.
    if (!p) return;
    QRect r(0, 0, ClientWidth(), ClientHeight());
    p->fillRect(r, ToQColor(FColor));
    // For bvSpace the rectangle shrinks by BevelWidth on each side with nothing drawn. For a drawn
    // cut, each pass draws a one-pixel edge and shrinks by one, stopping early once the rectangle
    // is down to one pixel: a raised bevel of width 2 on 185 by 41 leaves 181 by 37 at (2,2).
    auto bevel = [&](TBevelCut cut) {
        if (cut == bvNone || cut == bvSpace) {
            if (cut == bvSpace) r.adjust(FBevelWidth, FBevelWidth, -FBevelWidth, -FBevelWidth);
            return;
        }
        // A raised cut is white above and to the left and grey below and to the right; a lowered
        // one swaps the two colours.
        QColor light = cut == bvRaised ? QColor(255, 255, 255) : QColor(128, 128, 128);
        QColor dark = cut == bvRaised ? QColor(128, 128, 128) : QColor(255, 255, 255);
        for (int i = 0; i < FBevelWidth && r.width() > 1 && r.height() > 1; ++i) DrawEdge(*p, r, light, dark);
    };
    if (FBorderStyle == bsSingle) {
        // A sunken edge: shadow and dark shadow above and to the left, highlight and light below
        // and to the right; without Ctl3D, one line in the window frame's colour.
        auto edge = [&](QColor topLeft, QColor bottomRight) {
            if (r.width() > 1 && r.height() > 1) DrawEdge(*p, r, topLeft, bottomRight);
        };
        // With Ctl3D the frame takes two edges, two pixels, and without it one; each is skipped
        // once the rectangle is one pixel wide or high.
        if (Ctl3D()) {
            edge(ToQColor(clBtnShadow), ToQColor(clBtnHighlight));
            edge(ToQColor(cl3DDkShadow), ToQColor(cl3DLight));
        } else {
            edge(ToQColor(clWindowFrame), ToQColor(clWindowFrame));
        }
    }
    // The order sets the nesting: frame, outer bevel, a BorderWidth gap, then inner bevel. With
    // the defaults (raised outer bevel of width 1, border 0, no inner bevel), the caption is
    // centred in the client area inset by 1 pixel.
    bevel(FBevelOuter);
    r.adjust(FBorderWidth, FBorderWidth, -FBorderWidth, -FBorderWidth);
    bevel(FBevelInner);
    // A hidden or empty caption leaves the bevelled face alone.
    if (FShowCaption && !Caption().empty()) {
        p->setFont(ToQFont(Font()));
        p->setPen(ToQColor(Font().Color()));
        p->drawText(r, Qt::AlignCenter, ToQString(Caption()));
    }
}

std::string TCustomPanel::AccessibleName() const {
    const std::string name = TWinControl::AccessibleName();
    if (!name.empty()) return name;
    // The inherited name wins; an empty one gives the caption, and an empty caption the window's
    // name.
    return Caption().empty() ? WindowAccessibleName() : Caption();
}
