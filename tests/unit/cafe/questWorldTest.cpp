// The running café as the quest tasks' rules see it: its regime and the
// player's level, the devices mounted and upgraded, the styles, exteriors,
// staff and expansion, and the rules counting on it.
#include "cafeWorld.h"

#include "Data/cGameDb.h"
#include "Data/iQuestWorld.h"
#include "Data/questTaskHandlers.h"
#include "Data/sQuestEvent.h"
#include "Data/sQuestSight.h"
#include "Data/sQuestTask.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePersonal.h"

namespace cafe::test
{
    // The rules read the café through one iQuestWorld, taken once after initDefault(). Each step
    // changes the café and asks that same object again, so its answers must follow the live state.
    TEST_F(cCafeTest, TheQuestRulesSeeTheRegimeLevelDevicesStylesExteriorsStaffAndExpansion)
    {
        mCafe->initDefault();
        const iQuestWorld* world = &mCafe->getQuestWorld();

        mCafe->getRegime().set(cCafeRegime::REGIME_CLOSED, false);
        setLevel(3);
        // The regime reaches the rules as a plain number: REGIME_CLOSED reads as 8.
        EXPECT_EQ(8u, world->getGameRegime());
        EXPECT_EQ(3u, world->getPlayerLevel());

        cGameDevice* first = place("mixer1", 3, 7);
        ASSERT_NE(nullptr, place("mixer1", 5, 7));
        // Two mixer1 were placed, and taking this one off its place leaves a count of 1, not 2.
        first->mount(false, false);
        EXPECT_EQ(1u, world->countMountedDevices("mixer1")) << "the one taken off its place does not stand";
        EXPECT_EQ(0u, world->countMountedDevices("mixer2"));
        const sDeviceConfig& mixer1 = *mDb->findDevice("mixer1");
        // The question is about a configuration, not one device on the floor: mixer1 counts as
        // upgraded once a later stage of it stands in the café. With only mixer1 standing the
        // answer is false.
        EXPECT_FALSE(world->isDeviceUpgraded(mixer1));
        place("mixer3", 7, 7);
        EXPECT_TRUE(world->isDeviceUpgraded(mixer1)) << "two stages above";
        EXPECT_FALSE(world->isDeviceUpgraded(*mDb->findDevice("mixer3")));

        // The index is the style type. Types 0 and 5 have no style to report and give an empty
        // string.
        const char* const styles[] = {"", "table_style_0", "table_style_4_0", "bar_style0", "bar_chair_style1", ""};
        for (tez::UInt type = 0; type < 6; ++type)
            EXPECT_EQ(styles[type], world->getCurrentStyle(type)) << type;

        EXPECT_TRUE(world->isExteriorBought("awning"));
        EXPECT_FALSE(world->isExteriorBought("lantern"));

        cGamePersonal* barista = mCafe->findPersonalByConfig("barista1");
        barista->setShopLevel(2);
        barista->setSalary(1);
        iQuestWorld::sStaff staff;
        // The return value tells whether the staff member is known, and mOnScene whether they are
        // at work. The courier below is found but not on scene, while an unknown id gives false.
        ASSERT_TRUE(world->findStaff("barista1", staff));
        EXPECT_TRUE(staff.mOnScene);
        EXPECT_EQ(2u, staff.mShopLevel);
        EXPECT_EQ(1u, staff.mSalary);
        mCafe->findPersonalByConfig("courier1")->setShopLevel(-3);
        ASSERT_TRUE(world->findStaff("courier1", staff));
        EXPECT_FALSE(staff.mOnScene) << "kept, not hired";
        EXPECT_EQ(0u, staff.mShopLevel) << "no level below 0";
        EXPECT_FALSE(world->findStaff("ghost", staff));

        EXPECT_EQ(0u, world->getExpansionLevel());
        mCafe->setExpansion(1, false);
        // The level is not the expansion's index: expansions 0, 1 and 2 give levels 0, 3 and 4.
        EXPECT_EQ(3u, world->getExpansionLevel());
        mCafe->setExpansion(2, false);
        EXPECT_EQ(4u, world->getExpansionLevel());
    }

    TEST_F(cCafeTest, TaskRulesRecheckedOnTheCafeFollowItsDevicesAndStaff)
    {
        mCafe->initDefault();
        sQuestTask onLocation;
        onLocation.mCount = 3;
        onLocation.mTargets = {{"mixer2", 0, 0}};
        // One sight serves both rules. It is not rebuilt after a device leaves or the courier
        // arrives, yet the next call sees the change.
        const sQuestSight sight{mCafe->getQuestWorld(), *mDb};
        const tTaskProgressFunc recount = findTaskProgressHandler("items_on_location_xxx");
        ASSERT_NE(nullptr, recount);
        place("mixer2", 3, 7);
        cGameDevice* second = place("mixer2", 5, 7);
        // The rule sets the counter afresh instead of adding to it, so it can fall from 2 to 1.
        // True does not mean the task is complete: only 2 of the 3 wanted mixers stand here.
        EXPECT_TRUE(recount(onLocation, sQuestEvent(), sight, 0, false));
        EXPECT_EQ(2u, onLocation.mCounter);
        mCafe->removeDevice(second);
        EXPECT_TRUE(recount(onLocation, sQuestEvent(), sight, 0, false));
        EXPECT_EQ(1u, onLocation.mCounter) << "a device that left the café no longer counts";

        sQuestTask hire;
        hire.mCount = 1;
        hire.mTargets = {{"courier1", 0, 0}};
        const tTaskProgressFunc hired = findTaskProgressHandler("hire_personnel");
        EXPECT_FALSE(hired(hire, sQuestEvent(), sight, 0, false)) << "the courier is not at work";
        mCafe->addPersonalToScene("courier1");
        EXPECT_TRUE(hired(hire, sQuestEvent(), sight, 0, false));
        EXPECT_EQ(1u, hire.mCounter);
    }
}
