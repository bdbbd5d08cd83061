// Starting a program without a shell: its arguments arrive as given (shell
// characters included, nothing expanded), and a program that cannot be found
// is reported, not started.
#include "shell/tezDetachedLaunch.h"
#include "tezTestLog.h"
#include "tezTestWait.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace levelmenu::test
{
    TEST(DetachedLaunch, ArgumentsArriveAsGivenWithoutAShell)
    {
        tez::test::cTempDir folder;
        const std::string out = folder.path() + "/out.txt";
        const std::string argument = "https://example.com/a;b$(id)`id`";
        std::string error;
        ASSERT_TRUE(tez::launchDetached("sh", {"-c", "printf '%s' \"$1\" > \"$2\"", "sh", argument, out}, error))
            << error;
        std::string written;
        ASSERT_TRUE(tez::test::waitUntil([&] {
            std::ifstream file(out);
            written.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
            return written == argument;
        })) << written;
    }

    TEST(DetachedLaunch, AMissingProgramIsReported)
    {
        std::string error;
        EXPECT_FALSE(tez::launchDetached("no-such-program-here", {"https://example.com/"}, error));
        EXPECT_FALSE(error.empty());
    }
}
