// The setting of the level-up, menu and scroll tests: the game's own layouts
// (data/game of the source tree) behind a test database written per suite,
// pictures of any name and no fonts, the frame clock, the UI frame, the UI
// input router (fed by hand), a scene with the camera hanging on its node,
// and a running café, made in mVisit (seated with what stands; a test that
// makes a part of its own seats it). Every view a test makes, the café's
// included, is deleted by the fixture's tear-down.
//
// Test database: four levels (index 3 is the top level; level 1 pays 100
// money and 2 crystals, level 3 only 300 crystals); devices unlocking at
// level 0 (six that stand on their own, "a_*" ... "f_*", and an upgrade
// "g_child" whose parent "a_parent" unlocks at the same level), two at level
// 1, none at level 2, and furniture ("chair", "flowers3_0") and dress
// ("apron") at level 5 that no level reaches;
// expansion 0 (Id 0, no scrolling) and expansion 1 (Id 1, camera-axis
// bounds x -4 .. 4, y -3 .. 3).
#pragma once

#include "tezTestCafeVisit.h"
#include "tezTestFakeResources.h"
#include "tezTestUi.h"
#include "tezTestWidgetKit.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiLogicUI.h"
#include "utils/tezXmlManager.h"

#include <OgreRoot.h>
#include <memory>
#include <string>

namespace Ogre
{
    class Camera;
    class DefaultHardwareBufferManager;
    class SceneManager;
    class SceneNode;
}

class cGameDb;
class cGameProfile;

namespace levelmenu::test
{
    class cLayoutResources : public tez::test::cFakeResources
    {
    public:
        // Leaving a module unloads its group: nothing to do here.
        void unloadResourceGroup(const tez::String&) override {}
    };

    class cLevelMenuTest : public tez::test::cUITest
    {
    protected:
        static void SetUpTestSuite();
        static void TearDownTestSuite();

        cLevelMenuTest();
        ~cLevelMenuTest() override;

        // UI frames (tez::test::cFakeFrameLoop).
        void frames(int _count, tez::Float _dt) { mFrames.frames(_count, _dt); }
        void run(tez::Float _seconds) { mFrames.run(_seconds, 1.0f / 64); }
        // A key press through the UI input router.
        void pressKey(OIS::KeyCode _key);
        // The café stands in expansion _index of the test database.
        void setExpansion(tez::Int _index);
        // The camera looks along _direction (its node keeps its place).
        void lookAlong(const Ogre::Vector3& _direction);

        tez::test::cTestCafeVisit mVisit;
        Ogre::Root mOgre{"", "", ""};
        // Cameras keep their frustum's vertices in plain memory.
        std::unique_ptr<Ogre::DefaultHardwareBufferManager> mBuffers;
        tez::cXmlManager mXml;
        cLayoutResources mResources;
        tez::cLogicUI mLogic;
        tez::test::cFakeFrameLoop mFrames{mClock, mLogic};
        tez::cInputManagerUI mRouter;
        tez::test::cTestWidgetKit mKit{mClock, mResources, mRouter};
        std::unique_ptr<cGameDb> mDb;
        Ogre::SceneManager* mScene = nullptr;
        Ogre::Camera* mCamera = nullptr;
        Ogre::SceneNode* mCameraNode = nullptr;
        cGameProfile* mCafe = nullptr;
    };
}
