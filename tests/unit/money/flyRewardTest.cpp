// Flying rewards, salaries and money pop-ups: a money reward changes the
// counter only when it lands, an experience reward releases the held bar,
// a wait of 0 still leaves, follow-up money flies on, everything is
// discarded when it lands, and the pop-up rises and fades as it should.
#include "moneyFixture.h"

#include "Base/cClipPicture.h"
#include "Effects/cFlyMoney.h"
#include "Effects/cFlyReward.h"
#include "Effects/cSalaryEffect.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMoney.h"
#include "ui/uiUI.h"
#include "ui/views/uiTextLine.h"

namespace money::test
{
    namespace
    {
        // Holds both counters a reward can fly to. Level 1 needs 80 experience, so the 20 a test
        // adds cannot set off a level-up.
        class cFlyRewardTest : public cMoneyTest
        {
        protected:
            cFlyRewardTest()
            {
                mHud->show();
                mHud->enable();
                mExperience->setLevel(1);
            }

            std::string moneyText() const { return mMoney->getMoneyText()->getString().asUTF8(); }

            tez::cView* mHud = new tez::cView(nullptr);
            cGameMoney* mMoney = new cGameMoney(nullptr, mKit);
            cGameExperience* mExperience = new cGameExperience(nullptr, mKit);
        };
    }

    TEST_F(cFlyRewardTest, TheMoneyCounterChangesWhenTheCoinLandsAndTheRewardIsGone)
    {
        // Counted after the fixture's own views exist and before the reward does. Coming back to
        // this number shows that nothing the reward made is left over.
        const size_t viewsBefore = tez::cUI::getAllViews().size();
        // The sum is added before the launch, yet the text keeps reading 0 until the flight lands.
        mMoney->addMoney(100, false);
        const tez::cVector2 target = mMoney->getMoneyPanelPos();
        cFlyReward* reward = new cFlyReward("game/effects/flyrewardQuestMoney.xml", mHud, mKit);
        // Start, amount and target, then whether it is experience, and last the money that
        // follows, here none.
        reward->launch(500, 400, 100, target.x, target.y, false, 0);
        EXPECT_FALSE(reward->isOwnVisible()) << "only the flying copy is seen during the hop";

        // Hop (90 units at 420 a second), then the rest of 1 s.
        run(0.5f);
        EXPECT_TRUE(reward->isWaiting());
        EXPECT_TRUE(reward->isOwnVisible());
        EXPECT_EQ("100", reward->getSubText("Count")->getString().asUTF8());
        EXPECT_EQ("0", moneyText());
        // At 1.5 s the wait, over at about 1.21 s, has ended and the reward is on its way to the
        // counter.
        run(1.0f);
        EXPECT_FALSE(reward->isWaiting());
        EXPECT_EQ("0", moneyText()) << "still flying";

        // The reward discards itself when it lands, so its pointer must not be used after this.
        run(2.0f);
        EXPECT_EQ("100", moneyText());
        EXPECT_EQ(viewsBefore, tez::cUI::getAllViews().size()) << "reward, icon and flights discarded";
    }

    TEST_F(cFlyRewardTest, AnExperienceRewardWithoutWaitReleasesTheBarAndPassesTheMoneyOn)
    {
        // A speed of 1000 keeps the flights short: the hop of 50 units takes 0.05 s.
        writeLayout("instant.xml", R"(<FlyReward Visible="1" Enable="1" WaitTime="0" MoveSpeed="1000"
                RotationSpeed="3" PosOffset="0 -50" IsExperience="1">
              <SubPictures><Icon Tag="Icon" Visible="1" Enable="1" Picture="star.png" Size="40 40"/></SubPictures>
              <SubTexts><Count Tag="Count" Visible="1" Enable="1" Position="0 30"/></SubTexts>
            </FlyReward>)");
        const size_t viewsBefore = tez::cUI::getAllViews().size();
        // The true holds the front bar back until the reward lands and releases it, which isHold
        // shows below.
        mExperience->addExperience(20, true);
        mMoney->addMoney(70, false);
        const tez::cVector2 target = mExperience->getExpPanelPos();
        cFlyReward* reward = new cFlyReward("test/instant.xml", mHud, mKit);
        // 20 experience fly first. The 70 at the end is money that sets off for its own counter
        // once they have landed.
        reward->launch(500, 400, 20, target.x, target.y, true, 70);

        run(0.2f);
        EXPECT_FALSE(reward->isWaiting()) << "a wait of 0 leaves on the next frame";
        run(0.5f);
        EXPECT_FALSE(mExperience->isHold()) << "the experience landed";
        // At 0.7 s the experience is in but the money is still under way, so the two legs follow
        // each other and do not fly together.
        EXPECT_EQ("0", moneyText());

        run(3.0f);
        EXPECT_EQ("70", moneyText()) << "the follow-up money landed";
        EXPECT_EQ(viewsBefore, tez::cUI::getAllViews().size());
    }

    TEST_F(cFlyRewardTest, MissingSpeedsGetDefaultsWithAWarning)
    {
        // Both speeds are left out, so each must fall back to its own default and give its own
        // warning.
        writeLayout("slow.xml", R"(<FlyReward WaitTime="1">
              <SubPictures><Icon Tag="Icon" Picture="star.png"/></SubPictures>
              <SubTexts><Count Tag="Count"/></SubTexts>
            </FlyReward>)");
        cFlyReward* reward = new cFlyReward("test/slow.xml", mHud, mKit);

        EXPECT_FLOAT_EQ(cFlyReward::DEFAULT_MOVE_SPEED, reward->getMoveSpeed());
        EXPECT_FLOAT_EQ(cFlyReward::DEFAULT_ROTATION_SPEED, reward->getRotationSpeed());
        EXPECT_TRUE(mLog.contains("Warning: The flying reward \"test/slow.xml\" gives no \"MoveSpeed\""));
        EXPECT_TRUE(mLog.contains("gives no \"RotationSpeed\""));
    }

    TEST_F(cFlyRewardTest, ARewardLayoutWithoutItsIconIsADataError)
    {
        // The speeds are given, so the missing icon is the only thing that can stop this layout.
        writeLayout("noicon.xml", R"(<FlyReward MoveSpeed="1" RotationSpeed="1">
              <SubTexts><Count Tag="Count"/></SubTexts>
            </FlyReward>)");
        // The exception is a tez::String thrown by value, so a handler for std::exception would
        // not catch it.
        EXPECT_THROW(new cFlyReward("test/noicon.xml", mHud, mKit), tez::String);
    }

    TEST_F(cFlyRewardTest, ASalaryFliesToItsTargetAndIsDiscardedWithItsFlight)
    {
        const size_t viewsBefore = tez::cUI::getAllViews().size();
        cSalaryEffect* salary = cSalaryEffect::create(mHud, mKit, 35, tez::cVector2(100, 100), tez::cVector2(0, -30));
        ASSERT_NE(nullptr, salary->getFlight());
        EXPECT_EQ("35", salary->getSubText("Text")->getString().asUTF8());

        // Longer than the flight. The salary is gone by then, so only the number of views is
        // compared.
        run(3.0f);
        EXPECT_EQ(viewsBefore, tez::cUI::getAllViews().size());
    }

    TEST_F(cFlyRewardTest, APopUpRisesAndFallsBackFadingInAndOut)
    {
        // The prototype stays hidden and is only copied from. It is made before the views are
        // counted, so it belongs to the number expected at the end.
        cFlyMoney* prototype = new cFlyMoney(cFlyMoney::LAYOUT, nullptr, mKit);
        EXPECT_FALSE(prototype->isOwnVisible());
        EXPECT_FLOAT_EQ(24, prototype->getHeight());
        EXPECT_FLOAT_EQ(0.5f, prototype->getTime());

        const size_t viewsBefore = tez::cUI::getAllViews().size();
        cFlyMoney* popUp = cFlyMoney::create(*prototype, tez::cVector2(300, 200), 15, 0);
        EXPECT_EQ("15", popUp->getString().asUTF8());
        // The steps add up to 0, 0.25 and 0.5 s of the 0.5 s flight. Half way the pop-up is its
        // full height of 24 up, at 200 - 24 = 176, and opaque; at both ends it is back at 200 with
        // alpha 0.5.
        const struct
        {
            float step;
            float y;
            float alpha;
        } table[] = {{0, 200, 0.5f}, {0.25f, 176, 1}, {0.25f, 200, 0.5f}};
        for (const auto& row : table)
        {
            run(row.step);
            EXPECT_NEAR(300, popUp->getPosition().x, 0.01);
            EXPECT_NEAR(row.y, popUp->getPosition().y, 0.1);
            EXPECT_NEAR(row.alpha, popUp->getAlpha(), 0.01);
        }
        // The last row still reads the pop-up at exactly 0.5 s, so it has to outlive that moment.
        // One small step more takes it past its time.
        run(1.0f / 64);
        EXPECT_EQ(viewsBefore, tez::cUI::getAllViews().size()) << "discarded after its time";
    }

    TEST_F(cFlyRewardTest, ADelayedPopUpStaysInvisibleAtItsStart)
    {
        cFlyMoney* prototype = new cFlyMoney(cFlyMoney::LAYOUT, nullptr, mKit);
        cFlyMoney* popUp = cFlyMoney::create(*prototype, tez::cVector2(300, 200), 15, 0.3f);
        // 0.02 s short of the delay. The alpha is 0 and not the 0.5 a flight starts with, so a
        // waiting pop-up cannot be seen.
        run(0.28f);
        EXPECT_FLOAT_EQ(0, popUp->getAlpha());
        EXPECT_NEAR(200, popUp->getPosition().y, 0.01);
        // 0.03 s into the flight the alpha has jumped to its starting 0.5 and begun to rise.
        run(0.05f);
        EXPECT_GT(popUp->getAlpha(), 0.5f);
    }

    TEST_F(cFlyRewardTest, TheGamesRewardLayoutsFeedTheirCounters)
    {
        // The flag is the counter each layout must name: true for experience, false for money.
        const struct
        {
            const char* layout;
            bool experience;
        } layouts[] = {{"game/effects/flyreward.xml", true},
                       {"game/effects/flyrewardQuest.xml", true},
                       {"game/effects/flyrewardQuestMoney.xml", false}};
        for (const auto& entry : layouts)
        {
            // Names the layout in a failure message, as all three go through the same checks.
            SCOPED_TRACE(entry.layout);
            cFlyReward* reward = new cFlyReward(entry.layout, mHud, mKit);
            EXPECT_EQ(entry.experience, reward->isExperience());
            EXPECT_GT(reward->getWaitTime(), 0) << "the reward rests to be seen";
            EXPECT_GT(reward->getMoveSpeed(), 0);
        }
        // Checked once after the loop, so a default speed taken by any of the three layouts would
        // show here.
        EXPECT_FALSE(mLog.contains("Warning:")) << "every speed is given";
    }
}
