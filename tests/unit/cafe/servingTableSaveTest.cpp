// The serving table's orders in the whole café's save: they come back on
// their table, on their places, with their recipes, readiness and age; a
// damaged table section fails the café's load, which then starts afresh.
#include "Data/cGameDb.h"
#include "Data/sRecipeConfig.h"
#include "Game/scene/cGameOrder.h"
#include "Game/scene/cGameOrderTable.h"
#include "Game/scene/cOrderModels.h"
#include "cafeSaveWorld.h"

#include <algorithm>
#include <string>
#include <vector>

namespace cafe::test
{
    namespace
    {
        class cServingTableSaveTest : public cSaveTest
        {
        protected:
            // A new café, loaded.
            cServingTableSaveTest()
            {
                mModels.load();
                mCafe->load();
            }

            // The café's serving table, or null.
            cGameOrderTable* servingTable() const
            {
                for (cGameDevice* device : mCafe->getDevices())
                    if (cGameOrderTable* table = dynamic_cast<cGameOrderTable*>(device))
                        return table;
                return nullptr;
            }

            // The table's orders in list order: "<place> <recipe> <cooked or raw> <elapsed>".
            static std::vector<std::string> orders(const cGameOrderTable& _table)
            {
                std::vector<std::string> described;
                for (cGameOrder* order : _table.getOrders())
                    described.push_back(std::to_string(order->getSlot()) + " " + order->getRecipe()->mId + " " +
                                        (order->isReady() ? "cooked " : "raw ") +
                                        std::to_string(int(order->getElapsedTime())));
                return described;
            }

            cOrderModels mModels;
        };
    }

    TEST_F(cServingTableSaveTest, OrdersComeBackOnTheirTableAndPlaces)
    {
        cGameOrderTable* table = dynamic_cast<cGameOrderTable*>(place("oficiant_table_big", 9, 2));
        ASSERT_NE(nullptr, table);
        ASSERT_EQ(3u, table->getCapacity());
        ASSERT_EQ(0, table->addOrder(nullptr, mDb->findRecipe("r_tea_a"), false));
        ASSERT_EQ(1, table->addOrder(nullptr, mDb->findRecipe("r_coffee"), true));
        ASSERT_EQ(2, table->addOrder(nullptr, mDb->findRecipe("r_juice"), false));
        table->removeOrder(0);
        table->findOrder(1)->setElapsedTime(6.0f);
        const std::vector<std::string> saved = orders(*table);
        mCafe->save();

        reloadCafe();
        ASSERT_FALSE(loadFailed());
        cGameOrderTable* loaded = servingTable();
        ASSERT_NE(nullptr, loaded);
        EXPECT_EQ(saved, orders(*loaded));
        EXPECT_EQ(loaded, cGameOrderTable::getCurrent()) << "the mounted table";
        for (const cGameOrder* order : loaded->getOrders())
        {
            EXPECT_EQ(loaded->getPlacePosition(order->getSlot()) + order->getOffset(), order->getPosition());
            EXPECT_TRUE(order->isVisible());
        }
        EXPECT_EQ(0, loaded->findFreePlace());
    }

    TEST_F(cServingTableSaveTest, ATableSectionWithMoreOrdersThanPlacesFailsTheLoad)
    {
        cGameOrderTable* table = dynamic_cast<cGameOrderTable*>(place("oficiant_table_big", 9, 2));
        ASSERT_NE(nullptr, table);
        table->addOrder(nullptr, mDb->findRecipe("r_coffee"), true);
        const std::string whole = blob();
        // The table's order count (UInt32 1) stands right before the first
        // order's record, which begins with its recipe's name.
        const size_t recipe = whole.find("r_coffee");
        ASSERT_NE(std::string::npos, recipe);
        const size_t count = whole.rfind(std::string("\x01\0\0\0", 4), recipe);
        ASSERT_NE(std::string::npos, count);
        std::string damaged = whole;
        damaged[count] = '\x04';
        storeBlob(damaged);
        mLog.clear();
        reloadCafe();
        EXPECT_TRUE(loadFailed()) << "four orders on a table of three places";
        EXPECT_EQ(nullptr, servingTable()) << "a new café instead";
    }
}
