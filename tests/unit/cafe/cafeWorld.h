// The running café without a window: the headless scene world, the XML
// manager over a small data folder ("GameData") with a database written for
// these tests and the game's own data behind it, a resource service with
// pictures of any name, the widget kit over them, and every service the café
// reaches: floor, action points, entrance queue (three places), actor tasks
// (each recorded when it starts), courier manager, HUD (enabled, café open,
// with its layouts), money, experience, tutorial (every tip done), the
// player's hand and the frame clock. The rendering library's random source answers from a
// script first and from a seeded generator after it. The café and every
// actor are made in mVisit, seated with what the fixture made once it is
// built and again once the test's own parts have gone; a test that makes or
// takes down a part seats the parts standing then (seatStanding) before the
// actors go on. As the test ends, the scene's actors go before the floor.
//
// The test database, by level (shares in percent before normalising):
//   level 0: a_man 75, b_woman 25 (both alone)
//   level 1: the "trio" kinds c_dad 40, d_mom 30, e_kid 30; trio (3 members)
//            comes as c_dad d_mom e_kid, or as c_dad f_ghost e_kid, which
//            cannot come (f_ghost has no share)
//   level 2: a_man only
//   level 3: g_hermit only, whose group "lonely" holds f_ghost alone
//   level 4: nobody
//   level 5: studentka only
// Day 100 s at every level, arrivals 10 to 20 s apart.
// The flower decoration "bud_vase" (level 9) stands on a table's flower point.
// The floor's default layer: coffee_machine on (2, 3), an Id the database
// does not hold, table2 on (6, 5). The serving table "oficiant_table_big"
// holds three orders on places a unit apart; the order files and the order
// models of "game/ui/oficianttablelist.xml" are there (a cup for coffee, a
// slip for every other product and an uncooked order).
#pragma once

#include "Game/cGameProfile.h"
#include "tezTestCafeVisit.h"
#include "tezTestCafeWindows.h"
#include "tezTestRandom.h"
#include "tezTestSceneWorld.h"
#include "tezTestStandingKit.h"
#include "utils/tezTime.h"
#include "utils/tezXmlManager.h"

#include <memory>
#include <string>
#include <vector>

class cActionPointMap;
class cActorTaskManager;
class cCourierManager;
class cGameDb;
class cGameExperience;
class cGameHand;
class cGameMoney;
class cGamePole;
class cGameUI;
class cTutorial;
class cVisitorQueue;

namespace cafe::test
{
    class cCafeTest : public tez::test::cSceneTest
    {
    public:
        // The tasks started so far, as "<task> <actor name>".
        static std::vector<std::string>& startedTasks();

    protected:
        static void SetUpTestSuite();
        static void TearDownTestSuite();

        cCafeTest();
        ~cCafeTest() override;
        void SetUp() override;
        void TearDown() override;

        // One café frame of _seconds: the clock, the café's processing, the
        // scene and the actor manager's deferred destruction.
        void cafeFrame(tez::Float _seconds);
        // The player's level.
        void setLevel(tez::UInt _level);
        // Places a device of that configuration, mounted, with any free id.
        cGameDevice* place(const std::string& _configId, tez::Int _x, tez::Int _y);
        // How many started tasks have that name.
        static int countTasks(const std::string& _task);
        // Writes _bytes as the data file _name, in place of what the suite
        // starts with (a suite's own SetUpTestSuite, after the fixture's).
        static void writeData(const std::string& _name, const std::string& _bytes);

        tez::test::cTestCafeVisit mVisit;
        tez::cTime mClock;
        tez::cXmlManager mXml;
        tez::test::cScriptedRandom mRandom;
        std::unique_ptr<cGameDb> mDb;
        std::unique_ptr<cGamePole> mPole;
        // The floor's; the queue has three places.
        cActionPointMap* mPoints = nullptr;
        cVisitorQueue* mQueue = nullptr;
        std::unique_ptr<cActorTaskManager> mTasks;
        std::unique_ptr<cCourierManager> mCouriers;
        // Pictures of any name; the layouts of the test data, then the
        // game's own.
        tez::test::cFakeResources mResources;
        // The kit the tutorial, the HUD and the hand are made with.
        tez::test::cStandingWidgetKit mKit;
        cTutorial* mTutorial = nullptr;
        cGameUI* mHud = nullptr;
        tCafeVisitSeat<iTutorialHud> mTutorialHudSeat;
        cGameMoney* mMoney = nullptr;
        cGameExperience* mExperience = nullptr;
        cGameHand* mHand = nullptr;
        cGameProfile* mCafe = nullptr;
        // The café's windows, until a test hands it others.
        tez::test::cRecordingCafeWindows mWindows;
    };
}
