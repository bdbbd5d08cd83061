// The game's own delegate playing a new café in a window of the size a
// player's saved settings choose: the render tests of the café as a player
// sees it start here. Each test sets the aids the café opens with (comics
// seen at least) before openCafe.
#pragma once

#include "FrontEnd/cApplicationDelegate.h"
#include "TestAids/cTestAids.h"
#include "tezTestEngine.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace tez::test
{
    struct sWindowSize
    {
        int mWidth;
        int mHeight;
    };

    std::ostream& operator<<(std::ostream& _out, const sWindowSize& _size);
    // "<width>x<height>", for test names.
    std::string windowSizeName(const ::testing::TestParamInfo<sWindowSize>& _info);

    class cCafeWindowTest : public ::testing::TestWithParam<sWindowSize>
    {
    protected:
        // Skips without a display; writes the settings with the window size.
        void SetUp() override;
        void TearDown() override;

        // Starts the game with _aids and plays from the logos into the running
        // café of a new player; a failure fails the test.
        void openCafe(const sTestAids& _aids);
        // openCafe with its comics seen and its tutorial taught: the café a
        // player meets once the tutorial is done.
        void openTaughtCafe();
        // Frames until _done holds, within 30 s; false when it never did.
        bool framesUntil(const std::function<bool()>& _done);

        cScopedEnv mSilentAudio{"ALSOFT_DRIVERS", "null"};
        // The aids of openCafe; they outlive the game.
        std::unique_ptr<cTestAids> mAids;
        cApplicationDelegate mGame;
        cTestEngine mRun{mGame};
    };
}
