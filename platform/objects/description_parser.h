// The text form of a description, read into records of its objects and their properties; private
// to the reader. The grammar is the one reader.h shows.
#pragma once

#include "class_registry.h"
#include "component.h"
#include "exception.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A read error that already names the source and the line.
class ELocatedReadError : public EReadError {
public:
    using EReadError::EReadError;
};

struct TPropRecord {
    std::string Name;
    TValue Value;
    int Line = 0;
};

struct TObjectRecord {
    std::string Name;
    std::string ClassName;
    int Line = 0;
    std::vector<TPropRecord> Props;
    std::vector<TObjectRecord> Children;
};

// Told of each object as it is read, so that it can be built at once and its record let go: its
// header with the properties before its first child, then each property that follows a child,
// then its end.
class TObjectSink {
public:
    virtual void Begin(const TObjectRecord& Rec) = 0;
    virtual void LateProperty(const TPropRecord& Prop) = 0;
    virtual void End() = 0;

protected:
    ~TObjectSink() = default;
};

// Reads the text form of a description into records, one object at a time; an error names the
// source and the line (ELocatedReadError).
class TParser {
public:
    TParser(std::string_view text, const std::string& source) : FText(text), FSource(source) {}

    // The whole tree of records; with a sink, each object goes to the sink as it is read and the
    // records are not kept.
    TObjectRecord ParseRoot(TObjectSink* Sink = nullptr);

    [[noreturn]] void Fail(const std::string& message) const { FailAt(FLine, message); }
    [[noreturn]] void FailAt(int line, const std::string& message) const;

private:
    static constexpr int MaxDepth = 64;

    bool AtEnd() const { return FPos >= FText.size(); }
    char Peek() const { return AtEnd() ? '\0' : FText[FPos]; }
    static bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
    static bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    void SkipSpace();

    // Skips spaces within the current line only.
    void SkipBlanks();
    std::string Ident(bool dotted);
    void Expect(char c, const char* what);
    TObjectRecord ParseObject(TObjectSink* Sink);

    // Form files may also hold objects that take their parts from another form's description,
    // which a description read alone cannot have.
    void FailOnInheritedObject(const std::string& keyword) const;
    void EndOfLine();
    TValue ParseValue();

    // Decodes the digit pairs at the start of the text, up to the first character that is no
    // hexadecimal digit (or a lone last digit), onto the end of the bytes; answers how many
    // characters it took. Sixteen digits at a time where the machine can.
    static size_t DecodeHexRun(const char* text, size_t size, std::vector<std::uint8_t>& bytes);
    static int HexDigit(char c);
    void ParseNumber(TValue& v);
    std::string ParseStringExpr();
    std::string ParseStringPart();

    std::string_view FText;
    std::string FSource;
    size_t FPos = 0;
    int FLine = 1;
    int FDepth = 0;
};
