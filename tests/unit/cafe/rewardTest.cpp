// Quest rewards granted to the running test café through the HUD's quest
// views and the café's visit: each kind of reward by its exact id, what it
// changes and what it leaves alone.
#include "Data/cGameDb.h"
#include "Data/cPriceDiscounter.h"
#include "Data/sRecipeConfig.h"
#include "Data/sRewardInfo.h"
#include "Game/cCafeVisit.h"
#include "Game/cGameProfile.h"
#include "Game/cRewardManager.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMoney.h"
#include "Hud/cQuestViews.h"
#include "cafeWorld.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace cafe::test
{
    namespace
    {
        // Only the id and the amount must be given. The item defaults to an empty name and the
        // time to 0, so "real" and "exp" need two arguments while a discount passes all four.
        sRewardInfo reward(const std::string& _id, tez::Int _amount, const std::string& _item = "",
                           tez::Float _time = 0)
        {
            sRewardInfo info;
            info.mId = _id;
            info.mAmount = _amount;
            info.mItemId = _item;
            info.mTime = _time;
            return info;
        }

        // A clock that stands still. The discounter asks it for the time, so a discount granted
        // for a time of 60 cannot run out between the grant and the check.
        int64_t fixedNow()
        {
            return 5000;
        }

        class cRewardTest : public cCafeTest
        {
        protected:
            // The starting counters are the base of the sums below: 3 crystals and 5 more make 8,
            // 100 coins and 40 more make 140. The body runs after the members are built, so mViews
            // and mDiscounter exist when seatStanding() is called.
            cRewardTest()
            {
                mMoney->setMoney(100, true);
                mMoney->setCrystals(3);
                mVisit.seatStanding();
            }

            // Counts list entries by id, so a recipe that stands in the list twice counts as 2.
            size_t recipeCount(const std::string& _id) const
            {
                const auto& recipes = mCafe->getCafeRecipes();
                return size_t(std::count_if(recipes.begin(), recipes.end(),
                                            [&](const sRecipeConfig* _recipe) { return _recipe->mId == _id; }));
            }

            cQuestViews mViews{mKit.get()};
            // Not passed to applyReward(): a discount has to reach it through mVisit, and the
            // tests read the result here.
            cPriceDiscounter mDiscounter{&fixedNow};
        };
    }

    TEST_F(cRewardTest, CrystalsExperienceAndMoneyGoToTheirCounters)
    {
        cRewardManager::applyReward(reward("real", 5), &mViews, mVisit);
        EXPECT_EQ(8, mMoney->getCrystals());
        // From 8 crystals, taking 20 would give -12; the counter stops at 0 instead.
        cRewardManager::applyReward(reward("real", -20), &mViews, mVisit);
        EXPECT_EQ(0, mMoney->getCrystals()) << "crystals never fall below 0";

        cRewardManager::applyReward(reward("monet", 40), &mViews, mVisit);
        EXPECT_EQ(140, mMoney->getMoney()) << "the money changes at once; its text when the reward lands";

        // The level is noted too, because the 3 points are meant to raise the experience without
        // reaching a new level.
        const tez::UInt level = mExperience->getLevel();
        const tez::Int before = mExperience->getExperience();
        cRewardManager::applyReward(reward("exp", 3), &mViews, mVisit);
        EXPECT_EQ(before + 3, mExperience->getExperience());
        EXPECT_EQ(level, mExperience->getLevel());

        // Ids in the wrong case, ids that change none of these counters, and an unknown one. The
        // amount of 50 and the real item name are there so that an id matched by mistake would
        // show in the sums after the loop.
        for (const char* nothing : {"Real", "REAL", "unlock_visitor_xxx", "gain_collection_part_xxx",
                                    "gain_personal_mod_xxx", "gain_device_mod_xxx", "depot_load_mod", "profit_mod",
                                    "gift_item", "no_such_reward"})
            cRewardManager::applyReward(reward(nothing, 50, "coffee_machine"), &mViews, mVisit);
        EXPECT_EQ(0, mMoney->getCrystals());
        EXPECT_EQ(140, mMoney->getMoney());
        EXPECT_EQ(before + 3, mExperience->getExperience());
    }

    TEST_F(cRewardTest, DevicesRecipesDiscountsAndStaffAreGivenToTheCafe)
    {
        const sDeviceConfig* oven = mDb->findDevice("oven");
        ASSERT_NE(nullptr, oven);
        ASSERT_FALSE(mCafe->isDeviceUnlocked(oven));
        // Granted twice on purpose: the second grant must leave the oven unlocked and still marked
        // as new.
        cRewardManager::applyReward(reward("unlock_device_xxx", 0, "oven"), &mViews, mVisit);
        cRewardManager::applyReward(reward("unlock_device_xxx", 0, "oven"), &mViews, mVisit);
        EXPECT_TRUE(mCafe->isDeviceUnlocked(oven));
        EXPECT_TRUE(mCafe->isNewDevice(oven));
        // An unknown item has to be passed over quietly; reaching the next line is the whole
        // check.
        cRewardManager::applyReward(reward("unlock_device_xxx", 0, "no_such_device"), &mViews, mVisit);

        // Counted beforehand, so the test holds whether or not the café starts with this recipe.
        const size_t cakes = recipeCount("r_cake");
        cRewardManager::applyReward(reward("gain_recipe_xxx", 0, "r_cake"), &mViews, mVisit);
        cRewardManager::applyReward(reward("gain_recipe_xxx", 0, "r_cake"), &mViews, mVisit);
        cRewardManager::applyReward(reward("gain_recipe_xxx", 0, "no_such_recipe"), &mViews, mVisit);
        EXPECT_EQ(cakes + 2, recipeCount("r_cake")) << "the same recipe given twice is listed twice";
        const auto& recipes = mCafe->getCafeRecipes();
        // The comparison is strict, so equal neighbours pass. That matters here, as the recipe
        // listed twice has the same cost twice.
        EXPECT_TRUE(std::is_sorted(recipes.begin(), recipes.end(),
                                   [](const sRecipeConfig* _a, const sRecipeConfig* _b) { return _a->mCost < _b->mCost; }))
            << "by cost";

        cRewardManager::applyReward(reward("discount_xxx", 25, "oven", 60), &mViews, mVisit);
        EXPECT_EQ(25, mDiscounter.calculateDiscount("oven", 100));

        mCafe->initDefault();
        // Makes sure the default staff lacks the courier, so that the later check can only be met
        // by the reward.
        ASSERT_FALSE(mCafe->hasPersonal("courier1"));
        cRewardManager::applyReward(reward("gain_personal", 0, "courier1"), &mViews, mVisit);
        EXPECT_TRUE(mCafe->hasPersonal("courier1"));
        cRewardManager::applyReward(reward("gain_personal", 0, "nobody"), &mViews, mVisit);
    }

    TEST_F(cRewardTest, AVisitWithoutTheCafesPartsGrantsOnlyWhatGoesThroughTheHud)
    {
        // Default-constructed, with none of the café's parts seated in it. The fixture's own café
        // and discounter still exist, which lets the test look at them for changes that must not
        // happen.
        const cCafeVisit bare;
        const sDeviceConfig* oven = mDb->findDevice("oven");
        ASSERT_NE(nullptr, oven);
        mCafe->initDefault();
        const size_t cakes = recipeCount("r_cake");
        // Read before the loop: the last reward in it adds 5, and it travels through mViews rather
        // than through the visit.
        const tez::Int crystals = mMoney->getCrystals();
        for (const sRewardInfo& each : {reward("unlock_device_xxx", 0, "oven"), reward("gain_recipe_xxx", 0, "r_cake"),
                                        reward("discount_xxx", 25, "oven", 60), reward("gain_personal", 0, "courier1"),
                                        reward("real", 5)})
            cRewardManager::applyReward(each, &mViews, bare);
        EXPECT_FALSE(mCafe->isDeviceUnlocked(oven));
        EXPECT_EQ(cakes, recipeCount("r_cake"));
        EXPECT_EQ(0, mDiscounter.calculateDiscount("oven", 100));
        EXPECT_FALSE(mCafe->hasPersonal("courier1"));
        EXPECT_EQ(crystals + 5, mMoney->getCrystals()) << "the crystals need no café";
    }
}
