// The award manager: the definitions as read (seven elements, a missing
// threshold, rewards read afresh), granting one stage per award per frame
// only while the HUD is enabled, a stage's experience and money paid once,
// signed counters, gold for good, and the progress kept in the player's
// profile.
#include "awardsFixture.h"

#include "Awards/cAward.h"
#include "Awards/cAwardInfoPanel.h"
#include "Awards/cAwardManager.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMoney.h"
#include "core/tezProfile.h"
#include "ui/views/uiTextAnimButton.h"

#include <climits>

namespace awards::test
{
    namespace
    {
        using eType = cAwardManager::eAwardType;
        const eType kFirst = iAwardCounter::AWARD_HAPPY_VISITORS;
        const eType kMoney = iAwardCounter::AWARD_MONEY_EARNED;
        const eType kStaff = iAwardCounter::AWARD_PERSONNEL;

        tez::Int stageOf(const cAwardManager& _awards, eType _type)
        {
            return _awards.getStage(cAwardManager::getAwardName(_type));
        }

        // Confirms the announcement on screen with its OK button.
        void confirm(cAwardManager& _awards)
        {
            cAwardInfoPanel::s_onOkBtn(_awards.getCurrentPanel()->getOkButton());
        }
    }

    TEST_F(cAwardsTest, DefinitionsAreReadByPositionWithFreshRewardsAndUnreachableGaps)
    {
        const struct
        {
            eType type;
            tez::Int bronze, silver, gold;
            const char* windowName;
        } cases[] = {
            {kFirst, 3, 5, 8, "window1"},
            {kMoney, 1, 2, 3, "window2"},
            {iAwardCounter::AWARD_COMPLICATED_DRINKS, 2, 4, sAwardInfo::UNREACHABLE, "window5"},
            // The seventh element is not stored anywhere.
            {kStaff, 2, 4, 6, "window6"},
        };
        for (const auto& c : cases)
        {
            const sAwardInfo& info = mAwards->getAwardInfo(c.type);
            EXPECT_EQ(info.mBronze, c.bronze) << c.windowName;
            EXPECT_EQ(info.mSilver, c.silver) << c.windowName;
            EXPECT_EQ(info.mGold, c.gold) << c.windowName;
            EXPECT_EQ(info.mNameTextWindow, c.windowName);
        }
        EXPECT_TRUE(mLog.contains("has no readable \"Gold\""));
        EXPECT_TRUE(mLog.contains("has 7 awards instead of 6"));

        const sAwardInfo& first = mAwards->getAwardInfo(kFirst);
        ASSERT_EQ(first.mBronzeRewards.size(), 3u);
        EXPECT_EQ(first.mBronzeRewards[2].mId, "real");
        EXPECT_EQ(first.mBronzeRewards[2].mAmount, 7);
        ASSERT_EQ(first.mGoldRewards.size(), 1u);
        // A reward without an amount or a time does not take the previous one's.
        EXPECT_EQ(first.mGoldRewards[0].mAmount, 0);
        EXPECT_EQ(first.mGoldRewards[0].mTime, 0.0f);
    }

    TEST_F(cAwardsTest, AJumpPastSilverGrantsBronzeThenSilverAfterTheBronzePanelIsConfirmed)
    {
        mAwards->addCounter(kFirst, 6);
        // Counting alone grants nothing.
        EXPECT_EQ(stageOf(*mAwards, kFirst), 0);
        EXPECT_FALSE(mAwards->pressAwardOk()) << "no announcement is up";

        frames(1);
        EXPECT_EQ(stageOf(*mAwards, kFirst), 1);
        cAwardInfoPanel* bronze = mAwards->getCurrentPanel();
        ASSERT_NE(bronze, nullptr);
        EXPECT_TRUE(bronze->isVisible());
        ASSERT_NE(bronze->getShownAward(), nullptr);
        EXPECT_EQ(bronze->getShownAward()->getAwardType(), kFirst);
        EXPECT_TRUE(mAwards->getPendingAwards().empty());
        EXPECT_FALSE(mHud->mEnabled);
        EXPECT_FALSE(mHud->mSceneEnabled);

        // The panel holds the HUD: silver waits, however many frames pass.
        frames(5);
        EXPECT_EQ(stageOf(*mAwards, kFirst), 1);
        EXPECT_EQ(mAwards->getCurrentPanel(), bronze);

        EXPECT_TRUE(mAwards->pressAwardOk());
        EXPECT_TRUE(mHud->mEnabled);
        EXPECT_TRUE(mHud->mSceneEnabled);
        EXPECT_FALSE(bronze->isVisible());
        EXPECT_FALSE(mAwards->pressAwardOk()) << "a confirmed announcement is gone";
        frames(1);
        EXPECT_EQ(stageOf(*mAwards, kFirst), 2);
        ASSERT_NE(mAwards->getCurrentPanel(), bronze);
        EXPECT_TRUE(mAwards->getCurrentPanel()->isVisible());
    }

    TEST_F(cAwardsTest, AStagePaysItsExperienceAndMoneyOnceAndNothingElse)
    {
        cGameMoney* money = new cGameMoney(nullptr, mKit);
        money->setAwards(mAwards);
        cGameExperience* experience = new cGameExperience(nullptr, mKit);
        // Bronze of the first award: "exp" 10, "monet" 20 and "real" 7.
        mAwards->addCounter(kFirst, 3);
        frames(1);
        EXPECT_EQ(money->getMoney(), 20);
        EXPECT_EQ(experience->getExperience(), 10u);
        EXPECT_EQ(money->getCrystals(), 0);
        // The money reward counts as money earned.
        EXPECT_EQ(mAwards->getCounter(kMoney), 20);

        confirm(*mAwards);
        frames(3);
        EXPECT_EQ(money->getMoney(), 20);
        EXPECT_EQ(experience->getExperience(), 10u);
    }

    TEST_F(cAwardsTest, TwoAwardsDueTogetherAreAnnouncedOneAfterTheOther)
    {
        mAwards->incCounter(kMoney);
        mAwards->addCounter(kStaff, 2);
        frames(1);
        EXPECT_EQ(stageOf(*mAwards, kMoney), 1);
        EXPECT_EQ(stageOf(*mAwards, kStaff), 0);
        confirm(*mAwards);
        frames(1);
        EXPECT_EQ(stageOf(*mAwards, kStaff), 1);
        EXPECT_EQ(mAwards->getReachedStages(), 2);
    }

    TEST_F(cAwardsTest, ADisabledOrMissingHudDefersTheGrant)
    {
        mHud->mEnabled = false;
        mAwards->addCounter(kFirst, 3);
        frames(3);
        EXPECT_EQ(stageOf(*mAwards, kFirst), 0);
        EXPECT_EQ(mAwards->getCurrentPanel(), nullptr);
        mHud->mEnabled = true;
        frames(1);
        EXPECT_EQ(stageOf(*mAwards, kFirst), 1);

        // Outside the café there is no HUD at all.
        confirm(*mAwards);
        mHud.reset();
        mAwards->addCounter(kMoney, 5);
        frames(2);
        EXPECT_EQ(stageOf(*mAwards, kMoney), 0);
    }

    TEST_F(cAwardsTest, CountersAreSignedAndStagesOnlyRise)
    {
        // Fired staff take the counter below zero: no stage is due.
        mAwards->addCounter(kStaff, -3);
        frames(1);
        EXPECT_EQ(mAwards->getCounter(kStaff), -3);
        EXPECT_EQ(stageOf(*mAwards, kStaff), 0);

        mAwards->addCounter(kStaff, 5);
        frames(1);
        EXPECT_EQ(stageOf(*mAwards, kStaff), 1);
        confirm(*mAwards);
        mAwards->addCounter(kStaff, -10);
        frames(1);
        EXPECT_EQ(stageOf(*mAwards, kStaff), 1);

        // Gold stays gold whatever the counter does.
        cAwardInfoPanel* last = mAwards->getCurrentPanel();
        mAwards->setStage(cAwardManager::getAwardName(kMoney), cAwardManager::STAGE_GOLD);
        mAwards->addCounter(kMoney, INT_MAX);
        frames(2);
        EXPECT_EQ(stageOf(*mAwards, kMoney), cAwardManager::STAGE_GOLD);
        EXPECT_EQ(mAwards->getCurrentPanel(), last);
        EXPECT_FALSE(last->isVisible());
    }

    TEST_F(cAwardsTest, ProgressIsKeptInTheProfileAndAMissingOneReadsAsNothing)
    {
        // A profile without award values.
        mAwards->addCounter(kFirst, 9);
        mAwards->setStage(cAwardManager::getAwardName(kFirst), 2);
        mAwards->load();
        for (tez::Int type = 0; type < iAwardCounter::AWARD_TYPE_COUNT; ++type)
        {
            EXPECT_EQ(mAwards->getCounter(eType(type)), 0);
            EXPECT_EQ(stageOf(*mAwards, eType(type)), 0);
        }

        mAwards->addCounter(kFirst, 4);
        mAwards->setStage(cAwardManager::getAwardName(kFirst), 1);
        mAwards->addCounter(kStaff, -2);
        mAwards->save();
        EXPECT_EQ(mProfile->getString("AWARD01_X_VISITORS_HAPPY"), "AWARD01_X_VISITORS_HAPPY");
        EXPECT_EQ(mProfile->getUInt("AWARD01_X_VISITORS_HAPPYstage"), 1u);
        EXPECT_EQ(mProfile->getInt("AWARD01_X_VISITORS_HAPPYcounter"), 4);
        EXPECT_EQ(mProfile->getInt("AWARD07_X_PERSONELcounter"), -2);

        mAwards->resetProgress();
        EXPECT_EQ(mAwards->getCounter(kFirst), 0);
        mAwards->load();
        EXPECT_EQ(mAwards->getCounter(kFirst), 4);
        EXPECT_EQ(stageOf(*mAwards, kFirst), 1);
        EXPECT_EQ(mAwards->getCounter(kStaff), -2);

        // A stage past gold in a damaged profile is taken as gold.
        mProfile->setUInt("AWARD02_X_MONEY_EARNEDstage", 9);
        mAwards->load();
        EXPECT_EQ(stageOf(*mAwards, kMoney), cAwardManager::STAGE_GOLD);
        EXPECT_TRUE(mLog.contains("taken as gold"));
    }
}
