// A click on the serving table with the player's hand: what the fingers
// carry completes a registered order or stands on the table as a cooked
// order, the finger empties and the quests hear of it; with a finger
// selected only an order a waiter registered is completed, without a flight
// or a quest event; a full table or an empty hand leaves everything as it was.
#include "Data/cGameDb.h"
#include "Data/sDeviceConfig.h"
#include "Data/sProductConfig.h"
#include "Data/sRecipeConfig.h"
#include "Game/scene/cGameOrder.h"
#include "Game/scene/cGameOrderTable.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cOrderModels.h"
#include "Game/ui/cGameFinger.h"
#include "Game/ui/cGameHand.h"
#include "Game/ui/cTableHandOver.h"
#include "handWorld.h"
#include "orderFiles.h"
#include "scene/scenePickInfo.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

using namespace actor_test;

using tez::Int;
using tez::UInt;

namespace order_table_click_test
{
    // The order files and models, next to the hand world's data.
    cGameDataFolder* gOrderData = nullptr;

    // One order standing on the table before the click.
    struct sStanding
    {
        // The recipe id, looked up with recipe() when the case registers the order.
        const char* mRecipe;
        // True makes addOrder put the order down cooked, false registers it as still to be cooked.
        bool mReady;
        // True registers the order for mWaiter and false for nobody. With a finger selected this
        // decides whether the click may complete the order.
        bool mWithWaiter;
    };

    class cOrderTableClickTest : public cHandTest
    {
    protected:
        static void SetUpTestSuite()
        {
            // The hand world's suite data is set up before this folder is added, and
            // TearDownTestSuite undoes the two in reverse order.
            cHandTest::SetUpTestSuite();
            gOrderData = new cGameDataFolder();
            writeOrderFiles(*gOrderData);
            // Cooked espresso and cake share one model, and "order" is the entry for orders still
            // to be cooked. Both models live 30 seconds, so an order put down at an age of 9
            // seconds is still fresh.
            gOrderData->write("game/ui/oficianttablelist.xml",
                              "<List><ProductMap><Item Id='espresso' Path='game/orders/cup.xml'/>"
                              "<Item Id='cake' Path='game/orders/cup.xml'/>"
                              "<Item Id='order' Path='game/orders/slip.xml'/></ProductMap></List>");
            gOrderData->write("game/orders/cup.xml", "<node name='Cup' DeathTime='30'><entity meshFile='box.mesh'/></node>");
            gOrderData->write("game/orders/slip.xml", "<node name='Slip' DeathTime='30'><entity meshFile='box.mesh'/></node>");
            gOrderData->publish();
        }

        static void TearDownTestSuite()
        {
            delete gOrderData;
            gOrderData = nullptr;
            cHandTest::TearDownTestSuite();
        }

        // The member initialisers have run before this body starts, so the hand-over is already
        // seated in the visit when seatStanding is called.
        cOrderTableClickTest()
        {
            mModels.load();
            mVisit.seatStanding();
            mConfig.mId = "oficiant_table_test";
            // Three orders fill this table although the layout gives four offsets, so the cases
            // for a full table need three standing orders.
            mConfig.mOutputCount = 3;
            mTable = new cGameOrderTable("", mVisit);
            mTable->setConfig(&mConfig);
            mTable->loadXML(tez::test::layout("<node name='Serving' CellX='2' CellY='2'><entity meshFile='box.mesh'/>"
                                              "<OffsetList><p offset='0 1 0'/><p offset='1 1 0'/><p offset='2 1 0'/>"
                                              "<p offset='3 1 0'/></OffsetList></node>")
                                .get());
            mScene->addActor(mTable);
            mWaiter = new cGamePersonal("Waiter", mVisit);
            mScene->addActor(mWaiter);
        }

        // The table's orders in list order: "<place>:<recipe or product and
        // components>:<cooked or raw>".
        std::vector<std::string> orders() const
        {
            std::vector<std::string> described;
            for (const cGameOrder* order : mTable->getOrders())
            {
                // A recipe order is named by its recipe alone. A loose product has no recipe, so
                // its product id starts the text and the loop adds the components, as in
                // "0:espresso+cream:cooked".
                std::string what = order->getRecipe() ? order->getRecipe()->mId : order->getProduct()->mId;
                for (UInt i = 0; !order->getRecipe() && i < order->getComponentCount(); ++i)
                    what += "+" + order->getComponent(i)->mId;
                described.push_back(std::to_string(order->getSlot()) + ":" + what + ":" +
                                    (order->isReady() ? "cooked" : "raw"));
            }
            return described;
        }

        void clickTable()
        {
            // The press and the release share one pick and one position, so together they count as
            // a single click on the table.
            tez::sPickInfo info(mTable);
            mTable->mousePressed(tez::test::mouseAt(0, 0), OIS::MB_Left, info);
            mTable->mouseReleased(tez::test::mouseAt(0, 0), OIS::MB_Left, info);
        }

        int putEvents() const
        {
            // Counts over the whole report list, so a test that wants the events of one click has
            // to clear mReported just before it.
            return int(std::count(mQuests.mReported.begin(), mQuests.mReported.end(), "put_item_officiant_table"));
        }

        cOrderModels mModels;
        sDeviceConfig mConfig;
        cTableHandOver mHandOver{mVisit};
        // The seat refers to mHandOver and is declared after it, so it is built later and
        // destroyed earlier than the object it offers to the visit.
        tCafeVisitSeat<iTableHandOver> mHandOverSeat{mVisit, mHandOver};
        cGameOrderTable* mTable = nullptr;
        cGamePersonal* mWaiter = nullptr;
    };
}

using order_table_click_test::cOrderTableClickTest;
using order_table_click_test::sStanding;

TEST_F(cOrderTableClickTest, TheHandsProductsGoOnTheTableOrCompleteTheOrdersRegisteredForThem)
{
    // A case holds the orders standing before the click, what finger 0 carries, whether that
    // finger is selected, and then the expected orders, finger and event count. For example,
    // espresso with milk makes a latte: it completes a raw latte on place 0, but with the finger
    // selected and no waiter on that order it goes to place 1 as a new cooked latte.
    const struct
    {
        const char* mWhat;
        std::vector<sStanding> mStanding;
        const char* mDrink;
        std::initializer_list<const char*> mComponents;
        bool mSelect;
        std::vector<std::string> mAfter;
        bool mFingerEmptyAfter;
        int mPutEvents;
    } cases[] = {
        {"a latte completes the registered latte", {{"latte", false, false}}, "espresso", {"milk"}, false,
         {"0:latte:cooked"}, true, 1},
        {"an espresso stands as a new cooked order", {{"latte", false, false}}, "espresso", {}, false,
         {"0:latte:raw", "1:espresso:cooked"}, true, 1},
        {"a drink that makes no recipe stands as its products", {}, "espresso", {"cream"}, false,
         {"0:espresso+cream:cooked"}, true, 1},
        {"an empty hand changes nothing", {{"latte", false, false}}, "", {}, false, {"0:latte:raw"}, true, 0},
        {"a full table takes nothing", {{"cake", false, false}, {"cake", false, false}, {"cake", true, false}},
         "espresso", {}, false, {"0:cake:raw", "1:cake:raw", "2:cake:cooked"}, false, 0},
        {"a selected finger completes only an order a waiter registered", {{"latte", false, false}}, "espresso",
         {"milk"}, true, {"0:latte:raw", "1:latte:cooked"}, true, 1},
        {"a selected finger completes a waiter's order without a flight", {{"latte", false, true}}, "espresso",
         {"milk"}, true, {"0:latte:cooked"}, true, 0},
        {"a selected finger on a full table takes nothing",
         {{"cake", false, false}, {"cake", false, false}, {"cake", false, false}}, "espresso", {"milk"}, true,
         {"0:cake:raw", "1:cake:raw", "2:cake:raw"}, false, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        // The loop walks a copy of the list because removeOrder changes the table's own list while
        // the loop runs.
        for (const cGameOrder* order : std::vector<cGameOrder*>(mTable->getOrders()))
            mTable->removeOrder(Int(order->getSlot()));
        // A full table leaves the finger filled, so the hand is emptied here to keep one case's
        // products out of the next.
        emptyHand();
        for (const sStanding& standing : c.mStanding)
            ASSERT_GE(mTable->addOrder(standing.mWithWaiter ? mWaiter : nullptr, &recipe(standing.mRecipe),
                                       standing.mReady),
                      0);
        fill(0, c.mDrink, c.mComponents);
        if (c.mSelect)
            mHand->selectFinger(0);
        // Cleared after the setup and right before the click, so that putEvents counts what this
        // click reports and nothing earlier.
        mQuests.mReported.clear();

        clickTable();
        EXPECT_EQ(c.mAfter, orders());
        EXPECT_EQ(c.mFingerEmptyAfter, finger(0).isEmpty());
        EXPECT_EQ(c.mPutEvents, putEvents());
    }
}

TEST_F(cOrderTableClickTest, AProductPutBackFromTheHandAgesOnFromItsRecord)
{
    // Espresso with cream makes no recipe, so it goes down as a loose product, and such an order
    // takes its starting age from the product's record. At 9 of 30 seconds it has to go on ageing,
    // not start again at zero.
    product("espresso").mElapsedTime = 9.0f;
    fill(0, "espresso", {"cream"});
    clickTable();
    ASSERT_EQ(1u, mTable->getOrders().size());
    EXPECT_FLOAT_EQ(9.0f, mTable->getOrders()[0]->getElapsedTime());
    EXPECT_TRUE(mTable->getOrders()[0]->isActive());
    product("espresso").mElapsedTime = 0.0f;
}
