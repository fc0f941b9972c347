/*
 * Converts the program's fonts and colours into Qt's. Point sizes and pixel heights are converted
 * at 96 pixels per inch, system colour indices are looked up in the application palette, and a
 * TFont becomes a QFont in the family that stands in for its name.
 */
#include "graphics.h"

#include "font_stand_ins.h"
#include "qt_util.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {
// The product is taken in double, so a*b cannot overflow an int, and the result is rounded to the
// nearest integer.
int MulDiv(int a, int b, int c) { return static_cast<int>(std::lround(static_cast<double>(a) * b / c)); }
} // namespace

// The default height of -11 gives -lround(-8.25), which is 8 points.
int TFont::Size() const { return -MulDiv(FHeight, 72, ScreenPixelsPerInch); }

// 8 points gives -lround(10.67), which is a height of -11.
void TFont::SetSize(int points) { SetHeight(-MulDiv(points, ScreenPixelsPerInch, 72)); }

void TFont::Assign(const TFont& other) {
    // operator== ignores the charset, so the charset is compared here too. OnChange fires only
    // when something differs.
    if (*this == other && FCharset == other.FCharset) return;
    FName = other.FName;
    FHeight = other.FHeight;
    FColor = other.FColor;
    FStyle = other.FStyle;
    FCharset = other.FCharset;
    Changed();
}

TColor ColorToRGB(TColor c) {
    // Without the system flag, the low 24 bits are the colour itself. With it, the low byte picks
    // a palette role, and any index not listed falls back to Window. A default palette is used
    // when there is no application.
    if ((c & clSystemColor) == 0) return c & 0xFFFFFF;
    QPalette pal = QGuiApplication::instance() ? QGuiApplication::palette() : QPalette();
    QColor q;
    switch (c & 0xFF) {
    case 5: q = pal.color(QPalette::Base); break;
    case 8: q = pal.color(QPalette::Text); break;
    case 15: q = pal.color(QPalette::Button); break;
    case 18: q = pal.color(QPalette::ButtonText); break;
    case 6: q = pal.color(QPalette::WindowText); break;
    case 16: q = pal.color(QPalette::Dark); break;
    case 20: q = pal.color(QPalette::Light); break;
    case 21: q = pal.color(QPalette::Shadow); break;
    case 22: q = pal.color(QPalette::Midlight); break;
    default: q = pal.color(QPalette::Window); break;
    }
    return RGB(q.red(), q.green(), q.blue());
}

QColor ToQColor(TColor c) {
    TColor rgb = ColorToRGB(c);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

QFont ToQFont(const TFont& f) {
    QFont q(FontFamilyFor(f.Name()));
    int h = f.Height();
    if (h < 0)
        q.setPixelSize(-h);
    else if (h > 0)
        q.setPixelSize(std::max(1, h * 4 / 5)); // a cell height includes the internal leading
    q.setBold(f.Style().Contains(fsBold));
    q.setItalic(f.Style().Contains(fsItalic));
    q.setUnderline(f.Style().Contains(fsUnderline));
    q.setStrikeOut(f.Style().Contains(fsStrikeOut));
    q.setHintingPreference(QFont::PreferFullHinting);
    return q;
}
