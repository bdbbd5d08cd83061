// The money and crystal counters: never below zero, the cashier sound on
// every money change, earned money counted for its award, the counters'
// texts, and the block anchored to the top-left corner.
#include "moneyFixture.h"

#include "Base/cClipPicture.h"
#include "Hud/cGameMoney.h"
#include "tezTestPaths.h"
#include "ui/views/uiTextLine.h"

#include <OgreResourceGroupManager.h>

#include <functional>

namespace money::test
{
    namespace
    {
        // One row of the table: both counters are set to money and crystals, act makes a single
        // change, and the remaining fields say what must hold afterwards. moneyText can differ
        // from expectedMoney, because a change may be made without refreshing the text.
        struct sMoneyCase
        {
            const char* name;
            tez::Int money;
            tez::Int crystals;
            std::function<void(cGameMoney&)> act;
            tez::Int expectedMoney;
            tez::Int expectedCrystals;
            const char* moneyText;
            const char* crystalText;
            size_t sounds;
            std::vector<std::string> awards;
        };

        class cGameMoneyTest : public cMoneyTest
        {
        protected:
            // The award counter is attached here, once the counter exists, so that earned money
            // reaches mAwards in the tests of this fixture.
            cGameMoneyTest() { mMoney->setAwards(&mAwards); }

            // Built after the base class, whose constructor has by then registered the data
            // folders and made mKit.
            cGameMoney* mMoney = new cGameMoney(nullptr, mKit);
        };
    }

    TEST_F(cGameMoneyTest, ChangesFollowTheTableOfSoundsAwardsAndTexts)
    {
        // The payment gives 30 - 50 = -20, which is held at 0 and still sounds once. In the last
        // row 2147483000 + 1000 would pass 2147483647, so the money stops there, while the award
        // still counts the full 1000. Setting an amount and changing crystals neither sound nor
        // count.
        const std::vector<sMoneyCase> cases = {
            {"a payment larger than the money", 30, 0, [](cGameMoney& _m) { _m.addMoney(-50, true); }, 0, 0, "0",
             "0", 1, {}},
            {"earning with the text refreshed", 30, 0, [](cGameMoney& _m) { _m.addMoney(25, true); }, 55, 0, "55",
             "0", 1, {"1 25"}},
            {"earning left to a flying reward", 30, 0, [](cGameMoney& _m) { _m.addMoney(25, false); }, 55, 0, "30",
             "0", 1, {"1 25"}},
            {"no change", 30, 0, [](cGameMoney& _m) { _m.addMoney(0, true); }, 30, 0, "30", "0", 0, {}},
            {"a negative amount set", 30, 0, [](cGameMoney& _m) { _m.setMoney(-5, true); }, 0, 0, "0", "0", 0, {}},
            {"an amount set without the text", 30, 0, [](cGameMoney& _m) { _m.setMoney(70, false); }, 70, 0, "30",
             "0", 0, {}},
            {"crystals spent beyond what there is", 0, 2, [](cGameMoney& _m) { _m.addCrystals(-3); }, 0, 0, "0",
             "0", 0, {}},
            {"crystals earned", 0, 2, [](cGameMoney& _m) { _m.addCrystals(5); }, 0, 7, "0", "7", 0, {}},
            {"money beyond the largest amount stays at it", 2147483000, 0,
             [](cGameMoney& _m) { _m.addMoney(1000, true); }, 2147483647, 0, "2147483647", "0", 1, {"1 1000"}},
        };
        for (const sMoneyCase& entry : cases)
        {
            SCOPED_TRACE(entry.name);
            // All rows share one counter, so each starts by setting it. The text is refreshed here
            // because the rows that leave it alone expect the starting "30", not what the row
            // before left.
            mMoney->setMoney(entry.money, true);
            mMoney->setCrystals(entry.crystals);
            // Cleared after the counters are set and right before act, so that the row sees
            // nothing but the sounds and awards of its own change.
            mSound.mPlayed.clear();
            mAwards.mCounted.clear();

            entry.act(*mMoney);

            EXPECT_EQ(entry.expectedMoney, mMoney->getMoney());
            EXPECT_EQ(entry.expectedCrystals, mMoney->getCrystals());
            EXPECT_EQ(entry.moneyText, mMoney->getMoneyText()->getString().asUTF8());
            EXPECT_EQ(entry.crystalText, mMoney->getCrystalText()->getString().asUTF8());
            EXPECT_EQ(entry.sounds, mSound.mPlayed.size());
            EXPECT_EQ(entry.awards, mAwards.mCounted);
        }
    }

    TEST_F(cGameMoneyTest, TheLayoutGivesTheCashierSoundAndTheFlightTarget)
    {
        mMoney->addMoney(-1, true);
        // An assertion that ends the test, since the next line reads the first element.
        ASSERT_EQ(1u, mSound.mPlayed.size());
        EXPECT_EQ("sounds/cashier.wav", mSound.mPlayed[0]);

        // Money lands on the left end of the money panel, at its height.
        const cClipPicture* panel = mMoney->getSubPicture("MoneyPanel");
        ASSERT_NE(nullptr, panel);
        const tez::cVector2 target = mMoney->getMoneyPanelPos();
        // A picture's position is its centre, so half the width is taken off to reach the left
        // end: a panel 60 wide at x = 100 gives 70.
        EXPECT_FLOAT_EQ(panel->getPosition().x - panel->getSize().x / 2, target.x);
        EXPECT_FLOAT_EQ(panel->getPosition().y, target.y);
    }

    TEST_F(cGameMoneyTest, AScreenChangeAnchorsTheBlockToTheTopLeftCornerAgain)
    {
        // Taken as a copy before the block moves, to compare with both later positions.
        const tez::cVector2 panelAtRest = mMoney->getSubPicture("MoneyPanel")->getPosition();
        mMoney->setPosition(tez::cVector2(40, 25));
        EXPECT_FLOAT_EQ(panelAtRest.x + 40, mMoney->getSubPicture("MoneyPanel")->getPosition().x);

        // The block was moved by (40, 25) above, so returning to (0, 0) shows that the layout
        // update sets the position anew and carries the panel along with it.
        mMoney->updateLayout(tez::cVector2(1280, 1024));

        // Without a sprite batcher the screen is shown unscaled: its corner is the UI's (0, 0).
        EXPECT_FLOAT_EQ(0, mMoney->getPosition().x);
        EXPECT_FLOAT_EQ(0, mMoney->getPosition().y);
        EXPECT_FLOAT_EQ(panelAtRest.x, mMoney->getSubPicture("MoneyPanel")->getPosition().x);
        EXPECT_FLOAT_EQ(panelAtRest.y, mMoney->getSubPicture("MoneyPanel")->getPosition().y);
    }

    // Uses cMoneyTest directly: cGameMoneyTest would already have built a counter while the layout
    // could still be found.
    TEST_F(cMoneyTest, WithoutItsLayoutTheMoneyCounterLogsAnErrorAndStillCounts)
    {
        // Must come before the counter is built. It undoes the registration made by the fixture's
        // constructor.
        Ogre::ResourceGroupManager::getSingleton().removeResourceLocation(
            tez::String(tez::test::kSourceDir) + "/data/game", "GameData");

        cGameMoney* money = new cGameMoney(nullptr, mKit);
        // No award counter was set on this one, so the call also covers earning without it. The
        // count begins at 0, hence 12.
        money->addMoney(12, true);

        EXPECT_TRUE(mLog.contains("Error: The money counter's layout \"game/ui/gamemoney.xml\" could not be read"));
        EXPECT_EQ(12, money->getMoney());
        EXPECT_EQ("12", money->getMoneyText()->getString().asUTF8());
    }
}
