// Building the café: device ids, device classes and render groups, shadows,
// staff on and off the scene, and the new café.
#include "cafeWorld.h"

#include "Data/cGameDb.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cClock.h"
#include "Game/scene/cGameOrderTable.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cMusician.h"
#include "Game/scene/cOpenClosedPlate.h"
#include "Game/scene/cPhone.h"
#include "Game/scene/cStreetLight.h"
#include "Game/scene/deviceKinds.h"
#include "Data/sPersonalLevelConfig.h"
#include "Hud/cGameMoney.h"
#include "utils/tezCallStack.h"

#include <OgreEntity.h>
#include <gmock/gmock.h>

#include <typeinfo>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace cafe::test
{
    namespace
    {
        // The tests that create devices directly put them all on this one cell, often several in
        // one test, since they look at ids, classes and render groups and not at the floor.
        const sCellPoint kCell{3, 7};

        // The first free ids, in order.
        std::vector<tez::UInt> head(const cDeviceIdList& _ids, size_t _count)
        {
            // The caller must ask for no more ids than the list holds, because the end iterator is
            // computed without a check. The result is a copy, so it stays as it was when later
            // calls change the list.
            return std::vector<tez::UInt>(_ids.getFreeIds().begin(), _ids.getFreeIds().begin() + _count);
        }
    }

    TEST_F(cCafeTest, DeviceIdsComeFirstInFirstOut)
    {
        // An id of -1 asks for any free one, and the café takes it from the front of the list: 0
        // on a new café.
        cGameDevice* first = mCafe->createBaseDevice("table2", kCell, false, -1);
        ASSERT_NE(nullptr, first);
        EXPECT_EQ(0u, first->getId());
        EXPECT_EQ("device0", first->getName());

        // A requested id is pulled out of the middle of the list and the rest keep their order.
        // After 0 and 5 are taken the list runs 1, 2, 3, 4, 6, so the next free choice is 1.
        cGameDevice* requested = mCafe->createBaseDevice("table2", kCell, false, 5);
        cGameDevice* any = mCafe->createBaseDevice("table2", kCell, false, -1);
        EXPECT_EQ(5u, requested->getId());
        EXPECT_EQ(1u, any->getId());
        EXPECT_THAT(head(mCafe->getFreeDeviceIds(), 3), ElementsAre(2u, 3u, 4u));

        mCafe->addDevice(kCell, first);
        mCafe->removeDevice(first);
        // Id 0 joins the back of the list, so the next device gets 2 and not the id just freed. A
        // list that handed out the latest freed id first would give 0 here.
        EXPECT_EQ(0u, mCafe->getFreeDeviceIds().getFreeIds().back()) << "a freed id waits at the end";
        EXPECT_EQ(2u, mCafe->createBaseDevice("table2", kCell, false, -1)->getId());
    }

    // The request comes first here, on an untouched list. If the café searched by rotating the
    // list up to 5, the next device would get 6. The expected 0, with 1 left at the front, shows
    // that the ids before the requested one keep their places.
    TEST_F(cCafeTest, ARequestedIdThenAnyGivesItAndTheFirst)
    {
        EXPECT_EQ(5u, mCafe->createBaseDevice("table2", kCell, false, 5)->getId());
        EXPECT_EQ(0u, mCafe->createBaseDevice("table2", kCell, false, -1)->getId());
        EXPECT_EQ(1u, mCafe->getFreeDeviceIds().getFreeIds().front());
    }

    TEST_F(cCafeTest, IdFailuresTakeNothing)
    {
        struct sCase
        {
            const char* what;
            tez::Int id;
            const char* message;
        };
        // Takes id 7 out of the list, so that the first case below asks for an id already in use.
        mCafe->createBaseDevice("table2", kCell, false, 7);
        // The ids run from 0 to 511, so 512 is the first one past the range. The negative case
        // uses -2 because -1 is the request for any id and would succeed.
        for (const sCase& c : {sCase{"taken id", 7, "Id for device not found"},
                               sCase{"id past the range", 512, "Id for device not found"},
                               sCase{"negative id", -2, "Id for device not found"}})
        {
            // The count is read anew for each case, so a failure that lost an id is reported under
            // its own case.
            const size_t free = mCafe->getFreeDeviceIds().getFreeIds().size();
            try
            {
                // The call has to throw. ADD_FAILURE records a missing error and lets the other
                // cases run, where FAIL would leave the test.
                mCafe->createBaseDevice("table2", kCell, false, c.id);
                ADD_FAILURE() << c.what << ": no error";
            }
            catch (const tez::String& _trace)
            {
                // The error comes in two parts: the thrown string is the call trace, which names
                // the function that failed, and the cause is read separately through
                // lastErrorCause().
                EXPECT_THAT(tez::lastErrorCause(), HasSubstr(c.message)) << c.what;
                EXPECT_THAT(_trace, HasSubstr("cGameProfile::createBaseDevice()")) << c.what;
            }
            EXPECT_EQ(free, mCafe->getFreeDeviceIds().getFreeIds().size()) << c.what;
        }
        const size_t free = mCafe->getFreeDeviceIds().getFreeIds().size();
        // An unknown configuration id is answered with null and not with an exception, so callers
        // have to check the result. The id must not be taken before the configuration is found, or
        // each failed try would use one up.
        EXPECT_EQ(nullptr, mCafe->createBaseDevice("espresso9000", kCell, false, -1));
        EXPECT_EQ(free, mCafe->getFreeDeviceIds().getFreeIds().size()) << "an unknown device takes no id";
    }

    TEST_F(cCafeTest, The513thDeviceHasNoId)
    {
        // Each coffee machine uses two ids, one for itself and one for its shadow, so 256 machines
        // use all 512. The columns run from 1 to 18 and the rows from 1 to 8, which is 144 cells.
        // From i = 144 on the machines land on cells already used, so place() must not refuse an
        // occupied cell.
        for (int i = 0; i < 256; ++i)
            ASSERT_NE(nullptr, place("coffee_machine", 1 + i % 18, 1 + i / 18 % 8)) << i;
        EXPECT_EQ(512u, mCafe->getDevices().size() + mCafe->getCompanionActors().size());
        EXPECT_TRUE(mCafe->getFreeDeviceIds().getFreeIds().empty());
        try
        {
            // With the list empty even a request for any id throws, with a cause different from
            // the one for a requested id that is not free.
            mCafe->createBaseDevice("table2", kCell, false, -1);
            FAIL() << "no error";
        }
        catch (const tez::String&)
        {
            EXPECT_THAT(tez::lastErrorCause(), HasSubstr("No id for devices"));
        }
    }

    TEST_F(cCafeTest, AShadowTakesItsOwnIdAndGivesItBackFirst)
    {
        // The machine takes its id before its shadow is made, which gives 0 and 1 in that order.
        cGameDevice* machine = place("coffee_machine", 3, 7);
        ASSERT_NE(nullptr, machine);
        cGameDevice* shadow = machine->getCompanion();
        ASSERT_NE(nullptr, shadow);
        EXPECT_EQ(0u, machine->getId());
        EXPECT_EQ(1u, shadow->getId());
        EXPECT_EQ("machine_shadow", shadow->getConfig()->mId);
        EXPECT_THAT(mCafe->getCompanionActors(), ElementsAre(shadow));
        EXPECT_THAT(mCafe->getDevices(), ElementsAre(machine)) << "the shadow is no placed device";
        EXPECT_EQ(90, shadow->getEntity()->getRenderQueueGroup());
        EXPECT_FALSE(shadow->isMounted());

        // Removing the machine removes its shadow too, and the shadow's id is returned first. The
        // back of the list therefore reads 1, 0, and a later café that reuses these ids gives them
        // out in that order.
        mCafe->removeDevice(machine);
        const std::deque<tez::UInt>& free = mCafe->getFreeDeviceIds().getFreeIds();
        EXPECT_THAT(std::vector<tez::UInt>(free.end() - 2, free.end()), ElementsAre(1u, 0u));
        EXPECT_TRUE(mCafe->getCompanionActors().empty());
        EXPECT_TRUE(mCafe->getDevices().empty());
    }

    TEST_F(cCafeTest, TheConfigurationIdChoosesTheClassAndRenderGroup)
    {
        struct sCase
        {
            const char* id;
            // A reference is enough here, since the object typeid yields lives until the program
            // ends.
            const std::type_info& type;
            int group;   // -1: the library's default
        };
        const int defaultGroup = Ogre::RENDER_QUEUE_MAIN;
        // The clock, the sign and the street light stand here once each, because a café refuses a
        // second one and returns null. The pair street_light and street_light_old shows that this
        // id must match in full: the longer one gets the plain class and the default group.
        const sCase cases[] = {
            {"oficiant_table_big", typeid(cGameOrderTable), -1},
            {"phone", typeid(cPhone), -1},
            {"clock_arrow", typeid(cClock), -1},
            {"door_tab", typeid(cOpenClosedPlate), 90},
            {"street_light", typeid(cStreetLight), 79},
            {"street_light_old", typeid(cGameDevice), -1},
            {"window_round", typeid(cGameDevice), 80},
            {"floor_light", typeid(cGameDevice), 49},
            {"table2", typeid(cGameDevice), -1},
        };
        for (const sCase& c : cases)
        {
            cGameDevice* device = mCafe->createBaseDevice(c.id, kCell, false, -1);
            ASSERT_NE(nullptr, device) << c.id;
            // Comparing typeid demands the exact class, where a dynamic_cast would also accept a
            // derived one. The device has to be checked for null first, as typeid on a null
            // pointer's target throws.
            EXPECT_EQ(c.type, typeid(*device)) << c.id;
            EXPECT_EQ(c.group < 0 ? defaultGroup : c.group, device->getEntity()->getRenderQueueGroup()) << c.id;
            EXPECT_TRUE(device->isVisible()) << c.id;
            EXPECT_TRUE(mScene->hasActor(device->getName())) << c.id;
        }

        // Ids no test database device carries.
        EXPECT_EQ(90, deviceRenderGroupsOf("garbage_bag").mEntity);
        // This id matches both the window test, which gives 80, and the garbage test, which gives
        // 90. The later test wins, so the order of the tests in deviceRenderGroupsOf is part of
        // its result.
        EXPECT_EQ(90, deviceRenderGroupsOf("window_garbage").mEntity) << "a later test overrides an earlier one";
        EXPECT_EQ(91, deviceRenderGroupsOf("Aquarium").mBillboard);
        EXPECT_EQ(91, deviceRenderGroupsOf("FloorFlower_1").mBillboard);
        // FloorFlower_1 has a billboard group and FloorFlower_12 has none, so a match on the
        // beginning of the id would be wrong here.
        EXPECT_EQ(sDeviceRenderGroups::kNoRenderGroup, deviceRenderGroupsOf("FloorFlower_12").mBillboard);
        // The class is chosen the other way round from the render groups: the id contains both
        // phone and oficiant_table, and the first match decides.
        EXPECT_EQ(DC_ORDER_TABLE, deviceClassOf("phone_oficiant_table")) << "the first test that matches wins";
    }

    TEST_F(cCafeTest, AMountedDeviceBlocksItsCellsAndOffersItsSeats)
    {
        cGameDevice* table = place("table2", 5, 4);
        EXPECT_EQ(sPoleCell::STATE_BLOCKED, mPole->getCell(5, 4)->mState);
        EXPECT_EQ(sPoleCell::STATE_FREE, mPole->getCell(4, 4)->mState);
        std::vector<std::pair<int, int>> seats;
        // The role is a set of flags, so it is tested with a mask; a point may carry other roles
        // besides the seat.
        for (const sActionPoint& point : mPoints->getActionPoints())
            if (point.role & sActionPoint::ROLE_TABLE_SEAT)
                seats.emplace_back(point.column, point.row);
        // The table on (5, 4) blocks its own cell and offers the cells to its left and right, in
        // that order. Those cells stay free so that a guest can stand there.
        EXPECT_THAT(seats, ElementsAre(std::make_pair(4, 4), std::make_pair(6, 4)));
        // Taking the table off the floor has to undo both effects, or the cell would stay blocked
        // and guests would be sent to seats without a table.
        table->mount(false, false);
        EXPECT_EQ(sPoleCell::STATE_FREE, mPole->getCell(5, 4)->mState);
        EXPECT_TRUE(mPoints->getActionPoints().empty());
    }

    TEST_F(cCafeTest, TheDefaultLayerPlacesItsDevicesInOrderAndSkipsUnknownIds)
    {
        // Emptied first, so that the warning found below can only come from building the default
        // layer.
        log().clear();
        mPole->createDefaultLayer();
        const cGameProfile::tDeviceList& devices = mCafe->getDevices();
        ASSERT_EQ(2u, devices.size());
        EXPECT_EQ("coffee_machine", devices[0]->getConfig()->mId);
        EXPECT_EQ("table2", devices[1]->getConfig()->mId);
        // The coffee machine's shadow took the id between them.
        EXPECT_EQ(0u, devices[0]->getId());
        EXPECT_EQ(2u, devices[1]->getId());
        EXPECT_EQ(1u, mCafe->getCompanionActors().size());
        for (const cGameDevice* device : devices)
            EXPECT_TRUE(device->isMounted()) << device->getConfig()->mId;
        // The position is a pointer and may be null, so it is asserted before its column and row
        // are read.
        ASSERT_NE(nullptr, devices[0]->getCellPos());
        EXPECT_EQ(2, devices[0]->getCellPos()->mColumn);
        EXPECT_EQ(3, devices[0]->getCellPos()->mRow);
        EXPECT_EQ(sPoleCell::STATE_BLOCKED, mPole->getCell(2, 3)->mState);
        EXPECT_EQ(sPoleCell::STATE_BLOCKED, mPole->getCell(6, 5)->mState);
        EXPECT_TRUE(log().contains("Warning: game/pole.xml: the default device 'no_such_device'")) << "logged";
        EXPECT_EQ(mScene.get(), devices[1]->getScene());
    }

    TEST_F(cCafeTest, TheNewCafe)
    {
        mCafe->initDefault();
        EXPECT_EQ(300, mMoney->getMoney());
        EXPECT_EQ(5, mMoney->getCrystals());
        EXPECT_EQ("table_style_0", mCafe->getTableStyle());
        EXPECT_EQ("table_style_4_0", mCafe->getTable4Style());
        EXPECT_EQ("bar_style0", mCafe->getBarStyle());
        EXPECT_EQ("bar_chair_style1", mCafe->getBarChairStyle());
        // Both sides are pointers, so the café must refer to the database's own level record and
        // not to a copy.
        EXPECT_EQ(mDb->getLevelConfig(0), mCafe->getLevelConfig());
        EXPECT_EQ(0, mCafe->getExpansion());
        EXPECT_TRUE(mCafe->isNextVisitorAllowed());

        std::vector<std::string> unlocked;
        for (const sDeviceConfig* device : mCafe->getUnlockedDevices())
            unlocked.push_back(device->mId);
        EXPECT_THAT(unlocked, ElementsAre("bar_chair", "coffee_machine", "table2", "table4"))
            << "open by default or at level 0, in Id order";

        // An ASSERT, because the next line reads the second slot and would run past the end of a
        // shorter list.
        ASSERT_EQ(2u, mCafe->getPersonalSlots().size());
        EXPECT_EQ(1200u, mCafe->getPersonalSlots()[1].mUnlockMoney);
        EXPECT_THAT(mCafe->getExteriors(), ElementsAre(std::make_pair(std::string("awning"), true),
                                                       std::make_pair(std::string("lantern"), false)));
        EXPECT_THAT(mCafe->getFreeMoneyOffers(), ElementsAre(std::make_pair(std::string("tip_jar"), false),
                                                             std::make_pair(std::string("welcome_gift"), false)));
    }

    TEST_F(cCafeTest, ANewCafeHasEveryStaffMemberAndTheStartingOnesAtWork)
    {
        mCafe->initDefault();
        struct sCase
        {
            const char* id;
            bool onScene;
            bool unlocked;
        };
        ASSERT_EQ(4u, mCafe->getPersonal().size());
        // The courier is unlocked and yet not at work, so being unlocked and standing on the scene
        // are separate states and a change to one must not imply the other.
        for (const sCase& c : {sCase{"barista1", true, true}, sCase{"courier1", false, true},
                               sCase{"musician1", false, false}, sCase{"waiter1", true, true}})
        {
            cGamePersonal* member = mCafe->findPersonalByConfig(c.id);
            ASSERT_NE(nullptr, member) << c.id;
            EXPECT_EQ(c.onScene, mCafe->hasPersonal(c.id)) << c.id;
            EXPECT_EQ(c.onScene, member->isVisible()) << c.id;
            EXPECT_EQ(c.onScene, member->isEnabled()) << c.id;
            EXPECT_EQ(c.unlocked, member->isUnlocked()) << c.id;
            EXPECT_THAT(member->getName(), ::testing::StartsWith(c.id)) << c.id;
            // A member who is not at work is still an actor of the scene, only hidden and
            // disabled. Code that walks the scene's actors meets these members too.
            EXPECT_TRUE(mScene->hasActor(member->getName())) << c.id;
            const sCellPoint prefer{member->getConfig()->mPreferCellX, member->getConfig()->mPreferCellY};
            ASSERT_NE(nullptr, member->getCellPos()) << c.id;
            EXPECT_TRUE(member->getCellPos()->getPoint() == prefer) << c.id;
        }
        // All four members have an idle task, the two hidden ones included.
        EXPECT_EQ(4, countTasks("personal_idle"));
        const cGamePersonal* barista = mCafe->findPersonalByConfig("barista1");
        EXPECT_EQ(2u, barista->getLevelConfig()->mPay) << "the record's StartLevel 1";
        // The current and the previous level start as the same record.
        EXPECT_EQ(barista->getLevelConfig(), barista->getOldLevelConfig());

        setLevel(3);
        EXPECT_TRUE(mCafe->findPersonalByConfig("musician1")->isUnlocked()) << "its UnlockLevel is reached";
    }

    TEST_F(cCafeTest, AStaffMemberStandsOnTheSceneOnceHoweverOftenItIsAdded)
    {
        mCafe->initDefault();
        // Added twice on purpose: the second call must leave one entry, or the single removal
        // below would not take the musician off.
        mCafe->addPersonalToScene("musician1");
        mCafe->addPersonalToScene("musician1");
        cMusician* musician = dynamic_cast<cMusician*>(mCafe->findPersonalByConfig("musician1"));
        ASSERT_NE(nullptr, musician);
        // Started by hand so that the removal has something to stop.
        musician->startPlaying();
        ASSERT_TRUE(musician->isPlaying());
        EXPECT_EQ(3u, mCafe->getPersonalOnScene().size());

        mCafe->removePersonalFromScene("musician1");
        EXPECT_FALSE(mCafe->hasPersonal("musician1")) << "one removal takes it off";
        EXPECT_FALSE(musician->isVisible());
        EXPECT_FALSE(musician->isPlaying()) << "the musician stops when taken off";
        // The off-scene list holds only members who were taken off. The courier, who never came
        // on, is not in it.
        EXPECT_THAT(mCafe->getPersonalOffScene(), ElementsAre(musician));
        mCafe->removePersonalFromScene("musician1");
        EXPECT_EQ(1u, mCafe->getPersonalOffScene().size());

        mCafe->addPersonalToScene("musician1");
        EXPECT_TRUE(mCafe->getPersonalOffScene().empty());
        // An unknown id is ignored without an error, and the barista, the waiter and the musician
        // remain.
        mCafe->addPersonalToScene("nobody");
        EXPECT_EQ(3u, mCafe->getPersonalOnScene().size());
    }

    TEST_F(cCafeTest, StaffStandingWithinOneUnitKeepOneApart)
    {
        mCafe->initDefault();
        cGamePersonal* barista = mCafe->findPersonalByConfig("barista1");
        cGamePersonal* waiter = mCafe->findPersonalByConfig("waiter1");
        // The distances lie just on either side of one unit. The far case runs second, when the
        // barista is still marked from the near one, so it also shows that keepPersonalApart()
        // clears the mark when nobody is close.
        for (const std::pair<float, bool>& c : {std::make_pair(0.99f, true), std::make_pair(1.01f, false)})
        {
            barista->setPosition(tez::Vector3(10, 0, 10));
            waiter->setPosition(tez::Vector3(10 + c.first, 0, 10));
            waiter->setKeptApart(false);
            EXPECT_EQ(c.second, mCafe->keepPersonalApart(barista)) << c.first;
            EXPECT_EQ(c.second, barista->isKeptApart()) << c.first;
        }
        barista->setPosition(tez::Vector3(10, 0, 10));
        waiter->setPosition(tez::Vector3(10.5f, 0, 10));
        // At half a unit the distance alone would keep the barista apart. The waiter's mark
        // prevents it, so that of two members only one waits and the pair cannot block each other.
        waiter->setKeptApart(true);
        EXPECT_FALSE(mCafe->keepPersonalApart(barista)) << "the other one is kept apart already";
    }

    TEST_F(cCafeTest, AMemberComingBackWalksHomePastOneIdlingBesideIt)
    {
        // The waiter idles at home on (3, 1); the barista, coming back to
        // (2, 1), stopped a unit from it, where it once waited for good.
        mCafe->initDefault();
        cGamePersonal* barista = mCafe->findPersonalByConfig("barista1");
        cGamePersonal* waiter = mCafe->findPersonalByConfig("waiter1");
        ASSERT_TRUE(barista && waiter && barista->isVisible() && waiter->isVisible());
        const cGamePole& floor = *cGamePole::getInstance();
        waiter->setCellPos(3, 1);
        barista->setCellPos(3, 2);
        // Longer than the 20 seconds the loop below can last, so the timer does not run out during
        // the walk.
        barista->setSalaryTimer(1000.0f);
        mCafe->setPersonalAway(true);
        // The loop ends on arrival or after 200 frames of 0.1 seconds. The limit turns a barista
        // who waits for good into a failed check instead of a test that never ends.
        for (int frame = 0; frame < 200 && barista->getCellPos() != floor.getCell(2, 1); ++frame)
        {
            // The clock moves on before the members are processed, so both work with the time of
            // the same frame.
            mClock.update(0.1f);
            waiter->process(0.1f);
            barista->process(0.1f);
        }
        EXPECT_TRUE(waiter->isIdle());
        EXPECT_EQ(floor.getCell(3, 1), waiter->getCellPos());
        EXPECT_EQ(floor.getCell(2, 1), barista->getCellPos()) << "the idling waiter held the barista up";
        EXPECT_FALSE(barista->isKeptApart());
    }
}
