// The program's start-up, shared by main() and the tools that measure it.
#pragma once

#include <functional>
#include <string>
#include <vector>

// What the command line asks for. The program takes no arguments of its own beyond --help and
// --version; of the toolkit's options it accepts those that say where to show it (-display NAME,
// -platform NAME) and the session a desktop restores it into (-session ID), with one dash or two
// and the value after a space or "=", and refuses the rest (such as -reverse, which would mirror a
// layout that has no right-to-left form).
struct TCommandLine {
    enum TAction { clRun, clHelp, clVersion, clError } Action = clRun;
    std::string Error; // for clError: what was wrong, for the standard error
    // For clRun: the toolkit's options as it reads them ("-platform", "xcb", ...).
    std::vector<std::string> ToolkitArguments;
};
TCommandLine ParseCommandLine(const std::vector<std::string>& Arguments);

// Creates the application and the main window from the board description, then runs the message
// loop; returns the exit code. The hook, when given, runs once the application object exists.
int RunSetupProgram(int argc, char** argv, const std::function<void()>& applicationCreated = {});
