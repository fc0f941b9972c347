// The rich-text reader: the input is parsed and loaded into a rich-text box that is then painted.
#include "fuzz_support.h"

#include "platform/form.h"
#include "platform/rich_edit.h"
#include "platform/rtf_reader.h"

#include <QWidget>

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartFuzzApplication();
    std::string_view rtf(reinterpret_cast<const char*>(data), size);
    try {
        TRichText text = ParseRtf(rtf);
        (void)text;
        TComponent owner(nullptr);
        auto* form = new TForm(&owner);
        auto* box = new TRichEdit(form);
        box->SetParent(form);
        box->SetBounds(0, 0, 300, 120);
        box->LoadRichText(std::string(rtf));
        form->Widget()->grab();
    } catch (const Exception&) {
    }
    return 0;
}
