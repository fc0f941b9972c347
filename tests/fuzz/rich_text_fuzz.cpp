// The rich-text reader: the input is parsed and loaded into a rich-text box that is then painted.
#include "fuzz_support.h"

#include "platform/forms/form.h"
#include "platform/controls/rich_edit.h"
#include "platform/controls/rtf_reader.h"

#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {
// Whether the text is UTF-8 without NUL, surrogates or overlong forms: what the reader promises.
bool IsCleanUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == 0) return false;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // Leads 0x80 to 0xC1 are continuation bytes or overlong two-byte forms, so they are
        // refused.
        const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 ? 1 : -1;
        // Above 0xF4 a code passes U+10FFFF; the length check needs all extra bytes after the
        // lead, so C3 as the final byte fails.
        if (extra < 0 || c > 0xF4 || s.size() - i <= static_cast<size_t>(extra)) return false;
        // The lead keeps 5, 4 or 3 payload bits for 1, 2 or 3 extra bytes.
        unsigned code = c & (0x3Fu >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto t = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((t & 0xC0) != 0x80) return false;
            code = (code << 6) | (t & 0x3F);
        }
        // Overlong forms decode below their length's least code: E0 80 80 gives 0, under 0x800.
        const unsigned least[] = {0, 0x80, 0x800, 0x10000};
        if (code < least[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartFuzzApplication();
    std::string_view rtf(reinterpret_cast<const char*>(data), size);
    try {
        TRichText text = ParseRtf(rtf);
        // Aborting makes the fuzzer record the input as a crash.
        if (!IsCleanUtf8(text.PlainText())) std::abort();
        TComponent owner(nullptr);
        auto* form = new TForm(&owner);
        auto* box = new TRichEdit(form);
        box->SetParent(form);
        box->SetBounds(0, 0, 300, 120);
        // The box loads the raw input itself, not the parsed text, so its own reading is exercised
        // too.
        box->LoadRichText(std::string(rtf));
        form->Widget()->grab();
    } catch (const Exception&) {
    }
    return 0;
}
