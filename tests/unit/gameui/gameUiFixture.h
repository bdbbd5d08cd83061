// The setting of the HUD tests: the game's own data (data/game of the source
// tree: the HUD layout, its tips, the shadow and the database), pictures of
// any name (64 x 64) and no fonts, the frame clock, the UI frame and the UI
// input router, the tutorial and the modal shadow, and one HUD made fresh
// for each test.
#pragma once

#include "Base/cGamePanel.h"
#include "tezTestResources.h"
#include "tezTestUi.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiLogicUI.h"
#include "utils/tezXmlManager.h"

#include <OgreRoot.h>
#include <memory>
#include <string>

class cGameDb;
class cGameUI;
class cGlobalShadow;
class cTutorial;

namespace gameui::test
{
    class cHudResources : public tez::test::cFakeResourceManager
    {
    public:
        Ogre::ResourcePtr getTexture(const tez::String& _name) override;
        Ogre::ResourcePtr getFont(const tez::String& _name) override;
        Ogre::ResourcePtr getXmlResource(const tez::String& _name) override;
    };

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

        // _count UI frames of _dt seconds each.
        void frames(int _count, tez::Float _dt = 1.0f / 64);
        // A game window at depth _deep, hidden.
        cProbePanel* panel(tez::Float _deep);
        // A key press through the UI input router.
        void pressKey(OIS::KeyCode _key);

        Ogre::Root mOgre{"", "", ""};
        tez::cXmlManager mXml;
        cHudResources mResources;
        tez::cInputManagerUI mRouter;
        tez::cLogicUI mLogic;
        std::unique_ptr<cGameDb> mDb;
        cTutorial* mTutorial = nullptr;
        cGlobalShadow* mShadow = nullptr;
        cGameUI* mHud = nullptr;
        tez::cView* mRoot = nullptr;
    };
}
