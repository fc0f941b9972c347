// A small board program that shows the cards listing and a running calibration.
//
//   ServicesDemo [--pci-devices DIR]
//
// DIR stands in for /sys/bus/pci/devices, so that the listing can be tried without the card.
#include "demo_form.h"

#include "platform/forms/application.h"
#include "platform/objects/resources.h"
#include "platform/objects/registry.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace {
const char* const Usage = "Usage: ServicesDemo [--pci-devices DIR]\n";

// Reads the command line: a directory to list the cards from, if one was given. --help, a wrong
// argument (the usage line, status 2) and a directory that cannot be read (why, status 1) end the
// program before it shows anything: the status it ends with; nothing when it starts.
std::optional<int> ReadCommandLine(int argc, char** argv, std::string& DevicesDir) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::printf("%sShows the cards listing and a running calibration.\n\n"
                        "  --pci-devices DIR   list the cards of DIR, laid out as /sys/bus/pci/devices\n",
                        Usage);
            return 0;
        }
        if (arg == "--pci-devices") {
            if (i + 1 == argc) {
                std::fprintf(stderr, "ServicesDemo: option '--pci-devices' needs a directory\n%s", Usage);
                return 2;
            }
            DevicesDir = argv[++i];
            continue;
        }
        // The toolkit's own options that take a value are left to it.
        if ((arg == "-display" || arg == "-platform") && i + 1 < argc) {
            ++i;
            continue;
        }
        std::fprintf(stderr, "ServicesDemo: %s '%s'\n%s",
                     arg.rfind('-', 0) == 0 ? "unknown option" : "unexpected argument", arg.c_str(), Usage);
        return 2;
    }
    if (DevicesDir.empty()) return std::nullopt;
    std::error_code ec;
    std::filesystem::directory_iterator probe(DevicesDir, ec);
    if (ec) {
        std::fprintf(stderr, "ServicesDemo: cannot read the PCI devices directory '%s': %s\n", DevicesDir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    return std::nullopt;
}
} // namespace

int main(int argc, char** argv) {
    std::string devicesDir;
    if (const std::optional<int> status = ReadCommandLine(argc, argv, devicesDir)) return *status;
    if (!devicesDir.empty()) SetRegistryStore(std::make_shared<TSysfsPciRegistryStore>(devicesDir));
    TApplication app(argc, argv);
    RegisterServicesDemo();
    Application->Initialize();
    Application->SetIcon(FindResource("MAINICON"));
    return Application->RunMainForm(DemoForm);
}
