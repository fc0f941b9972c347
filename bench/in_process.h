// What the benchmarks that measure work inside their own process share: the toolkit's application
// on the offscreen platform with its messages silenced, and a clock for manual timing.
#pragma once

#include "platform/forms/application.h"

#include <QtGlobal>

#include <chrono>
#include <cstdlib>

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Lives for the whole of main, as the program's own application object does.
class TOffscreenApplication {
public:
    explicit TOffscreenApplication(char** argv) : FArgc(Prepare()), FApp(FArgc, argv) {}

private:
    static int Prepare() {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return 1; // the program's name only
    }

    int FArgc;
    TApplication FApp;
};
