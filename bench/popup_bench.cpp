// A popup against a plain dialog, under a real X server and window manager (scripts/x-session):
// the blocking round trips to the X server that a hover onto a circle and away costs, against a
// plain Qt dialog (a label and three buttons, belonging to the main window as a popup does) shown
// and hidden the same way; and the time from a hover, the tour's Next and a menu entry to the
// popup painted, against the dialog shown (Next: the next dialog shown and this one hidden) to it
// painted, medians compared.
//
// Every reply the program reads, the toolkit's as well as the layer's, passes through libxcb's
// xcb_wait_for_reply (or its 64-bit twin), and every checked request through xcb_request_check;
// this program defines them over the library's own. A wait for a reply that has already come
// back costs nothing; one that blocks is a round trip, and is counted. With POPUP_BENCH_TRACE=1
// the call stack of each round trip of one more hover (and one more dialog) is printed first.
#include "app/main_form.h"
#include "bench_report.h"
#include "platform/forms/application.h"
#include "platform/controls/menus.h"
#include "platform/forms/screen.h"
#include "platform/x11/window_withdrawal.h"
#include "platform/x11/x11_support.h"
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
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// The pointer moved onto the circle's middle, and away to the main window's corner, far from
// the circle and its popup: the X server tells the program of it as it tells of a user's mouse.
// The pointer is moved by a request of its own, which waits on nothing (the toolkit's move asks
// where the pointer is first, and the program's round trips are what is counted).
void MovePointer(TPoint to) {
    xcb_connection_t* c = X11::Connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_warp_pointer(c, XCB_NONE, root, 0, 0, 0, 0, static_cast<std::int16_t>(to.X), static_cast<std::int16_t>(to.Y));
    xcb_flush(c);
}
TPoint MiddleOf(TBoardHighlight* circle) { return circle->ClientToScreen({circle->Width() / 2, circle->Height() / 2}); }
void PointerOnto(TBoardHighlight* circle) { MovePointer(MiddleOf(circle)); }
void PointerAway() { MovePointer({0, 1023}); }

void PopupHoverRoundTrips(benchmark::State& state) {
    TBoardHighlight* circle = Form->PCI104Highlight;
    QWidget* popup = nullptr;
    auto enter = [&] {
        PointerOnto(circle);
        WaitFor([&] { return circle->Popup() != nullptr; });
        popup = circle->Popup() ? circle->Popup()->Widget() : nullptr;
    };
    PointerAway();
    CountRoundTrips(state, popup, enter, PointerAway);
}
BENCHMARK(PopupHoverRoundTrips)->Iterations(30);

// The plain dialog: a label and three buttons, belonging to the main window as a popup does.
struct TPlainDialog : QDialog {
    explicit TPlainDialog(const char* text) : QDialog(Form->Widget()) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(text));
        auto* buttons = new QHBoxLayout;
        for (const char* caption : {"Previous", "Next", "Done"}) buttons->addWidget(new QPushButton(caption));
        layout->addLayout(buttons);
    }
};

void DialogRoundTrips(benchmark::State& state) {
    TPlainDialog dialog("This is the connector for the board");
    QWidget* window = &dialog;
    CountRoundTrips(state, window, [&] { dialog.show(); }, [&] { dialog.hide(); });
}
BENCHMARK(DialogRoundTrips)->Iterations(30);

// --- latency: from the user's act to the window painted

QElapsedTimer Clock;

// The end of the first paint pass of a window that the filter accepts, after it was armed: the
// toolkit paints a window's widgets in one pass and then hands the frame to the X server, so a
// zero-time timer posted from its first paint event runs once the frame is on its way.
class TPaintWatch : public QObject {
public:
    std::function<bool(QWidget*)> Accepts;
    qint64 PaintedAt = -1;
    void Arm(std::function<bool(QWidget*)> accepts) {
        Accepts = std::move(accepts);
        PaintedAt = -1;
        FArmed = true;
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (FArmed && event->type() == QEvent::Paint && watched->isWidgetType() &&
            Accepts(static_cast<QWidget*>(watched)->window())) {
            FArmed = false;
            QTimer::singleShot(0, this, [this] { PaintedAt = Clock.nsecsElapsed(); });
        }
        return false;
    }

private:
    bool FArmed = false;
};
TPaintWatch* PaintWatch = nullptr;

// An act that shows a window, timed to that window's first paint: what it starts from (made
// untimed), the act, the window it shows, and how it is undone (untimed) and known to be undone.
struct TAct {
    std::function<bool()> Prepare;
    std::function<void()> Act;
    std::function<bool(QWidget*)> Shows;
    std::function<void()> Undo;
    std::function<bool()> Undone;
    // The act once, its time to the paint in ms; false if a window did not come or go.
    bool Once(double& ms) const {
        if (!Prepare()) return false;
        PaintWatch->Arm(Shows);
        const qint64 start = Clock.nsecsElapsed();
        Act();
        if (!WaitFor([] { return PaintWatch->PaintedAt >= 0; })) return false;
        ms = (PaintWatch->PaintedAt - start) / 1e6;
        Undo();
        return WaitFor(Undone);
    }
};

// The popup's act and the dialog's in turn, pair after pair, so that a change in the machine's
// load touches both alike; each first act (which builds what it shows) is not counted. The medians,
// in ms, and their ratio.
void Paired(benchmark::State& state, const TAct& popup, const TAct& dialog) {
    double ms = 0;
    if (!popup.Once(ms) || !dialog.Once(ms)) {
        state.SkipWithError("a window did not come and go");
        return;
    }
    std::vector<double> popups, dialogs;
    for (auto _ : state) {
        double p = 0, d = 0;
        if (!popup.Once(p) || !dialog.Once(d)) {
            state.SkipWithError("a window did not come and go");
            return;
        }
        popups.push_back(p);
        dialogs.push_back(d);
        state.SetIterationTime(p / 1e3);
    }
    state.counters["popup_ms"] = Median(popups);
    state.counters["dialog_ms"] = Median(dialogs);
    state.counters["ratio"] = Median(popups) / Median(dialogs);
}

bool Visible(TBoardHighlight* c) { return c->Popup() && Exposed(c->Popup()->Widget()); }
bool Closed(TBoardHighlight* c) { return !c->Popup() || Gone(c->Popup()->Widget()); }
auto PopupOf(TBoardHighlight* c) {
    return [c](QWidget* w) { return c->Popup() && w == c->Popup()->Widget(); };
}
bool Always() { return true; }

// The plain dialog shown, from a call, to it painted.
TAct DialogShown(TPlainDialog& dialog) {
    return {Always, [&] { dialog.show(); }, [&](QWidget* w) { return w == &dialog; }, [&] { dialog.hide(); },
            [&] { return Gone(&dialog); }};
}

// The pointer onto the circle to its popup painted (the X server's motion and the toolkit's handling
// of it included, where the dialog is shown by a call), against the dialog shown.
void HoverToPopupPainted(benchmark::State& state) {
    TBoardHighlight* circle = Form->PCI104Highlight;
    TPlainDialog dialog("This is the connector for the board");
    PointerAway();
    Paired(state,
           {Always, [&] { PointerOnto(circle); }, PopupOf(circle), PointerAway, [&] { return Closed(circle); }},
           DialogShown(dialog));
}
BENCHMARK(HoverToPopupPainted)->UseManualTime()->Iterations(41)->Unit(benchmark::kMillisecond);

// A circle's entry in its kind menu to its popup painted, against the dialog shown.
void MenuEntryToPopupPainted(benchmark::State& state) {
    TBoardHighlight* circle = Form->header1highlight;
    TPlainDialog dialog("This is the connector for the board");
    Paired(state,
           {Always, [&] { circle->MenuEntryClick(circle->MenuEntry()); }, PopupOf(circle),
            [&] { circle->Popup()->Close(); }, [&] { return Closed(circle); }},
           DialogShown(dialog));
}
BENCHMARK(MenuEntryToPopupPainted)->UseManualTime()->Iterations(41)->Unit(benchmark::kMillisecond);

// The tour's Next in a pinned popup to the next circle's popup painted, against a dialog's Next:
// the next dialog shown and this one hidden, to the next one painted.
void NextToNextPopupPainted(benchmark::State& state) {
    TBoardHighlight* from = Form->PCI104Highlight;
    TBoardHighlight* to = Form->PC104Highlight;
    TPlainDialog first("This is the connector for the board"), next("This is the other connector");
    Paired(state,
           {[&] {
                from->MenuEntryClick(from->MenuEntry());
                return WaitFor([&] { return Visible(from); });
            },
            [&] { from->NextClick(from); }, PopupOf(to), [&] { to->Popup()->Close(); },
            [&] { return Closed(from) && Closed(to); }},
           {[&] {
                first.show();
                return WaitFor([&] { return Exposed(&first); });
            },
            [&] {
                next.show();
                first.hide();
            },
            [&](QWidget* w) { return w == &next; }, [&] { next.hide(); },
            [&] { return Gone(&first) && Gone(&next); }});
}
BENCHMARK(NextToNextPopupPainted)->UseManualTime()->Iterations(41)->Unit(benchmark::kMillisecond);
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
    Clock.start();
    TPaintWatch watch;
    PaintWatch = &watch;
    qApp->installEventFilter(&watch);
    return RunBenchmarksWithRatios(argc, argv, {}, {}, [](const TBenchResults& results) {
        const double popup = results.Counter("PopupHoverRoundTrips", "round_trips");
        const double dialog = results.Counter("DialogRoundTrips", "round_trips");
        bool met = ReportLimit("round trips per hover onto a circle and away", popup, dialog + 2,
                               "the plain dialog's show and hide plus 2");
        for (auto [name, what] : {std::pair{"HoverToPopupPainted", "hover to popup painted, / the dialog shown"},
                                  std::pair{"MenuEntryToPopupPainted", "menu entry to popup painted, / the dialog shown"},
                                  std::pair{"NextToNextPopupPainted", "Next to next popup painted, / a dialog's Next"}})
            met = ReportLimit(what, results.Counter(name, "ratio"), 1.2, "1.2 times the plain dialog (medians of pairs)") && met;
        return met;
    });
}
