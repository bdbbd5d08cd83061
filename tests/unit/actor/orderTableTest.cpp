// The serving table without a window: its places and the orders on them
// (registering, cooking, carrying away, clearing spoilt ones, reservations by
// waiters), handing its orders to a new table, which table is the current
// one, its save section whole and damaged, the tutorial's hold on its
// click and its tip for an order about to spoil.
#include "Base/tLazyAccess.h"
#include "Data/cDataReader.h"
#include "Data/cDataWriter.h"
#include "Data/cGameDb.h"
#include "Data/sDeviceConfig.h"
#include "Data/sPersonalConfig.h"
#include "Data/sProductConfig.h"
#include "Data/sRecipeConfig.h"
#include "Data/sTutorialTip.h"
#include "Game/cCafeRegime.h"
#include "Game/cTutorial.h"
#include "tezTestTutorial.h"
#include "Game/scene/cGameOrder.h"
#include "Game/scene/cGameOrderTable.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/cOrderModels.h"
#include "Game/scene/iServingTableList.h"
#include "Game/scene/iTableHandOver.h"
#include "actorWorld.h"
#include "fakeCafe.h"
#include "orderFiles.h"
#include "scene/sceneActorManager.h"
#include "scene/scenePickInfo.h"
#include "tezTestDiscard.h"
#include "tezTestStandingKit.h"

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace actor_test;

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using tez::Int;
using tez::UInt;
using tez::Vector3;

namespace order_table_test
{
    // Set from SetUpTestSuite to TearDownTestSuite and null outside that span, so write() may be
    // called only in between.
    cGameDataFolder* gTableData = nullptr;

    void write(const std::string& _name, const std::string& _text) { gTableData->write(_name, _text); }

    const char* const kPutSoundFile = "sounds/take_put_unit.wav";
    // The material name that "PlateRecipeMap" gives for the cappuccino. The suite setup creates an
    // empty material under it.
    const char* const kRecipeMaterial = "recipe_cappuccino";

    // Four places a unit apart along x, a unit above the table's position.
    const char* const kFourPlaces = "<OffsetList><p offset='0 1 0'/><p offset='1 1 0'/><p offset='2 1 0'/>"
                                    "<p offset='3 1 0'/></OffsetList>";
    // Two places one unit apart along z. They match the small config's OutputCount of 2, so a
    // small table has no spare offset.
    const char* const kTwoPlaces = "<OffsetList><p offset='0 2 0'/><p offset='0 2 1'/></OffsetList>";

    // A staff record that outlives the scene's actors.
    const sPersonalConfig& staffRecord(const char* _id)
    {
        // The vector holds pointers, so a record keeps its address when the vector grows. Asking
        // again for the same id gives the same record, and a waiter can therefore be found by its
        // config.
        static std::vector<std::unique_ptr<sPersonalConfig>> records;
        for (const auto& record : records)
            if (record->mId == _id)
                return *record;
        records.push_back(std::make_unique<sPersonalConfig>());
        records.back()->mId = _id;
        return *records.back();
    }

    // The serving-table list as a record of what it was told: "anchor
    // <table name>" ("anchor none") and "open".
    class cRecordingList : public iServingTableList
    {
    public:
        void anchorAt(iScreenAnchor* _table) override
        {
            // The cast gives null for a null anchor as well as for an anchor that is no game
            // actor, and both are recorded as "anchor none".
            const cGameActor* table = dynamic_cast<const cGameActor*>(_table);
            mCalls.push_back("anchor " + (table ? table->getName() : std::string("none")));
        }
        void open() override
        {
            mCalls.push_back("open");
            // Nothing in this class sets the flag back, so after the first open the list counts as
            // shown for the rest of the test.
            mShown = true;
        }
        tez::Bool isShown() const override { return mShown; }
        tez::Bool isSettled() const override { return true; }
        tez::Bool isUnderCursor() const override { return false; }
        void updateContent() override {}
        void scrollToTop() override {}
        tez::cVector2 getFlightTarget() const override { return tez::cVector2(0, 0); }
        tez::Float getFlightDepth() const override { return 0; }

        std::vector<std::string> mCalls;
        bool mShown = false;
    };

    // The owner of a list made on its first use: it makes a recording list
    // the first time a caller opens one.
    class cListOwner : public tLazyAccess<iServingTableList>
    {
    public:
        cListOwner()
        {
            // The list is made when the callback first runs, and later runs return the same one.
            // Until then mList stays null, which is how a test sees that nobody asked for the
            // list. The callback keeps this, so it must not run after the owner is gone.
            publish([this] {
                if (!mList)
                    mList = std::make_unique<cRecordingList>();
                return mList.get();
            });
        }

        std::unique_ptr<cRecordingList> mList;
    };

    // A hand that puts something on the table or not, as a test says.
    class cFakeHandOver : public iTableHandOver
    {
    public:
        tez::Bool handOver(cGameOrderTable&) override
        {
            // Counts each time the table offers its click to the hand, whatever the answer.
            // Returning true tells the table that the click is used up.
            ++mOffers;
            return mPuts;
        }

        int mOffers = 0;
        bool mPuts = false;
    };

    class cOrderTableTest : public cActorTest
    {
    protected:
        static void SetUpTestSuite()
        {
            cActorTest::SetUpTestSuite();
            gTableData = new cGameDataFolder();
            // Cappuccino is espresso with milk, while espresso and cake are recipes of one
            // product. The tip "bad_drinks" is the one a click on the table finishes, and
            // "get_order" serves as a different tip that the click must leave alone.
            write("game/gamedb.xml",
                  "<GameDb><LevelList><Level Id='0'/></LevelList><ProductList>"
                  "<Product Id='espresso' Component='false' ReceptType='0'/>"
                  "<Product Id='milk' Component='true' ReceptType='0'/>"
                  "<Product Id='cake' Component='false' ReceptType='1'/></ProductList><RecipeList>"
                  "<Recipe Id='cappuccino' MainProduct='espresso' Component1='milk' Type='0'/>"
                  "<Recipe Id='espresso' MainProduct='espresso' Type='0'/>"
                  "<Recipe Id='cake' MainProduct='cake' Type='1'/></RecipeList>"
                  "<TutorialItems><Tip Id='bad_drinks' Pause='false'/><Tip Id='get_order' Pause='false'/>"
                  "</TutorialItems></GameDb>");
            // Ties the sound's name to a file, because countPlayed compares file paths and not
            // sound names.
            write("Game/Sounds.xml", "<Sounds><Sound name='take_put_unit' path='" + std::string(kPutSoundFile) +
                                         "'/></Sounds>");
            writeOrderFiles(*gTableData);
            // The cake has no model of its own: it shows the uncooked one.
            write("game/ui/oficianttablelist.xml",
                  "<List><ProductMap><Item Id='espresso' Path='game/orders/espresso.xml'/>"
                  "<Item Id='order' Path='game/orders/order.xml'/></ProductMap>"
                  "<PlateRecipeMap><Item name='cappuccino' Path='recipe_cappuccino'/></PlateRecipeMap></List>");
            // The node stands half a unit up while the uncooked model stands at zero, so getOffset
            // tells a test which of the two models an order shows. Its DeathTime of 30 seconds is
            // the basis of the spoiling times used below.
            write("game/orders/espresso.xml",
                  "<node name='Espresso' DeathTime='30'><position x='0' y='0.5' z='0'/><entity meshFile='box.mesh'/></node>");
            write("game/orders/order.xml", "<node name='Slip' DeathTime='30'><entity meshFile='box.mesh'/></node>");
            gTableData->publish();
            // The material manager outlives this suite, and creating a second material with the
            // same name in a group throws, so the material is made only when it is missing.
            if (!Ogre::MaterialManager::getSingleton().resourceExists(kRecipeMaterial, "General"))
                Ogre::MaterialManager::getSingleton().create(kRecipeMaterial, "General");
        }

        static void TearDownTestSuite()
        {
            // The folder goes before the base suite's data, the reverse of the setup.
            delete gTableData;
            gTableData = nullptr;
            cActorTest::TearDownTestSuite();
        }

        cOrderTableTest()
        {
            mCafe.mScene = mScene.get();
            // Reads the model lists from the folder the suite setup published, before any test
            // puts an order on a table.
            mModels.load();
            mConfig.mId = "oficiant_table_test";
            // One fewer than the four default places, so the tests can tell the limit from
            // OutputCount apart from the number of offsets.
            mConfig.mOutputCount = 3;
            mSmallConfig.mId = "oficiant_table_small";
            mSmallConfig.mOutputCount = 2;
        }

        // This body runs before the members and the base are destroyed, so the tutorial goes while
        // the widget kit and the visit it was made with still exist.
        ~cOrderTableTest() override
        {
            if (mTutorial)
                tez::test::discardNow(mTutorial);
        }

        // A serving table of _config with the places _places on _column, _row,
        // in the scene, not mounted.
        cGameOrderTable* table(const sDeviceConfig& _config, const char* _places = kFourPlaces, int _column = 1,
                               int _row = 1)
        {
            cGameOrderTable* table = new cGameOrderTable("", mVisit);
            table->setConfig(&_config);
            // The running number goes into both the id and the node name, so two tables of one
            // test never share either. A test that reads one table's save into another therefore
            // has to copy the id first.
            table->setId(UInt(++mTables));
            table->loadXML(tez::test::layout("<node name='Table" + std::to_string(mTables) + "' CellX='" +
                                             std::to_string(_column) + "' CellY='" + std::to_string(_row) +
                                             "'><entity meshFile='box.mesh'/>" + _places + "</node>")
                               .get());
            mScene->addActor(table);
            return table;
        }
        // Puts the table on column 1, row 1 with four places. Several tables made this way stand
        // on the same cell, which does not matter to the tests that do so.
        cGameOrderTable* table() { return table(mConfig); }

        const sRecipeConfig* recipe(const char* _id) const { return mDb.findRecipe(_id); }

        cGamePersonal* waiter(const char* _id)
        {
            cGamePersonal* member = new cGamePersonal(_id, mVisit);
            // The record comes from staffRecord and not from the fixture, so it is still there
            // when the scene's actors are destroyed after the fixture's own members.
            member->setConfig(&staffRecord(_id));
            mScene->addActor(member);
            // The café's staff list is where findPersonalByConfig can find the waiter again after
            // a load.
            mCafe.mStaff.push_back(member);
            return member;
        }

        cGameVisitor* visitor(const std::string& _name)
        {
            cGameVisitor* guest = new cGameVisitor("", mVisit);
            guest->loadXML(tez::test::layout("<node name='" + _name + "'><entity meshFile='rigged.mesh'/>"
                                             "<MoveAnimations><a s='Wave' ts='2'/></MoveAnimations></node>")
                               .get());
            mScene->addActor(guest);
            return guest;
        }

        // The places of the table's orders in list order.
        static std::vector<UInt> places(const cGameOrderTable& _table)
        {
            // The result follows the list and not the place numbers, so {2, 1} means that the
            // order on place 2 comes first in the list.
            std::vector<UInt> slots;
            for (const cGameOrder* order : _table.getOrders())
                slots.push_back(order->getSlot());
            return slots;
        }

        // The model the order shows, by the node name its file gives.
        static std::string model(const cGameOrder& _order)
        {
            return _order.getEntity() ? _order.getEntity()->getMesh()->getName() + " " + _order.getName() : "";
        }

        int countPlayed(const std::string& _file) const
        {
            return int(std::count(mSound.mPlayed.begin(), mSound.mPlayed.end(), _file));
        }

        // The table's section as the café save writes it.
        static std::vector<uint8_t> save(cGameOrderTable& _table)
        {
            cDataWriter writer;
            _table.serialize(writer);
            // The bytes are copied up to the write position, so the result stays valid after the
            // writer and its buffer are gone.
            return std::vector<uint8_t>(writer.getData(), writer.getData() + writer.getPosition());
        }

        // Reads _bytes into _table; the reader's failure, empty when it read.
        static std::string load(cGameOrderTable& _table, const std::vector<uint8_t>& _bytes)
        {
            cDataReader reader;
            // The reader is given the address of _bytes, which outlives it here. The same
            // serialize method reads or writes depending on the object it is handed.
            reader.setData(_bytes.data(), UInt(_bytes.size()));
            _table.serialize(reader);
            return reader.hasFailed() ? "failed" : "";
        }

        static void click(tez::cActor& _actor)
        {
            tez::sPickInfo info(&_actor);
            _actor.mousePressed(tez::test::mouseAt(0, 0), OIS::MB_Left, info);
            _actor.mouseReleased(tez::test::mouseAt(0, 0), OIS::MB_Left, info);
        }

        cGameDb mDb;
        cOrderModels mModels;
        cFakeCafe mCafe;
        // Declared after mCafe, so the café exists before it is offered to the visit and stays
        // until the seat is gone.
        tCafeVisitSeat<iCafe> mCafeSeat{mVisit, mCafe};
        sDeviceConfig mConfig;
        sDeviceConfig mSmallConfig;
        // The kit the tutorials are made with.
        tez::test::cStandingWidgetKit mTutorialKit;
        // Null until a test makes a tutorial. The destructor discards the last one, and a test
        // that replaces it has to discard the previous one itself.
        cTutorial* mTutorial = nullptr;
        int mTables = 0;
    };
}

using order_table_test::cFakeHandOver;
using order_table_test::cListOwner;
using order_table_test::cOrderTableTest;
using order_table_test::cRecordingList;
using order_table_test::kFourPlaces;
using order_table_test::kPutSoundFile;
using order_table_test::kTwoPlaces;

TEST_F(cOrderTableTest, HoldsOutputCountOrdersOnTheLowestFreePlacesAndRefusesMore)
{
    cGameOrderTable* serving = table();
    EXPECT_EQ(39u, serving->getType());
    EXPECT_EQ(4u, serving->getPlaceOffsets().size());
    // The smaller number wins: OutputCount 3 against four offsets gives a capacity of 3.
    EXPECT_EQ(3u, serving->getCapacity()) << "OutputCount 3 with four places";
    ASSERT_TRUE(serving->hasFreePlace());

    log().clear();
    EXPECT_EQ(0, serving->addOrder(nullptr, recipe("cappuccino"), false));
    EXPECT_EQ(1, serving->addOrder(nullptr, recipe("espresso"), true));
    EXPECT_EQ(2, serving->addOrder(nullptr, recipe("cake"), false));
    EXPECT_FALSE(serving->hasFreePlace()) << "three orders fill OutputCount 3";
    // findFreePlace looks at the offsets and not at the capacity, so it still names place 3 on a
    // full table. Whether an order fits has to be asked of hasFreePlace.
    EXPECT_EQ(3, serving->findFreePlace()) << "the fourth offset stays unused";
    EXPECT_EQ(3, countPlayed(kPutSoundFile));
    EXPECT_TRUE(log().contains("cGameOrderTable::addOrder( cGamePersonal* _dealer ) add table_order"));

    // The number of actors is taken before the two refused calls, so an order that was made and
    // then thrown away would show up in the comparison.
    const size_t actors = cGameActor::getInstances().size();
    const sProductConfig* milk = mDb.findProduct("milk");
    EXPECT_EQ(-1, serving->addOrder(nullptr, recipe("espresso"), true)) << "full";
    EXPECT_EQ(-1, serving->addOrder(mDb.findProduct("espresso"), &milk, 1)) << "full";
    EXPECT_EQ(3u, serving->getOrders().size());
    EXPECT_EQ(actors, cGameActor::getInstances().size()) << "a refused order is never made";
    EXPECT_EQ(3, countPlayed(kPutSoundFile));

    // Each order stands on its place: the table, the offset and the model's own offset.
    for (const cGameOrder* order : serving->getOrders())
        EXPECT_EQ(serving->getPosition() + serving->getPlaceOffsets()[order->getSlot()] + order->getOffset(),
                  order->getPosition());
    EXPECT_EQ(Vector3(0, 0.5f, 0), serving->findOrder(1)->getOffset()) << "the cooked model's node position";
    EXPECT_TRUE(serving->findOrder(0)->isVisible());

    // Removing the first of three: the last takes its position in the list.
    serving->removeOrder(0);
    // The list was {0, 1, 2}. The last entry moves into the gap, which gives {2, 1}, so list
    // positions are not stable across a removal and an order has to be looked up by its place.
    EXPECT_THAT(places(*serving), ElementsAre(2u, 1u));
    EXPECT_EQ(0, serving->findFreePlace()) << "orders on 1 and 2: place 0 is free again";
    serving->removeOrder(0);
    EXPECT_THAT(places(*serving), ElementsAre(2u, 1u)) << "nothing stands on 0";
    // Leaves just the order on place 2, so the next two orders fill places 0 and 1 from below.
    serving->removeOrder(1);
    EXPECT_EQ(0, serving->addOrder(nullptr, recipe("espresso"), false));
    EXPECT_EQ(1, serving->addOrder(nullptr, recipe("espresso"), false)) << "orders on 0 and 2: the next goes to 1";
    // Place 3 has an offset but no order, and -1 is what a failed search returns. Both give null,
    // so a search result may be passed straight to findOrder.
    EXPECT_EQ(nullptr, serving->findOrder(3));
    EXPECT_EQ(nullptr, serving->findOrder(-1));
}

TEST_F(cOrderTableTest, OrdersAreRegisteredUncookedOrPutCookedWithTheirModels)
{
    cGameOrderTable* serving = table();
    cGamePersonal* dealer = waiter("waiter1");
    ASSERT_EQ(0, serving->addOrder(dealer, recipe("cappuccino"), false));
    const cGameOrder* registered = serving->findOrder(0);
    EXPECT_FALSE(registered->isReady());
    EXPECT_FALSE(registered->isActive()) << "an uncooked order does not age";
    EXPECT_EQ(dealer, registered->getWaiter());
    EXPECT_EQ(nullptr, registered->getVisitor());
    EXPECT_EQ(recipe("cappuccino"), registered->getRecipe());
    EXPECT_EQ(0u, registered->getComponentCount());
    EXPECT_EQ(Vector3::ZERO, registered->getOffset()) << "the uncooked model";
    // The name starts with "table_order". The rest is not checked, since the names of two orders
    // differ.
    EXPECT_EQ(0, registered->getName().find("table_order")) << registered->getName();

    ASSERT_EQ(1, serving->addOrder(nullptr, recipe("cappuccino"), true));
    EXPECT_TRUE(serving->findOrder(1)->isActive());
    EXPECT_EQ(Vector3(0, 0.5f, 0), serving->findOrder(1)->getOffset()) << "the espresso model";

    // A loose product put back ages on from the time its record keeps.
    const sProductConfig* espresso = mDb.findProduct("espresso");
    // Two components are listed but the count passed is 1, so the second one must not reach the
    // order, and asking for it gives null.
    const sProductConfig* components[] = {mDb.findProduct("milk"), mDb.findProduct("milk")};
    // The age is written through a pointer to a const record: the elapsed time is the part of a
    // product's record that changes during play. addOrder reads it when the loose product is put
    // down.
    espresso->mElapsedTime = 7.0f;
    log().clear();
    ASSERT_EQ(2, serving->addOrder(espresso, components, 1));
    cGameOrder* loose = serving->findOrder(2);
    EXPECT_EQ(nullptr, loose->getRecipe());
    EXPECT_EQ(espresso, loose->getProduct());
    EXPECT_EQ(1u, loose->getComponentCount());
    EXPECT_EQ(components[0], loose->getComponent(0));
    EXPECT_EQ(nullptr, loose->getComponent(1));
    EXPECT_TRUE(loose->isReady());
    EXPECT_TRUE(loose->isActive());
    EXPECT_FLOAT_EQ(7.0f, loose->getElapsedTime());
    EXPECT_EQ(nullptr, loose->getWaiter());
    EXPECT_TRUE(log().contains("cGameOrderTable::addOrder( const sProductConfig* _main_product ) add table_order"));
    espresso->mElapsedTime = 0.0f;

    // A product "ProductMap" does not list shows the uncooked model, warned.
    log().clear();
    ASSERT_EQ(-1, serving->addOrder(nullptr, recipe("cake"), true)) << "the table is full";
    // A refused order tells nothing about its model, so place 0 is freed and the cooked cake is
    // put down again. It has no entry in "ProductMap" and so shows the uncooked model with its
    // zero offset.
    serving->removeOrder(0);
    ASSERT_EQ(0, serving->addOrder(nullptr, recipe("cake"), true));
    EXPECT_EQ(Vector3::ZERO, serving->findOrder(0)->getOffset());
    EXPECT_TRUE(log().contains("Warning")) << "the missing model is warned about";
}

TEST_F(cOrderTableTest, SetOrderReadyPutsANewCookedOrderOnTheSamePlaceForTheSameWaiterAndVisitor)
{
    cGameOrderTable* serving = table();
    cGamePersonal* dealer = waiter("waiter1");
    cGameVisitor* guest = visitor("Guest");
    serving->addOrder(nullptr, recipe("espresso"), false);
    serving->addOrder(dealer, recipe("cappuccino"), false);
    cGameOrder* old = serving->findOrder(1);
    old->setVisitor(guest);
    old->setStaffFlag(true);
    // The waiter, visitor, staff flag, age and cooking lock are all set before the order is
    // cooked, so that the checks below can tell what the new order takes over from what it drops.
    old->setElapsedTime(5.0f);
    serving->setOrderLockCook(1);
    EXPECT_TRUE(old->isLockedForCooking());
    const std::string oldName = old->getName();

    log().clear();
    // Cooking replaces the order object instead of changing it. The place, recipe, waiter, visitor
    // and staff flag carry over, while the age and the cooking lock start afresh. A pointer to the
    // old order is stale from here on and has to be fetched again by place.
    serving->setOrderReady(1);
    cGameOrder* cooked = serving->findOrder(1);
    ASSERT_NE(nullptr, cooked);
    EXPECT_NE(old, cooked);
    EXPECT_NE(oldName, cooked->getName());
    EXPECT_TRUE(log().contains("cGameOrderTable::setOrderReady add " + cooked->getName()));
    EXPECT_TRUE(old->isPendingDestroy());
    EXPECT_FALSE(old->isLockedForCooking());
    EXPECT_EQ(1u, cooked->getSlot());
    EXPECT_EQ(dealer, cooked->getWaiter());
    EXPECT_EQ(guest, cooked->getVisitor());
    EXPECT_EQ(recipe("cappuccino"), cooked->getRecipe());
    EXPECT_TRUE(cooked->getStaffFlag());
    EXPECT_TRUE(cooked->isReady());
    EXPECT_TRUE(cooked->isActive());
    EXPECT_FLOAT_EQ(0.0f, cooked->getElapsedTime()) << "its freshness starts again";
    EXPECT_FALSE(cooked->isLockedForCooking());
    EXPECT_EQ(serving->getPlacePosition(1) + cooked->getOffset(), cooked->getPosition());
    EXPECT_THAT(places(*serving), ElementsAre(0u, 1u)) << "the cooked order is appended";
    EXPECT_EQ(3, countPlayed(kPutSoundFile)) << "two registered, one cooked";

    const size_t actors = cGameActor::getInstances().size();
    // Both calls are made on an empty place, which they have to accept without making an order.
    serving->setOrderReady(2);
    serving->setOrderLockCook(2);
    EXPECT_EQ(actors, cGameActor::getInstances().size()) << "nothing stands on place 2";
    // Destruction is put off: the old order is marked at once but leaves the live actors during
    // the following frames.
    step(0.1f);
    step(0.1f);
    EXPECT_FALSE(cGameActor::isLive(old));
}

TEST_F(cOrderTableTest, StaffFindUncookedAndSpoiltOrdersAndReserveTheirOwn)
{
    cGameOrderTable* serving = table();
    cGamePersonal* first = waiter("waiter1");
    cGamePersonal* second = waiter("waiter2");
    cGameVisitor* guest = visitor("Guest");
    EXPECT_EQ(-1, serving->findAnyUncookedOrder());
    EXPECT_EQ(-1, serving->findSpoiledOrder());

    // Place 0 is a raw espresso of the first waiter, place 1 a raw cappuccino of nobody and place
    // 2 a cooked espresso of nobody. The searches and reservations below differ by these three
    // properties.
    serving->addOrder(first, recipe("espresso"), false);
    serving->addOrder(nullptr, recipe("cappuccino"), false);
    serving->addOrder(nullptr, recipe("espresso"), true);
    EXPECT_EQ(0, serving->findAnyUncookedOrder());
    // The lock is what keeps two members of staff from cooking the same order: a locked order
    // stays raw, but the search skips it and goes on to place 1.
    serving->setOrderLockCook(0);
    EXPECT_EQ(1, serving->findAnyUncookedOrder()) << "a locked order is being cooked";
    serving->setOrderReady(1);
    EXPECT_EQ(-1, serving->findAnyUncookedOrder()) << "a cooked order is never uncooked again";

    // The cooked espresso on place 2 spoils; it is found until it is claimed.
    serving->findOrder(2)->setElapsedTime(29.5f);
    step(1.0f);
    ASSERT_TRUE(serving->findOrder(2)->isDead());
    EXPECT_EQ(2, serving->findSpoiledOrder());
    EXPECT_EQ(-1, serving->findAnyUncookedOrder()) << "a spoilt cooked order is no uncooked one";
    // The claim hides the order from the next search, so a second member of staff is not sent to
    // clear the same one. The order itself stays on its place.
    serving->findOrder(2)->setClaimedForCleaning(true);
    EXPECT_EQ(-1, serving->findSpoiledOrder());

    // Reservations: another waiter's order is never taken, one without a waiter is.
    EXPECT_EQ(nullptr, serving->reserveOrder(recipe("espresso"), second, guest)) << "place 0 is the first waiter's";
    EXPECT_EQ(nullptr, serving->reserveOrder(recipe("cake"), second, guest));
    // An order without a waiter is free to take. Reserving writes both the waiter and the visitor
    // into it and leaves it on its place.
    cGameOrder* cappuccino = serving->reserveOrder(recipe("cappuccino"), second, guest);
    ASSERT_EQ(serving->findOrder(1), cappuccino);
    EXPECT_EQ(second, cappuccino->getWaiter());
    EXPECT_EQ(guest, cappuccino->getVisitor());
    EXPECT_EQ(cappuccino, serving->findOrderOfWaiter(second));
    // findOrderOfWaiter looks for an order that can be carried out now, so the raw espresso
    // reserved for the first waiter does not count.
    EXPECT_EQ(nullptr, serving->findOrderOfWaiter(first)) << "the first waiter's order is not cooked";
    // A waiter may reserve an order that is already his, even a raw one, and the visitor is then
    // set on it.
    EXPECT_EQ(serving->findOrder(0), serving->reserveOrder(recipe("espresso"), first, guest));
    EXPECT_EQ(nullptr, serving->reserveOrder(recipe("cappuccino"), first, guest)) << "reserved by the second";

    // Letting go clears the visitor together with the waiter, which makes the order free for a new
    // reservation.
    serving->releaseOrdersOf(second);
    EXPECT_EQ(nullptr, cappuccino->getWaiter());
    EXPECT_EQ(nullptr, cappuccino->getVisitor());
    EXPECT_EQ(first, serving->findOrder(0)->getWaiter()) << "only the second waiter's orders are let go";
    EXPECT_EQ(guest, serving->findOrder(0)->getVisitor());
    EXPECT_EQ(nullptr, serving->findOrderOfWaiter(second));
}

TEST_F(cOrderTableTest, ANewTableTakesOverTheOrdersItHasRoomForAndTheRestAreCleared)
{
    cGameOrderTable* old = table();
    cGameOrderTable* smaller = table(mSmallConfig, kTwoPlaces, 4, 2);
    old->addOrder(nullptr, recipe("espresso"), false);
    old->addOrder(nullptr, recipe("cappuccino"), true);
    old->addOrder(nullptr, recipe("cake"), false);
    // The list goes from {0, 1, 2} to {2, 1}: first the cake, then the cappuccino. This order
    // decides which of them gets a place on the next table.
    old->removeOrder(0);
    // A copy, because placeOrders empties the old table's list and the order objects themselves
    // have to be recognised afterwards.
    const std::vector<cGameOrder*> orders = old->getOrders();
    ASSERT_THAT(places(*old), ElementsAre(2u, 1u));

    // The same objects move over and take the lowest free places in list order: the cake goes from
    // place 2 to 0, and the cappuccino stays on 1. Their positions have to be worked out again
    // from the new table's offsets.
    old->placeOrders(*smaller);
    EXPECT_TRUE(old->getOrders().empty()) << "the old table hands its orders over";
    ASSERT_EQ(2u, smaller->getOrders().size());
    EXPECT_EQ(orders[0], smaller->getOrders()[0]);
    EXPECT_EQ(orders[1], smaller->getOrders()[1]);
    EXPECT_THAT(places(*smaller), ElementsAre(0u, 1u)) << "re-slotted into the new table's places";
    for (const cGameOrder* order : smaller->getOrders())
        EXPECT_EQ(smaller->getPlacePosition(order->getSlot()) + order->getOffset(), order->getPosition());

    // A third table of two places that already holds one order: room for one.
    cGameOrderTable* busy = table(mSmallConfig, kTwoPlaces, 0, 3);
    busy->addOrder(nullptr, recipe("espresso"), false);
    // The busy table has place 1 free. The cake is first in the list and takes it, and the
    // cappuccino finds no room and is destroyed, so no order stays behind on a table that is being
    // replaced.
    smaller->placeOrders(*busy);
    EXPECT_TRUE(smaller->getOrders().empty());
    ASSERT_EQ(2u, busy->getOrders().size());
    EXPECT_EQ(orders[0], busy->getOrders()[1]);
    EXPECT_EQ(1u, orders[0]->getSlot());
    EXPECT_TRUE(orders[1]->isPendingDestroy()) << "no room: the order is cleared away";
    step(0.1f);
    step(0.1f);
    EXPECT_FALSE(cGameActor::isLive(orders[1]));

    // A table that goes takes its orders along; the orders follow a moved table.
    busy->setCellPos(2, 3);
    for (const cGameOrder* order : busy->getOrders())
        EXPECT_EQ(busy->getPlacePosition(order->getSlot()) + order->getOffset(), order->getPosition());
    // Copied before the table goes, since its list cannot be asked afterwards.
    const std::vector<cGameOrder*> last = busy->getOrders();
    tez::cActorManager::getInstance()->destroyActor(busy);
    step(0.1f);
    step(0.1f);
    for (const cGameOrder* order : last)
        EXPECT_FALSE(cGameActor::isLive(order));
}

TEST_F(cOrderTableTest, TheCurrentTableIsTheLatestMountedOneElseTheLatest)
{
    EXPECT_EQ(nullptr, cGameOrderTable::getCurrent());
    cGameOrderTable* first = table();
    EXPECT_EQ(first, cGameOrderTable::getCurrent()) << "the only table";
    first->mount(true, false);
    cGameOrderTable* shadow = table();
    // Being mounted counts for more than being new: the first table stays current although a later
    // one exists.
    EXPECT_EQ(first, cGameOrderTable::getCurrent()) << "a newer table that is not mounted does not take over";
    cGameOrderTable* upgrade = table(mConfig, kFourPlaces, 4, 2);
    upgrade->mount(true, false);
    EXPECT_EQ(upgrade, cGameOrderTable::getCurrent()) << "the newest mounted table";
    // With the newest mounted table taken down, the choice falls back to the mounted one before
    // it.
    upgrade->mount(false, false);
    EXPECT_EQ(first, cGameOrderTable::getCurrent());
    first->mount(false, false);
    // The three tables are now all unmounted, so age alone decides and the one made last wins.
    EXPECT_EQ(upgrade, cGameOrderTable::getCurrent()) << "none mounted: the newest";
    // A destroyed table has to leave the choice as well. Of the two that remain, the later one is
    // current, although the first was once mounted.
    tez::cActorManager::getInstance()->destroyActor(upgrade);
    step(0.1f);
    EXPECT_EQ(shadow, cGameOrderTable::getCurrent());
    tez::cActorManager::getInstance()->destroyActor(shadow);
    tez::cActorManager::getInstance()->destroyActor(first);
    step(0.1f);
    EXPECT_EQ(nullptr, cGameOrderTable::getCurrent()) << "no table stands";
}

TEST_F(cOrderTableTest, SavedOrdersComeBackOnTheirPlacesInTheSavedOrder)
{
    cGameOrderTable* saved = table();
    cGamePersonal* dealer = waiter("waiter1");
    saved->addOrder(nullptr, recipe("espresso"), false);
    saved->addOrder(dealer, recipe("cappuccino"), true);
    saved->addOrder(nullptr, recipe("cake"), false);
    // Gives the list {2, 1}, so the saved sequence differs from the place numbers and a load that
    // sorted by place would be noticed.
    saved->removeOrder(0);
    saved->findOrder(1)->setElapsedTime(4.0f);
    // A recipe the database does not hold (any more): its order is left out.
    sRecipeConfig ghost;
    // The recipe is filled in by hand and not added to mDb, so the save holds an id that the
    // loading table cannot find.
    ghost.mId = "grand_tower";
    ghost.mMainProduct = mDb.findProduct("espresso");
    // Place 0 is free again after the removal, so the unknown order goes there and comes last in
    // the list: {2, 1, 0}.
    ASSERT_EQ(0, saved->addOrder(nullptr, &ghost, true));
    const std::vector<uint8_t> bytes = save(*saved);

    cGameOrderTable* loaded = table();
    // table() gives a new number to every table, so the saved table's id is set before the section
    // is read.
    loaded->setId(saved->getId());
    log().clear();
    ASSERT_EQ("", load(*loaded, bytes));
    // Dropping the unknown order does not fail the load and does not shift the others: they keep
    // their places and their sequence.
    EXPECT_THAT(places(*loaded), ElementsAre(2u, 1u));
    EXPECT_TRUE(log().contains("of nothing the game knows: it is left out"));
    EXPECT_EQ(0u, loaded->getReservedPlaces());
    cGameOrder* cooked = loaded->findOrder(1);
    EXPECT_TRUE(log().contains("cGameOrderTable::serialize add " + cooked->getName()));
    EXPECT_EQ(recipe("cappuccino"), cooked->getRecipe());
    EXPECT_TRUE(cooked->isReady());
    EXPECT_TRUE(cooked->isActive());
    EXPECT_FLOAT_EQ(4.0f, cooked->getElapsedTime());
    // The order keeps the record of the saved waiter, and the café turns that record into the live
    // member of staff. This second step needs the staff to be present already.
    cooked->restoreWaiter(mCafe.findPersonalByConfig(cooked->getSavedWaiter()));
    EXPECT_EQ(dealer, cooked->getWaiter());
    EXPECT_EQ(loaded->getPlacePosition(1) + cooked->getOffset(), cooked->getPosition());
    // Loading also adds the order to the scene, not just to the table's list.
    EXPECT_EQ(mScene.get(), cooked->getScene());
    EXPECT_FALSE(loaded->findOrder(2)->isReady());
    // The place of the order that was left out is free for use, so the two loaded orders do not
    // block the table.
    EXPECT_EQ(0, loaded->findFreePlace());
    EXPECT_TRUE(loaded->hasFreePlace());
}

TEST_F(cOrderTableTest, DamagedSavesFailWithoutLeavingOrders)
{
    // The device's section, then reserved places, the order count and the
    // orders' records; a record's slot is its last UInt32.
    cGameOrderTable* saved = table();
    saved->addOrder(nullptr, recipe("espresso"), false);
    saved->addOrder(nullptr, recipe("cappuccino"), true);
    // Holds two orders, on places 0 and 1. The damaged sections are made from copies of these
    // bytes.
    const std::vector<uint8_t> whole = save(*saved);
    cGameOrderTable* empty = table();
    // A table without orders writes its device section and then two UInt32 values, the reserved
    // places and the count, which are 8 bytes. Taking them off gives the offset of the reserved
    // places, and the count follows 4 bytes later. This needs the device sections of both tables
    // to have the same length.
    const size_t deviceBytes = save(*empty).size() - 8;
    // Writes the lowest byte first, so 70000 becomes the bytes 0x70, 0x11, 0x01 and 0x00.
    const auto setUInt = [](std::vector<uint8_t>& _bytes, size_t _at, uint32_t _value) {
        for (int i = 0; i < 4; ++i)
            _bytes[_at + i] = uint8_t(_value >> (8 * i));
    };
    // The table holds 3 orders and the section has 2. A count of 4 is too many for the table,
    // while 3 would fit but has no third record behind it. Two reserved places and two orders make
    // 4, again more than 3. Slot 3 has an offset but lies past OutputCount, slot 0 is taken by the
    // first order, and cutting 2 bytes leaves half of the last slot value.
    const struct
    {
        const char* mWhat;
        std::function<void(std::vector<uint8_t>&)> mDamage;
    } cases[] = {
        {"more orders than places", [&](std::vector<uint8_t>& _b) { setUInt(_b, deviceBytes + 4, 4); }},
        {"a count past the bytes", [&](std::vector<uint8_t>& _b) { setUInt(_b, deviceBytes + 4, 3); }},
        {"reserved places filling the table", [&](std::vector<uint8_t>& _b) { setUInt(_b, deviceBytes, 2); }},
        {"a slot past OutputCount", [&](std::vector<uint8_t>& _b) { setUInt(_b, _b.size() - 4, 3); }},
        {"a slot past the places", [&](std::vector<uint8_t>& _b) { setUInt(_b, _b.size() - 4, 70000); }},
        {"two orders on one place", [&](std::vector<uint8_t>& _b) { setUInt(_b, _b.size() - 4, 0); }},
        {"a cut record", [&](std::vector<uint8_t>& _b) { _b.resize(_b.size() - 2); }},
    };
    for (const auto& c : cases)
    {
        std::vector<uint8_t> bytes = whole;
        c.mDamage(bytes);
        // A fresh table for each case, so an order left by one failed load could not hide in the
        // next check.
        cGameOrderTable* loaded = table();
        loaded->setId(saved->getId());
        // Taken after the table is made, so the table itself is counted and any growth comes from
        // orders left over by the failed load.
        const size_t actors = cGameActor::getInstances().size();
        EXPECT_EQ("failed", load(*loaded, bytes)) << c.mWhat;
        EXPECT_TRUE(loaded->getOrders().empty()) << c.mWhat;
        // Orders dropped by the failed load are destroyed with a delay, so frames have to pass
        // before the actors are counted. The check allows fewer actors than before, but not more.
        step(0.1f);
        step(0.1f);
        EXPECT_GE(actors, cGameActor::getInstances().size()) << c.mWhat << ": a half-read order is destroyed";
    }
}

TEST_F(cOrderTableTest, AClickFinishesTheTutorialsStepUnlessAnotherTipShows)
{
    cGameOrderTable* serving = table();
    mTutorial = new cTutorial(mTutorialKit.get(), mVisit);
    mVisit.seatStanding();
    ASSERT_TRUE(tez::test::showTip(*mTutorial, "get_order"));
    click(*serving);
    // The click finishes a step only while the tip it belongs to is the one showing. Otherwise it
    // would close a tip about something else.
    EXPECT_EQ("get_order", mTutorial->getCurrentTip()->mId) << "another tip shows: the click changes nothing";
    EXPECT_FALSE(tez::test::tipDone(*mTutorial, "bad_drinks"));

    // Takes the other tip down, so that "bad_drinks" is the current one for the second click.
    mTutorial->stopTip(false);
    ASSERT_TRUE(tez::test::showTip(*mTutorial, "bad_drinks"));
    click(*serving);
    EXPECT_TRUE(tez::test::tipDone(*mTutorial, "bad_drinks"));
    EXPECT_EQ(nullptr, mTutorial->getCurrentTip());
}

TEST_F(cOrderTableTest, AClickTheHandLeavesOpensTheListBesideATableWithOrders)
{
    cRecordingList list;
    tCafeVisitSeat<iServingTableList> listSeat(mVisit, list);
    cFakeHandOver hand;
    tCafeVisitSeat<iTableHandOver> handSeat(mVisit, hand);
    // Made after both seats, because the table reports itself to the list while it loads.
    cGameOrderTable* serving = table();
    EXPECT_THAT(list.mCalls, ElementsAre("anchor " + serving->getName())) << "a loaded table has the list beside it";
    list.mCalls.clear();

    click(*serving);
    // The hand is asked first, even on an empty table, since putting something down does not
    // depend on orders already standing there. Only when it puts nothing does the table look at
    // its own orders.
    EXPECT_EQ(1, hand.mOffers);
    EXPECT_TRUE(list.mCalls.empty()) << "no orders: nothing to list";

    serving->addOrder(nullptr, recipe("espresso"), false);
    hand.mPuts = true;
    click(*serving);
    EXPECT_EQ(2, hand.mOffers);
    EXPECT_TRUE(list.mCalls.empty()) << "the hand put something: the click is done";

    hand.mPuts = false;
    {
        // The device shop shows.
        mCafe.mWindows.mShown.insert(iCafeWindows::eWindow::DeviceShop);
        click(*serving);
        EXPECT_EQ(2, hand.mOffers) << "while the device shop shows, a click on the table does nothing";
        mCafe.mWindows.mShown.clear();
    }
    click(*serving);
    // The table anchors the list again right before opening it. A list that did not exist when the
    // table was loaded would otherwise have no place on the screen.
    EXPECT_THAT(list.mCalls, ElementsAre("anchor " + serving->getName(), "open"));
    click(*serving);
    // This click also stops before the hand is asked: the third offer came from the click that
    // opened the list.
    EXPECT_EQ(3, hand.mOffers) << "while the list shows, a click on the table does nothing";
    EXPECT_EQ(2u, list.mCalls.size());

    list.mCalls.clear();
    tez::cActorManager::getInstance()->destroyActor(serving);
    step(0.1f);
    // The leaving table clears the anchor, since the list would otherwise keep pointing at a
    // destroyed actor.
    EXPECT_THAT(list.mCalls, ElementsAre("anchor none")) << "the list points at no table that is gone";
}

TEST_F(cOrderTableTest, TheListIsMadeOnlyWhenAClickOnATableWithOrdersOpensIt)
{
    cListOwner owner;
    cFakeHandOver hand;
    tCafeVisitSeat<iTableHandOver> handSeat(mVisit, hand);
    cGameOrderTable* serving = table();
    // While loading, the table must ask whether a list exists without having one made, so here no
    // anchor call is recorded.
    EXPECT_EQ(nullptr, owner.mList) << "a loaded table makes no list";
    click(*serving);
    EXPECT_EQ(nullptr, owner.mList) << "no orders: nothing to list";

    serving->addOrder(nullptr, recipe("espresso"), false);
    click(*serving);
    ASSERT_NE(nullptr, owner.mList);
    // The list is made by this click and has missed the anchor call of the loading, so both calls
    // have to come from the click, the anchor first.
    EXPECT_THAT(owner.mList->mCalls, ElementsAre("anchor " + serving->getName(), "open"));
}

TEST_F(cOrderTableTest, WhileTheCafeIsArrangedTheTableIsClickedAsAnyDevice)
{
    cRecordingList list;
    tCafeVisitSeat<iServingTableList> listSeat(mVisit, list);
    cFakeHandOver hand;
    tCafeVisitSeat<iTableHandOver> handSeat(mVisit, hand);
    cGameOrderTable* serving = table();
    serving->addOrder(nullptr, recipe("espresso"), false);
    list.mCalls.clear();
    // The expected number of offers for one click in each regime: 1 while the café is open or at
    // the day's end, and 0 in the five others.
    const struct
    {
        tez::Int mRegime;
        int mOffers;
    } cases[] = {
        {cCafeRegime::REGIME_MOVING, 0},   {cCafeRegime::REGIME_PLACING, 0}, {cCafeRegime::REGIME_SELLING, 0},
        {cCafeRegime::REGIME_WAREHOUSE, 0}, {cCafeRegime::REGIME_CLOSED, 0},  {cCafeRegime::REGIME_DAY_END, 1},
        {cCafeRegime::REGIME_OPEN, 1},
    };
    for (const auto& c : cases)
    {
        mCafe.mRegime.set(c.mRegime, false);
        hand.mOffers = 0;
        // The hand says it put something, so in the two regimes where it is asked the click ends
        // there. The list therefore stays untouched in every case, although an order stands on the
        // table.
        hand.mPuts = true;
        click(*serving);
        EXPECT_EQ(c.mOffers, hand.mOffers) << "regime " << c.mRegime;
    }
    EXPECT_TRUE(list.mCalls.empty());
}

TEST_F(cOrderTableTest, AnOrderAboutToSpoilInTheOpenCafePointsTheTutorialAtTheServingTable)
{
    cGameOrderTable* serving = table();
    mCafe.mDevices.push_back(serving);
    // Put down cooked, because an uncooked order does not age and would never come near spoiling.
    serving->addOrder(nullptr, recipe("espresso"), true);
    cGameOrder* order = serving->findOrder(0);
    ASSERT_NE(nullptr, order);
    // The espresso dies at 30 s; each case plays one frame of 0.4 s.
    const struct
    {
        const char* mName;
        tez::Int mRegime;
        float mElapsed;
        bool mTaught;
        bool mRaised;
    } cases[] = {
        {"10.1 s left, open", cCafeRegime::REGIME_OPEN, 19.5f, false, false},
        {"9.9 s left, open", cCafeRegime::REGIME_OPEN, 19.7f, false, true},
        {"9.9 s left at the day's end", cCafeRegime::REGIME_DAY_END, 19.7f, false, true},
        {"9.9 s left, closed", cCafeRegime::REGIME_CLOSED, 19.7f, false, false},
        {"9.9 s left, moving devices", cCafeRegime::REGIME_MOVING, 19.7f, false, false},
        {"9.9 s left, already taught", cCafeRegime::REGIME_OPEN, 19.7f, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mName);
        // A tip raised in one case would still be showing in the next, so each case starts with a
        // new tutorial and the previous one is discarded first.
        if (mTutorial)
            tez::test::discardNow(mTutorial);
        mTutorial = new cTutorial(mTutorialKit.get(), mVisit);
        mVisit.seatStanding();
        tez::test::setTipDone(*mTutorial, "bad_drinks", c.mTaught);
        mCafe.mRegime.set(c.mRegime, false);
        // The same order serves all the cases and has aged since the last one, so its age is set
        // anew right before the frame.
        order->setElapsedTime(c.mElapsed);
        step(0.4f);
        // A spoilt order would be a different situation, so the case is valid only while the order
        // still lives after the frame.
        ASSERT_FALSE(order->isDead());
        const sTutorialTip* current = mTutorial->getCurrentTip();
        EXPECT_EQ(c.mRaised, current && current->mId == "bad_drinks");
        // The tip has to point at the table and not at the order. Without a tip there must be no
        // target left either.
        EXPECT_EQ(c.mRaised ? serving : nullptr, mTutorial->getTargetActor());
    }
}
