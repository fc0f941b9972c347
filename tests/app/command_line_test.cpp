// The command line: --help and --version, where to show the windows, and everything else refused.
#include "app/program.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, AnswersHelpAndVersionTakesDisplayOptionsAndRefusesTheRest) {
    struct Case {
        std::vector<std::string> Arguments;
        TCommandLine::TAction Action;
        const char* Error;
    } cases[] = {
        {{}, TCommandLine::clRun, ""},
        {{"--help"}, TCommandLine::clHelp, ""},
        {{"-h"}, TCommandLine::clHelp, ""},
        {{"--version"}, TCommandLine::clVersion, ""},
        {{"-platform", "offscreen"}, TCommandLine::clRun, ""},
        {{"--platform", "wayland", "-display", ":1"}, TCommandLine::clRun, ""},
        {{"-platform", "offscreen", "--version"}, TCommandLine::clVersion, ""},
        {{"-platform"}, TCommandLine::clError, "option '-platform' needs a value"},
        {{"--bogus", "-x", "foo"}, TCommandLine::clError, "unknown option '--bogus'"},
        {{"-reverse"}, TCommandLine::clError, "unknown option '-reverse'"},
        {{"-style", "windows"}, TCommandLine::clError, "unknown option '-style'"},
        {{"board.dfm"}, TCommandLine::clError, "unexpected argument 'board.dfm'; the program takes none"},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& a : c.Arguments) joined += a + " ";
        const TCommandLine line = ParseCommandLine(c.Arguments);
        EXPECT_EQ(line.Action, c.Action) << joined;
        EXPECT_EQ(line.Error, c.Error) << joined;
    }
}

} // namespace
