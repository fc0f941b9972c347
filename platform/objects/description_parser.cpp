/*
 * Reads the text form of a description by recursive descent over a string_view, with FPos as the
 * cursor and FLine as the line that every error reports. ParseRoot reads one object, and
 * ParseObject reads its header, then properties and nested objects until 'end'. With a sink, each
 * object goes to the sink once its header and leading properties are known; without one, the whole
 * record tree is built. ParseValue picks a value's kind from its first character. Every error
 * throws ELocatedReadError through Fail, so reading stops at the first one.
 */
#include "description_parser.h"

#include "utf8.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <array>
#include <charconv>

TObjectRecord TParser::ParseRoot(TObjectSink* Sink) {
    SkipSpace();
    TObjectRecord root = ParseObject(Sink);
    SkipSpace();
    // A second top-level object, or any other text after the root's 'end', is refused rather than
    // ignored.
    if (!AtEnd()) Fail("unexpected text after the final 'end'");
    return root;
}

[[noreturn]] void TParser::FailAt(int line, const std::string& message) const {
    throw ELocatedReadError(FSource + ", line " + std::to_string(line) + ": " + message);
}

// Skips blanks, newlines (each counted in FLine) and '//' comments. A comment is skipped up to its
// newline but not past it, so that newline is counted on the next turn.
void TParser::SkipSpace() {
    while (!AtEnd()) {
        char c = FText[FPos];
        if (c == '\n') {
            ++FLine;
            ++FPos;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++FPos;
        } else if (c == '/' && FPos + 1 < FText.size() && FText[FPos + 1] == '/') {
            while (!AtEnd() && FText[FPos] != '\n') ++FPos;
        } else {
            break;
        }
    }
}

void TParser::SkipBlanks() {
    while (!AtEnd() && (FText[FPos] == ' ' || FText[FPos] == '\t' || FText[FPos] == '\r')) ++FPos;
}

std::string TParser::Ident(bool dotted) {
    if (!IsIdentStart(Peek())) Fail("identifier expected");
    size_t start = FPos;
    while (!AtEnd() && (IsIdentChar(FText[FPos]) || (dotted && FText[FPos] == '.'))) ++FPos;
    return std::string(FText.substr(start, FPos - start));
}

void TParser::Expect(char c, const char* what) {
    SkipBlanks();
    if (Peek() != c) Fail(std::string(what) + " expected");
    ++FPos;
}

TObjectRecord TParser::ParseObject(TObjectSink* Sink) {
    // More than 64 nested objects fail before the recursion goes any deeper.
    if (++FDepth > MaxDepth) Fail("objects nested too deeply");
    TObjectRecord rec;
    rec.Line = FLine;
    // A line that does not start with an identifier yields an empty keyword, which the 'object'
    // check then refuses.
    std::string keyword = IsIdentStart(Peek()) ? Ident(false) : std::string();
    // Checked first, so 'inherited' or 'inline' in any letter case gets its own message rather
    // than "'object' expected".
    FailOnInheritedObject(keyword);
    if (keyword != "object") Fail("'object' expected");
    SkipBlanks();
    rec.Name = Ident(false);
    Expect(':', "':'");
    SkipBlanks();
    rec.ClassName = Ident(false);
    // The header must end its line.
    EndOfLine();
    bool begun = false;
    // Hands the object to the sink once, at its first child or at its own end, whichever comes
    // first. Props are cleared because the sink has them, and every later property goes to
    // LateProperty. Without a sink, begun stays false and every property stays in rec.Props.
    auto begin = [&] {
        if (!Sink || begun) return;
        begun = true;
        Sink->Begin(rec);
        rec.Props.clear();
    };
    for (;;) {
        SkipSpace();
        if (AtEnd())
            Fail("unexpected end of the description: 'end' expected for " + MessageName(rec.Name));
        if (!IsIdentStart(Peek())) Fail("property name, 'object' or 'end' expected");
        // Kept so that, for a nested 'object', the cursor goes back and the recursive call reads
        // the keyword itself.
        size_t save = FPos;
        std::string word = Ident(true);
        // 'end' is compared exactly, so 'END' is taken as a property name.
        if (word == "end") {
            EndOfLine();
            break;
        }
        FailOnInheritedObject(word);
        if (word == "object") {
            FPos = save;
            begin();
            // With a sink the child's record is dropped, since the sink has already seen it;
            // without one it is kept in Children.
            if (Sink)
                ParseObject(Sink);
            else
                rec.Children.push_back(ParseObject(nullptr));
            continue;
        }
        TPropRecord prop;
        prop.Name = std::move(word);
        // The line where the property starts; lists, byte blocks and joined strings may run onto
        // later lines.
        prop.Line = FLine;
        Expect('=', "'='");
        SkipBlanks();
        prop.Value = ParseValue();
        EndOfLine();
        if (begun)
            Sink->LateProperty(prop);
        else
            rec.Props.push_back(std::move(prop));
    }
    // Reached here, rather than at a child, by an object that has no child.
    begin();
    if (Sink) Sink->End();
    // Undone only on a normal return; a failure ends the whole parse.
    --FDepth;
    return rec;
}

void TParser::FailOnInheritedObject(const std::string& keyword) const {
    for (const char* other : {"inherited", "inline"})
        if (SameText(keyword, other))
            Fail(std::string("'") + other +
                 "' objects are not supported (they take their parts from another form's description); "
                 "each object must be written out whole, as 'object'");
}

void TParser::EndOfLine() {
    SkipBlanks();
    // Accepts the end of the text, a newline or a comment, and leaves the newline for SkipSpace to
    // count.
    if (!AtEnd() && Peek() != '\n' && !(Peek() == '/' && FPos + 1 < FText.size() && FText[FPos + 1] == '/'))
        Fail("unexpected text at the end of the line");
}

TValue TParser::ParseValue() {
    TValue v;
    char c = Peek();
    if (c == '\'' || c == '#') {
        v.ValueKind = TValue::Kind::String;
        v.Str = ParseStringExpr();
    } else if (c == '-' || c == '+' || IsDigit(c) || c == '$') {
        ParseNumber(v);
    } else if (IsIdentStart(c)) {
        v.ValueKind = TValue::Kind::Ident;
        v.Str = Ident(true);
    } else if (c == '[') {
        ++FPos;
        v.ValueKind = TValue::Kind::Set;
        SkipBlanks();
        // "[]" is the empty set. Items are plain identifiers separated by commas on one line, so a
        // trailing comma fails in Ident at ']'.
        if (Peek() != ']') {
            for (;;) {
                SkipBlanks();
                v.Items.push_back(Ident(false));
                SkipBlanks();
                if (Peek() == ',') {
                    ++FPos;
                    continue;
                }
                break;
            }
        }
        Expect(']', "']'");
    } else if (c == '(') {
        ++FPos;
        v.ValueKind = TValue::Kind::List;
        for (;;) {
            // Unlike a set, a list may run over several lines and hold comments. Its strings are
            // separated by whitespace, not commas, and each may be joined with '+'.
            SkipSpace();
            if (AtEnd()) Fail("unexpected end of the description: ')' expected");
            if (Peek() == ')') {
                ++FPos;
                break;
            }
            if (IsDigit(Peek()) || Peek() == '-' || Peek() == '+' || Peek() == '$')
                Fail("lists of numbers (such as '( 64 64 )') are not supported; a list in '(' and ')' holds strings");
            if (Peek() != '\'' && Peek() != '#') Fail("string expected in a list");
            v.Items.push_back(ParseStringExpr());
        }
    } else if (c == '{') {
        ++FPos;
        v.ValueKind = TValue::Kind::Binary;
        // A photograph's block holds hundreds of thousands of digits: room is made at once, and
        // each line's run of digit pairs is decoded in one go.
        const size_t close = FText.find('}', FPos);
        // Half the characters up to the first '}' is an upper bound, since blanks and newlines
        // count among them: 1000 characters reserve 500 bytes.
        if (close != std::string_view::npos) v.Bytes.reserve((close - FPos) / 2);
        // -1 when no half-pair is pending; otherwise the high digit whose partner is still to
        // come. A pair may be split by a line break, so "0\nA" gives 0x0A.
        int high = -1;
        for (;;) {
            SkipSpace();
            if (AtEnd()) Fail("unexpected end of the description: '}' expected");
            // The fast path runs only on a pair boundary, because DecodeHexRun reads digits two at
            // a time from the start.
            if (high < 0) {
                const size_t taken = DecodeHexRun(FText.data() + FPos, FText.size() - FPos, v.Bytes);
                FPos += taken;
                // After a run, the loop turns again to skip blanks. When nothing was taken, the
                // character is a '}', a lone digit or something invalid, and it is handled one
                // character at a time.
                if (taken > 0) continue;
            }
            char h = FText[FPos++];
            if (h == '}') break;
            int digit = HexDigit(h);
            if (digit < 0) Fail("hexadecimal digit expected in binary data");
            if (high < 0) {
                high = digit;
            } else {
                v.Bytes.push_back(static_cast<std::uint8_t>(high * 16 + digit));
                high = -1;
            }
        }
        if (high >= 0) Fail("binary data has an odd number of hexadecimal digits");
    } else if (c == '<') {
        Fail("collections (items in '<' and '>') are not supported");
    } else {
        Fail("malformed value");
    }
    return v;
}

// Returns the count of characters taken, which is always even.
size_t TParser::DecodeHexRun(const char* text, size_t size, std::vector<std::uint8_t>& bytes) {
    size_t at = 0;
#ifdef __SSE2__
    for (; at + 16 <= size; at += 16) {
        // A block of 16 characters is decoded only if all 16 are hex digits. Otherwise the loop
        // stops and the scalar loop finishes the run.
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        // OR-ing 0x20 folds 'A'-'F' onto 'a'-'f'. The digit test uses the unfolded byte. The
        // comparisons are signed, so bytes from 0x80 up are negative and pass neither test.
        const __m128i lower = _mm_or_si128(c, _mm_set1_epi8(0x20)); // 'A'-'F' as 'a'-'f'
        const __m128i digit = _mm_and_si128(_mm_cmpgt_epi8(c, _mm_set1_epi8('0' - 1)),
                                            _mm_cmplt_epi8(c, _mm_set1_epi8('9' + 1)));
        const __m128i letter = _mm_and_si128(_mm_cmpgt_epi8(lower, _mm_set1_epi8('a' - 1)),
                                             _mm_cmplt_epi8(lower, _mm_set1_epi8('f' + 1)));
        if (_mm_movemask_epi8(_mm_or_si128(digit, letter)) != 0xFFFF) break;
        // Each byte now holds its digit's value, 0-15.
        const __m128i value = _mm_or_si128(_mm_and_si128(digit, _mm_sub_epi8(c, _mm_set1_epi8('0'))),
                                           _mm_and_si128(letter, _mm_sub_epi8(lower, _mm_set1_epi8('a' - 10))));
        // Each 16-bit lane holds a pair: the high digit in its low byte, the low digit above.
        const __m128i pairs = _mm_or_si128(_mm_slli_epi16(_mm_and_si128(value, _mm_set1_epi16(0x00FF)), 4),
                                           _mm_srli_epi16(value, 8));
        alignas(16) std::uint8_t eight[16];
        // Every lane is at most 255, so the saturating pack loses nothing. Its first 8 bytes are
        // the block's 8 decoded bytes.
        _mm_store_si128(reinterpret_cast<__m128i*>(eight), _mm_packus_epi16(pairs, pairs));
        bytes.insert(bytes.end(), eight, eight + 8);
    }
#endif
    // Stops at the first non-hex character, or at a lone last digit, which it leaves to the
    // caller.
    for (int a, b; at + 1 < size && (a = HexDigit(text[at])) >= 0 && (b = HexDigit(text[at + 1])) >= 0; at += 2)
        bytes.push_back(static_cast<std::uint8_t>(a * 16 + b));
    return at;
}

int TParser::HexDigit(char c) {
    // Built at compile time. Every byte maps to -1 except '0'-'9' (0-9) and 'A'-'F' or 'a'-'f'
    // (10-15).
    static constexpr std::array<signed char, 256> digits = [] {
        std::array<signed char, 256> d{};
        d.fill(-1);
        for (int i = 0; i < 10; ++i) d['0' + i] = static_cast<signed char>(i);
        for (int i = 0; i < 6; ++i) d['A' + i] = d['a' + i] = static_cast<signed char>(10 + i);
        return d;
    }();
    // Cast to unsigned char so that a negative char indexes 128-255.
    return digits[static_cast<unsigned char>(c)];
}

void TParser::ParseNumber(TValue& v) {
    size_t start = FPos;
    bool negative = false;
    if (Peek() == '-' || Peek() == '+') {
        negative = Peek() == '-';
        ++FPos;
    }
    if (Peek() == '$') {
        ++FPos;
        size_t hs = FPos;
        while (!AtEnd() && HexDigit(FText[FPos]) >= 0) ++FPos;
        std::uint64_t u = 0;
        auto r = std::from_chars(FText.data() + hs, FText.data() + FPos, u, 16);
        // At most 16 hex digits always fit in 64 bits, so the length check is the range check. A
        // bare "$" fails through hs == FPos.
        if (hs == FPos || r.ec != std::errc() || FPos - hs > 16) Fail("malformed hexadecimal number");
        v.ValueKind = TValue::Kind::Integer;
        if (!negative) {
            v.Int = static_cast<std::int64_t>(u); // 16 digits may write a negative value bit for bit
            return;
        }
        // Negated in unsigned arithmetic: the most negative value has no positive counterpart.
        constexpr std::uint64_t limit = std::uint64_t{1} << 63;
        // -$8000000000000000 gives the most negative int64; -$8000000000000001 is refused.
        if (u > limit) Fail("integer out of range");
        v.Int = static_cast<std::int64_t>(std::uint64_t{0} - u);
        return;
    }
    if (!IsDigit(Peek())) Fail("malformed number");
    while (!AtEnd() && IsDigit(FText[FPos])) ++FPos;
    bool isFloat = false;
    // A '.' counts only with a digit after it. In "5." the dot is left behind, and EndOfLine then
    // refuses it.
    if (Peek() == '.' && FPos + 1 < FText.size() && IsDigit(FText[FPos + 1])) {
        isFloat = true;
        ++FPos;
        while (!AtEnd() && IsDigit(FText[FPos])) ++FPos;
    }
    if (Peek() == 'e' || Peek() == 'E') {
        isFloat = true;
        ++FPos;
        if (Peek() == '-' || Peek() == '+') ++FPos;
        if (!IsDigit(Peek())) Fail("malformed number");
        while (!AtEnd() && IsDigit(FText[FPos])) ++FPos;
    }
    // A number run straight into a letter, digit or underscore, such as "12px", is refused rather
    // than split.
    if (IsIdentChar(Peek())) Fail("malformed number");
    std::string_view digits = FText.substr(start, FPos - start);
    if (isFloat) {
        // Read the same in every locale; a value past what a double holds is refused.
        const char* first = digits.data() + (digits[0] == '+' ? 1 : 0);
        const char* last = digits.data() + digits.size();
        auto r = std::from_chars(first, last, v.Float, std::chars_format::general);
        if (r.ec == std::errc::result_out_of_range) Fail("number out of range");
        if (r.ec != std::errc() || r.ptr != last) Fail("malformed number");
        v.ValueKind = TValue::Kind::Float;
        return;
    }
    v.ValueKind = TValue::Kind::Integer;
    const char* first = digits.data() + (digits[0] == '+' ? 1 : 0);
    // A value outside int64 makes from_chars report result_out_of_range.
    auto r = std::from_chars(first, digits.data() + digits.size(), v.Int);
    if (r.ec != std::errc()) Fail("integer out of range");
}

// Joins parts with '+', even across lines and comments.
std::string TParser::ParseStringExpr() {
    std::string out = ParseStringPart();
    for (;;) {
        size_t save = FPos;
        int saveLine = FLine;
        SkipSpace();
        if (Peek() != '+') {
            // With no '+', the cursor and the line go back, so the caller's EndOfLine still finds
            // this line's end instead of the next line's text.
            FPos = save;
            FLine = saveLine;
            return out;
        }
        ++FPos;
        SkipSpace();
        if (Peek() != '\'' && Peek() != '#') Fail("string expected after '+'");
        out += ParseStringPart();
    }
}

// Quoted runs and #codes written with nothing between them are joined: 'it''s'#13#10 gives it's
// followed by CR and LF.
std::string TParser::ParseStringPart() {
    std::string out;
    bool any = false;
    for (;;) {
        if (Peek() == '\'') {
            ++FPos;
            for (;;) {
                if (AtEnd() || Peek() == '\n') Fail("unterminated string");
                char c = FText[FPos++];
                if (c == '\'') {
                    // A doubled quote inside quotes is one quote, not the string's end.
                    if (Peek() == '\'') {
                        out += '\'';
                        ++FPos;
                        continue;
                    }
                    break;
                }
                out += c;
            }
            any = true;
        } else if (Peek() == '#') {
            ++FPos;
            size_t start = FPos;
            while (!AtEnd() && IsDigit(FText[FPos])) ++FPos;
            unsigned code = 0;
            auto r = std::from_chars(FText.data() + start, FText.data() + FPos, code);
            // A code is decimal and must be at most 0x10FFFF; "#" alone, or a number too large for
            // unsigned, fails. #65 appends "A" in UTF-8.
            if (start == FPos || r.ec != std::errc() || code > 0x10FFFF) Fail("malformed character code");
            AppendUtf8(out, code);
            any = true;
        } else {
            break;
        }
    }
    // "''" counts as a string, the empty one.
    if (!any) Fail("string expected");
    return out;
}
