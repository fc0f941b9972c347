#include "test_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {
// Runs a real event loop for a few milliseconds, so that it also blocks and goes idle as the
// program's own loop does.
void RunLoopBriefly() {
    QEventLoop loop;
    QTimer::singleShot(5, &loop, &QEventLoop::quit);
    loop.exec();
}
} // namespace

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        // A process paused past the limit still gets one more turn of the loop before it is told
        // that the condition did not come: a slow answer is not a missing one.
        if (timer.elapsed() > timeoutMs) {
            RunLoopBriefly();
            return condition();
        }
        RunLoopBriefly();
    }
    return true;
}

void ProcessEventsFor(int ms) {
    QElapsedTimer timer;
    timer.start();
    // At least one turn, however long the process was paused after the timer started.
    do RunLoopBriefly();
    while (timer.elapsed() < ms);
}

TExceptionRecorder::TExceptionRecorder() : FSaved(Application->OnException) {
    Application->OnException = TExceptionEvent::Of<&TExceptionRecorder::Record>(this);
}

TExceptionRecorder::~TExceptionRecorder() { Application->OnException = FSaved; }

void TExceptionRecorder::Record(TObject*, const Exception& E) { FMessages.push_back(E.Message()); }
