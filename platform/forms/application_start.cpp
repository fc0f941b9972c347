// The toolkit's start: the display platform the program asks for, the one line it says when no
// display can be had, the session bus it may look for, and the fonts it needs.
#include "application.h"
#include "platform/objects/ascii.h"

#include "platform/x11/x11_support.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QTimer>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {
bool IsSet(const char* v) { return v && *v; }

// The value given to the toolkit's option on the command line ("-name value" or "--name value";
// the last, when it is given twice), or null.
const char* OptionValue(int argc, char** argv, const std::string& name) {
    const std::string one = "-" + name, two = "--" + name;
    const char* value = nullptr;
    for (int i = 1; i + 1 < argc; ++i)
        if (argv[i] == one || argv[i] == two) value = argv[i + 1];
    return value;
}

// A platform as the toolkit looks it up: the first of a list, without its options, in lower case.
std::string PlatformName(const std::string& platform) {
    std::string first = platform.substr(0, platform.find_first_of(":;"));
    for (char& c : first) c = AsciiLower(c);
    return first;
}

// The toolkit's messages while its application object is made: kept, and passed on once it is
// made; a fatal one (it found no display) ends the program with one line of its own instead.
struct TStartMessages {
    static inline QtMessageHandler Previous = nullptr;
    struct TKept {
        QtMsgType Type;
        const char* Category; // static in the toolkit: the context's other strings are the caller's
        QString Message;
    };
    static inline std::vector<TKept> Kept;
    static inline std::string Platform;
    static inline std::string Display;
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type != QtFatalMsg) {
            Kept.push_back({type, context.category, message});
            return;
        }
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        std::fprintf(stderr, "%s: %s\n", TApplication::CommandName.c_str(),
                     DisplayUnavailable(Platform, Display.empty() ? std::getenv("DISPLAY") : Display.c_str(), wayland).c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
};

// Whether D-Bus may find the session bus (for the screen reader's bus among others), or starting
// one would be hopeless. With no address given and no bus in the user's runtime folder, libdbus
// looks for a bus that an X session announced, and otherwise starts one, which needs to write
// under the home folder: where it cannot, the start fails only after a pause of three seconds.
bool SessionBusCanBeFound(int argc, char** argv) {
    if (IsSet(std::getenv("DBUS_SESSION_BUS_ADDRESS"))) return true;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); IsSet(runtime) && access((std::string(runtime) + "/bus").c_str(), F_OK) == 0)
        return true;
    const char* home = std::getenv("HOME");
    if (!IsSet(home)) return true; // libdbus takes the home folder from the user database then
    for (const char* below : {"/.dbus/session-bus", "/.dbus", ""}) {
        const std::string path = std::string(home) + below;
        if (access(path.c_str(), F_OK) == 0) {
            if (access(path.c_str(), W_OK) == 0) return true;
            break;
        }
    }
    // A bus an X session announced: the owner of a selection named for the user and the machine.
    const char* given = OptionValue(argc, argv, "display");
    const std::string display = given ? given : IsSet(std::getenv("DISPLAY")) ? std::getenv("DISPLAY") : "";
    std::string machine;
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"})
        if (std::FILE* f = std::fopen(file, "r")) {
            char id[64] = {};
            if (std::fgets(id, sizeof id, f)) machine.assign(id, std::strcspn(id, "\r\n"));
            std::fclose(f);
            if (!machine.empty()) break;
        }
    const passwd* user = getpwuid(getuid());
    if (display.empty() || machine.empty() || !user) return false;
    return X11::SelectionOwned(display, std::string("_DBUS_SESSION_BUS_SELECTION_") + user->pw_name + "_" + machine);
}
} // namespace

void TApplication::StartToolkit(int& argc, char** argv) {
    // The plain Unix event dispatcher reports "about to block" only once the queue has drained,
    // which is what the idle event means.
    setenv("QT_NO_GLIB", "1", 0);
    std::string platform = PreferredPlatform(std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"),
                                             std::getenv("DISPLAY"), argc, argv);
    if (!platform.empty()) setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    if (!SessionBusCanBeFound(argc, argv)) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    MakeToolkitApplication(argc, argv);
    // Without a single font every letter is an empty box: the user is told why, once the toolkit
    // has read the fonts for the first window's texts.
    QTimer::singleShot(0, [] {
        // The toolkit lists its generic names (Sans Serif, Monospace) even then: what tells is
        // that no font is found for the program's own.
        if (QFontInfo(QApplication::font()).family().isEmpty())
            std::fprintf(stderr, "%s: no fonts are installed, so no text can be shown (on Debian, install fonts-dejavu-core)\n",
                         CommandName.c_str());
    });
}

void TApplication::MakeToolkitApplication(int& argc, char** argv) {
    const char* platform = OptionValue(argc, argv, "platform");
    if (!platform) platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = OptionValue(argc, argv, "display");
    TStartMessages::Platform = platform ? platform : "";
    TStartMessages::Display = display ? display : "";
    TStartMessages::Previous = qInstallMessageHandler(TStartMessages::Handle);
    FQtApp = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(TStartMessages::Previous);
    for (const TStartMessages::TKept& kept : std::exchange(TStartMessages::Kept, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, kept.Category);
        if (TStartMessages::Previous)
            TStartMessages::Previous(kept.Type, context, kept.Message);
        else
            qt_message_output(kept.Type, context, kept.Message);
    }
}

std::string PreferredPlatform(const char* qpaPlatform, const char* waylandDisplay, const char* display, int argc,
                              char** argv) {
    if (IsSet(qpaPlatform)) return {};
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "-platform" || std::string_view(argv[i]) == "--platform") return {};
    if (IsSet(waylandDisplay)) return IsSet(display) ? "xcb" : "wayland";
    return {};
}

std::string DisplayUnavailable(const std::string& platform, const char* display, const char* waylandDisplay) {
    const std::string first = PlatformName(platform);
    if (first.empty() || first == "xcb") {
        if (!IsSet(display))
            return "no display to show the windows on (DISPLAY is not set); start the program in a desktop session, "
                   "or name an X display with -display";
        return std::string("cannot open the X display \"") + display + "\"; is an X server running there, and may this user use it?";
    }
    if (first == "wayland" || first == "wayland-egl")
        return std::string("cannot connect to the Wayland display \"") + (IsSet(waylandDisplay) ? waylandDisplay : "wayland-0") +
               "\"; is a Wayland compositor running?";
    return "the display platform \"" + platform + "\" could not be started";
}

std::string UnavailablePlatform(int argc, char** argv) {
    const char* given = OptionValue(argc, argv, "platform");
    std::string chosen = given ? given : "";
    if (chosen.empty()) {
        const char* qpa = std::getenv("QT_QPA_PLATFORM");
        chosen = IsSet(qpa) ? qpa : PreferredPlatform(nullptr, std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"), argc, argv);
    }
    // The toolkit's own choice, or first in the list one of the platforms whose plugins every
    // installation of the GUI library has (with or without options after a colon): nothing to look
    // for, and no plugin files read at start.
    const std::string first = PlatformName(chosen);
    if (chosen.empty() || first == "xcb" || first == "offscreen" || first == "minimal") return {};
    // The platforms the installed plugins offer, read from their metadata without loading them.
    QStringList offered;
    for (const QString& dir : QCoreApplication::libraryPaths()) {
        QDir platforms(dir + QStringLiteral("/platforms"));
        for (const QString& file : platforms.entryList(QDir::Files)) {
            const QJsonObject meta = QPluginLoader(platforms.filePath(file)).metaData();
            for (const QJsonValue key : meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray())
                offered << key.toString().toLower();
        }
    }
    // A list ("wayland;xcb") is tried in turn; each name may carry options after a colon.
    for (const QString& entry : QString::fromStdString(chosen).split(u';', Qt::SkipEmptyParts))
        if (offered.contains(entry.section(u':', 0, 0).toLower())) return {};
    return chosen;
}
