// An order on a plate without a window: ageing on the test clock through its
// freshness thresholds, the smell below GreenValue, the leftovers and the
// death sound at DeathTime, its companions moving with it and going with it,
// and its save record, whole and damaged.
#include "Data/cDataReader.h"
#include "Data/cDataWriter.h"
#include "Data/cGameDb.h"
#include "Data/sPersonalConfig.h"
#include "Data/sRecipeConfig.h"
#include "Game/scene/cBillboardAnimation.h"
#include "Game/scene/cGameOrder.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cGarbage.h"
#include "Game/scene/cOrderModels.h"
#include "Game/scene/cOrderPlate.h"
#include "Game/scene/cOrderProgress.h"
#include "actorWorld.h"
#include "fakeCafe.h"
#include "orderFiles.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreResourceGroupManager.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

using namespace actor_test;

namespace
{
    // Shared by the whole suite: SetUpTestSuite creates it and TearDownTestSuite deletes it.
    // Outside that span it is null, so write() must not be called there.
    cGameDataFolder* gOrderData = nullptr;

    void write(const std::string& _name, const std::string& _text) { gOrderData->write(_name, _text); }

    // The materials the companions clone; the recipe's plate material.
    const char* const kRecipeMaterial = "recipe_cappuccino";
    // Of the models written below only the espresso one names this sound, so finding it on an
    // order also shows which model was loaded.
    const char* const kDeathSound = "sounds/spoilt.wav";
    // The bar's strip has 10 frames; the cooked model lives 30 seconds.
    const float kDeathTime = 30.0f;
    // Freshness is the share of life left, 1 - elapsed / DeathTime. With 30 seconds to live, 0.5
    // is reached at 15 seconds and 0.25 at 7.5 seconds before death.
    const float kGreenValue = 0.5f;
    const float kYellowValue = 0.25f;

    // The record of the café's waiter; it outlives the scene's actors.
    const sPersonalConfig& waiterRecord()
    {
        // Built on the first call and kept until the program ends, because cGamePersonal is given
        // the address of this record.
        static const sPersonalConfig record = [] {
            sPersonalConfig waiter;
            waiter.mId = "waiter1";
            return waiter;
        }();
        return record;
    }

    // One order record as the serving table's save holds it.
    struct sRecord
    {
        // The defaults describe a valid record: a cooked cappuccino, ageing, 12 of its 30 seconds
        // gone. Each test changes just the fields it is about, so a refusal can be traced to that
        // change.
        std::string mRecipe = "cappuccino";
        std::string mProduct;
        std::string mComponents[3] = {"milk", "", ""};
        uint32_t mComponentCount = 1;
        bool mReady = true;
        bool mStaffFlag = true;
        std::string mWaiter;
        bool mActive = true;
        bool mDead = false;
        float mDeathTime = kDeathTime;
        float mElapsed = 12.0f;
        uint32_t mSlot = 2;

        // The sequence and the types of these values must match what cGameOrder::serialize reads.
        // A field added or moved there has to change here too, or the tests that expect an intact
        // record to load will fail.
        std::vector<uint8_t> bytes()
        {
            cDataWriter writer;
            writer << mRecipe << mProduct << mComponents[0] << mComponents[1] << mComponents[2] << mComponentCount
                   << mReady << mStaffFlag << mWaiter << mActive << mDead << mDeathTime << mElapsed << mSlot;
            // The bytes are copied out because the writer and its buffer end with this function;
            // getPosition() serves as the number of bytes written.
            return std::vector<uint8_t>(writer.getData(), writer.getData() + writer.getPosition());
        }
    };

    // Fixture for orders in a scene without a window. The data files are written once for the
    // suite, while the database, the model lists, the café and the order counter are new for each
    // test, so no test sees another's orders or staff.
    class cOrderTest : public cActorTest
    {
    protected:
        static void SetUpTestSuite()
        {
            cActorTest::SetUpTestSuite();
            gOrderData = new cGameDataFolder();
            // Cappuccino and latte share the main product espresso, so once cooked both use the
            // espresso model. They differ only in the lists below, where latte has no plate
            // material.
            write("game/gamedb.xml",
                  "<GameDb><LevelList><Level Id='0'/></LevelList><ProductList>"
                  "<Product Id='espresso' Component='false' ReceptType='0'/>"
                  "<Product Id='milk' Component='true' ReceptType='0'/></ProductList><RecipeList>"
                  "<Recipe Id='cappuccino' MainProduct='espresso' Component1='milk' Type='0'/>"
                  "<Recipe Id='latte' MainProduct='espresso' Component1='milk' Type='0'/></RecipeList></GameDb>");
            write("Game/Sounds.xml", "<Sounds/>");
            writeOrderFiles(*gOrderData);
            // "order" is the entry used for uncooked orders and for products that are not listed.
            // Latte is missing from "PlateRecipeMap", and the test of damaged records depends on
            // that gap.
            write("game/ui/oficianttablelist.xml",
                  "<List><ProductMap><Item Id='espresso' Path='game/orders/espresso.xml'/>"
                  "<Item Id='order' Path='game/orders/order.xml'/></ProductMap>"
                  "<PlateRecipeMap><Item name='cappuccino' Path='recipe_cappuccino'/></PlateRecipeMap>"
                  "<RecipeMap><Item name='cappuccino' Path='game/tips/recipe_cappuccino.png'/></RecipeMap></List>");
            // "OrderPic" is what gives an order its plate, and "DieAnimation" its death animation.
            // The slip in order.xml has neither, so getPlate() returns null for it.
            const std::string cup = "<entity meshFile='box.mesh'/><DieAnimation Size='1 1'/><OrderPic/>";
            write("game/orders/espresso.xml",
                  "<node name='Espresso' DeathTime='30' DeathSound='" + std::string(kDeathSound) + "'>" + cup + "</node>");
            // This model is not in "ProductMap", so a loaded save cannot pick it. Its 45 seconds
            // and missing death sound set it apart from the espresso model in the round trip test.
            write("game/orders/slow.xml", "<node name='Slow' DeathTime='45'>" + cup + "</node>");
            write("game/orders/order.xml", "<node name='Slip' DeathTime='30'><entity meshFile='box.mesh'/></node>");
            write("game/orders/timeless.xml", "<node name='Timeless' DeathTime='0'/>");
            gOrderData->publish();
            // Ogre refuses a second resource of the same name in one group, so the material is
            // created only if it is not there yet.
            if (!Ogre::MaterialManager::getSingleton().resourceExists(kRecipeMaterial, "General"))
                Ogre::MaterialManager::getSingleton().create(kRecipeMaterial, "General");
        }

        static void TearDownTestSuite()
        {
            delete gOrderData;
            gOrderData = nullptr;
            cActorTest::TearDownTestSuite();
        }

        cOrderTest()
        {
            // The café needs the scene of this test, and the model lists come from the
            // oficianttablelist.xml that the suite has already written.
            mCafe.mScene = mScene.get();
            mModels.load();
        }

        // A new order for _recipe (none: a loose product), not loaded.
        cGameOrder* newOrder(const char* _recipe = "cappuccino")
        {
            // The counter is raised first, so a test's orders are called table_order1,
            // table_order2 and so on, and several can share a scene without sharing a name.
            cGameOrder* order = new cGameOrder("table_order" + std::to_string(++mOrders), mVisit);
            order->setRecipe(_recipe ? mDb.findRecipe(_recipe) : nullptr);
            return order;
        }

        // An order for _recipe from the model _model, in the scene.
        cGameOrder* addOrder(const std::string& _model, const char* _recipe = "cappuccino")
        {
            // The recipe is set before loadXML, so it is already known while the model is read.
            // The order joins the scene last, complete with its model.
            cGameOrder* order = newOrder(_recipe);
            tez::XmlResourcePtr file = tez::cXmlManager::getXmlResource(_model);
            order->loadXML(file->getXml());
            mScene->addActor(order);
            return order;
        }

        // A cooked cappuccino whose clock runs.
        cGameOrder* addCookedOrder()
        {
            // Two separate switches: setReady marks the order as cooked, and setActive starts its
            // clock. A fresh order has neither, which is the state the uncooked test relies on.
            cGameOrder* order = addOrder("game/orders/espresso.xml");
            order->setReady(true);
            order->setActive(true);
            return order;
        }

        // Reads _bytes into a new order; whether the reader failed.
        bool load(cGameOrder& _order, const std::vector<uint8_t>& _bytes)
        {
            // Passing a cDataReader makes serialize load, while the round trip test passes a
            // cDataWriter to save. The failure is kept in the reader, so it has to be asked after
            // the call.
            cDataReader reader;
            reader.setData(_bytes.data(), tez::UInt(_bytes.size()));
            _order.serialize(reader);
            return reader.hasFailed();
        }

        static bool entityShown(const cGameOrder& _order)
        {
            // An order without an entity counts as not shown, so a true result proves both that
            // the mesh exists and that it is visible.
            return _order.getEntity() && _order.getEntity()->getVisible();
        }

        int countPlayed(const std::string& _file) const
        {
            // Counts every playing of the file, so a sound that is started twice gives 2 and
            // cannot pass for a single one.
            return int(std::count(mSound.mPlayed.begin(), mSound.mPlayed.end(), _file));
        }

        cGameDb mDb;
        cOrderModels mModels;
        cFakeCafe mCafe;
        // Declared after mCafe because it is built from it. Members are destroyed in reverse, so
        // the seat also goes before the café it refers to.
        tCafeVisitSeat<iCafe> mCafeSeat{mVisit, mCafe};
        int mOrders = 0;
    };
}

TEST_F(cOrderTest, AgesThroughTheThresholdsAndSmellsFromTheFirstFrameBelowGreenValue)
{
    cGameOrder* order = addCookedOrder();
    EXPECT_FLOAT_EQ(kDeathTime, order->getDeathTime());
    EXPECT_FLOAT_EQ(kGreenValue, order->getGreenValue());
    EXPECT_FLOAT_EQ(kYellowValue, order->getYellowValue());
    EXPECT_FLOAT_EQ(0.1f, order->getRedValue());
    EXPECT_EQ(tez::Color(1, 1, 0, 1), order->getColour(1));
    EXPECT_FALSE(order->getProgress()->isVisible()) << "the bar waits for the clock";
    EXPECT_FALSE(order->getSmell()->isVisible());

    // Frame n works with the elapsed time n - 1 and then adds its second.
    enum eBand { GREEN, YELLOW, RED };
    // Each row follows from elapsed = frame - 1. Frame 16 works with 15 seconds: freshness 1 -
    // 15/30 = 0.5, still green as the threshold itself belongs to the better band, and bar frame
    // 10 * 15/30 = 5. Frame 17 works with 16 seconds: 14/30 is below 0.5, so it is yellow and
    // smells, while the bar stays at 5 (5.33 rounded down). Frame 24 has 7/30, below 0.25, so it
    // is red.
    const struct { int mFrame; float mFreshness; unsigned mBarFrame; eBand mBand; bool mSmell; } cases[] = {
        {1, 1.0f, 0, GREEN, false},          {2, 29.0f / 30, 0, GREEN, false},
        {16, 0.5f, 5, GREEN, false},          {17, 14.0f / 30, 5, YELLOW, true},
        {23, 8.0f / 30, 7, YELLOW, true},     {24, 7.0f / 30, 7, RED, true},
        {29, 2.0f / 30, 9, RED, true},
    };
    // The count carries on from row to row, so the rows must be in rising order. A row with a
    // lower frame would take no step and be compared with a later state.
    int frame = 0;
    for (const auto& c : cases)
    {
        while (frame < c.mFrame)
        {
            step(1.0f);
            ++frame;
        }
        EXPECT_NEAR(c.mFreshness, order->getFreshness(), 1e-5f) << "frame " << frame;
        EXPECT_EQ(c.mBarFrame, order->getProgress()->getAnimation()->getFrame()) << "frame " << frame;
        const float freshness = order->getFreshness();
        // The band is worked out from the order's own thresholds with >=, so a freshness equal to
        // a threshold stays in the upper band.
        const eBand band = freshness >= order->getGreenValue()    ? GREEN
                           : freshness >= order->getYellowValue() ? YELLOW
                                                                  : RED;
        EXPECT_EQ(c.mBand, band) << "frame " << frame;
        EXPECT_EQ(c.mSmell, order->getSmell()->isVisible()) << "frame " << frame;
        EXPECT_TRUE(order->getProgress()->isVisible());
        EXPECT_TRUE(order->isActive());
        EXPECT_FALSE(order->isDead()) << "frame " << frame;
    }
    // 29 steps have each added their second after the freshness was taken, which leaves the order
    // one second short of its death.
    EXPECT_FLOAT_EQ(29.0f, order->getElapsedTime());
}

TEST_F(cOrderTest, DiesInTheFrameElapsedReachesDeathTimeShowingLeftoversAndSoundingOnce)
{
    cGameOrder* order = addCookedOrder();
    // Jumps close to the end: the first step brings the clock to 29 and the second to 30. Death is
    // decided on the time after the step was added, unlike the freshness, which uses the time
    // before it.
    order->setElapsedTime(28.0f);
    ASSERT_FALSE(order->getDieAnimation()->isVisible());
    step(1.0f);
    EXPECT_FALSE(order->isDead()) << "29 seconds";
    EXPECT_TRUE(entityShown(*order));
    EXPECT_FALSE(order->getGarbage()->isVisible());
    step(1.0f);
    EXPECT_TRUE(order->isDead()) << "30 seconds";
    EXPECT_FALSE(order->isActive());
    EXPECT_FALSE(entityShown(*order)) << "the order's own mesh goes";
    EXPECT_TRUE(order->getGarbage()->isVisible());
    EXPECT_TRUE(order->getDieAnimation()->isVisible());
    EXPECT_FALSE(order->getSmell()->isVisible()) << "the smell goes with the order";
    EXPECT_EQ(1, countPlayed(kDeathSound));
    // With a running clock these steps would take the elapsed time to 50. It must stay at 30, and
    // the sound must not start again.
    for (int i = 0; i < 20; ++i)
        step(1.0f);
    EXPECT_EQ(1, countPlayed(kDeathSound)) << "a dead order's clock stays stopped";
    EXPECT_FLOAT_EQ(30.0f, order->getElapsedTime());
    EXPECT_FALSE(order->getSmell()->isVisible());
}

TEST_F(cOrderTest, AnUncookedOrderNeverAges)
{
    cGameOrder* order = addOrder("game/orders/order.xml");
    // 100 seconds is more than three times the model's DeathTime of 30, so a clock that ran at all
    // would have killed the order.
    for (int i = 0; i < 100; ++i)
        step(1.0f);
    EXPECT_FALSE(order->isDead());
    EXPECT_FLOAT_EQ(0.0f, order->getElapsedTime());
    EXPECT_FALSE(order->getProgress()->isVisible());
    EXPECT_FALSE(order->getSmell()->isVisible());
    EXPECT_EQ(nullptr, order->getPlate()) << "the model has no \"OrderPic\"";
}

TEST_F(cOrderTest, CompanionsAreBuiltHiddenInTheCafeAndTheRecipesPlateShown)
{
    cGameOrder* order = addCookedOrder();
    EXPECT_EQ(38u, order->getType());
    // The list names the base class because the getters return pointers to different actor
    // classes, from which the compiler could not deduce one element type.
    for (cGameActor* companion : std::initializer_list<cGameActor*>{order->getGarbage(), order->getSmell(),
                                                                    order->getProgress(), order->getPlate()})
    {
        // An assertion, not an expectation: the next line, and the checks after the loop, use
        // these pointers.
        ASSERT_NE(nullptr, companion);
        EXPECT_EQ(mScene.get(), companion->getScene()) << companion->getName();
    }
    EXPECT_FALSE(order->getGarbage()->isVisible());
    EXPECT_TRUE(order->getPlate()->isVisible());
    ASSERT_NE(nullptr, order->getPlate()->getRecipe());
    EXPECT_TRUE(order->getPlate()->getRecipe()->isVisible());
    EXPECT_EQ(cGameOrder::kDieQueue, order->getDieAnimation()->getObject()->getRenderQueueGroup());
}

TEST_F(cOrderTest, MovingCarriesPlateBarLeftoversAndSmell)
{
    const tez::Vector3 place(3, 0.5f, 2);
    cGameOrder* withPlate = addCookedOrder();
    withPlate->setPosition(place);
    EXPECT_EQ(place, withPlate->getPosition());
    EXPECT_EQ(place, withPlate->getPlate()->getPosition());
    // The plate has to pass the move on to the recipe it carries, which is an actor of its own.
    EXPECT_EQ(place, withPlate->getPlate()->getRecipe()->getPosition());
    EXPECT_EQ(place, withPlate->getProgress()->getPosition());
    EXPECT_EQ(place, withPlate->getGarbage()->getPosition());
    // The leftovers keep their offset apart from their position, so getPosition() still equals the
    // order's place. The smell's offset is part of its position: from height 0.5 it rises to 0.66.
    EXPECT_EQ(tez::Vector3(0, -0.1f, 0), withPlate->getGarbage()->getOwnerOffset());
    EXPECT_EQ(place + tez::Vector3(0, 0.16f, 0), withPlate->getSmell()->getPosition());

    // An order without a plate must move as well, so setPosition has to cope with a null plate and
    // still take the bar and the smell along.
    cGameOrder* plain = addOrder("game/orders/order.xml");
    plain->setPosition(place);
    EXPECT_EQ(place, plain->getProgress()->getPosition());
    EXPECT_EQ(place + tez::Vector3(0, 0.16f, 0), plain->getSmell()->getPosition());
}

TEST_F(cOrderTest, RemovalAndDestructionTakeEveryCompanionAlong)
{
    cGameOrder* order = addCookedOrder();
    // The pointers are collected while the order is alive, since it cannot be asked for them
    // afterwards. The plate's recipe is listed too, as it hangs on the plate and not directly on
    // the order.
    std::vector<cGameActor*> companions = {order->getGarbage(), order->getSmell(), order->getProgress(),
                                           order->getPlate(), order->getPlate()->getRecipe()};
    order->remove();
    EXPECT_TRUE(order->isPendingDestroy());
    // remove() only marks the order; the actors are gone after the scene has stepped. From here on
    // the pointers may only be handed to isLive(), never called through.
    step(0.1f);
    step(0.1f);
    EXPECT_FALSE(cGameActor::isLive(order));
    for (cGameActor* companion : companions)
        EXPECT_FALSE(cGameActor::isLive(companion));
}

TEST_F(cOrderTest, SaveRoundTripKeepsTheRecordAndTheModelsDeathTimeWins)
{
    // An order from a slower model, with its leftovers ready: saved ageing.
    cGameOrder* saved = addOrder("game/orders/slow.xml");
    saved->setReady(true);
    saved->setActive(true);
    saved->setStaffFlag(true);
    saved->setSlot(2);
    saved->setComponent(0, mDb.findProduct("milk"));
    saved->setComponentCount(1);
    saved->setElapsedTime(12.0f);
    cGamePersonal* waiter = new cGamePersonal("Waiter", mVisit);
    waiter->setConfig(&waiterRecord());
    mScene->addActor(waiter);
    mCafe.mStaff.push_back(waiter);
    saved->setWaiter(waiter);
    cDataWriter writer;
    saved->serialize(writer);
    const std::vector<uint8_t> bytes(writer.getData(), writer.getData() + writer.getPosition());

    // Created without a recipe or a model, so whatever the checks below find must have come from
    // the record and from the model that loading chose.
    cGameOrder* loaded = newOrder(nullptr);
    ASSERT_FALSE(load(*loaded, bytes));
    mScene->addActor(loaded);
    EXPECT_EQ(mDb.findRecipe("cappuccino"), loaded->getRecipe());
    EXPECT_EQ(nullptr, loaded->getProduct());
    EXPECT_EQ(mDb.findProduct("milk"), loaded->getComponent(0));
    EXPECT_EQ(nullptr, loaded->getComponent(1));
    EXPECT_EQ(1u, loaded->getComponentCount());
    EXPECT_TRUE(loaded->isReady());
    EXPECT_TRUE(loaded->getStaffFlag());
    EXPECT_TRUE(loaded->isActive());
    EXPECT_FALSE(loaded->isDead());
    EXPECT_FLOAT_EQ(12.0f, loaded->getElapsedTime());
    EXPECT_EQ(2u, loaded->getSlot());
    EXPECT_EQ(nullptr, loaded->getWaiter()) << "linked once the staff are restored";
    // Loading keeps only the waiter's name. The link is made in this second step, when the staff
    // can be searched for "waiter1".
    loaded->restoreWaiter(mCafe.findPersonalByConfig(loaded->getSavedWaiter()));
    EXPECT_EQ(waiter, loaded->getWaiter()) << "found by its staff record";
    EXPECT_FLOAT_EQ(kDeathTime, loaded->getDeathTime()) << "the espresso model's DeathTime replaces the saved 45";
    // The slow model that was saved has no death sound, so this one can only come from the
    // espresso model, chosen through the recipe's main product.
    EXPECT_EQ(kDeathSound, loaded->getDeathSound());
    EXPECT_TRUE(loaded->isVisible());
    EXPECT_TRUE(entityShown(*loaded));
    ASSERT_NE(nullptr, loaded->getPlate());
    EXPECT_TRUE(loaded->getPlate()->isVisible());
    EXPECT_FALSE(loaded->isLockedForCooking());
    EXPECT_FALSE(loaded->isClaimedForCleaning());
}

TEST_F(cOrderTest, SavedOrdersComeBackWithTheirModelUncookedOrDead)
{
    sRecord uncooked;
    // The recipe is still cappuccino, but an order that is not ready takes the "order" model
    // instead of the espresso one.
    uncooked.mReady = false;
    uncooked.mActive = false;
    cGameOrder* slip = newOrder(nullptr);
    ASSERT_FALSE(load(*slip, uncooked.bytes()));
    EXPECT_EQ(nullptr, slip->getPlate()) << "the \"order\" model has no plate";

    // Active and dead exclude each other, so mActive has to be cleared here; otherwise the record
    // would be refused. The clock stands at DeathTime, as it does for an order that died in play.
    sRecord dead;
    dead.mActive = false;
    dead.mDead = true;
    dead.mElapsed = kDeathTime;
    cGameOrder* spoilt = newOrder(nullptr);
    ASSERT_FALSE(load(*spoilt, dead.bytes()));
    mScene->addActor(spoilt);
    EXPECT_TRUE(spoilt->getGarbage()->isVisible());
    EXPECT_FALSE(entityShown(*spoilt));
    // Loading a dead order restores the result of its death, the leftovers, but does not replay
    // the event: no animation here and no sound below.
    EXPECT_FALSE(spoilt->getDieAnimation()->isVisible());
    for (int i = 0; i < 5; ++i)
        step(1.0f);
    EXPECT_FALSE(spoilt->isActive());
    EXPECT_FLOAT_EQ(kDeathTime, spoilt->getElapsedTime());
    EXPECT_EQ(0, countPlayed(kDeathSound));
}

TEST_F(cOrderTest, EveryCutOfARecordFailsWithoutLoadingAnything)
{
    const std::vector<uint8_t> bytes = sRecord().bytes();
    // Tries every proper prefix, from no bytes to one byte short of the whole, so a cut can fall
    // within a string, a number or the last field. The full length is left out because it loads.
    for (size_t size = 0; size < bytes.size(); ++size)
    {
        cGameOrder* order = newOrder(nullptr);
        EXPECT_TRUE(load(*order, std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(size)))) << size;
        // The leftovers are made with the model, so a null here shows that the record was refused
        // before any model was loaded.
        EXPECT_EQ(nullptr, order->getGarbage()) << "no model for a cut of " << size << " bytes";
        mScene->addActor(order);
    }
}

TEST_F(cOrderTest, DamagedRecordsFailAndUnknownNamesLoadAsNoneWithAWarning)
{
    // Comparisons with a NaN are false, so a plain test for a value below zero would let it
    // through; it needs a check of its own.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // std::function is used because the NaN case captures a value, and a lambda with a capture
    // does not convert to a plain function pointer.
    const struct { const char* mWhat; std::function<void(sRecord&)> mDamage; } failing[] = {
        {"four components", [](sRecord& _r) { _r.mComponentCount = 4; }},
        {"negative elapsed", [](sRecord& _r) { _r.mElapsed = -1.0f; }},
        {"elapsed not a number", [nan](sRecord& _r) { _r.mElapsed = nan; }},
        {"negative DeathTime", [](sRecord& _r) { _r.mDeathTime = -5.0f; }},
        {"ageing and dead", [](sRecord& _r) { _r.mDead = true; }},
    };
    for (const auto& c : failing)
    {
        // A new record for each case, so that the damage of one does not carry over and cause the
        // failure of the next.
        sRecord record;
        c.mDamage(record);
        cGameOrder* order = newOrder(nullptr);
        EXPECT_TRUE(load(*order, record.bytes())) << c.mWhat;
        EXPECT_EQ(nullptr, order->getGarbage()) << c.mWhat;
        mScene->addActor(order);
    }

    // Emptied so that the messages found below come from this load and not from the refused
    // records above.
    log().clear();
    sRecord unknown;
    // Names that are unknown are not damage: the bytes are well formed, so loading succeeds, and
    // each lost name becomes null with a warning.
    unknown.mRecipe = "grand_tower";
    unknown.mComponents[0] = "saffron";
    unknown.mWaiter = "waiter9";
    cGameOrder* order = newOrder(nullptr);
    ASSERT_FALSE(load(*order, unknown.bytes()));
    mScene->addActor(order);
    EXPECT_EQ(nullptr, order->getRecipe());
    EXPECT_EQ(nullptr, order->getComponent(0));
    EXPECT_TRUE(log().contains("Warning: the saved order names the unknown recipe 'grand_tower'"));
    EXPECT_TRUE(log().contains("'saffron'"));
    // The name is kept although nobody on the staff has it; only restoreWaiter finds out, leaves
    // the waiter null and writes the warning.
    EXPECT_EQ("waiter9", order->getSavedWaiter());
    order->restoreWaiter(mCafe.findPersonalByConfig(order->getSavedWaiter()));
    EXPECT_EQ(nullptr, order->getWaiter());
    EXPECT_TRUE(log().contains("Warning: the saved order's waiter 'waiter9' is not in the café"));
    EXPECT_EQ(nullptr, order->getPlate()) << "without its recipe it shows the \"order\" model";

    log().clear();
    sRecord unlisted;
    // Latte is a known recipe, so the espresso model loads, but with no plate material listed for
    // it the order goes without a plate.
    unlisted.mRecipe = "latte";
    cGameOrder* latte = newOrder(nullptr);
    ASSERT_FALSE(load(*latte, unlisted.bytes()));
    mScene->addActor(latte);
    EXPECT_NE(nullptr, latte->getGarbage()) << "loaded from the espresso model";
    EXPECT_EQ(nullptr, latte->getPlate());
    EXPECT_TRUE(log().contains("\"PlateRecipeMap\" does not list 'latte'"));
}

TEST_F(cOrderTest, AModelWithoutAPositiveDeathTimeGetsTheFallbackWithAWarning)
{
    log().clear();
    cGameOrder* order = addOrder("game/orders/timeless.xml");
    EXPECT_FLOAT_EQ(cGameOrder::kFallbackDeathTime, order->getDeathTime());
    EXPECT_TRUE(log().contains("Warning:"));
    EXPECT_TRUE(log().contains("\"DeathTime\""));
    // Freshness divides by DeathTime. With the model's 0 the first step would compute 0/0, which
    // is not a number, so a finite result shows that the fallback is really used.
    order->setActive(true);
    step(1.0f);
    EXPECT_TRUE(std::isfinite(order->getFreshness()));
}

TEST_F(cOrderTest, ModelsFallBackToTheUncookedModelAndSkipBrokenEntries)
{
    log().clear();
    // "waffle" is not listed, so the path of the "order" entry is returned along with the warning.
    EXPECT_EQ("game/orders/order.xml", mModels.getModel("waffle"));
    EXPECT_TRUE(log().contains("Warning: \"ProductMap\" does not list 'waffle'"));
    // Entry 0 has no path and is skipped, a.xml is then the first complete entry and stays, and
    // b.xml is dropped as a repeat. The temporary layout lives only until this statement ends, so
    // loadXML must not hold on to it.
    mModels.loadXML(tez::test::layout("<List><ProductMap><Item Id='tea'/><Item Id='tea' Path='a.xml'/>"
                                      "<Item Id='tea' Path='b.xml'/></ProductMap></List>")
                        .get());
    EXPECT_EQ("a.xml", mModels.getModel("tea"));
    EXPECT_TRUE(mModels.getPlateRecipeMap().empty()) << "a new reading replaces the maps";
    EXPECT_TRUE(log().contains("\"ProductMap\" entry 0 lacks \"Id\" or \"Path\""));
    EXPECT_TRUE(log().contains("lists 'tea' twice"));
    EXPECT_TRUE(log().contains("has no \"RecipeMap\""));
    // The second list has no "order" entry, so the fallback finds nothing either and the result is
    // an empty path.
    EXPECT_EQ("", mModels.getModel("coffee")) << "neither the product nor \"order\"";
}
