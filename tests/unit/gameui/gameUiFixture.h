// The setting of the HUD tests: the game's own data (data/game of the source
// tree: the HUD layout, its tips, the shadow and the database), pictures of
// any name (64 x 64) and no fonts, the frame clock, the UI frame and the UI
// input router, the tutorial (every tip done) and the modal shadow, and one
// HUD made fresh for each test, attached to a café (never shown) whose
// regime it follows. The café is made in mVisit, seated with what stands; a
// test that makes a part of its own seats it (seatStanding).
#pragma once

#include "Base/cGamePanel.h"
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

class cGameDb;
class cGameProfile;
class cGameUI;
class cGlobalShadow;
class cTutorial;

namespace gameui::test
{
    // A game window that counts what the HUD asks of it.
    class cProbePanel : public cGamePanel
    {
    public:
        using cGamePanel::cGamePanel;

        void close() override;
        void onModal() override;

        int mCloses = 0;
        int mModals = 0;

    protected:
        ~cProbePanel() override = default;
    };

    class cGameUITest : public tez::test::cUITest
    {
    protected:
        cGameUITest();
        ~cGameUITest() override;

        void TearDown() override;

        // UI frames (tez::test::cFakeFrameLoop).
        void frames(int _count, tez::Float _dt = 1.0f / 64) { mFrames.frames(_count, _dt); }
        // A game window at depth _deep, hidden.
        cProbePanel* panel(tez::Float _deep);
        // A key press through the UI input router.
        void pressKey(OIS::KeyCode _key);
        // A new HUD as mHud, hidden and disabled, its tutorial link seated in
        // the visit; dropHud discards mHud (none: nothing), its link leaving
        // the visit first.
        void makeHud();
        void dropHud();

        tez::test::cTestCafeVisit mVisit;
        Ogre::Root mOgre{"", "", ""};
        tez::cXmlManager mXml;
        tez::test::cFakeResources mResources;
        tez::cInputManagerUI mRouter;
        tez::test::cTestWidgetKit mKit{mClock, mResources, mRouter};
        tez::cLogicUI mLogic;
        tez::test::cFakeFrameLoop mFrames{mClock, mLogic};
        std::unique_ptr<cGameDb> mDb;
        cTutorial* mTutorial = nullptr;
        cGlobalShadow* mShadow = nullptr;
        cGameUI* mHud = nullptr;
        tCafeVisitSeat<iTutorialHud> mTutorialHudSeat;
        cGameProfile* mCafe = nullptr;
        tez::cView* mRoot = nullptr;
    };
}
