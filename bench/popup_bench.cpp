// A popup against a plain dialog, under a real X server and window manager (scripts/x-session):
// the blocking round trips to the X server that a hover onto a circle and away costs, against a
// plain Qt dialog (a label and three buttons, belonging to the main window as a popup does) shown
// and hidden the same way.
//
// Every reply the program reads, the toolkit's as well as the layer's, passes through libxcb's
// xcb_wait_for_reply (or its 64-bit twin), and every checked request through xcb_request_check;
// this program defines them over the library's own. A wait for a reply that has already come
// back costs nothing; one that blocks is a round trip, and is counted. With POPUP_BENCH_TRACE=1
// the call stack of each round trip of one more hover (and one more dialog) is printed first.
#include "app/main_form.h"
#include "bench_report.h"
#include "platform/application.h"
#include "platform/screen.h"
#include "platform/window_withdrawal.h"
#include "setupctrls/board/board_highlight.h"
#include "setupctrls/board/popup_form.h"
#include "setupctrls/support/help_forms.h"
#include "setupctrls/support/setup_supporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <functional>
#include <memory>
#include <string>

namespace {
long RoundTrips = 0;
bool Tracing = false;

// The callers of a round trip, their names demangled.
void PrintCallers() {
    void* frames[10];
    const int count = backtrace(frames, 10);
    char** names = backtrace_symbols(frames, count);
    std::fprintf(stderr, "round trip:\n");
    for (int i = 2; i < count && names; ++i) {
        std::string line = names[i];
        const size_t open = line.find('('), plus = line.find('+', open);
        if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
            int status = 0;
            if (char* name = abi::__cxa_demangle(line.substr(open + 1, plus - open - 1).c_str(), nullptr, nullptr, &status)) {
                line = name;
                std::free(name);
            }
        }
        std::fprintf(stderr, "    %s\n", line.c_str());
    }
    std::free(names);
}

void Count() {
    ++RoundTrips;
    if (Tracing) PrintCallers();
}

template <typename F>
F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
} // namespace

extern "C" {
void* xcb_wait_for_reply(xcb_connection_t* c, unsigned int request, xcb_generic_error_t** e) {
    static auto real = Next<void* (*)(xcb_connection_t*, unsigned int, xcb_generic_error_t**)>("xcb_wait_for_reply");
    // Taken as the library would take it, errors freed where the caller asks for none.
    void* reply = nullptr;
    if (xcb_poll_for_reply(c, request, &reply, e)) return reply;
    Count();
    return real(c, request, e);
}
void* xcb_wait_for_reply64(xcb_connection_t* c, uint64_t request, xcb_generic_error_t** e) {
    static auto real = Next<void* (*)(xcb_connection_t*, uint64_t, xcb_generic_error_t**)>("xcb_wait_for_reply64");
    void* reply = nullptr;
    if (xcb_poll_for_reply64(c, request, &reply, e)) return reply;
    Count();
    return real(c, request, e);
}
xcb_generic_error_t* xcb_request_check(xcb_connection_t* c, xcb_void_cookie_t cookie) {
    static auto real = Next<xcb_generic_error_t* (*)(xcb_connection_t*, xcb_void_cookie_t)>("xcb_request_check");
    Count();
    return real(c, cookie);
}
}

namespace {
TMainForm* Form = nullptr;

// Runs the event loop until the condition holds; false if it does not within the limit, which only
// a broken session reaches.
bool WaitFor(const std::function<bool()>& condition, int limitMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > limitMs) return false;
        // A loop that blocks, as the program's own does: its idle moments run the idle work.
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

bool Exposed(QWidget* w) { return w && w->windowHandle() && w->windowHandle()->isExposed(); }
// Gone from the screen, and let go of by the manager: the window is as it was before it was shown.
bool Gone(QWidget* w) { return w && !Exposed(w) && !w->isVisible() && !WindowWithdrawal::Withdrawing(w); }

// One show and hide, waited for as the user sees it: on the screen, then gone again.
template <typename Show, typename Hide>
bool ShowAndHide(QWidget*& window, Show show, Hide hide) {
    show();
    if (!WaitFor([&] { return Exposed(window); })) return false;
    hide();
    return WaitFor([&] { return Gone(window); });
}

// The round trips of each show and hide, once the window has been shown once (and built).
template <typename Show, typename Hide>
void CountRoundTrips(benchmark::State& state, QWidget*& window, Show show, Hide hide) {
    if (!ShowAndHide(window, show, hide)) state.SkipWithError("the window did not come and go");
    Tracing = std::getenv("POPUP_BENCH_TRACE");
    ShowAndHide(window, show, hide);
    Tracing = false;
    long trips = 0;
    for (auto _ : state) {
        const long before = RoundTrips;
        if (!ShowAndHide(window, show, hide)) state.SkipWithError("the window did not come and go");
        trips += RoundTrips - before;
    }
    state.counters["round_trips"] = benchmark::Counter(static_cast<double>(trips), benchmark::Counter::kAvgIterations);
}

void PopupHoverRoundTrips(benchmark::State& state) {
    TBoardHighlight* circle = Form->PCI104Highlight;
    QWidget* popup = nullptr;
    auto enter = [&] {
        circle->Perform(CM_MOUSEENTER, 0, 0);
        popup = circle->Popup() ? circle->Popup()->Widget() : nullptr;
    };
    auto leave = [&] { circle->Perform(CM_MOUSELEAVE, 0, 0); };
    Screen->SetCursorPos({0, 1023}); // away from the circle and its popup, as it leaves
    CountRoundTrips(state, popup, enter, leave);
}
BENCHMARK(PopupHoverRoundTrips)->Iterations(30);

void DialogRoundTrips(benchmark::State& state) {
    QDialog dialog(Form->Widget()); // belonging to the main window, as a popup does
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel("This is the connector for the board"));
    auto* buttons = new QHBoxLayout;
    for (const char* caption : {"Previous", "Next", "Done"}) buttons->addWidget(new QPushButton(caption));
    layout->addLayout(buttons);
    QWidget* window = &dialog;
    CountRoundTrips(state, window, [&] { dialog.show(); }, [&] { dialog.hide(); });
}
BENCHMARK(DialogRoundTrips)->Iterations(30);
} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "popup_bench: needs an X server and a window manager (scripts/x-session)\n");
        return 1;
    }
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    int qtArgc = 1;
    TApplication app(qtArgc, argv);
    RegisterSetupProgram();
    auto form = std::make_unique<TMainForm>(nullptr);
    Form = form.get();
    // The set-up of the first idle moment, done here as the program does it then; the help window
    // opens by itself a moment later, and is closed.
    Application->OnIdle = {};
    form->SetSup->DeferredSetup();
    form->SetVisible(true);
    auto helpShown = [&] {
        THelpForm* help = form->SetSup->HelpForm();
        return help && help->Widget()->isVisible() && Exposed(help->Widget());
    };
    if (!WaitFor([&] { return Exposed(form->Widget()); })) {
        std::fprintf(stderr, "popup_bench: the main window did not appear\n");
        return 1;
    }
    if (!WaitFor(helpShown)) {
        std::fprintf(stderr, "popup_bench: the help window did not appear\n");
        return 1;
    }
    form->SetSup->HelpForm()->SetVisible(false);
    WaitFor([&] { return Gone(form->SetSup->HelpForm()->Widget()); });
    return RunBenchmarksWithRatios(argc, argv, {}, {}, [](const TBenchResults& results) {
        const double popup = results.Counter("PopupHoverRoundTrips", "round_trips");
        const double dialog = results.Counter("DialogRoundTrips", "round_trips");
        return ReportLimit("round trips per hover onto a circle and away", popup, dialog + 2,
                           "the plain dialog's show and hide plus 2");
    });
}
