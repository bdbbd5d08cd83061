// Experience and level on the ten-level test database (thresholds 0, 50, 80,
// 100, 150, ...): the front bar running after the back bar, the level-up
// after the pulse with the surplus carried over, several levels in a row, a
// level-up saved before it came, the hold of a flying reward, and the top
// level.
#include "moneyFixture.h"

#include "Hud/cGameExperience.h"
#include "scene/particles/pyroEffect.h"
#include "ui/views/uiProgressFloat.h"
#include "ui/views/uiTextLine.h"

#include <algorithm>

namespace money::test
{
    namespace
    {
        class cGameExperienceTest : public cMoneyTest
        {
        protected:
            int levelUpSounds() const
            {
                return int(std::count(mSound.mPlayed.begin(), mSound.mPlayed.end(), "sounds/level_up.wav"));
            }

            cGameExperience* mExperience = new cGameExperience(nullptr, mKit);
        };
    }

    TEST_F(cGameExperienceTest, ALevelShowsItsIndexAndTheNextThreshold)
    {
        mExperience->setLevel(2);
        mExperience->setExperience(90);

        EXPECT_EQ("2", mExperience->getLevelText()->getString().asUTF8());
        EXPECT_EQ("90/100", mExperience->getValueText()->getString().asUTF8());
        EXPECT_FLOAT_EQ(100, mExperience->getBackBar()->getMaxValue());
        EXPECT_FLOAT_EQ(90, mExperience->getFrontBar()->getCurrentValue());
        EXPECT_FLOAT_EQ(90, mExperience->getBackBar()->getCurrentValue());
    }

    TEST_F(cGameExperienceTest, AFullBarPulsesThenRaisesTheLevelAndCarriesTheSurplusOver)
    {
        mExperience->setLevel(2);
        mExperience->setExperience(90);
        mExperience->addExperience(30, false);
        EXPECT_EQ(120u, mExperience->getExperience());
        EXPECT_FLOAT_EQ(100, mExperience->getBackBar()->getCurrentValue()) << "the back bar stops at the threshold";

        // 50 units a second: 5 units in 0.1 s.
        run(0.1f);
        EXPECT_NEAR(95, mExperience->getFrontBar()->getCurrentValue(), 0.01);
        EXPECT_EQ("95/100", mExperience->getValueText()->getString().asUTF8());
        run(0.1f);
        EXPECT_FLOAT_EQ(100, mExperience->getFrontBar()->getCurrentValue());
        EXPECT_TRUE(mExperience->isLevelUpPending());
        EXPECT_TRUE(mExperience->isPulseRunning());
        EXPECT_TRUE(mExperience->getEffect()->isVisible());

        // The level number pulses for 3 s before the level changes.
        run(2.9f);
        EXPECT_EQ(2u, mExperience->getLevel());
        EXPECT_NE(1.0f, mExperience->getLevelText()->getMultiplier());
        EXPECT_EQ(0, levelUpSounds());
        run(0.2f);
        EXPECT_EQ(3u, mExperience->getLevel());
        EXPECT_EQ(20u, mExperience->getExperience());
        EXPECT_EQ(1, levelUpSounds());
        EXPECT_FLOAT_EQ(1.0f, mExperience->getLevelText()->getMultiplier());
        EXPECT_FALSE(mExperience->getEffect()->isVisible());
        EXPECT_FLOAT_EQ(150, mExperience->getBackBar()->getMaxValue());
        EXPECT_FLOAT_EQ(20, mExperience->getBackBar()->getCurrentValue());

        // The front bar drops to the surplus at once.
        frames(1, 1.0f / 64);
        EXPECT_FLOAT_EQ(20, mExperience->getFrontBar()->getCurrentValue());
        EXPECT_EQ("20/150", mExperience->getValueText()->getString().asUTF8());
    }

    TEST_F(cGameExperienceTest, ExperienceForSeveralLevelsRaisesThemOneAfterTheOther)
    {
        mExperience->addExperience(200, false);
        // 200 - 50 (to level 1) - 80 (to level 2) = 70, short of the 100 for level 3.
        run(2.0f);
        EXPECT_EQ(0u, mExperience->getLevel()) << "one level per pulse";
        run(10.0f);
        EXPECT_EQ(2u, mExperience->getLevel());
        EXPECT_EQ(70u, mExperience->getExperience());
        EXPECT_EQ(2, levelUpSounds());
        EXPECT_FLOAT_EQ(70, mExperience->getFrontBar()->getCurrentValue());
    }

    TEST_F(cGameExperienceTest, ACafeSavedDuringALevelUpRaisesTheLevelOnceRestored)
    {
        // Saved while the level-up pulsed: the experience is past the
        // threshold and both bars stand full.
        mExperience->setLevel(2);
        mExperience->setExperience(120);
        frames(1, 1.0f / 64);
        EXPECT_FLOAT_EQ(100, mExperience->getFrontBar()->getCurrentValue());

        run(4.0f);
        EXPECT_EQ(3u, mExperience->getLevel());
        EXPECT_EQ(20u, mExperience->getExperience());
        EXPECT_EQ(1, levelUpSounds());

        // And it goes on counting: the next threshold comes as ever.
        mExperience->addExperience(130, false);
        run(8.0f);
        EXPECT_EQ(4u, mExperience->getLevel());
        EXPECT_EQ(0u, mExperience->getExperience());
    }

    TEST_F(cGameExperienceTest, AHeldBarWaitsUntilTheHoldIsReleased)
    {
        mExperience->setLevel(1);
        mExperience->addExperience(10, true);
        run(1.0f);
        EXPECT_FLOAT_EQ(0, mExperience->getFrontBar()->getCurrentValue());
        EXPECT_FLOAT_EQ(10, mExperience->getBackBar()->getCurrentValue());

        mExperience->setHold(false);
        run(0.1f);
        EXPECT_NEAR(5, mExperience->getFrontBar()->getCurrentValue(), 0.01);
        run(0.2f);
        EXPECT_FLOAT_EQ(10, mExperience->getFrontBar()->getCurrentValue());
    }

    TEST_F(cGameExperienceTest, TheTopLevelCountsNoMoreExperience)
    {
        mExperience->setLevel(9);

        EXPECT_TRUE(mExperience->isTopLevel());
        EXPECT_FALSE(mExperience->getValueText()->isOwnVisible());
        mExperience->addExperience(500, false);
        mExperience->setExperience(40);
        run(1.0f);
        EXPECT_EQ(0u, mExperience->getExperience());
        EXPECT_FLOAT_EQ(0, mExperience->getBackBar()->getCurrentValue());
    }

    TEST_F(cGameExperienceTest, ALevelPastTheLastRecordIsTakenAsTheTopLevel)
    {
        mExperience->setLevel(14);

        EXPECT_EQ(9u, mExperience->getLevel());
        EXPECT_TRUE(mLog.contains("Warning: Level 14 is past the last level record"));
    }

    TEST_F(cGameExperienceTest, ThePulseStartedByTheHudEndsWithoutALevelUp)
    {
        mExperience->setLevel(4);
        mExperience->startLevelPulse();
        run(1.0f / 6);
        // A quarter of the 1.5 Hz wave: the full amplitude of 0.3.
        EXPECT_NEAR(1.3f, mExperience->getLevelText()->getMultiplier(), 0.01f);
        run(3.0f);
        EXPECT_FALSE(mExperience->isPulseRunning());
        EXPECT_FLOAT_EQ(1.0f, mExperience->getLevelText()->getMultiplier());
        EXPECT_EQ(4u, mExperience->getLevel());
        EXPECT_EQ(0, levelUpSounds());
    }
}
