// The description reader: the input is read as the main window's description and, when it reads,
// the window is built, shown and painted.
#include "fuzz_support.h"

#include "platform/objects/resources.h"

#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartFuzzApplication();
    static const std::string_view original = FindResource("TMAINFORM");
    std::string text(reinterpret_cast<const char*>(data), size);
    RegisterResource("TMAINFORM", reinterpret_cast<const unsigned char*>(text.data()), text.size());
    try {
        TMainForm form(nullptr);
        form.SetVisible(true);
        form.Widget()->grab();
        form.SetVisible(false);
    } catch (const Exception& e) {
        // A description that cannot be read is refused with a message: what the program shows,
        // in a message box, so it must stay readable however long the names in the input are.
        if (e.Message().size() > 1024) std::abort();
    }
    RegisterResource("TMAINFORM", reinterpret_cast<const unsigned char*>(original.data()), original.size());
    return 0;
}
