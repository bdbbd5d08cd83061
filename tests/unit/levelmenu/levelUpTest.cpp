// The level-up window on the test database: the row of awards, unlocking the
// level's devices (only those that stand on their own get an icon, at most
// four), the prices, the fallback awards, the reward paid exactly once, and
// the window opening when the experience bar reaches the next level.
#include "levelMenuFixture.h"

#include "Base/cGamePrice.h"
#include "Data/cGameDb.h"
#include "Game/cGameProfile.h"
#include "Data/randomInt.h"
#include "Data/sDeviceConfig.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMoney.h"
#include "Hud/cGameUI.h"
#include "Hud/cLevelUp.h"
#include "Hud/cLevelUpAward.h"
#include "Hud/cLevelUpAwardTip.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiTextAnimButton.h"

#include <OgreMath.h>
#include <set>

namespace levelmenu::test
{
    // An award stands 2 * index - (count - 1) steps from the centre, on both axes. The first of
    // four has factor -3, so with this centre and step it lands at x 512 - 180 = 332 and y 470 -
    // 12 = 458; the next one is 120 further right and 8 further in y.
    TEST(LevelUpAwardRow, TheRowIsCentredWithNeighboursTwoStepsApart)
    {
        const tez::cVector2 centre(512, 470);
        const tez::cVector2 step(60, 4);
        const struct
        {
            tez::UInt index;
            tez::UInt count;
            tez::Float factor;
        } cases[] = {{0, 1, 0}, {0, 2, -1}, {1, 2, 1}, {0, 3, -2}, {1, 3, 0}, {2, 3, 2},
                     {0, 4, -3}, {1, 4, -1}, {2, 4, 1}, {3, 4, 3}};
        for (const auto& c : cases)
        {
            const tez::cVector2 at = cLevelUp::awardPosition(centre, step, c.index, c.count);
            EXPECT_FLOAT_EQ(centre.x + c.factor * step.x, at.x) << c.index << " of " << c.count;
            EXPECT_FLOAT_EQ(centre.y + c.factor * step.y, at.y) << c.index << " of " << c.count;
        }
    }

    class LevelUp : public cLevelMenuTest
    {
    protected:
        // The money and experience views are made and seated in the visit before the window, which
        // pays into the one and follows the level of the other.
        LevelUp()
        {
            mMoney = new cGameMoney(nullptr, mKit);
            mExperience = new cGameExperience(nullptr, mKit);
            mVisit.seatStanding();
            mWindow = new cLevelUp(nullptr, mKit);
        }

        const sLevelConfig* level(tez::UInt _index) const { return mDb->getLevelConfig(_index); }
        // An id that is not in the test database makes at() throw, so a misspelt id fails the test
        // instead of comparing against nothing.
        const sDeviceConfig* device(const char* _id) const { return &mDb->getDevices().at(_id); }

        // Collects ids in slot order, so comparing with a vector checks the order of the icons
        // too. Hidden slots are skipped, which means a position in the result equals the slot
        // index only while the shown slots come first.
        std::vector<std::string> shownAwards() const
        {
            std::vector<std::string> ids;
            for (tez::UInt i = 0; i < cLevelUp::kMaxAwards; ++i)
                if (mWindow->getAward(i)->isVisible())
                    ids.push_back(mWindow->getAward(i)->getDevice()->mId);
            return ids;
        }

        // Plain pointers without a delete here: the fixture's tear-down deletes the views.
        cGameMoney* mMoney = nullptr;
        cGameExperience* mExperience = nullptr;
        cLevelUp* mWindow = nullptr;
    };

    // Checks the state before the first makeShow: the window and its award slots exist from
    // construction, but stay hidden and disabled until a level is shown.
    TEST_F(LevelUp, ReadsItsLayoutAndStandsItsAwardsAboveItself)
    {
        EXPECT_FALSE(mWindow->isVisible());
        EXPECT_NE(mWindow->getAwardCentre(), tez::cVector2(100, 100)) << "the layout places the awards";
        for (tez::UInt i = 0; i < cLevelUp::kMaxAwards; ++i)
        {
            EXPECT_FALSE(mWindow->getAward(i)->isVisible());
            EXPECT_FALSE(mWindow->getAward(i)->isOwnEnabled());
            EXPECT_FLOAT_EQ(mWindow->getDeep() + 5, mWindow->getAward(i)->getDeep());
        }
        EXPECT_FLOAT_EQ(3, mWindow->getAward(0)->getTip()->getVisibleTime());
    }

    // Level 0 has seven devices: six that stand alone and one upgrade. Unlocking covers all seven,
    // while the row stops at four icons, so the loop over ids must not be cut down to the shown
    // ones.
    TEST_F(LevelUp, SixUnlocksAreAllUnlockedAndTheFirstFourGetIcons)
    {
        mWindow->makeShow(level(0));
        for (const char* id : {"a_parent", "b_two", "c_three", "d_four", "e_five", "f_six", "g_child"})
        {
            EXPECT_TRUE(mCafe->isDeviceUnlocked(device(id))) << id;
            EXPECT_TRUE(mCafe->isNewDevice(device(id))) << id;
        }
        EXPECT_FALSE(mCafe->isDeviceUnlocked(device("h_later")));
        EXPECT_EQ((std::vector<std::string>{"a_parent", "b_two", "c_three", "d_four"}), shownAwards());
        for (tez::UInt i = 0; i < 4; ++i)
        {
            // Four icons take the factors -3, -1, 1 and 3, so the count passed here is the number
            // shown, not the number unlocked.
            const tez::cVector2 at = cLevelUp::awardPosition(mWindow->getAwardCentre(), mWindow->getAwardStep(), i, 4);
            EXPECT_EQ(at, mWindow->getAward(i)->getPosition()) << i;
        }
        // The tip's texts come from the device entry: its Name attribute and its AccessLevel.
        EXPECT_EQ("Device b_two", mWindow->getAward(1)->getTip()->requireSubMultitext("name")->getString().asUTF8());
        EXPECT_EQ("0", mWindow->getAward(1)->getTip()->requireSubMultitext("level")->getString().asUTF8());
    }

    // Two icons stand one step either side of the centre (factors -1 and 1). The second half shows
    // level 0 on the same window without closing it first, so makeShow has to refill the row from
    // scratch.
    TEST_F(LevelUp, AnUpgradeWhoseParentUnlocksWithItGetsNoIconOfItsOwn)
    {
        mExperience->setLevel(1);
        mWindow->makeShow(level(1));
        EXPECT_EQ((std::vector<std::string>{"h_later", "i_later"}), shownAwards());
        const tez::cVector2 centre = mWindow->getAwardCentre();
        const tez::cVector2 step = mWindow->getAwardStep();
        EXPECT_EQ(tez::cVector2(centre.x - step.x, centre.y - step.y), mWindow->getAward(0)->getPosition());
        EXPECT_EQ(tez::cVector2(centre.x + step.x, centre.y + step.y), mWindow->getAward(1)->getPosition());
        EXPECT_FALSE(mWindow->getAward(2)->isVisible());

        mExperience->setLevel(0);
        mWindow->makeShow(level(0));
        const std::vector<std::string> ids = shownAwards();
        EXPECT_EQ(ids.end(), std::find(ids.begin(), ids.end(), "g_child"));
    }

    // A price is positioned by its right end: with an origin at x 200 and a width of 80 it is
    // placed at 280. A second price adds the gap and its own width to that, and a hidden one takes
    // up no room.
    TEST_F(LevelUp, PricesLineUpFromTheOriginAndAZeroAmountIsHidden)
    {
        mExperience->setLevel(3);
        mWindow->makeShow(level(3));
        // The price's own flag is tested, which tells a price hidden for its zero amount apart
        // from one hidden with its parent.
        EXPECT_FALSE(mWindow->getMoneyPrice()->isOwnVisible()) << "the level pays no money";
        ASSERT_TRUE(mWindow->getCrystalPrice()->isOwnVisible());
        EXPECT_EQ("300", mWindow->getCrystalPrice()->getString().asUTF8());
        const tez::cVector2 origin = mWindow->getPriceOrigin();
        const tez::Float crystalWidth = cLevelUp::priceWidth(mWindow->getCrystalPrice());
        EXPECT_GT(crystalWidth, mWindow->getCrystalPrice()->getWidth()) << "the icon counts";
        EXPECT_FLOAT_EQ(origin.x + crystalWidth, mWindow->getCrystalPrice()->getPosition().x);
        EXPECT_FLOAT_EQ(origin.y, mWindow->getCrystalPrice()->getPosition().y);
        EXPECT_EQ("3", mWindow->getLevelNumber()->getString().asUTF8());

        mExperience->setLevel(1);
        mWindow->makeShow(level(1));
        ASSERT_TRUE(mWindow->getMoneyPrice()->isOwnVisible());
        const tez::Float moneyWidth = cLevelUp::priceWidth(mWindow->getMoneyPrice());
        EXPECT_FLOAT_EQ(origin.x + moneyWidth, mWindow->getMoneyPrice()->getPosition().x);
        EXPECT_FLOAT_EQ(origin.x + moneyWidth + cLevelUp::kPriceGap + cLevelUp::priceWidth(mWindow->getCrystalPrice()),
                        mWindow->getCrystalPrice()->getPosition().x);
    }

    // Level 2 has no devices of its own, so the row falls back to pieces from furniture and dress.
    // Their access level of 5 lies above the top level, hence none of them may come out unlocked.
    TEST_F(LevelUp, ALevelThatUnlocksNothingShowsOneToThreeFurnitureOrDressIconsAndUnlocksNothing)
    {
        mExperience->setLevel(2);
        const std::set<std::string> pieces{"chair", "flowers3_0", "apron"};
        std::set<size_t> counts;
        for (unsigned seed = 1; seed <= 40; ++seed)
        {
            // Seeding makes the random picks repeatable for a given C library. The forty seeds
            // together have to produce rows of one, two and three icons, and a row of none or four
            // would fail the set comparison below.
            srand(seed);
            mWindow->makeShow(level(2));
            const std::vector<std::string> ids = shownAwards();
            counts.insert(ids.size());
            for (const std::string& id : ids)
            {
                EXPECT_EQ(1u, pieces.count(id)) << id;
                EXPECT_FALSE(mCafe->isDeviceUnlocked(device(id.c_str()))) << id;
            }
        }
        EXPECT_EQ((std::set<size_t>{1, 2, 3}), counts);
    }

    // One icon has factor 0, so it stands exactly on the award centre. The flowers are display
    // only here and stay locked.
    TEST_F(LevelUp, TheTopLevelShowsTheFlowersAlone)
    {
        mExperience->setLevel(3);
        mWindow->makeShow(level(3));
        EXPECT_EQ((std::vector<std::string>{"flowers3_0"}), shownAwards());
        EXPECT_EQ(mWindow->getAwardCentre(), mWindow->getAward(0)->getPosition());
        EXPECT_FALSE(mCafe->isDeviceUnlocked(device("flowers3_0")));
    }

    // Level 1 pays 100 money and 2 crystals: 50 + 100 = 150 and 4 + 2 = 6. The first Escape pays
    // and clears the pending reward; the second key and the direct handler call must then find
    // nothing left to pay.
    TEST_F(LevelUp, EscapeTwicePaysTheRewardOnce)
    {
        mMoney->setMoney(50, true);
        mMoney->setCrystals(4);
        mExperience->setLevel(1);
        mWindow->makeShow(level(1));
        // The window takes keys only after it has come up, so frames have to pass before the first
        // press.
        run(1);
        ASSERT_TRUE(mWindow->isEnabledInChain()) << "the window is up and takes keys";

        pressKey(OIS::KC_ESCAPE);
        pressKey(OIS::KC_ESCAPE);
        // Calling the handler directly skips the router, so the pending flag alone has to stop a
        // second payment.
        cLevelUp::onOk(mWindow->getOkButton());
        EXPECT_EQ(150, mMoney->getMoney());
        EXPECT_EQ(6, mMoney->getCrystals());
        EXPECT_FALSE(mWindow->isRewardPending());

        run(1);
        EXPECT_FALSE(mWindow->isVisible());
        pressKey(OIS::KC_ESCAPE);
        cLevelUp::onOk(mWindow->getExitButton());
        EXPECT_EQ(150, mMoney->getMoney()) << "a hidden window pays nothing";
        EXPECT_EQ(6, mMoney->getCrystals());
    }

    TEST_F(LevelUp, CrystalsOnlyAddCrystals)
    {
        mMoney->setMoney(10, true);
        mMoney->setCrystals(0);
        mExperience->setLevel(3);
        mWindow->makeShow(level(3));
        run(1);
        pressKey(OIS::KC_RETURN);
        EXPECT_TRUE(mWindow->isRewardPending()) << "only Escape closes the window";
        // No frames run between this key and the checks: the reward is paid during the key press,
        // not when the window has finished hiding.
        pressKey(OIS::KC_ESCAPE);
        EXPECT_EQ(300, mMoney->getCrystals());
        EXPECT_EQ(10, mMoney->getMoney());
    }

    // Level 1 asks for 50 experience and level 2 for 80, so 60 reaches the first and falls short
    // of the second. Nothing calls makeShow here; the ten seconds of frames let the bar fill and
    // open the window by itself.
    TEST_F(LevelUp, TheWindowOpensWhenTheBarReachesTheNextLevel)
    {
        mExperience->addExperience(60, false);
        run(10);
        EXPECT_EQ(1u, mExperience->getLevel());
        EXPECT_TRUE(mWindow->isVisible());
        EXPECT_EQ(level(1), mWindow->getLevel());
        EXPECT_EQ("1", mWindow->getLevelNumber()->getString().asUTF8());
    }

    // A plain close() must not dismiss the window, since the player would lose sight of a reward
    // that has not been paid yet.
    TEST_F(LevelUp, RequestsToCloseOpenPanelsLeaveItOpen)
    {
        mWindow->makeShow(level(0));
        run(1);
        mWindow->close();
        EXPECT_TRUE(mWindow->isVisible());
        EXPECT_TRUE(mWindow->isRewardPending());
    }

    TEST_F(LevelUp, TheWindowStopsTheHudWhileUpAndAtTheTopLevelLeavesItHidden)
    {
        cGameUI* hud = new cGameUI(nullptr, mKit);
        // The HUD is a part made by this test, so the visit has to be seated again before the HUD
        // is used.
        mVisit.seatStanding();
        hud->show();
        hud->enable();
        hud->attachCafe(*mCafe);
        hud->getRegime().setGameRegime(cCafeRegime::REGIME_OPEN, false);
        mExperience->setLevel(1);
        mWindow->makeShow(level(1));
        // Checked before any frame runs, so makeShow itself must disable the HUD.
        EXPECT_FALSE(hud->isEnabledInChain()) << "the HUD waits behind the window";
        run(1);
        pressKey(OIS::KC_ESCAPE);
        run(1);
        EXPECT_TRUE(hud->isVisible() && hud->isEnabledInChain()) << "the HUD is back once the window has gone";

        // Level 3 is the last index in the database. Closing goes through the same key and the
        // same wait as above, so the level alone decides whether the HUD returns.
        mExperience->setLevel(3);
        mWindow->makeShow(level(3));
        run(1);
        pressKey(OIS::KC_ESCAPE);
        run(1);
        EXPECT_FALSE(mWindow->isVisible());
        EXPECT_FALSE(hud->isVisible()) << "the top level ends with the interface hidden";
    }
}
