// A test in the running engine with what the café stands on, made by hand
// the way the café module makes it: the scene "game/scene/scene1.scene",
// visible and processing; a widget kit over the running engine; the game
// database; the floor with its action
// points and a visitor queue; a tutorial whose tips are all done (its forced
// visitors and holds are over); the flexible-layout manager the HUD joins;
// the views the café shows over its actors; the order models of the
// serving list.
// The engine runs with the UI, the particles and the scene component.
//
// On it, openCafe makes a new café as the game starts one: a task registry,
// the courier manager, the HUD, the player's hand, the counters and the
// running café with the floor's furniture. A test may make the café its own way instead.
//
// The shutdown hook takes the café down with closeCafe (what the test made
// besides goes after it) and then calls closeGround, which takes down the
// rest in reverse order and runs the actor manager's destruction queue.
//
// Every café actor and the café are made in mVisit, which openGround,
// openCafe, closeCafe and closeGround keep seated with the parts standing,
// the views and the HUD's tutorial link; a test that makes or takes down a
// part of its own seats them again (seatStanding, or seat for a part no
// access point reaches) before its actors go on.
#pragma once

#include "Game/scene/logic/sActorTask.h"
#include "tezTestCafeVisit.h"
#include "tezTestEngine.h"
#include "tezTestPixels.h"
#include "tezTestWidgetKit.h"
#include "utils/tezVector2.h"

#include <OgreVector.h>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace tez
{
    class cScene;
}
class cActionPointMap;
class cActorTaskManager;
class cCafeViews;
class cCourierManager;
class cFlexibleUiManager;
class cGameDb;
class cGameExperience;
class cGameHand;
class cGameMoney;
class cGamePole;
class cOrderModels;
class cGameProfile;
class cGameUI;
class cTutorial;
class cVisitorQueue;

namespace tez::test
{
    class cCafeGroundTest : public cEngineTest
    {
    protected:
        explicit cCafeGroundTest(const String& _sharedDir);
        ~cCafeGroundTest() override;

        // The scene, the database and the floor of the data set.
        void openGround();
        // _tasks: the tasks the café may start, by name, with their start
        // handlers (none: the task does nothing). The HUD is shown and
        // enabled, the café made and attached to it and, unless _regime is
        // the initial one, switched to it before the counters are made and
        // the café is built new; the new café is shown and enabled.
        void openCafe(std::initializer_list<std::pair<const char*, sActorTask::tStart>> _tasks, Int _regime);
        // Whatever openCafe made, in reverse order.
        void closeCafe();
        void closeGround();

        // Frames until _done holds; false after the waiting limit.
        bool runUntil(const std::function<bool()>& _done);
        // The window as it is now, kept as _name (its path is printed).
        cWindowPixels screenshot(const std::string& _name);
        // The window pixel under a UI point (the UI spans the window).
        static Color pixelAt(const cWindowPixels& _pixels, const cVector2& _ui);
        // The window pixel the scene's camera draws the world point _at on.
        Ogre::Vector2 windowPixelOf(const Vector3& _at) const;

        cTestCafeVisit mVisit;
        // Made first and gone last: every widget of the café is made with it.
        std::unique_ptr<cTestWidgetKit> mKit;
        std::unique_ptr<cScene> mScene;
        std::unique_ptr<cGameDb> mDb;
        std::unique_ptr<cGamePole> mPole;
        // The floor's.
        cActionPointMap* mPoints = nullptr;
        cVisitorQueue* mQueue = nullptr;
        cTutorial* mTutorial = nullptr;
        std::unique_ptr<cFlexibleUiManager> mFlexible;
        std::unique_ptr<cCafeViews> mViews;
        tCafeVisitSeat<iCafeViews> mViewsSeat;
        std::unique_ptr<cOrderModels> mOrderModels;

        std::unique_ptr<cActorTaskManager> mTasks;
        std::unique_ptr<cCourierManager> mCouriers;
        cGameUI* mHud = nullptr;
        tCafeVisitSeat<iTutorialHud> mTutorialHudSeat;
        cGameHand* mHand = nullptr;
        cGameMoney* mMoney = nullptr;
        cGameExperience* mExperience = nullptr;
        cGameProfile* mCafe = nullptr;
    };

    // A test of the ground alone, without a café: the ground opens once the
    // engine has started and closes at its shutdown.
    class cCafeGroundOnlyTest : public cCafeGroundTest
    {
    protected:
        explicit cCafeGroundOnlyTest(const String& _sharedDir);
        void SetUp() override;
    };
}
