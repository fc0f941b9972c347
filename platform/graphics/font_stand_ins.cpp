#include "font_stand_ins.h"

#include "platform/objects/component.h"
#include "qt_util.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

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
