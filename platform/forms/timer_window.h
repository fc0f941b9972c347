// TTimerWindow: the timers of a hidden window, delivered as WM_TIMER messages by the message loop.
#pragma once

#include "platform/objects/method.h"
#include "platform/objects/types.h"

#include <map>
#include <memory>
#include <vector>

class QObject;

class TTimerWindow {
public:
    using THandler = TMethod<void(TMessage& Message)>;

    explicit TTimerWindow(THandler Handler);
    // Stops every timer the window still runs.
    ~TTimerWindow();
    TTimerWindow(const TTimerWindow&) = delete;
    TTimerWindow& operator=(const TTimerWindow&) = delete;

    // Starts (or restarts) the timer of that identifier; false when the system refuses it.
    bool SetTimer(unsigned Id, unsigned IntervalMs);
    void KillTimer(unsigned Id);
    bool Running(unsigned Id) const { return FTimers.count(Id) != 0; }

    // Makes every later SetTimer fail, as a system out of timers would; for tests.
    static void RefuseTimers(bool Refuse);

    // For tests: while one of these lives, timers started take no time from the clock and tick
    // only when TickAll is called, so that a test steps them whatever the machine's speed.
    class TTicksByHand {
    public:
        TTicksByHand();
        ~TTicksByHand();
        TTicksByHand(const TTicksByHand&) = delete;
        TTicksByHand& operator=(const TTicksByHand&) = delete;
    };
    // One tick of every timer running (by hand) in every window, in the order they were started;
    // a timer that an earlier tick's handler stopped does not tick.
    static void TickAll();

private:
    class TPeer;
    friend class TPeer;
    void Tick(int qtTimerId);
    void Deliver(unsigned Id);

    THandler FHandler;
    std::unique_ptr<TPeer> FPeer;
    std::map<unsigned, int> FTimers; // our identifier -> the toolkit's; 0 for a timer run by hand
};
