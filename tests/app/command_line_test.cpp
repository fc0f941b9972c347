// The command line: --help and --version, where to show the windows and the session to restore,
// and everything else refused.
#include "app/program.h"

#include <gtest/gtest.h>

namespace {

// Each case gives the arguments, the action expected, the error text and what the toolkit
// receives. Both -x and --x spellings, and the name=value form, are accepted. Toolkit options come
// out in single-dash form, display first, whatever the input order. Version wins over toolkit
// options given before it and empties their list. Every error leaves the list empty and names only
// the first bad argument. After "--", any argument is refused.
TEST(CommandLine, AnswersHelpAndVersionTakesTheToolkitsOptionsAndRefusesTheRest) {
    using Args = std::vector<std::string>;
    struct Case {
        Args Arguments;
        TCommandLine::TAction Action;
        const char* Error;
        Args Toolkit; // what the toolkit is given
    } cases[] = {
        {{}, TCommandLine::clRun, "", {}},
        {{"--help"}, TCommandLine::clHelp, "", {}},
        {{"-h"}, TCommandLine::clHelp, "", {}},
        {{"--version"}, TCommandLine::clVersion, "", {}},
        {{"-platform", "offscreen"}, TCommandLine::clRun, "", {"-platform", "offscreen"}},
        {{"--platform", "wayland", "-display", ":1"}, TCommandLine::clRun, "", {"-display", ":1", "-platform", "wayland"}},
        {{"--platform=xcb", "-display=:2"}, TCommandLine::clRun, "", {"-display", ":2", "-platform", "xcb"}},
        {{"-session", "10d2f3a4b5c6_1234"}, TCommandLine::clRun, "", {"-session", "10d2f3a4b5c6_1234"}},
        {{"--session=restored"}, TCommandLine::clRun, "", {"-session", "restored"}},
        {{"-platform", "offscreen", "--version"}, TCommandLine::clVersion, "", {}},
        {{"-platform"}, TCommandLine::clError, "option '-platform' needs a value", {}},
        {{"-display", ":1", "--session"}, TCommandLine::clError, "option '--session' needs a value", {}},
        {{"-platform="}, TCommandLine::clError, "option '-platform' needs a value", {}},
        {{"--bogus", "-x", "foo"}, TCommandLine::clError, "unknown option '--bogus'", {}},
        {{"-reverse"}, TCommandLine::clError, "unknown option '-reverse'", {}},
        {{"-style", "windows"}, TCommandLine::clError, "unknown option '-style'", {}},
        {{"--style=windows"}, TCommandLine::clError, "unknown option '--style'", {}},
        {{"board.dfm"}, TCommandLine::clError, "unexpected argument 'board.dfm'; the program takes none", {}},
        {{"-session", "x", "--", "-platform"}, TCommandLine::clError, "unexpected argument '-platform'; the program takes none", {}},
    };
    // The joined arguments label each failed expectation, so a failure names its case.
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& a : c.Arguments) joined += a + " ";
        // Each case is parsed on its own, so no state carries over from one case to the next.
        const TCommandLine line = ParseCommandLine(c.Arguments);
        EXPECT_EQ(line.Action, c.Action) << joined;
        EXPECT_EQ(line.Error, c.Error) << joined;
        EXPECT_EQ(line.ToolkitArguments, c.Toolkit) << joined;
    }
}

} // namespace
