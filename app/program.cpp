#include "program.h"

#include "main_form.h"
#include "platform/application.h"
#include "platform/reader.h"
#include "platform/types.h"
#include "setup_version.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>

namespace {
const char* const Usage = "Usage: hx-octser-setup [--help | --version] [-display NAME] [-platform NAME]\n";

// The toolkit's options that a user may need: where the windows are shown. Each takes a value.
bool IsDisplayOption(const std::string& arg) {
    for (const char* name : {"display", "platform"})
        if (arg == std::string("-") + name || arg == std::string("--") + name) return true;
    return false;
}

// --help and --version are answered on the standard output and anything wrong on the standard
// error, and the program ends; otherwise it starts.
std::optional<int> AnswerCommandLine(int argc, char** argv) {
    const TCommandLine line = ParseCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    switch (line.Action) {
    case TCommandLine::clRun: return std::nullopt;
    case TCommandLine::clVersion: std::printf("%s %s\n", SETUP_PRODUCT_NAME, SETUP_VERSION); return 0;
    case TCommandLine::clHelp:
        std::printf("%s\n"
                    "Shows how to set the jumpers and DIP switch of the Halvern HX-OCTSER eight-port\n"
                    "serial card, on a photograph of the card with coloured circles over the parts\n"
                    "you set; the Help menu explains the rest.\n"
                    "\n"
                    "  --help           show this text and end\n"
                    "  --version        print the program's name and version and end\n"
                    "  -display NAME    show the windows on that X display\n"
                    "  -platform NAME   use that display platform (xcb, wayland)\n",
                    Usage);
        return 0;
    case TCommandLine::clError:
        std::fprintf(stderr, "hx-octser-setup: %s\n%sTry 'hx-octser-setup --help' for more information.\n",
                     line.Error.c_str(), Usage);
        return 2;
    }
    return std::nullopt;
}
} // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& Arguments) {
    TCommandLine line;
    auto error = [&](std::string message) {
        line.Action = TCommandLine::clError;
        line.Error = std::move(message);
        return line;
    };
    for (size_t i = 0; i < Arguments.size(); ++i) {
        const std::string& arg = Arguments[i];
        if (arg == "--help" || arg == "-h") {
            line.Action = TCommandLine::clHelp;
            return line;
        }
        if (arg == "--version") {
            line.Action = TCommandLine::clVersion;
            return line;
        }
        if (IsDisplayOption(arg)) {
            if (i + 1 == Arguments.size()) return error("option '" + arg + "' needs a value");
            ++i;
            continue;
        }
        if (!arg.empty() && arg[0] == '-') return error("unknown option '" + arg + "'");
        return error("unexpected argument '" + arg + "'; the program takes none");
    }
    return line;
}

int RunSetupProgram(int argc, char** argv, const std::function<void()>& applicationCreated) {
    if (std::optional<int> answered = AnswerCommandLine(argc, argv)) return *answered;
    if (const std::string missing = UnavailablePlatform(argc, argv); !missing.empty()) {
        std::fprintf(stderr,
                     "hx-octser-setup: the display platform \"%s\" is not installed; the program needs an X display "
                     "or the toolkit's Wayland support (on Debian, the package qt6-wayland).\n",
                     missing.c_str());
        return 1;
    }
    TApplication app(argc, argv);
    Application->SetApplicationId(SETUP_APP_ID);
    Application->SetAccessibleName(SETUP_PRODUCT_NAME);
    if (applicationCreated) applicationCreated();
    RegisterSetupProgram();
    Application->Initialize();
    Application->SetIcon(FindResource("MAINICON"));
    return Application->RunMainForm(MainForm);
}
