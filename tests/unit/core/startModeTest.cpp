// Whether a window of the configured resolution fits the screen, and the mode
// a start opens in: the saved one, or full screen when the window would not
// fit. Without a window of the program's own the frame is the fixed
// allowance of a captioned window.
#include "core/tezEngine.h"
#include "shell/tezShell.h"

#include <gtest/gtest.h>

using namespace tez;

namespace
{
    struct sStartCase
    {
        const char* name;
        cVector2 screen;
        cVector2 resolution;
        Bool saved;     // graph/full_screen as saved; false on a first start
        Bool fits;      // a captioned window of the resolution fits the screen
        Bool fullScreen; // the mode the start opens in
    };

    const sStartCase START_CASES[] = {
        {"first start on a 16:10 laptop", {1280, 800}, {1024, 768}, false, true, false},
        {"first start on a full HD screen", {1920, 1080}, {1024, 768}, false, true, false},
        {"saved full screen on a full HD screen", {1920, 1080}, {1024, 768}, true, true, true},
        {"resolution as large as the screen", {1920, 1080}, {1920, 1080}, false, false, true},
        {"window as large as a 4:3 screen", {1024, 768}, {1024, 768}, false, false, true},
        {"caption does not fit a 1366 x 768 screen", {1366, 768}, {1024, 768}, false, false, true},
        {"borders do not fit a screen as wide as the window", {1024, 1024}, {1024, 768}, false, false, true},
        {"just room for borders and caption", {1030, 797}, {1024, 768}, false, true, false},
        {"one pixel short of the caption", {1030, 796}, {1024, 768}, false, false, true},
        {"no display", {0, 0}, {1024, 768}, false, false, true},
    };
}

TEST(StartMode, FitsTheScreenWithItsFrameAndOpensInTheSavedModeWhereItFits)
{
    for (const sStartCase& c : START_CASES)
    {
        EXPECT_EQ(c.fits, windowFitsScreen(c.resolution, c.screen)) << c.name;
        EXPECT_EQ(c.fullScreen, cEngine::startsFullScreen(c.saved, c.resolution, c.screen)) << c.name;
    }
}
