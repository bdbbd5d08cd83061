// The café actor's world for its tests: the headless scene, processing, a small café
// floor of unit cells from "game/pole.xml" (6 columns, 4 rows, the cell
// (2, 1) blocked, an entrance queue of three places along row 3 whose front
// is (3, 3)), the frame clock, the actor-task registry with its tasks
// registered, a sound service that records what it is asked to play, and a
// player profile in a temporary folder, all seated in the visit every café
// actor of the test is made in. A frame advances the clock and the scene by
// the same scaled time. As the test ends, the scene's actors go before the
// rest of the world.
#pragma once

#include "Game/scene/cGamePersonage.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/logic/cActorTaskManager.h"
#include "core/tezProfile.h"
#include "shell/tezFileManager.h"
#include "tezTestCafeVisit.h"
#include "tezTestProfile.h"
#include "tezTestSceneWorld.h"
#include "tezTestRecordingSound.h"
#include "utils/tezTime.h"
#include "utils/tezXmlManager.h"

#include <memory>
#include <string>

namespace actor_test
{
    // The floor: columns 0 to 5 and rows 0 to 3 of unit cells, the first
    // cell's centre at (0.5, 0.5); the floor level is 0.
    const int kColumns = 6;
    const int kRows = 4;

    // A folder of game data files that tests write, then publish: from then
    // on, while it lives, the resource group "GameData" searches it (files
    // written later are not seen).
    class cGameDataFolder
    {
    public:
        cGameDataFolder() = default;
        ~cGameDataFolder();
        cGameDataFolder(const cGameDataFolder&) = delete;
        cGameDataFolder& operator=(const cGameDataFolder&) = delete;

        // _text as the file _name below the folder, its folders made as needed.
        void write(const std::string& _name, const std::string& _text) const;
        void publish();

    private:
        tez::test::cTempDir mDir;
        bool mPublished = false;
    };

    class cActorTest : public tez::test::cSceneTest
    {
    protected:
        static void SetUpTestSuite();
        static void TearDownTestSuite();

        cActorTest();
        ~cActorTest() override;
        // The visit seats what the whole fixture made, and again what stands
        // once the test's own parts have gone.
        void SetUp() override;
        void TearDown() override;

        // A café actor loaded from the node element _xml and added to the scene.
        cGameActor* addActor(const std::string& _xml);
        // A walking character loaded from _xml ("<node name='...'>" with its
        // children; an entity of "rigged.mesh" and "MoveAnimations" with
        // "Wave" are added) and added to the scene, walking at _speed and
        // turning at _rotSpeed.
        cGamePersonage* addWalker(const std::string& _name, tez::Float _speed = 1.0f, tez::Float _rotSpeed = 10.0f,
                                  const std::string& _children = "");
        // One frame of _seconds of scaled time: the clock, then the scene.
        void step(tez::Float _seconds);

        const sPoleCell* cell(int _column, int _row) const { return mPole->getCell(_column, _row); }

        // A fixture or test that makes or takes down a part of the café seats
        // the parts standing then (seatStanding) before the actors go on.
        tez::test::cTestCafeVisit mVisit;
        tez::cTime mClock;
        tez::cXmlManager mXml;
        std::unique_ptr<cGamePole> mPole;
        cActorTaskManager mTasks;
        tez::test::cTempDir mProfileDir;
        tez::cFileManager mFiles;
        tez::test::cProfileConstants mConstants{"profiles"};
        // Records the sounds asked for.
        tez::test::cRecordingSound mSound;
        std::unique_ptr<tez::cProfile> mProfile;
    };

    // A walking character with its own speeds.
    class cTestWalker : public cGamePersonage
    {
    public:
        using cGamePersonage::cGamePersonage;
        tez::Float getSpeed() const override { return mWalkSpeed; }
        tez::Float getRotSpeed() const override { return mTurnSpeed; }

        tez::Float mWalkSpeed = 1.0f;
        tez::Float mTurnSpeed = 10.0f;

    protected:
        ~cTestWalker() override = default;
    };
}
