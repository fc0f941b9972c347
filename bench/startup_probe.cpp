// Starts either the set-up program or a bare maximised Qt main window with a menu bar, and at the
// end of that window's first complete frame prints the monotonic clock (nanoseconds) and the peak
// resident size (kilobytes), then ends. The benchmark that spawns it measures from just before the
// spawn.
//
//   startup_probe setup|bare [--grab FILE]
//   startup_probe board DESCRIPTION [--grab FILE]
//   startup_probe hover DESCRIPTION
//
// "board" starts the program's component set on another board: the description in that file (a
// made-up one, tools/board_generator) in place of the program's own, its window maximised.
// "hover" does the same, and after the first frame moves the mouse onto the board's third circle
// and off the board again, once to make its popup and then HoverCount times with valgrind's
// callgrind collecting (started with --collect-atstart=no), each time letting the program settle:
// the instructions of a hover, whatever else the process did.
//
// The toolkit paints a window in one pass, every widget that needs it, and then hands the frame to
// the platform; a zero-time timer posted from the first paint event at the window's maximised size
// therefore runs once that whole pass, the first complete frame, is done. --grab also saves the screen as it is at that moment, so that one can see that the
// frame measured is the complete window.
#include "app/main_form.h"
#include "platform/forms/screen.h"
#include "setupctrls/board/board_highlight.h"
#include "setupctrls/board/board_image.h"
#include "app/program.h"
#include "platform/forms/application.h"
#include "platform/objects/reader.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <string>
#include <sys/resource.h>
#include <valgrind/callgrind.h>
#include <QCursor>
#include <QEventLoop>
#include <QMouseEvent>

namespace {
std::string GrabFile;
bool Hovering = false;
constexpr int HoverCount = 5;

// Lets the program handle what it was sent and what follows from it (paints, the popup's show and
// the checks it makes after it), for the time those take at most.
// The loop sleeps while nothing is due, so that the wait itself costs next to nothing.
void Settle() {
    QEventLoop loop;
    QTimer::singleShot(600, &loop, &QEventLoop::quit);
    loop.exec();
}

// Onto the board's third circle, as the mouse comes to its middle, and off the board.
void Hover(TBoardImage& board, TBoardHighlight& circle) {
    QWidget* widget = board.Widget();
    const QPoint at(circle.Left() + circle.Width() / 2, circle.Top() + circle.Height() / 2);
    QCursor::setPos(widget->mapToGlobal(at));
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
    Settle();
    QCursor::setPos(QPoint(1279, 1023));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
    Settle();
}

void Hovers() {
    auto* board = dynamic_cast<TBoardImage*>(Application->MainForm()->FindComponent("BoardImage1"));
    auto* circle = dynamic_cast<TBoardHighlight*>(Application->MainForm()->FindComponent("Circle3"));
    if (!board || !circle) std::_Exit(3);
    Hover(*board, *circle); // makes the popup
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < HoverCount; ++i) Hover(*board, *circle);
    CALLGRIND_TOGGLE_COLLECT;
    std::printf("%d\n", HoverCount);
    std::fflush(stdout);
    std::_Exit(0);
}

void FrameComplete() {
    if (Hovering) {
        Hovers();
        return;
    }
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, usage.ru_maxrss);
    std::fflush(stdout);
    if (!GrabFile.empty()) QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(GrabFile));
    std::_Exit(0);
}

// Whether the window is drawn at its maximised size: a window manager may have the window paint
// first at the size it asked for and maximise it only then (KWin does, for a bare window), and a
// frame counted at that size would flatter whichever window it happens to. A maximised window's
// frame fills its screen's work area but for what the manager keeps for itself.
bool AtMaximisedSize(QWidget* window) {
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    return window->isMaximized() && frame.width() >= area.width() * 9 / 10 && frame.height() >= area.height() * 9 / 10;
}

class TFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!FSeen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->window()->windowTitle() == "Setup" && widget->window()->isVisible() &&
                AtMaximisedSize(widget->window())) {
                FSeen = true;
                QTimer::singleShot(0, &FrameComplete);
            }
        }
        return false;
    }

private:
    bool FSeen = false;
};
} // namespace

// A main window made from the description given on the command line.
class TGeneratedForm : public TForm {
public:
    explicit TGeneratedForm(TComponent* AOwner) : TForm(AOwner) {
        ReadComponent(Text, *this, "BOARD");
        SetWindowState(wsMaximized);
    }
    static std::string_view Text;
};
std::string_view TGeneratedForm::Text;

// The platform's notices would only clutter the benchmark's report.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

int main(int argc, char** argv) {
    Hovering = argc == 3 && std::strcmp(argv[1], "hover") == 0;
    const bool board = argc >= 3 && (std::strcmp(argv[1], "board") == 0 || Hovering);
    const int fixed = board ? 3 : 2;
    if (argc != fixed && !(argc == fixed + 2 && std::strcmp(argv[fixed], "--grab") == 0)) return 2;
    if (argc == fixed + 2) GrabFile = argv[fixed + 1];
    qInstallMessageHandler(Quiet);
    static TFirstPaint probe;
    if (board) {
        // Mapped as the program's own description is, which lies in its file: the probe adds no
        // copy of its own to what is measured.
        const int fd = open(argv[2], O_RDONLY);
        struct stat st {};
        if (fd < 0 || fstat(fd, &st) != 0 || st.st_size <= 0) return 2;
        void* mapped = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        close(fd);
        if (mapped == MAP_FAILED) return 2;
        TGeneratedForm::Text = std::string_view(static_cast<const char*>(mapped), static_cast<size_t>(st.st_size));
        int one = 1;
        TApplication app(one, argv);
        RegisterSetupProgram();
        qApp->installEventFilter(&probe);
        TGeneratedForm* form = nullptr;
        return Application->RunMainForm(form);
    }
    if (std::strcmp(argv[1], "setup") == 0) {
        return RunSetupProgram(1, argv, [] { qApp->installEventFilter(&probe); });
    }
    setenv("QT_NO_GLIB", "1", 0);
    int one = 1;
    QApplication app(one, argv);
    app.installEventFilter(&probe);
    QMainWindow window;
    window.setWindowTitle("Setup");
    window.menuBar()->addMenu("&File")->addAction("&Exit");
    window.menuBar()->addMenu("&Help")->addAction("H&ow to use this program");
    window.setCentralWidget(new QWidget);
    window.showMaximized();
    return app.exec();
}
