// The café's frame: play time, the HUD gate, and the last level's tip.
#include "cafeWorld.h"

#include "Game/cTutorial.h"
#include "tezTestTutorial.h"
#include "Data/cGameDb.h"
#include "Game/scene/cGameVisitor.h"
#include "Data/sTutorialTip.h"
#include "Hud/cGameUI.h"

namespace cafe::test
{
    TEST_F(cCafeTest, PlayTimeCarriesAtMostOneSecondPerFrame)
    {
        mCafe->initDefault();
        // A frame of 2.5 seconds carries one second and leaves 1.5 in the fraction, which may
        // therefore exceed 1 between frames. The empty frame that follows carries the next,
        // leaving 0.5, and two quarters then bring it to exactly 1.0.
        cafeFrame(2.5f);
        EXPECT_EQ(1u, mCafe->getPlayTime());
        EXPECT_FLOAT_EQ(1.5f, mCafe->getPlayTimeFraction());
        cafeFrame(0.0f);
        EXPECT_EQ(2u, mCafe->getPlayTime()) << "the second carried second comes with the next frame";
        EXPECT_FLOAT_EQ(0.5f, mCafe->getPlayTimeFraction());
        cafeFrame(0.25f);
        EXPECT_EQ(2u, mCafe->getPlayTime());
        cafeFrame(0.25f);
        EXPECT_EQ(3u, mCafe->getPlayTime()) << "a whole second is reached exactly";
    }

    TEST_F(cCafeTest, NothingAdvancesWhileTheHudIsDisabled)
    {
        mCafe->initDefault();
        place("table2", 2, 5);
        mHud->disable();
        for (int i = 0; i < 30; ++i)
            cafeFrame(1.0f);
        EXPECT_EQ(0u, mCafe->getPlayTime());
        EXPECT_FLOAT_EQ(0.0f, mCafe->getDayTime());
        EXPECT_TRUE(mCafe->getVisitors().empty());

        // The same frames with the HUD enabled move everything.
        mHud->enable();
        // One second per frame stays within what a frame can carry, so 30 frames give exactly 30
        // seconds with nothing left waiting.
        for (int i = 0; i < 30; ++i)
            cafeFrame(1.0f);
        EXPECT_EQ(30u, mCafe->getPlayTime());
        EXPECT_FLOAT_EQ(30.0f, mCafe->getDayTime());
        EXPECT_FALSE(mCafe->getVisitors().empty());
    }

    TEST_F(cCafeTest, TheLastLevelRaisesItsTipUntilItIsDone)
    {
        mCafe->initDefault();
        // Cleared first, since a tip already marked done would not be raised at any level.
        tez::test::setTipDone(*mTutorial, "end_end", false);
        setLevel(4);
        cafeFrame(0.1f);
        EXPECT_EQ(nullptr, mTutorial->getCurrentTip()) << "level 4 is not the last of six";

        // Levels count from zero, so 5 is the last of six.
        setLevel(5);
        cafeFrame(0.1f);
        ASSERT_NE(nullptr, mTutorial->getCurrentTip());
        EXPECT_EQ("end_end", mTutorial->getCurrentTip()->mId);

        mTutorial->stopTip(true);
        // The level is still 5, so only the done mark can keep the tip away.
        cafeFrame(0.1f);
        EXPECT_EQ(nullptr, mTutorial->getCurrentTip()) << "a done tip is not raised again";
    }
}
