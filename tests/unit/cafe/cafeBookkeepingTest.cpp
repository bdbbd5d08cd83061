// The café's bookkeeping: recipes and their order, new devices and recipes,
// upgrades, tags, the device the barista should run, exteriors.
#include "cafeWorld.h"

#include "Data/cGameDb.h"
#include "Data/sRecipeConfig.h"
#include "Game/scene/cGameDevice.h"

#include <gmock/gmock.h>

namespace cafe::test
{
    namespace
    {
        // Checks the lists a café derives from its devices: the recipes it can make, what is new,
        // which upgrades stand and which device should run. Each test places devices from the test
        // database, asks the café and compares ids or record pointers. Recipes depend on what is
        // mounted at the time of the check, so a test that changes the mounting calls checkRecipes
        // again before it reads the list.
        std::vector<std::string> ids(const cGameProfile::tRecipeList& _recipes)
        {
            std::vector<std::string> result;
            for (const sRecipeConfig* recipe : _recipes)
                result.push_back(recipe->mId);
            return result;
        }
    }

    TEST_F(cCafeTest, RecipesAreWhatTheDevicesMakeSortedByCostKeepingEqualCostsInOrder)
    {
        struct sCase
        {
            std::vector<std::string> devices;
            std::vector<std::string> recipes;
        };
        const sCase cases[] = {
            // In Id order the costs are 30, 10, 20.
            {{"oven", "coffee_machine", "juicer"}, {"r_coffee", "r_juice", "r_cake"}},
            // 20, 20, 10: the two 20s keep their Id order behind the 10.
            {{"tea_machine", "toaster"}, {"r_toast", "r_tea_a", "r_tea_b"}},
            {{}, {}},
        };
        // Each row reuses the same café, so it removes the devices of the row before and then has
        // the recipes worked out anew.
        for (const sCase& c : cases)
        {
            // A copy of the list is walked, since removeDevice changes the original.
            for (cGameDevice* device : cGameProfile::tDeviceList(mCafe->getDevices()))
                mCafe->removeDevice(device);
            tez::Int column = 1;
            for (const std::string& device : c.devices)
                place(device, column += 2, 7);
            // The devices are placed in another order than the expected recipes, which shows that
            // the result follows the cost and not the placing.
            mCafe->checkRecipes(false);
            EXPECT_THAT(ids(mCafe->getCafeRecipes()), ::testing::ElementsAreArray(c.recipes))
                << ::testing::PrintToString(c.devices);
        }
    }

    TEST_F(cCafeTest, RecipesThatBecomeMakeableJoinTheCafeUnannouncedWithoutThePanel)
    {
        place("coffee_machine", 3, 7);
        cGameDevice* oven = place("oven", 5, 7);
        EXPECT_THAT(ids(mCafe->getCafeRecipes()), ::testing::ElementsAre("r_coffee", "r_cake"));
        // Returns whether anything new was found. Both recipes had already joined when the devices
        // were placed, so the answer is no.
        EXPECT_FALSE(mCafe->checkRecipes(true)) << "nothing new";
        EXPECT_TRUE(mCafe->getNewRecipes().empty());

        // Taking the oven down and checking again drops its recipe, so that mounting it later
        // makes the recipe newly makeable.
        oven->mount(false, false);
        mCafe->checkRecipes(false);
        EXPECT_THAT(ids(mCafe->getCafeRecipes()), ::testing::ElementsAre("r_coffee")) << "only mounted devices count";
        // Without the new-recipes panel nothing is told: the recipe joins the café unmarked.
        EXPECT_FALSE(oven->mount(true, true)) << "no panel opened";
        EXPECT_TRUE(mCafe->getNewRecipes().empty());
        EXPECT_THAT(ids(mCafe->getCafeRecipes()), ::testing::ElementsAre("r_coffee", "r_cake"));
    }

    TEST_F(cCafeTest, NewDevicesAndNewRecipesHoldEachRecordOnce)
    {
        const sDeviceConfig* oven = mDb->findDevice("oven");
        const sDeviceConfig* juicer = mDb->findDevice("juicer");
        EXPECT_FALSE(mCafe->hasNewDevices());
        mCafe->addDeviceAsNew(oven);
        // The second call for the oven must leave one entry, and the order of first adding is
        // kept.
        mCafe->addDeviceAsNew(oven);
        mCafe->addDeviceAsNew(juicer);
        EXPECT_THAT(mCafe->getNewDevices(), ::testing::ElementsAre(oven, juicer));
        // The toaster was never added, so this must leave the oven and the juicer in the list.
        mCafe->removeNewDevice(mDb->findDevice("toaster"));
        EXPECT_EQ(2u, mCafe->getNewDevices().size()) << "removing what is not listed changes nothing";
        mCafe->removeNewDevice(oven);
        EXPECT_FALSE(mCafe->isNewDevice(oven));
        EXPECT_TRUE(mCafe->isNewDevice(juicer));
        EXPECT_TRUE(mCafe->hasNewDevices());

        mCafe->addNewRecipe("r_cake");
        mCafe->addNewRecipe("r_cake");
        // An id the database doesn't know adds nothing, so the list stays at the one cake.
        mCafe->addNewRecipe("r_nowhere");
        EXPECT_THAT(ids(mCafe->getNewRecipes()), ::testing::ElementsAre("r_cake"));
        EXPECT_TRUE(mCafe->isNewRecipe("r_cake"));
        mCafe->removeNewRecipe("r_cake");
        EXPECT_FALSE(mCafe->isNewRecipe("r_cake"));
    }

    TEST_F(cCafeTest, AnUpgradeCountsWhereverItStandsInTheChain)
    {
        // The three mixers form a chain from mixer1 through mixer2 to mixer3.
        const sDeviceConfig& mixer1 = *mDb->findDevice("mixer1");
        const sDeviceConfig& mixer2 = *mDb->findDevice("mixer2");
        const sDeviceConfig& mixer3 = *mDb->findDevice("mixer3");
        place("mixer1", 3, 7);
        EXPECT_FALSE(mCafe->isDeviceUpgraded(mixer1)) << "the device itself is no upgrade";
        EXPECT_FALSE(mCafe->isDeviceUpgraded(*mDb->findDevice("oven"))) << "no upgrade chain";
        // Mixer2 is left out on purpose: the search from mixer1 must go on past the missing step
        // to reach mixer3.
        place("mixer3", 5, 7);
        EXPECT_TRUE(mCafe->isDeviceUpgraded(mixer1)) << "the upgrade's upgrade stands";
        EXPECT_TRUE(mCafe->isDeviceUpgraded(mixer2));
        // Mixer3 ends the chain, and its own presence doesn't count as an upgrade.
        EXPECT_FALSE(mCafe->isDeviceUpgraded(mixer3));
    }

    TEST_F(cCafeTest, CountingAndFindingDevices)
    {
        cGameDevice* coffee = place("coffee_machine", 3, 7);
        cGameDevice* tea = place("tea_machine", 5, 7);
        cGameDevice* oven = place("oven", 7, 7);
        // Devices are counted by their tag, so asking with the coffee machine's configuration also
        // counts the tea machine.
        EXPECT_EQ(2u, mCafe->countDevicesWithTag(*mDb->findDevice("coffee_machine")))
            << "two configurations share tag 7";
        EXPECT_EQ(1u, mCafe->countDevicesWithTag(*mDb->findDevice("oven")));
        EXPECT_EQ(tea, mCafe->findDeviceWithProduct(mDb->findProduct("tea")));
        // The database has the product, but no device that makes it has been placed.
        EXPECT_EQ(nullptr, mCafe->findDeviceWithProduct(mDb->findProduct("toast")));
        EXPECT_EQ(oven, mCafe->findDeviceByConfigName("oven"));
        EXPECT_EQ(coffee, mCafe->findDeviceWithId(coffee->getId()));
        EXPECT_EQ(nullptr, mCafe->findDeviceWithId(77));

        // The coffee machine loads, the tea machine and the oven cook.
        EXPECT_EQ(coffee, mCafe->findDeviceToRun());
        // Output 0 gets four portions. The coffee machine then needs no run, and the search moves
        // on to the next device that has none ready.
        coffee->setReadyCount(0, 4, false);
        EXPECT_EQ(tea, mCafe->findDeviceToRun());
        tea->setReadyCount(0, 1, false);
        oven->setReadyCount(0, 2, false);
        EXPECT_EQ(nullptr, mCafe->findDeviceToRun()) << "every configured output has portions";
        // Back to zero portions, and the machine is offered again: the answer follows the current
        // counts and isn't remembered.
        coffee->setReadyCount(0, 0, false);
        EXPECT_EQ(coffee, mCafe->findDeviceToRun());
    }

    TEST_F(cCafeTest, ExteriorsAreReadFromTheFirstAndSetOnEveryMatch)
    {
        // Loads the default exteriors, where the awning is already bought and the lantern isn't,
        // so buying the lantern below shows as a change from false to true.
        mCafe->initDefault();
        EXPECT_TRUE(mCafe->getDecorationSlot("awning"));
        EXPECT_FALSE(mCafe->getDecorationSlot("lantern"));
        EXPECT_FALSE(mCafe->getDecorationSlot("fountain"));
        mCafe->setDecorationBought("lantern");
        EXPECT_TRUE(mCafe->getDecorationSlot("lantern"));
    }
}
