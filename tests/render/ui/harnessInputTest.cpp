// xdotool input over ui_harness: pointer moves, clicks and keys made on the
// real window reach the handlers bound in the router, in UI coordinates.
#include "tezTestDisplay.h"
#include "tezTestHarness.h"
#include "tezTestLog.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace tez;

namespace
{
    // A layout of one full-window background picture.
    std::string writeLayout(const std::string& _folder)
    {
        const std::string path = _folder + "/ui_input_layout.xml";
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(path) << "<Layout>\n"
                               "  <Back Visible='1' Enable='1' Position='512 384' Size='1024 768' Color='FF204060'/>\n"
                               "</Layout>\n";
        return path;
    }
}

TEST(HarnessInput, ClicksAndKeysReachBoundHandlersInUICoordinates)
{
    TEZ_REQUIRE_DISPLAY();
    test::cTempDir folder;
    // The layout is written while the arguments are built, before the harness starts. The folder
    // is declared first and so outlives the harness.
    test::cHarness harness({writeLayout(folder.path())}, folder.path());
    const std::string ready = harness.waitUntilReady();
    ASSERT_FALSE(ready.empty()) << "the harness did not start";
    EXPECT_NE(std::string::npos, ready.find(" pictures 1"));
    const test::cXdotool& input = harness.input();

    input.moveTo(512, 384);
    EXPECT_EQ("mouse move 512 384", harness.waitForLine("mouse move 512 384"));
    input.click(1);
    EXPECT_EQ("mouse press 0 512 384", harness.waitForLine("mouse press"));
    EXPECT_EQ("mouse release 0 512 384", harness.waitForLine("mouse release"));

    // Off both centre lines, so swapped or flipped axes would show: a flipped y would give about
    // 68 instead of 700.
    input.moveTo(10, 700);
    EXPECT_EQ("mouse move 10 700", harness.waitForLine("mouse move 10 700"));
    input.click(3);
    // The wait is given only the start of the line, so the button number and position are checked
    // here. The left press above starts the same way and must not be returned again.
    EXPECT_EQ("mouse press 1 10 700", harness.waitForLine("mouse press")) << "right button";

    input.key("a");
    EXPECT_EQ("key press 30", harness.waitForLine("key press"));
    EXPECT_EQ("key release 30", harness.waitForLine("key release"));

    EXPECT_EQ(0, harness.stop()) << "a clean shut-down: every handler unbound";
}
