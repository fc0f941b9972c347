#include "program.h"

#include "main_form.h"
#include "platform/forms/application.h"
#include "platform/objects/resources.h"
#include "platform/objects/types.h"
#include "setup_version.h"

#include <QCommandLineParser>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>

namespace {
const char* const Usage = "Usage: hx-octser-setup [--help | --version] [-display NAME] [-platform NAME]\n";

// The toolkit's options that the program lets through, each with its value: where the windows
// are shown, and the session a desktop restores the program into.
const char* const ToolkitOptions[] = {"display", "platform", "session"};

// --help and --version are answered on the standard output and anything wrong on the standard
// error, and the program ends; otherwise it starts.
std::optional<int> AnswerCommandLine(const TCommandLine& line) {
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
                    "  -platform NAME   use that display platform (xcb, wayland)\n"
                    "\n"
                    "A desktop that restores sessions starts the program with -session ID.\n",
                    Usage);
        return 0;
    case TCommandLine::clError:
        std::fprintf(stderr, "hx-octser-setup: %s\n%sTry 'hx-octser-setup --help' for more information.\n",
                     line.Error.c_str(), Usage);
        return 2;
    }
    return std::nullopt;
}

// The argument as written that names the option (with one or two dashes, and perhaps "=value").
std::string WrittenAs(const std::vector<std::string>& Arguments, const QString& name) {
    for (const std::string& arg : Arguments) {
        const size_t dashes = arg.rfind("--", 0) == 0 ? 2 : arg.rfind('-', 0) == 0 ? 1 : 0;
        if (dashes && QString::fromStdString(arg.substr(dashes, arg.find('=') - dashes)) == name)
            return arg.substr(0, arg.find('='));
    }
    return "-" + name.toStdString();
}
} // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& Arguments) {
    TCommandLine line;
    QCommandLineParser parser;
    // The toolkit's options are words after one dash, as X programs have always written them;
    // two dashes and "=value" are taken too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{"h", "help"}), version("version");
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : ToolkitOptions) parser.addOption(QCommandLineOption(name, QString(), "value"));
    QStringList arguments{"hx-octser-setup"};
    for (const std::string& arg : Arguments) arguments << QString::fromStdString(arg);
    const bool parsed = parser.parse(arguments);
    auto error = [&](std::string message) {
        line.Action = TCommandLine::clError;
        line.Error = std::move(message);
        return line;
    };
    // --help and --version are answered whatever else is written, as long as they are known.
    if (parser.isSet(help)) {
        line.Action = TCommandLine::clHelp;
        return line;
    }
    if (parser.isSet(version)) {
        line.Action = TCommandLine::clVersion;
        return line;
    }
    if (!parser.unknownOptionNames().isEmpty())
        return error("unknown option '" + WrittenAs(Arguments, parser.unknownOptionNames().front()) + "'");
    // The only other fault the parser finds is an option whose value is missing, which can only be
    // the last argument; an empty value ("-platform=") is as good as none.
    if (!parsed) return error("option '" + Arguments.back() + "' needs a value");
    for (const char* name : ToolkitOptions)
        for (const QString& value : parser.values(name))
            if (value.isEmpty()) return error("option '" + WrittenAs(Arguments, name) + "' needs a value");
    if (!parser.positionalArguments().isEmpty())
        return error("unexpected argument '" + parser.positionalArguments().front().toStdString() +
                     "'; the program takes none");
    for (const char* name : ToolkitOptions)
        for (const QString& value : parser.values(name)) {
            line.ToolkitArguments.push_back(std::string("-") + name);
            line.ToolkitArguments.push_back(value.toStdString());
        }
    return line;
}

int RunSetupProgram(int argc, char** argv, const std::function<void()>& applicationCreated) {
    TCommandLine line = ParseCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    if (std::optional<int> answered = AnswerCommandLine(line)) return *answered;
    // The toolkit is given its options as it reads them: "-name value".
    std::vector<char*> toolkitArgv{argc > 0 ? argv[0] : const_cast<char*>("hx-octser-setup")};
    for (std::string& arg : line.ToolkitArguments) toolkitArgv.push_back(arg.data());
    toolkitArgv.push_back(nullptr);
    argc = static_cast<int>(toolkitArgv.size()) - 1;
    argv = toolkitArgv.data();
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
