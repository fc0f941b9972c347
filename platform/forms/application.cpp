#include "application.h"

#include "form.h"
#include "form_window.h"
#include "platform/controls/accessibility.h"
#include "platform/controls/held_keys.h"
#include "platform/controls/win_control.h"
#include "platform/graphics/qt_util.h"
#include "platform/x11/window_manager.h"
#include "platform/x11/window_withdrawal.h"
#include "screen.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <string_view>
#include <utility>
#include <vector>

TApplication* Application = nullptr;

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
    for (char& c : first) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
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
    xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
    bool announced = false;
    if (!xcb_connection_has_error(c)) {
        const std::string name = std::string("_DBUS_SESSION_BUS_SELECTION_") + user->pw_name + "_" + machine;
        if (auto* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr)) {
            if (atom->atom != XCB_ATOM_NONE)
                if (auto* owner = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr)) {
                    announced = owner->owner != XCB_WINDOW_NONE;
                    std::free(owner);
                }
            std::free(atom);
        }
    }
    xcb_disconnect(c);
    return announced;
}
} // namespace


TApplication::TApplication(int& argc, char** argv) : TComponent(nullptr) {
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
    QApplication::setQuitOnLastWindowClosed(false);
    WindowWithdrawal::Install();
    WindowManager::Install();
    Accessibility::Install();
    TWinControl::WatchKeyboardCues();
    HeldKeys::Install();
    Application = this;
    ApplicationHandleException = [](TObject* Sender) noexcept { Application->HandleException(Sender); };
    FScreen = std::make_unique<TScreen>(nullptr);
    Screen = FScreen.get();
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     [this] { Idle(); });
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

std::string PreferredPlatform(const char* qpaPlatform, const char* waylandDisplay, const char* display, int argc,
                              char** argv) {
    if (IsSet(qpaPlatform)) return {};
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "-platform" || std::string_view(argv[i]) == "--platform") return {};
    if (IsSet(waylandDisplay)) return IsSet(display) ? "xcb" : "wayland";
    return {};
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

TApplication::~TApplication() {
    DestroyComponents(); // the forms, while the toolkit still runs
    Screen = nullptr;
    FScreen.reset();
    ApplicationHandleException = nullptr;
    Application = nullptr;
    FIdleWake.reset();
    FQtApp.reset();
}

void TApplication::RegisterCreatedForm(TForm* form) {
    if (!FMainForm) FMainForm = form;
    form->AfterConstruction();
}

void TApplication::ReportStartFailure(const std::exception& e) {
    // Without its main window the program has nothing to show but the reason.
    std::fprintf(stderr, "%s: %s\n", FTitle.c_str(), e.what());
    MessageBox(std::string("The set-up program cannot start: ") + e.what(), FTitle, MB_OK | MB_ICONSTOP);
}

int TApplication::Run() {
    if (FMainForm && !FTerminated) FMainForm->SetVisible(true);
    if (!FTerminated) QApplication::exec();
    return 0;
}

void TApplication::SetIcon(std::string_view pixels) {
    if (pixels.size() < 4) return;
    auto byte = [&](size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(pixels[i])); };
    const int width = static_cast<int>(byte(0) | byte(1) << 8), height = static_cast<int>(byte(2) | byte(3) << 8);
    if (width == 0 || height == 0 || pixels.size() != 4 + static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return;
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const size_t at = 4 + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
            row[x] = byte(at) | byte(at + 1) << 8 | byte(at + 2) << 16 | byte(at + 3) << 24;
        }
    }
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(std::move(image))));
}

void TApplication::SetApplicationId(const std::string& Id) {
    QCoreApplication::setApplicationName(ToQString(Id));
    QGuiApplication::setDesktopFileName(ToQString(Id));
}

void TApplication::SetAccessibleName(const std::string& Name) { Accessibility::SetApplicationName(Name); }

void TApplication::Terminate() {
    FTerminated = true;
    // Leaves the message loop at once; quit() would first ask every window to close, and the
    // forms keep that decision to themselves.
    QCoreApplication::exit(0);
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

int TApplication::FrameWaitLeft() const {
    int left = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<TFormWindow*>(w); window && window->FramePending())
            left = std::max(left, window->FrameWaitLeft());
    return left;
}

void TApplication::Idle() {
    if (FInIdle || !OnIdle) return;
    // The idle work (such as building windows that are shown later) would hold back the first
    // frame of a window just shown: the toolkit paints it a few milliseconds after the show, and
    // then the loop is idle again. Should no paint come, the loop is woken to run it anyway.
    if (const int wait = FrameWaitLeft(); wait > 0) {
        if (!FIdleWake) {
            FIdleWake = std::make_unique<QTimer>();
            FIdleWake->setSingleShot(true);
        }
        FIdleWake->start(wait + 1);
        return;
    }
    FInIdle = true;
    bool done = true;
    Protected(this, [&] { OnIdle(this, done); });
    FInIdle = false;
    if (!done) QTimer::singleShot(0, [] {}); // wake the loop so that idle processing runs again
}

void TApplication::HandleException(TObject* Sender) noexcept {
    try {
        try {
            throw;
        } catch (const Exception& e) {
            if (OnException)
                OnException(Sender, e);
            else
                ShowException(e);
        } catch (const std::exception& e) {
            Exception wrapped(e.what());
            if (OnException)
                OnException(Sender, wrapped);
            else
                ShowException(wrapped);
        } catch (...) {
            Exception wrapped("Unknown exception");
            if (OnException)
                OnException(Sender, wrapped);
            else
                ShowException(wrapped);
        }
    } catch (...) {
        // The report itself failed; nothing more can be said safely.
    }
}

void TApplication::ShowException(const Exception& E) {
    std::string text = E.Message();
    if (!text.empty() && text.back() != '.') text += '.';
    // The box opens once the event that raised the exception is finished, never inside a paint;
    // the same message is not stacked while its box is still pending or open.
    if (text == FPendingMessage) return;
    FPendingMessage = text;
    QTimer::singleShot(0, FQtApp.get(), [this, text] {
        MessageBox(text, FTitle, MB_OK | MB_ICONSTOP);
        FPendingMessage.clear();
    });
}

int TApplication::MessageBox(const std::string& Text, const std::string& Caption, unsigned Flags) {
    if (MessageBoxHook) return MessageBoxHook(Text, Caption, Flags);
    // The box belongs to the program's active window (or the main window), so that the window
    // manager keeps it above that window, and it stays above the program's stay-on-top windows.
    QPointer<QMessageBox> owned = new QMessageBox(BoxOwner());
    struct Free {
        QPointer<QMessageBox>& box;
        ~Free() { delete box.data(); }
    } free{owned};
    QMessageBox& box = *owned;
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowTitle(ToQString(Caption));
    box.setText(ToQString(Text));
    switch (Flags & 0xF0) {
    case MB_ICONSTOP: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    std::vector<std::pair<QMessageBox::StandardButton, int>> buttons;
    switch (Flags & 0xF) {
    case MB_OKCANCEL: buttons = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}; break;
    case MB_ABORTRETRYIGNORE:
        buttons = {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
        break;
    case MB_YESNOCANCEL:
        buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    case MB_YESNO: buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}; break;
    case MB_RETRYCANCEL: buttons = {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}}; break;
    default: buttons = {{QMessageBox::Ok, IDOK}}; break;
    }
    QMessageBox::StandardButtons set;
    for (const auto& [b, id] : buttons) set |= b;
    box.setStandardButtons(set);
    size_t defaultIndex = (Flags >> 8) & 0xF;
    if (defaultIndex < buttons.size()) box.setDefaultButton(buttons[defaultIndex].first);
    box.show();
    box.raise();
    box.activateWindow();
    ++FMessageBoxes;
    box.exec();
    if (--FMessageBoxes == 0) {
        std::vector<TForm*> waiting;
        waiting.swap(FShowAfterBox);
        for (TForm* form : waiting) Protected(form, [form] { form->ShowAfterMessageBox(); });
    }
    // The owner may have gone while the box was open, taking the box with it.
    QAbstractButton* clicked = owned ? owned->clickedButton() : nullptr;
    for (const auto& [b, id] : buttons)
        if (clicked && clicked == owned->button(b)) return id;
    return (Flags & 0xF) == MB_OK ? IDOK : IDCANCEL;
}

void TApplication::ShowAfterMessageBox(TForm* form) {
    if (std::find(FShowAfterBox.begin(), FShowAfterBox.end(), form) == FShowAfterBox.end()) FShowAfterBox.push_back(form);
}

void TApplication::ForgetForm(TForm* form) {
    FShowAfterBox.erase(std::remove(FShowAfterBox.begin(), FShowAfterBox.end(), form), FShowAfterBox.end());
}

// The active window of the program, or else the main window, when it is on the screen.
QWidget* TApplication::BoxOwner() const {
    QWidget* owner = QApplication::activeWindow();
    if (!owner && FMainForm && FMainForm->HandleAllocated()) owner = FMainForm->Widget();
    if (!owner || !owner->isVisible() || (owner->windowState() & Qt::WindowMinimized)) return nullptr;
    return owner;
}
