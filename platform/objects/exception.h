// The exception classes of the component layer.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

class TObject;

// A name or other text from outside the program, as a message quotes it: cut to its first 64
// bytes (never inside a UTF-8 character) with "..." after them, so that a long name in a damaged
// file makes no message longer than a reader can take in.
inline std::string MessageName(std::string_view text) {
    constexpr size_t Readable = 64;
    if (text.size() <= Readable) return std::string(text);
    size_t cut = Readable;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

// Base of every exception the program raises; carries the message shown to the user.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A board description (or any component stream) that cannot be read.
class EReadError : public Exception {
public:
    using Exception::Exception;
};

// The system refused a resource such as a timer.
class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};

// An index outside a list, or a list asked to hold more than it can.
class EListError : public Exception {
public:
    using Exception::Exception;
};

// The standard report of an exception that reached a place where the toolkit called into the
// program, set by the application while it exists; it is called from a catch block and never
// throws. The controls hand their exceptions to it without knowing the application.
extern void (*ApplicationHandleException)(TObject* Sender) noexcept;

// Runs f and hands any exception to the standard exception report: the one rule at every place
// where the toolkit calls into the program. With no report set, the exception is dropped.
template <typename F>
void Protected(TObject* Sender, F&& f) noexcept {
    try {
        f();
    } catch (...) {
        if (ApplicationHandleException) ApplicationHandleException(Sender);
    }
}
