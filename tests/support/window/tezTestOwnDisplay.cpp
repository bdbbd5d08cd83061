// Linked into every window-test program (tests/render, tests/e2e): before its
// tests run, the program starts an X server of its own and points itself and
// every program it starts (the game, xdotool, the screenshot tools) at it, with
// a per-user folder of its own, so that window tests run side by side without
// sharing a display, a pointer, a focus, the game's per-user files or its
// single-instance lock. Listing the tests starts nothing.
#include "tezTestDisplay.h"
#include "tezTestLog.h"
#include "tezTestXvfb.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace
{
    class cOwnDisplay : public ::testing::Environment
    {
    public:
        void SetUp() override
        {
            // A display the run was started with is never used: a test there
            // would meet the others' windows.
            unsetenv("DISPLAY");
            if (tez::test::checkDisplay() == tez::test::eDisplay::SKIPPED)
                return;
            mHome = std::make_unique<tez::test::cTempDir>();
            setenv("XDG_DATA_HOME", mHome->path().c_str(), 1);
            mServer = std::make_unique<tez::test::cXvfb>();
            if (mServer->display().empty())
            {
                tez::test::setDisplayError(mServer->error());
                return;
            }
            setenv("DISPLAY", mServer->display().c_str(), 1);
            setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
            // Mesa's software GL draws with a thread per core unless told: the
            // window tests running side by side share the cores the run was
            // given, as many as ctest's PROCESSORS counts for each.
            setenv("LP_NUM_THREADS", "2", 0);
        }

        void TearDown() override
        {
            mServer.reset();
            mHome.reset();
        }

    private:
        std::unique_ptr<tez::test::cTempDir> mHome;
        std::unique_ptr<tez::test::cXvfb> mServer;
    };

    ::testing::Environment* const kOwnDisplay = ::testing::AddGlobalTestEnvironment(new cOwnDisplay);
}
