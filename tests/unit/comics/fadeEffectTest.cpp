// The fade picture: its start, the direction and speed of a fade, the end
// of a fade in the frame after the target is reached, the callback.
#include "FrontEnd/cFadeEffect.h"
#include "tezTestUi.h"
#include "ui/uiLogicUI.h"
#include "ui/uiScavenger.h"
#include "tezTestFakeResources.h"

#include <OgreRoot.h>
#include <vector>

namespace
{
    int gFadedCalls = 0;
    void onFaded() { ++gFadedCalls; }

    class cFadeEffectTest : public tez::test::cUITest
    {
    protected:
        void TearDown() override
        {
            tez::cScavenger::freeAll();
            tez::test::cUITest::TearDown();
        }
        void frames(int _count, tez::Float _dt) { mFrames.frames(_count, _dt); }

        Ogre::Root mOgre{"", "", ""};
        tez::test::cFakeResources mResources;
        tez::cLogicUI mLogic;
        tez::test::cFakeFrameLoop mFrames{mClock, mLogic};
    };
}

TEST_F(cFadeEffectTest, StartsShownWithAlphaOrHiddenWithout)
{
    struct sCase
    {
        tez::Float alpha, expected;
        bool shown;
    };
    for (const sCase& c : std::vector<sCase>{{1.5f, 1.0f, true}, {0.4f, 0.4f, true}, {0.0f, 0.0f, false}, {-1.0f, 0.0f, false}})
    {
        cFadeEffect* fade = new cFadeEffect(c.alpha);
        EXPECT_FLOAT_EQ(c.expected, fade->getFadeAlpha()) << c.alpha;
        EXPECT_FLOAT_EQ(c.expected, fade->getAlpha()) << c.alpha;
        EXPECT_EQ(c.shown, fade->isVisible()) << c.alpha;
        EXPECT_EQ(c.shown, fade->isEnabledInChain()) << c.alpha;
        EXPECT_TRUE(fade->isFinished());
        tez::discard(fade);
    }
}

TEST_F(cFadeEffectTest, SetFadeChoosesSpeedAndDirection)
{
    struct sCase
    {
        tez::Float from, target, time;
        tez::Float speed, clampedTarget;
    };
    const std::vector<sCase> cases = {
        {1.0f, 0.0f, 0.5f, -2.0f, 0.0f},   // falling
        {0.2f, 0.6f, 0.25f, 4.0f, 0.6f},   // rising
        {0.5f, 0.5f, 1.0f, 0.0f, 0.5f},    // already there
        {0.5f, 3.0f, 0.0f, 0.0f, 1.0f},    // no time: at once; the target clamped
        {0.5f, -2.0f, 1.0f, -1.0f, 0.0f},
    };
    for (const sCase& c : cases)
    {
        cFadeEffect* fade = new cFadeEffect(c.from);
        fade->setFade({c.target, c.time, nullptr});
        EXPECT_FLOAT_EQ(c.speed, fade->getSpeed()) << c.from << " -> " << c.target;
        EXPECT_FLOAT_EQ(c.clampedTarget, fade->getTargetAlpha());
        EXPECT_FALSE(fade->isFinished());
        EXPECT_TRUE(fade->isVisible());
        tez::discard(fade);
    }
}

// From black to clear in half a second: the alpha falls with the frame time,
// stops at the target, and one frame later the fade ends, calls back once
// and hides the picture.
TEST_F(cFadeEffectTest, AFadeRunsToItsTargetThenEndsAndCallsBack)
{
    gFadedCalls = 0;
    cFadeEffect* fade = new cFadeEffect(1.0f);
    fade->setFade({0.0f, 0.5f, &onFaded});
    frames(1, 0.125f);
    EXPECT_FLOAT_EQ(0.75f, fade->getFadeAlpha());
    EXPECT_FLOAT_EQ(0.75f, fade->getAlpha());
    frames(1, 0.0f);
    EXPECT_FLOAT_EQ(0.75f, fade->getFadeAlpha()) << "no time, no change";
    frames(3, 0.125f);
    EXPECT_FLOAT_EQ(0.0f, fade->getFadeAlpha());
    EXPECT_FALSE(fade->isFinished()) << "the end comes in the next frame";
    EXPECT_EQ(0, gFadedCalls);
    frames(1, 0.125f);
    EXPECT_TRUE(fade->isFinished());
    EXPECT_EQ(1, gFadedCalls);
    EXPECT_FALSE(fade->isVisible());
    frames(3, 0.125f);
    EXPECT_EQ(1, gFadedCalls) << "called once";
    tez::discard(fade);
}
