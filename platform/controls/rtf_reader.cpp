/*
 * Turns rich text into paragraphs of styled runs in a single forward pass over the bytes. Parse
 * pushes a copy of the current formatting state at each '{' and pops it at each '}', so settings
 * made inside a group end with it. Control words go through ControlWord to Word, which changes the
 * top state or switches where text goes. Plain bytes go through Char, which feeds the font table,
 * the colour table or, for text, Code. Code joins surrogate pairs, and Append adds each character
 * to the last run of the last paragraph, starting a new run when font, size, bold or colour
 * differ.
 */
#include "rtf_reader.h"
#include "platform/objects/ascii.h"

#include "platform/objects/utf8.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace {

// Groups nested deeper than this are passed over whole, so the state stack never holds more than
// this many entries.
constexpr int MaxDepth = 64;
// Parameters are capped while their digits are read, so a long run of digits cannot overflow a
// long; \fs99999999 stops at 1000000 and Word then clamps it to 3276.
constexpr long MaxParameter = 1000000;

// Windows code page 1252 for the bytes 0x80 to 0x9F; the rest of the upper half is Latin-1.
const char16_t Cp1252High[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

bool IsHighSurrogate(unsigned code) { return code >= 0xD800 && code <= 0xDBFF; }
bool IsLowSurrogate(unsigned code) { return code >= 0xDC00 && code <= 0xDFFF; }

// The formatting and destination a group inherits from the group around it; copying it on '{' is
// what makes a Skip or table destination cover nested groups too.
struct TState {
    int Font = 0;
    // Font size in half points: 24 is 12 points, the size \fs with no number and \plain go back
    // to.
    int HalfPoints = 24;
    bool Bold = false;
    int ColorIndex = 0;
    int SkipAfterUnicode = 1;
    enum class Destination { Text, FontTable, ColorTable, Skip } Dest = Destination::Text;
};

class TRtfParser {
public:
    // Starts with one empty paragraph so that Append always has a paragraph to write into.
    explicit TRtfParser(std::string_view rtf) : FIn(rtf) { FResult.Paragraphs.emplace_back(); }

    TRichText Parse() {
        FStack.push_back(TState{});
        while (FPos < FIn.size()) {
            char c = FIn[FPos];
            if (c == '{') {
                ++FPos;
                // Past the depth limit, the group and everything nested in it is stepped over
                // without being read.
                if (FStack.size() >= MaxDepth) {
                    SkipGroup();
                    continue;
                }
                // The new group begins with a copy of the enclosing group's state.
                FStack.push_back(FStack.back());
            } else if (c == '}') {
                ++FPos;
                EndGroup();
                if (FStack.empty()) break; // the document's own group is closed; the rest is ignored
            } else if (c == '\\') {
                ++FPos;
                ControlWord();
            } else if (c == '\r' || c == '\n') {
                // Raw line ends are not text; only \par or a backslash before a line end starts a
                // paragraph.
                ++FPos;
            } else {
                ++FPos;
                // Cast through unsigned char so that bytes above 0x7F reach Char as 0x80 to 0xFF
                // rather than as negative values.
                Char(static_cast<unsigned char>(c));
            }
        }
        // A font name still being collected when the input ends, with no ';' after it, is kept.
        FlushFontName();
        EndSurrogate();
        // Drops the empty paragraph a final \par leaves, but only when another paragraph remains,
        // so the result always has at least one paragraph.
        if (!FResult.Paragraphs.empty() && FResult.Paragraphs.back().Runs.empty() && FResult.Paragraphs.size() > 1)
            FResult.Paragraphs.pop_back();
        return std::move(FResult);
    }

private:
    TState& State() { return FStack.back(); }

    // Closing a font-table group stores the name collected so far, so a last entry without its ';'
    // still counts.
    void EndGroup() {
        if (FStack.empty()) return;
        if (State().Dest == TState::Destination::FontTable) FlushFontName();
        FStack.pop_back();
    }

    // Called just after a '{'. It counts braces until the matching '}' and steps over the byte
    // after each backslash, so escaped braces leave the count alone. Input that ends early stops
    // the loop at the end.
    void SkipGroup() {
        int depth = 1;
        while (FPos < FIn.size() && depth > 0) {
            char c = FIn[FPos++];
            if (c == '\\' && FPos < FIn.size())
                ++FPos;
            else if (c == '{')
                ++depth;
            else if (c == '}')
                --depth;
        }
    }

    // Called after a backslash. A non-letter is a control symbol and is handled at once; otherwise
    // a word of letters, an optional signed number and one delimiting space are read and handed to
    // Word.
    void ControlWord() {
        if (FPos >= FIn.size()) return;
        char c = FIn[FPos];
        if (!AsciiLetter(c)) {
            ++FPos;
            switch (c) {
            case '\\': case '{': case '}': Char(static_cast<unsigned char>(c)); break;
            case '~': Code(0xA0); break;
            case '_': Code(0x2011); break;
            case '\'': {
                // At most two hex digits are read; with fewer, as in \'4 at the end of the input,
                // nothing is emitted. \'e9 gives 14*16+9 = 233.
                int value = 0, digits = 0;
                while (digits < 2 && FPos < FIn.size() && std::isxdigit(static_cast<unsigned char>(FIn[FPos]))) {
                    char h = FIn[FPos++];
                    value = value * 16 + (std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : AsciiLower(h) - 'a' + 10);
                    ++digits;
                }
                if (digits == 2) Char(static_cast<unsigned char>(value));
                break;
            }
            // \* marks a destination the reader may not know; the rest of its group, and every
            // group nested in it, gives no text.
            case '*': State().Dest = TState::Destination::Skip; break;
            case '\r': case '\n': Paragraph(); break;
            default: break;
            }
            return;
        }
        // Only the first 32 letters are kept for matching; the rest of a longer word is still read
        // past, so its letters never become text.
        size_t start = FPos;
        while (FPos < FIn.size() && AsciiLetter(FIn[FPos]) && FPos - start < 32) ++FPos;
        std::string word(FIn.substr(start, FPos - start));
        while (FPos < FIn.size() && AsciiLetter(FIn[FPos])) ++FPos; // an overlong word
        bool hasParameter = false, negative = false;
        long parameter = 0;
        if (FPos < FIn.size() && FIn[FPos] == '-') {
            negative = true;
            ++FPos;
        }
        while (FPos < FIn.size() && std::isdigit(static_cast<unsigned char>(FIn[FPos]))) {
            hasParameter = true;
            parameter = std::min(MaxParameter, parameter * 10 + (FIn[FPos] - '0'));
            ++FPos;
        }
        if (negative) parameter = -parameter;
        if (FPos < FIn.size() && FIn[FPos] == ' ') ++FPos; // the delimiting space belongs to the word
        Word(word, hasParameter, parameter);
    }

    // Changes the current group's state, so \b, \fs, \cf and \f end with the group. \b and \b1
    // turn bold on and \b0 turns it off; \fs with no number goes back to 24.
    void Word(const std::string& w, bool hasParameter, long p) {
        TState& s = State();
        if (w == "fonttbl") s.Dest = TState::Destination::FontTable;
        else if (w == "colortbl") {
            s.Dest = TState::Destination::ColorTable;
            // The components start afresh with the table, and again after every ';', so each entry
            // holds only the components named since the previous one.
            FColor = {};
        } else if (w == "par") Paragraph();
        else if (w == "b") s.Bold = !hasParameter || p != 0;
        else if (w == "fs") s.HalfPoints = hasParameter ? static_cast<int>(std::clamp(p, 2L, 3276L)) : 24;
        else if (w == "cf") s.ColorIndex = static_cast<int>(std::clamp(p, 0L, 255L));
        else if (w == "f") {
            s.Font = static_cast<int>(std::clamp(p, 0L, 65535L));
            // Inside the font table, \fN chooses the entry that the name text up to the next ';'
            // belongs to.
            if (s.Dest == TState::Destination::FontTable) FFontBeingNamed = s.Font;
        } else if (w == "plain") {
            // \plain resets bold and size only; font and colour index are kept.
            s.Bold = false;
            s.HalfPoints = 24;
        } else if (w == "pard") {
        } else if (w == "uc") s.SkipAfterUnicode = static_cast<int>(std::clamp(p, 0L, 10L));
        else if (w == "u") {
            long code = p < 0 ? p + 65536 : p;
            Code(static_cast<unsigned>(std::clamp(code, 0L, 0xFFFFL)));
            SkipFallback(s.SkipAfterUnicode);
        } else if (w == "emdash") Code(0x2014);
        else if (w == "endash") Code(0x2013);
        else if (w == "tab") Code('\t');
        else if (w == "line") Code('\n');
        else if (w == "red" && s.Dest == TState::Destination::ColorTable) FColor.R = static_cast<int>(std::clamp(p, 0L, 255L));
        else if (w == "green" && s.Dest == TState::Destination::ColorTable) FColor.G = static_cast<int>(std::clamp(p, 0L, 255L));
        else if (w == "blue" && s.Dest == TState::Destination::ColorTable) FColor.B = static_cast<int>(std::clamp(p, 0L, 255L));
        else if (w == "info" || w == "stylesheet" || w == "pict" || w == "header" || w == "footer")
            s.Dest = TState::Destination::Skip;
        // Any other control word is skipped.
    }

    // Skips the characters a writer put after \uN for readers that know no Unicode: each is a
    // whole token, a character, an escaped byte (\'hh) or a control word with its parameter and
    // delimiting space; line ends are no characters, and a group's brace ends the skipping.
    void SkipFallback(int count) {
        for (int i = 0; i < count && FPos < FIn.size();) {
            const char c = FIn[FPos];
            // A brace is left for Parse so that the nesting of groups stays right.
            if (c == '{' || c == '}') return;
            ++FPos;
            // Line ends do not count towards the characters skipped.
            if (c == '\r' || c == '\n') continue;
            ++i;
            if (c != '\\' || FPos >= FIn.size()) continue;
            const char next = FIn[FPos++];
            if (next == '\'') {
                // \'hh counts as one character, and up to two hex digits are stepped over.
                for (int digits = 0; digits < 2 && FPos < FIn.size(); ++digits, ++FPos)
                    if (!std::isxdigit(static_cast<unsigned char>(FIn[FPos]))) break;
            } else if (AsciiLetter(next)) {
                while (FPos < FIn.size() && AsciiLetter(FIn[FPos])) ++FPos;
                if (FPos < FIn.size() && FIn[FPos] == '-') ++FPos;
                while (FPos < FIn.size() && std::isdigit(static_cast<unsigned char>(FIn[FPos]))) ++FPos;
                if (FPos < FIn.size() && FIn[FPos] == ' ') ++FPos;
            }
        }
    }

    void Char(unsigned char c) {
        if (c == 0) return; // a NUL byte, raw or escaped, is no text
        switch (State().Dest) {
        // Font-table text collects into the pending name until ';'.
        case TState::Destination::FontTable:
            if (c == ';') FlushFontName();
            else FFontName += static_cast<char>(c);
            return;
        case TState::Destination::ColorTable:
            // Each ';' ends one colour entry, so a bare ';' stores black at that index.
            if (c == ';') {
                FColors.push_back(RGB(FColor.R, FColor.G, FColor.B));
                FColor = {};
            }
            return;
        case TState::Destination::Skip: return;
        case TState::Destination::Text: break;
        }
        // Bytes 0x80 to 0x9F go through the code-page table; every other byte is taken as its own
        // code point.
        if (c >= 0x80 && c < 0xA0)
            Code(Cp1252High[c - 0x80]);
        else
            Code(c);
    }

    // Trims surrounding spaces; an empty name leaves the entry unset, and Append then gives that
    // font an empty name.
    void FlushFontName() {
        std::string name = FFontName;
        while (!name.empty() && name.back() == ' ') name.pop_back();
        while (!name.empty() && name.front() == ' ') name.erase(0, 1);
        if (!name.empty()) FFonts[FFontBeingNamed] = name;
        FFontName.clear();
    }

    // A character of the text. NUL is dropped; a UTF-16 surrogate pair (two \uN in a row) is
    // joined into its one character, and a surrogate without its partner shows as U+FFFD.
    void Code(unsigned code) {
        if (State().Dest != TState::Destination::Text || code == 0) return;
        if (FHighSurrogate) {
            const unsigned high = FHighSurrogate;
            FHighSurrogate = 0;
            if (IsLowSurrogate(code)) {
                Append(0x10000 + ((high - 0xD800) << 10) + (code - 0xDC00));
                return;
            }
            // The waiting high half had no partner, so it becomes U+FFFD and the current code is
            // still handled below.
            Append(0xFFFD);
        }
        if (IsHighSurrogate(code)) {
            FHighSurrogate = code;
            return;
        }
        Append(IsLowSurrogate(code) ? 0xFFFD : code);
    }

    // A high surrogate still waiting for its partner when the text breaks shows as U+FFFD.
    void EndSurrogate() {
        if (!FHighSurrogate) return;
        FHighSurrogate = 0;
        Append(0xFFFD);
    }

    // Font name and colour are looked up for each character, so every run records resolved values.
    // An unknown font gives an empty name, and a colour index past the table gives black. A run
    // grows while all four attributes match, so "ab" in one style is one run.
    void Append(unsigned code) {
        const TState& s = State();
        auto font = FFonts.find(s.Font);
        std::string fontName = font == FFonts.end() ? std::string() : font->second;
        TColor color = s.ColorIndex < static_cast<int>(FColors.size()) ? FColors[static_cast<size_t>(s.ColorIndex)] : clBlack;
        auto& runs = FResult.Paragraphs.back().Runs;
        if (runs.empty() || runs.back().FontName != fontName || runs.back().HalfPoints != s.HalfPoints ||
            runs.back().Bold != s.Bold || runs.back().Color != color)
            runs.push_back({"", fontName, s.HalfPoints, s.Bold, color});
        AppendUtf8(runs.back().Text, code);
    }

    // Outside text nothing happens. A pending high surrogate is closed as U+FFFD first, so a pair
    // never spans two paragraphs.
    void Paragraph() {
        if (State().Dest != TState::Destination::Text) return;
        EndSurrogate();
        FResult.Paragraphs.emplace_back();
    }

    struct TRgb {
        int R = 0, G = 0, B = 0;
    };

    std::string_view FIn;
    size_t FPos = 0;
    std::vector<TState> FStack;
    TRichText FResult;
    // Font number to name, filled from the font table.
    std::map<int, std::string> FFonts;
    std::string FFontName;
    int FFontBeingNamed = 0;
    // The colour table in order; \cfN indexes it.
    std::vector<TColor> FColors;
    TRgb FColor;
    unsigned FHighSurrogate = 0; // a \uN high surrogate waiting for its low half
};

} // namespace

// Two paragraphs "a" and "b" give "a\nb", with no line feed after the last paragraph.
std::string TRichText::PlainText() const {
    std::string text;
    for (size_t i = 0; i < Paragraphs.size(); ++i) {
        if (i) text += '\n';
        for (const TRichRun& r : Paragraphs[i].Runs) text += r.Text;
    }
    return text;
}

// The parser keeps only a view of rtf, which lives until Parse returns here.
TRichText ParseRtf(std::string_view rtf) { return TRtfParser(rtf).Parse(); }
