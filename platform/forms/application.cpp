// The application: its start and end, the forms it makes, its message loop and idle work, and
// the names and icon its windows share.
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
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

TApplication* Application = nullptr;


TApplication::TApplication(int& argc, char** argv) : TComponent(nullptr) {
    StartToolkit(argc, argv);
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

TApplication::~TApplication() {
    DestroyComponents(); // the forms, while the toolkit still runs
    Screen = nullptr;
    FScreen.reset();
    ApplicationHandleException = nullptr;
    Application = nullptr;
    FQtApp.reset();
}

void TApplication::RegisterCreatedForm(TForm* form) {
    if (!FMainForm) FMainForm = form;
    form->AfterConstruction();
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

bool TApplication::FramePending() const {
    bool pending = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<TFormWindow*>(w); window && window->FramePending()) {
            window->AwaitFrame();
            pending = true;
        }
    return pending;
}

void TApplication::Idle() {
    if (FInIdle || !OnIdle) return;
    // The idle work (such as building windows that are shown later) would hold back the first
    // frame of a window just shown: the toolkit paints it as soon as the server shows it, and the
    // loop is idle again after that paint, or after the manager's answer that ends the wait.
    if (FramePending()) return;
    FInIdle = true;
    bool done = true;
    Protected(this, [&] { OnIdle(this, done); });
    FInIdle = false;
    if (!done) QTimer::singleShot(0, [] {}); // wake the loop so that idle processing runs again
}
