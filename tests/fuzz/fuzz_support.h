// What every fuzz target needs: one application object on Qt's offscreen platform, made at the
// first input, with the program's classes registered; exceptions reported through it are
// counted, never shown.
#pragma once

#include "app/main_form.h"
#include "platform/forms/application.h"

#include <cstdlib>

inline void StartFuzzApplication() {
    static TApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        auto* a = new TApplication(argc, argv); // lives as long as the process
        RegisterSetupProgram();
        a->MessageBoxHook = [](const std::string&, const std::string&, unsigned) { return 1; };
        return a;
    }();
    (void)app;
}
