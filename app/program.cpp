#include "program.h"

#include "main_form.h"
#include "platform/application.h"
#include "platform/reader.h"
#include "platform/types.h"
#include "setup_version.h"

#include <cstdio>
#include <optional>
#include <string_view>

namespace {
// --help and --version are answered on the standard output, and the program ends; with any other
// arguments (those of the toolkit among them) it starts.
std::optional<int> AnswerCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--version") {
            std::printf("%s %s\n", SETUP_PRODUCT_NAME, SETUP_VERSION);
            return 0;
        }
        if (arg == "--help" || arg == "-h") {
            std::printf("Usage: hx-octser-setup [--help | --version]\n"
                        "\n"
                        "Shows how to set the jumpers and DIP switch of the Halvern HX-OCTSER eight-port\n"
                        "serial card, on a photograph of the card with coloured circles over the parts\n"
                        "you set; the Help menu explains the rest. The program takes no other arguments.\n"
                        "\n"
                        "  --help     show this text and end\n"
                        "  --version  print the program's name and version and end\n");
            return 0;
        }
    }
    return std::nullopt;
}
} // namespace

int RunSetupProgram(int argc, char** argv, const std::function<void()>& applicationCreated) {
    if (std::optional<int> answered = AnswerCommandLine(argc, argv)) return *answered;
    TApplication app(argc, argv);
    Application->SetApplicationId(SETUP_APP_ID);
    if (applicationCreated) applicationCreated();
    RegisterSetupProgram();
    Application->Initialize();
    Application->SetIcon(FindResource("MAINICON"));
    return Application->RunMainForm(MainForm);
}
