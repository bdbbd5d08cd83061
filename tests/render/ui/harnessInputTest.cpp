// xdotool input over ui_harness: pointer moves, clicks and keys made on the
// real window reach the handlers bound in the router, in UI coordinates.
#include "tezTestLog.h"
#include "uiHarnessProcess.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

using namespace tez;
using namespace std::chrono_literals;

namespace
{
    void xdotool(const std::string& _arguments)
    {
        ASSERT_EQ(0, std::system(("xdotool " + _arguments).c_str())) << _arguments;
    }

    // A layout of one full-window background picture.
    std::string writeLayout(const std::string& _folder)
    {
        const std::string path = _folder + "/ui_input_layout.xml";
        std::ofstream(path) << "<Layout>\n"
                               "  <Back Visible='1' Enable='1' Position='512 384' Size='1024 768' Color='FF204060'/>\n"
                               "</Layout>\n";
        return path;
    }
}

TEST(HarnessInput, ClicksAndKeysReachBoundHandlersInUICoordinates)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs a display";
    test::cTempDir folder;
    test::cHarnessProcess harness({writeLayout(folder.path())}, folder.path());
    const std::string ready = harness.waitForLine("ready window ", 60s);
    ASSERT_FALSE(ready.empty()) << "the harness did not start";
    EXPECT_NE(std::string::npos, ready.find(" pictures 1"));
    const std::string window = ready.substr(13, ready.find(' ', 13) - 13);

    xdotool("mousemove --window " + window + " 512 384");
    EXPECT_EQ("mouse move 512 384", harness.waitForLine("mouse move 512 384", 10s));
    xdotool("click 1");
    EXPECT_EQ("mouse press 0 512 384", harness.waitForLine("mouse press", 10s));
    EXPECT_EQ("mouse release 0 512 384", harness.waitForLine("mouse release", 10s));

    xdotool("mousemove --window " + window + " 10 700");
    EXPECT_EQ("mouse move 10 700", harness.waitForLine("mouse move 10 700", 10s));
    xdotool("click 3");
    EXPECT_EQ("mouse press 1 10 700", harness.waitForLine("mouse press", 10s)) << "right button";

    xdotool("key a");
    EXPECT_EQ("key press 30", harness.waitForLine("key press", 10s));
    EXPECT_EQ("key release 30", harness.waitForLine("key release", 10s));

    EXPECT_EQ(0, harness.finish()) << "a clean shut-down: every handler unbound";
}
