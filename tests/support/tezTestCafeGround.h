// A test in the running engine with what the café stands on, made by hand
// the way the café module makes it: the scene "game/scene/scene1.scene",
// visible and processing; the game database; the floor with its action
// points and a visitor queue; a tutorial whose tips are all done (its forced
// visitors and holds are over); the flexible-layout manager the HUD joins.
// The engine runs with the UI, the particles and the scene component.
//
// A test makes the HUD, the counters and the café on top of it in SetUp,
// after openGround, and takes them down in its shutdown hook before it calls
// closeGround, which takes down the rest in reverse order and runs the actor
// manager's destruction queue.
#pragma once

#include "tezTestEngine.h"

#include <memory>

namespace tez
{
    class cScene;
}
class cActionPointMap;
class cFlexibleUiManager;
class cGameDb;
class cGamePole;
class cTutorial;
class cVisitorQueue;

namespace tez::test
{
    class cCafeGroundTest : public cEngineTest
    {
    protected:
        explicit cCafeGroundTest(const String& _sharedDir);
        ~cCafeGroundTest() override;

        // _queuePlaces: how many visitors the queue holds.
        void openGround(UInt _queuePlaces);
        void closeGround();

        std::unique_ptr<cScene> mScene;
        std::unique_ptr<cGameDb> mDb;
        std::unique_ptr<cGamePole> mPole;
        std::unique_ptr<cActionPointMap> mPoints;
        std::unique_ptr<cVisitorQueue> mQueue;
        cTutorial* mTutorial = nullptr;
        std::unique_ptr<cFlexibleUiManager> mFlexible;
    };
}
