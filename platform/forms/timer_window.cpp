/*
 * Runs numbered timers for one owner and turns each tick into a WM_TIMER message passed to the
 * handler. Normally a Qt timer on a private QObject peer fires, and its Qt id is mapped back to
 * the caller's id. While a TTicksByHand lives, new timers are only recorded in a shared list and
 * tick when TickAll walks it. FTimers holds both kinds, marking hand-run ones with 0, so KillTimer
 * knows which store to clear.
 */
#include "timer_window.h"

#include "platform/objects/exception.h"

#include <QObject>
#include <algorithm>
#include <QTimerEvent>

namespace {
bool RefuseAll = false;
int ByHand = 0; // how many TTicksByHand live

// The timers run by hand, in the order they were started.
struct TStarted {
    TTimerWindow* Window;
    unsigned Id;
};
std::vector<TStarted>& HandTimers() {
    static std::vector<TStarted> timers;
    return timers;
}
void ForgetHandTimer(TTimerWindow* Window, unsigned Id) {
    auto& timers = HandTimers();
    timers.erase(std::remove_if(timers.begin(), timers.end(),
                                [&](const TStarted& t) { return t.Window == Window && t.Id == Id; }),
                 timers.end());
}
} // namespace

class TTimerWindow::TPeer : public QObject {
public:
    explicit TPeer(TTimerWindow& owner) : FOwner(owner) {}

protected:
    void timerEvent(QTimerEvent* e) override { FOwner.Tick(e->timerId()); }

private:
    TTimerWindow& FOwner;
};

TTimerWindow::TTimerWindow(THandler Handler) : FHandler(Handler), FPeer(std::make_unique<TPeer>(*this)) {}

// KillTimer erases the entry it is given, so the loop ends once every timer, Qt or hand-run, is
// stopped.
TTimerWindow::~TTimerWindow() {
    while (!FTimers.empty()) KillTimer(FTimers.begin()->first);
}

void TTimerWindow::RefuseTimers(bool Refuse) { RefuseAll = Refuse; }

TTimerWindow::TTicksByHand::TTicksByHand() { ++ByHand; }

TTimerWindow::TTicksByHand::~TTicksByHand() { --ByHand; }

void TTimerWindow::TickAll() {
    // Walks a copy and checks the live list before each tick, so a timer stopped by an earlier
    // handler is skipped and one started during the walk waits for the next TickAll.
    const std::vector<TStarted> due = HandTimers(); // handlers may start and stop timers
    for (const TStarted& t : due) {
        const auto& now = HandTimers();
        const bool running = std::any_of(now.begin(), now.end(), [&](const TStarted& n) {
            return n.Window == t.Window && n.Id == t.Id;
        });
        if (running) t.Window->Deliver(t.Id);
    }
}

bool TTimerWindow::SetTimer(unsigned Id, unsigned IntervalMs) {
    // Killing first makes a restart replace the old timer, and leaves no timer behind when the
    // start is refused.
    KillTimer(Id);
    if (RefuseAll) return false;
    if (ByHand > 0) {
        FTimers[Id] = 0;
        HandTimers().push_back({this, Id});
        return true;
    }
    int qtId = FPeer->startTimer(static_cast<int>(IntervalMs), Qt::CoarseTimer);
    // Qt's startTimer returns 0 when no timer could be started.
    if (qtId == 0) return false;
    FTimers[Id] = qtId;
    return true;
}

void TTimerWindow::KillTimer(unsigned Id) {
    auto it = FTimers.find(Id);
    if (it == FTimers.end()) return;
    if (it->second != 0)
        FPeer->killTimer(it->second);
    else
        ForgetHandTimer(this, Id);
    FTimers.erase(it);
}

void TTimerWindow::Tick(int qtTimerId) {
    // A Qt id found in no entry is ignored.
    auto it = std::find_if(FTimers.begin(), FTimers.end(), [&](const auto& t) { return t.second == qtTimerId; });
    if (it != FTimers.end()) Deliver(it->first);
}

void TTimerWindow::Deliver(unsigned Id) {
    // The handler may start and stop timers, so nothing of the map is held across the call.
    TMessage m{WM_TIMER, static_cast<std::intptr_t>(Id), 0, 0};
    // The handler reports its own failures; this guard only keeps the toolkit safe.
    Protected(nullptr, [&] { FHandler(m); });
}
