#include "graphics.h"

#include "qt_util.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {
int MulDiv(int a, int b, int c) { return static_cast<int>(std::lround(static_cast<double>(a) * b / c)); }
} // namespace

int TFont::Size() const { return -MulDiv(FHeight, 72, ScreenPixelsPerInch); }

void TFont::SetSize(int points) { SetHeight(-MulDiv(points, ScreenPixelsPerInch, 72)); }

void TFont::Assign(const TFont& other) {
    if (*this == other && FCharset == other.FCharset) return;
    FName = other.FName;
    FHeight = other.FHeight;
    FColor = other.FColor;
    FStyle = other.FStyle;
    FCharset = other.FCharset;
    Changed();
}

TColor ColorToRGB(TColor c) {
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

namespace {
// A Windows face that descriptions name, with the faces that may stand in for it, best first, and
// what the original measures on the 96-dpi screen the descriptions were made for: at PixelSize,
// its line is Height pixels and the sample below is Width pixels wide. A stand-in must be no wider
// and no taller, so that every text still fits the control it was laid out in.
struct TFontStandIn {
    std::vector<const char*> Names;
    std::vector<const char*> Candidates;
    int PixelSize;
    int Height;
    int Width;
};

// A sentence of ordinary text, with capitals, digits and punctuation in their usual share.
constexpr const char* Sample =
    "There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual.";

const std::vector<TFontStandIn>& StandIns() {
    static const std::vector<TFontStandIn> standIns = {
        // The 8-point dialog face: 13-pixel lines, narrow letters.
        {{"MS Sans Serif", "Microsoft Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2", "Tahoma"},
         {"DejaVu Sans Condensed", "Liberation Sans", "Arimo", "Nimbus Sans", "FreeSans"}, 11, 13, 560},
        // Verdana is wide; the faces drawn after it have its proportions.
        {{"Verdana"}, {"DejaVu Sans", "Bitstream Vera Sans", "Liberation Sans"}, 11, 14, 640},
        {{"Arial", "Helvetica"}, {"Liberation Sans", "Arimo", "Nimbus Sans", "FreeSans"}, 11, 13, 545},
        {{"Times New Roman"}, {"Liberation Serif", "Tinos", "Nimbus Roman", "DejaVu Serif"}, 11, 13, 520},
        {{"Courier New"}, {"Liberation Mono", "Cousine", "Nimbus Mono PS", "DejaVu Sans Mono"}, 11, 13, 760},
    };
    return standIns;
}

// The first candidate that is installed and measures within the original's size; failing that,
// the narrowest installed one.
QString MeasuredStandIn(const TFontStandIn& s) {
    QString narrowest;
    int narrowestWidth = 0;
    for (const char* name : s.Candidates) {
        QString family = QString::fromLatin1(name);
        if (!QFontDatabase::hasFamily(family)) continue;
        QFont font(family);
        font.setPixelSize(s.PixelSize);
        font.setHintingPreference(QFont::PreferFullHinting);
        QFontMetrics metrics(font);
        int width = metrics.horizontalAdvance(QString::fromLatin1(Sample));
        if (width <= s.Width && metrics.height() <= s.Height) return family;
        if (narrowest.isEmpty() || width < narrowestWidth) {
            narrowest = family;
            narrowestWidth = width;
        }
    }
    return narrowest;
}

} // namespace

// Each Windows face is mapped once, when a text first asks for it (measuring faces that no text
// uses would only slow the start), and given to the toolkit as a substitution too, so that rich
// text naming it finds the same stand-in.
QString FontFamilyFor(const std::string& name) {
    static std::vector<std::pair<const TFontStandIn*, QString>> chosen;
    for (const TFontStandIn& s : StandIns()) {
        if (std::none_of(s.Names.begin(), s.Names.end(), [&](const char* n) { return SameText(name, n); })) continue;
        auto it = std::find_if(chosen.begin(), chosen.end(), [&](const auto& c) { return c.first == &s; });
        if (it == chosen.end()) {
            QString family = MeasuredStandIn(s);
            if (!family.isEmpty())
                for (const char* n : s.Names) QFont::insertSubstitution(QString::fromLatin1(n), family);
            it = chosen.insert(chosen.end(), {&s, family});
        }
        return it->second.isEmpty() ? ToQString(name) : it->second;
    }
    return ToQString(name);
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
