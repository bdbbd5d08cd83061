// The game's own database as the packs ship it: it loads without a warning,
// both spellings of its files resolve, and its records fit together: every
// Id the game's code names exists, every recipe can be made, every level has
// visitors whose wishes the café can serve, and the progression rises.
#include "Data/questTaskHandlers.h"
#include "Data/recipeAvailability.h"
#include "Data/sTutorialTip.h"
#include "tezTestPaths.h"
#include "utils/tezXmlResource.h"

#include "tezTestGameDb.h"

#include <gmock/gmock.h>
#include <set>

using ::testing::IsEmpty;

namespace gamedb::test
{
    namespace
    {
        // Loads the shipped packs once for the whole suite, because each test only reads the
        // database. The objects are static for that reason, and a test that changed them would
        // affect those that run after it.
        class cDefaultDataTest : public ::testing::Test
        {
        protected:
            // The order matters: the log exists before anything that may write to it, the root
            // creates the resource group manager used below, and the XML manager and the packs
            // must be in place before the database is constructed.
            static void SetUpTestSuite()
            {
                msLog = new tez::test::cCapturedLog();
                msRoot = new Ogre::Root("", "", "");
                msManager = new tez::cXmlManager();
                auto& groups = Ogre::ResourceGroupManager::getSingleton();
                // Both packs join the group "GameData", the same one the tests later ask with
                // resourceExists().
                for (const char* pack : {"Data.pack", "Sounds.pack"})
                    groups.addResourceLocation(std::string(tez::test::kRuntimeDir) + "/Data/" + pack, "Zip",
                                               "GameData");
                // Only the loader's std::string trace is caught. When the constructor throws, the
                // assignment never happens and msDb stays null, which SetUp() turns into a failure
                // that shows the trace.
                try
                {
                    msDb = new cGameDb();
                }
                catch (const std::string& _trace)
                {
                    msLoadError = _trace;
                }
            }

            static void TearDownTestSuite()
            {
                // The reverse of the order of creation, so that nothing outlives what it was built
                // on. After a failed load msDb is null and deleting it does nothing.
                delete msDb;
                delete msManager;
                delete msRoot;
                delete msLog;
            }

            // A fatal failure in SetUp() makes gtest skip the test's body, so db() is not called
            // on a null pointer and each test reports the load error instead of crashing.
            void SetUp() override { ASSERT_NE(nullptr, msDb) << "the default database did not load:\n" << msLoadError; }

            // Const access only, since the database is shared by the whole suite.
            const cGameDb& db() const { return *msDb; }

            static inline tez::test::cCapturedLog* msLog = nullptr;
            static inline Ogre::Root* msRoot = nullptr;
            static inline tez::cXmlManager* msManager = nullptr;
            static inline cGameDb* msDb = nullptr;
            // Filled only when the load throws. It is kept because the exception is over by the
            // time SetUp() can report it.
            static inline std::string msLoadError;
        };

        // Ids the game's code and layouts name literally.
        const char* const kDevices[] = {
            "espresso", "espresso1", "icecream_case1", "tea_machine1", "syrup_chocolate", "fridge_milk", "music_box",
            "phone", "scener", "table4_style1", "flowers3_0", "street_light", "table_style_0", "table_style_4_0",
            "bar_style0", "bar_chair_style1", "sofa_style_0", "bar_counter0", "oficiant_table0_0", "cup_board0",
            "cash_desk0", "table2_style0", "bar_chair1", "sofa0"};
        const char* const kTips[] = {
            "welcome", "get_order", "give_task", "component_order", "click_hand", "click_cofem", "take_cup",
            "give_cruassan", "click_garbage", "bad_drinks", "bad_order", "personal", "click_musician",
            "courier_order", "click_shop", "click_open", "buy_element", "see_service", "end_end"};
        const char* const kSounds[] = {
            "load_cake", "load_icecream", "clean", "buy_extension", "click_open", "close_cafe",
            "give3_products_bonus", "take_put_unit", "add_component_bonus", "personal_salary", "day_end",
            "part_quest_complete", "award"};
        const char* const kRecipes[] = {"espresso", "espresso1", "tea1", "icecream_lemon", "icecream_lemon1"};
        const char* const kWishes[] = {"random", "best_3", "worst_3"};
        // The "xxx" endings are part of the Ids: they are looked up exactly as written here, with
        // nothing put in their place.
        const char* const kRewards[] = {"real", "exp", "monet", "unlock_device_xxx", "gain_recipe_xxx",
                                        "discount_xxx", "gain_personal", "depot_product_item"};
    }

    // Goes through the whole captured log, which begins before the root is created, so messages
    // from the start of the engine count as well as those of the database.
    TEST_F(cDefaultDataTest, LoadsWithoutAWarningOrAnError)
    {
        for (const std::string& line : msLog->lines())
        {
            // The search is case-sensitive and matches anywhere in the line, so a harmless message
            // that contains the word "Warning" or "Error" fails the test too.
            EXPECT_EQ(std::string::npos, line.find("Warning")) << line;
            EXPECT_EQ(std::string::npos, line.find("Error")) << line;
        }
    }

    TEST_F(cDefaultDataTest, EveryPathTheCodeNamesResolvesInBothSpellings)
    {
        // The pairs differ only in the case of their letters. Each spelling must open a document,
        // whichever of them the pack uses.
        for (const char* path : {"game/gamedb.xml", "game/GameDb.xml", "Game/Sounds.xml", "game/Sounds.xml"})
        {
            tez::XmlResourcePtr resource = tez::cXmlManager::getXmlResource(path);
            // ASSERT, because the next line dereferences the resource.
            ASSERT_TRUE(resource) << path;
            EXPECT_GT(resource->getXml()->getChildCount(), 0u) << path;
            // The manager is shared by the suite and outlives this test, so the document is taken
            // out again before the next path is requested.
            msManager->remove(resource);
        }
        auto& groups = Ogre::ResourceGroupManager::getSingleton();
        // Asks only whether the file is in the group. No sound is opened or decoded.
        for (const auto& [key, path] : db().getSounds())
            EXPECT_TRUE(groups.resourceExists("GameData", path)) << key << " plays " << path;
        // The device order has an entry for each appearance in the lists, so a device listed twice
        // is simply checked twice.
        for (const sDeviceConfig* device : db().getDeviceOrder())
            EXPECT_TRUE(groups.resourceExists("GameData", device->mGeometry)) << device->mId;
    }

    // Lookups by Id, each expected to find a record. The last loop builds 7 Ids for each of the
    // styles 0, 1 and 2, which makes 21 lookups, for example "table2_style0" and
    // "oficiant_table2_1".
    TEST_F(cDefaultDataTest, EveryIdTheCodeNamesExists)
    {
        for (const char* id : kDevices)
            EXPECT_NE(nullptr, db().findDevice(id)) << id;
        for (const char* id : kTips)
            EXPECT_NE(nullptr, db().findTutorialItem(id)) << id;
        // Sounds are looked up by path instead of by record, so here an empty path is what counts
        // as missing.
        for (const char* key : kSounds)
            EXPECT_NE("", db().getSoundPath(key)) << key;
        for (const char* id : kRecipes)
            EXPECT_NE(nullptr, db().findRecipe(id)) << id;
        for (const char* id : kWishes)
            EXPECT_NE(nullptr, db().findWish(id)) << id;
        for (const char* id : kRewards)
            EXPECT_NE(nullptr, db().findReward(id)) << id;
        // The bound is included: "mood1" to "mood6". TheContentIsThatOfAWholeGame expects exactly
        // 6 moods, so the two tests together allow no mood besides these.
        for (int mood = 1; mood <= 6; ++mood)
            EXPECT_NE(nullptr, db().findCustomerMood("mood" + std::to_string(mood))) << mood;
        EXPECT_NE(nullptr, db().findCustomer("studentka"));
        EXPECT_NE(nullptr, db().findPersonal("courier1"));
        EXPECT_NE(nullptr, db().findProduct("espresso"));
        // Every device Id pattern of the restyling exists for each style number.
        for (int style = 0; style < 3; ++style)
            for (const std::string& id :
                 {"table2_style" + std::to_string(style), "table4_style" + std::to_string(style),
                  "bar_counter" + std::to_string(style), "cup_board" + std::to_string(style),
                  "cash_desk" + std::to_string(style), "oficiant_table" + std::to_string(style) + "_0",
                  "oficiant_table" + std::to_string(style) + "_1"})
                EXPECT_NE(nullptr, db().findDevice(id)) << id;
    }

    // Handlers are found by the Id of the task. The test repeats that search and compares the
    // result with what the loader stored, so a record and its handlers cannot drift apart.
    TEST_F(cDefaultDataTest, EveryTaskTypeIsListedWithItsHandlers)
    {
        // The task types the café reports.
        const char* const reported[] = {
            "client_service", "client_service_ok_xxx", "client_service_ok", "group_serviced", "sell_xxx",
            "serve_drink_to_client", "service_in_one_hand_xxx", "make_complex_drink", "put_item_officiant_table",
            "take_item_from_officiant_table", "make_drink_xxx", "move_device", "clean", "expand_territory",
            "deliver_xxx", "barista_cook_x_drinks", "musician_play", "make_photo"};
        // An exact number: adding or removing a task in the data means changing it here as well.
        EXPECT_EQ(52u, db().getTasks().size());
        for (const auto& [id, task] : db().getTasks())
        {
            // The key of the map and the Id in the record must agree, because the handlers below
            // are looked up by the key.
            EXPECT_EQ(id, task.mId);
            EXPECT_EQ(findTaskHintHandler(id), task.mHint) << id;
            EXPECT_EQ(findTaskProgressHandler(id), task.mProgress) << id;
            EXPECT_EQ(findTaskConditionHandler(id), task.mCondition) << id;
        }
        // The key is unique in the map, so count() gives 1 for a listed type and 0 for one that
        // the café reports but the data lacks.
        for (const char* id : reported)
            EXPECT_EQ(1u, db().getTasks().count(id)) << id;
    }

    // A tip the player ends with a click a pausing tip would swallow (a
    // guest's, a machine's outside the tutorial's own, the sign's, the
    // phone's while the HUD is taken) or by the café playing on must not
    // pause; a tip ended by its OK button has one, and every tip's window
    // has the paragraph its text goes into.
    TEST_F(cDefaultDataTest, EveryTutorialTipCanBeEndedTheWayTheGameEndsIt)
    {
        // These are the tips that must leave the game running. Other tips are free to pause or
        // not, and this test does not say which.
        for (const char* id : {"get_order", "give_task", "click_cofem", "take_cup", "give_cruassan", "click_garbage",
                               "bad_drinks", "bad_order", "click_musician", "courier_order", "click_open",
                               "buy_element"})
        {
            const sTutorialTip* tip = db().findTutorialItem(id);
            // ASSERT, because the tip is dereferenced on the next line.
            ASSERT_NE(nullptr, tip) << id;
            EXPECT_FALSE(tip->mPause) << id;
        }
        // Only these must have an "Ok" child in their layout. For the other tips the button is not
        // looked for, so having one is no error.
        const std::set<std::string> endedByOk = {"welcome", "personal", "end_end"};
        for (const auto& [id, tip] : db().getTutorialItems())
        {
            // Adds the tip's Id to each failure below, whose own messages name only the layout
            // file.
            SCOPED_TRACE(id);
            tez::XmlResourcePtr layout = tez::cXmlManager::getXmlResource(tip.mXml);
            ASSERT_TRUE(layout) << tip.mXml;
            tez::iXml* ok = nullptr;
            if (endedByOk.count(id))
            {
                EXPECT_TRUE(layout->getXml()->getChild("Ok", ok)) << tip.mXml;
            }
            tez::iXml* texts = nullptr;
            // ASSERT, because the loop below reads through this pointer.
            ASSERT_TRUE(layout->getXml()->getChild("SubMultitexts", texts)) << tip.mXml;
            bool desc = false;
            tez::iXml* text = nullptr;
            // The loop ends when getChild() returns false for an index. One child tagged "desc" is
            // enough, wherever it stands in the list.
            for (tez::UInt i = 0; texts->getChild(i, text); ++i)
                desc = desc || text->getAttribute("Tag") == "desc";
            EXPECT_TRUE(desc) << tip.mXml;
            EXPECT_FALSE(tip.mText.empty());
        }
    }

    // Exact numbers are used where other parts depend on the count, and lower bounds where the
    // data may grow without harm.
    TEST_F(cDefaultDataTest, TheContentIsThatOfAWholeGame)
    {
        EXPECT_GE(db().getLevels().size(), 25u);
        // Bar seats are tied to this number: DevicesHaveTheirOutputsParentsAndStyleChains expects
        // one mount area for each expansion.
        EXPECT_EQ(3u, db().getExpansions().size());
        EXPECT_GE(db().getProducts().size(), 12u);
        EXPECT_GE(db().getRecipes().size(), 30u);
        EXPECT_GE(db().getCustomers().size(), 10u);
        EXPECT_EQ(6u, db().getCustomerGroups().size());
        EXPECT_GE(db().getDevices().size(), 40u);
        EXPECT_EQ(6u, db().getCustomerMoods().size());
        EXPECT_GE(db().getExteriers().size(), 5u);
        EXPECT_FALSE(db().getMoneyMarket(sMoneyMarketOffer::KIND_MONEY_FOR_CRYSTAL).empty());
        EXPECT_TRUE(db().getMoneyMarket(sMoneyMarketOffer::KIND_MONEY_FOR_REAL).empty()) << "no payment service";
        EXPECT_TRUE(db().getMoneyMarket(sMoneyMarketOffer::KIND_CRYSTAL_FOR_REAL).empty());
        // A set, so several people of one kind count once. Four different values mean that each
        // kind has at least one person to hire.
        std::set<tez::Int> kinds;
        for (const auto& [id, personal] : db().getPersonals())
            kinds.insert(personal.mType);
        EXPECT_EQ(4u, kinds.size()) << "barista, waiter, courier and musician";
        EXPECT_EQ(4u, db().getPersonalTypes().size());
    }

    TEST_F(cDefaultDataTest, RecipesAreMadeOfExistingProductsThatSomeDeviceMakes)
    {
        // Stands for a café that owns every device. A recipe that is not available even with this
        // list could never be made by any player.
        std::vector<const sDeviceConfig*> everyDevice(db().getDeviceOrder());
        for (const auto& [id, recipe] : db().getRecipes())
        {
            // A null entry is a product that the recipe names but the product list does not hold.
            for (const sProductConfig* product : recipe.getProducts())
                EXPECT_NE(nullptr, product) << id;
            // ASSERT, because the next check reads the kind of the main product through this
            // pointer.
            ASSERT_NE(nullptr, recipe.mMainProduct) << id;
            EXPECT_EQ(recipe.mMainProduct->mReceptType, recipe.mType) << id << ": a recipe is of its main product's kind";
            EXPECT_GT(recipe.mCost, 0u) << id;
            // Tests the recipe against all devices together, so the products may come from
            // different machines.
            EXPECT_TRUE(isRecipeAvailable(recipe, everyDevice)) << id << " can be made by no device";
        }
        for (const auto& [id, product] : db().getProducts())
            EXPECT_NE(nullptr, product.mDepotProduct) << id;
        // A wish also holds null for a recipe that was not found, and the lists are walked without
        // stopping so that each broken wish is named.
        for (const auto& [id, wish] : db().getWishes())
            for (const sRecipeConfig* recipe : wish.mRecipes)
                EXPECT_NE(nullptr, recipe) << "wish " << id;
    }

    // Checks both directions: each entry of the map names a known recipe and an existing mesh, and
    // each recipe has an entry. A recipe added to the database therefore needs an entry in this
    // map too.
    TEST_F(cDefaultDataTest, StaffCarryEveryRecipeOnTheirSalverAsAModelTheDataHolds)
    {
        tez::XmlResourcePtr file = tez::cXmlManager::getXmlResource("game/personal/SalverProducts.xml");
        ASSERT_TRUE(file);
        tez::iXml* map = nullptr;
        ASSERT_TRUE(file->getXml()->getChild("ProductMap", map));
        auto& groups = Ogre::ResourceGroupManager::getSingleton();
        // Collects the recipes seen in the map for the second direction. As a set it ignores
        // repeats, so a recipe listed twice is not reported.
        std::set<std::string> carried;
        tez::iXml* entry = nullptr;
        for (tez::UInt i = 0; map->getChild(i, entry); ++i)
        {
            const std::string recipe = entry->getAttribute("Recipe");
            EXPECT_NE(nullptr, db().findRecipe(recipe)) << recipe << " is no recipe";
            // Only the presence of the mesh in the packs is checked. It is not loaded.
            EXPECT_TRUE(groups.resourceExists("GameData", entry->getAttribute("Mesh"))) << recipe;
            carried.insert(recipe);
        }
        // Removed as soon as the entries are read, since the shared manager would otherwise keep
        // it. The map and entry pointers are not used after this line.
        msManager->remove(file);
        // Here count() is 0 for a recipe that no entry carried, and the failure names it.
        for (const auto& [id, recipe] : db().getRecipes())
            EXPECT_EQ(1u, carried.count(id)) << id << " has no salver model";
    }

    TEST_F(cDefaultDataTest, DevicesHaveTheirOutputsParentsAndStyleChains)
    {
        for (const auto& [id, device] : db().getDevices())
        {
            // Counts the outputs that were resolved. An unknown product is loaded as a null output
            // without an error, so only this count reveals it: "OutputCount" 2 with one known
            // product gives 1 and fails.
            tez::UInt outputs = 0;
            for (const sProductConfig* product : device.mOutputs)
                outputs += product ? 1 : 0;
            // A serving table's "OutputCount" is the number of orders it holds.
            if (id.find("oficiant_table") == tez::String::npos)
                EXPECT_EQ(device.mOutputCount, outputs) << id << ": every output names a product";
            else
                EXPECT_GT(device.mOutputCount, 0u) << id << " holds orders";
            // The name is tested first because a device without a parent is valid. With a name
            // given, the pointer must have been resolved.
            if (!device.mParentName.empty())
            {
                ASSERT_NE(nullptr, device.mParent) << id;
                // Strictly greater, so the number rises with every step along a chain of upgrades,
                // for example from 0 for the first device to 1 for the one that replaces it.
                EXPECT_GT(device.mUpgrade, device.mParent->mUpgrade) << id << " upgrades its parent";
                EXPECT_EQ(device.mStyleType, device.mParent->mStyleType) << id;
            }
            if (device.mStyleType != 0)
            {
                EXPECT_TRUE(device.mStyle.empty()) << id << ": a style item belongs to no style";
            }
            if (device.mIsBarSeat)
            {
                // The numbered mount areas are read until the first gap. With 3 expansions a seat
                // needs MountArea0, MountArea1 and MountArea2, and leaving out the middle one
                // would give a count of 1.
                EXPECT_EQ(db().getExpansions().size(), device.mMountAreas.size()) << id << ": one area per expansion";
            }
        }
    }

    // Walks every customer at every level. The weights are the shares of the visitors, so they
    // must add up to 1, and whoever has a share must have wishes and, if named, a group that can
    // come.
    TEST_F(cDefaultDataTest, EveryLevelHasVisitorsWhoseGroupsAndWishesWork)
    {
        for (size_t level = 0; level < db().getLevels().size(); ++level)
        {
            float sum = 0.0f;
            for (const auto& [id, customer] : db().getCustomers())
            {
                // Indexed by the level's position, so each customer must hold one weight for each
                // level.
                const float weight = customer.mLevelWeights[level];
                sum += weight;
                // A customer of no weight does not come at this level, so the wishes and the group
                // do not matter here.
                if (weight <= 0.0f)
                    continue;
                EXPECT_FALSE(customer.mWishes.empty()) << id;
                for (const sWishConfig* wish : customer.mWishes)
                    EXPECT_NE(nullptr, wish) << id;
                if (customer.mGroupName.empty())
                    continue;
                // The group has a name, so a null pointer means that the name was not found.
                // ASSERT, because the compositions are read through it.
                ASSERT_NE(nullptr, customer.mGroup) << id;
                // A group starts only with a composition whose every member may come at this level.
                bool playable = false;
                // One composition that fits is enough. If members A and B weigh 0.2 and 0 at this
                // level, the pair A and B does not fit, but a second composition of A and C with
                // 0.2 and 0.1 makes the group playable.
                for (const sCustomerGroupConfig::tComposition& composition : customer.mGroup->mCompositions)
                {
                    bool all = true;
                    for (const sCustomerConfig* member : composition)
                        all = all && member->mLevelWeights[level] > 0.0f;
                    playable = playable || all;
                }
                EXPECT_TRUE(playable) << id << "'s group at level " << level;
            }
            // The tolerance covers the rounding of many float additions. A level with no visitors
            // gives a sum of 0 and fails here as well.
            EXPECT_NEAR(1.0f, sum, 1e-4f) << "level " << level;
        }
    }

    TEST_F(cDefaultDataTest, TheProgressionRisesAndStaffCanReachEveryLevel)
    {
        const auto& levels = db().getLevels();
        // Starts at 2, so the first pair compared is level 2 with level 1. The step from level 0
        // to level 1 is left free.
        for (size_t i = 2; i < levels.size(); ++i)
        {
            EXPECT_GT(levels[i].mExp, levels[i - 1].mExp) << "level " << i;
            // The experience must rise at each level, but the money may stay the same as before.
            EXPECT_GE(levels[i].mMoney, levels[i - 1].mMoney) << "level " << i;
        }
        for (size_t i = 0; i < levels.size(); ++i)
        {
            // The Id has to equal the position, because levels are also used as plain indexes, as
            // in the customers' weights.
            EXPECT_EQ(i, levels[i].mId) << "no gaps";
            EXPECT_LE(levels[i].mTwoComponent, 100.0f) << "level " << i;
            EXPECT_LE(levels[i].mIceCream, 100.0f) << "level " << i;
        }
        for (const auto& [id, personal] : db().getPersonals())
        {
            // Looks up the level together with the kind of staff: a start level that exists for
            // another kind only is not enough.
            EXPECT_NE(nullptr, db().getPersonalLevelConfig(tez::UInt(personal.mStartLevel), personal.mType)) << id;
            EXPECT_FALSE(personal.mSalaryLevels.empty()) << id;
            // A person who unlocks above the highest level could never be hired.
            EXPECT_LE(personal.mUnlockLevel, db().getMaxLevel()) << id;
        }
        // The café can afford its first purchases: a machine of the first level costs less than the start money.
        bool affordable = false;
        // A price of 0 does not count, so a free device cannot satisfy the check. One device is
        // enough: with a start money of 100, a device of level 1 at a price of 90 would do.
        for (const sDeviceConfig* device : db().getDeviceOrder())
            affordable = affordable || (device->mAccessLevel == 1 && device->mPrice > 0 &&
                                        device->mPrice <= db().getStartMoney());
        EXPECT_TRUE(affordable);
    }

    // The shop lists every record of the device lists; one it can ever offer
    // (a count above 0) opens at a level a player can reach, and the props
    // the café places by itself are never on sale.
    TEST_F(cDefaultDataTest, EveryDeviceTheShopCanOfferOpensAtAReachableLevel)
    {
        for (const sDeviceConfig* device : db().getDeviceOrder())
        {
            // Devices with a maximum count of 0 are skipped, so their access level may lie above
            // what a player can reach.
            if (device->mMaxCount > 0)
            {
                EXPECT_LE(device->mAccessLevel, db().getMaxLevel()) << device->mId;
            }
            // rfind() with position 0 can match only at the very start, so this asks whether the
            // Id begins with "expansion_" without searching the rest of it.
            if (device->mId.rfind("expansion_", 0) == 0)
            {
                EXPECT_EQ(0u, device->mMaxCount) << device->mId << " is the café's own, never sold";
            }
        }
    }

    // A recipe's "Desc" is the name on its card: a few words, not a sentence.
    TEST_F(cDefaultDataTest, EveryRecipeHasAShortName)
    {
        // Three limits describe a name: not empty, at most 32 in size, and free of the full stop,
        // comma and colon that a sentence would bring.
        for (const auto& [id, recipe] : db().getRecipes())
        {
            EXPECT_FALSE(recipe.mDesc.empty()) << id;
            EXPECT_LE(recipe.mDesc.size(), 32u) << id << ": " << recipe.mDesc;
            EXPECT_EQ(std::string::npos, recipe.mDesc.find_first_of(".,:")) << id << ": " << recipe.mDesc;
        }
    }
}
