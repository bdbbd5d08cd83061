// The setting of the award tests: a test database (six awards with small
// thresholds and a seventh that must be ignored, rewards known and unknown)
// found before the game's own data, whose layouts the tiles and windows
// read; pictures of any name and no fonts; the UI frame and input router
// and the widget kit over them; a HUD that only keeps its enabled flag,
// plugged into the kit while it stands; a player profile in a temporary
// folder. Every view a test makes is deleted by the fixture's tear-down.
//
// Test database: levels 0 and 1 (50 experience). Test awards, in type order: thresholds 3/5/8 with bronze rewards "exp" 10,
// "monet" 20, "real" 7, silver "monet" 50, gold one reward "gift" (not in
// the reward list, no amount); 1/2/3; 1/2/3; 1/2/3; 2/4 without "Gold";
// 2/4/6 (the personnel award). The announcement's layout is a test one
// without the particle effect.
#pragma once

#include "Hud/iGameHud.h"
#include "tezTestFakeResources.h"
#include "tezTestProfile.h"
#include "tezTestUi.h"
#include "tezTestWidgetKit.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiLogicUI.h"
#include "utils/tezXmlManager.h"

#include <OgreRoot.h>
#include <memory>

class cAwardManager;
class cGameDb;

namespace awards::test
{
    // The HUD as the awards see it: an enabled flag that the panels switch.
    class cFlagHud : public iGameHud
    {
    public:
        explicit cFlagHud(cWidgetKit& _kit) : mPlug(_kit, *this) {}

        tez::Bool isHudEnabled() const override { return mEnabled; }
        tez::Int getGameRegime() const override { return 0; }
        tez::Bool isMouseOn() const override { return false; }
        void updateShopButton() override {}
        void hideInterface() override {}
        void closeOpenPanels(cGamePanel*) override {}
        void restoreOpenPanels(cGamePanel*) override {}
        void setMenuMode(tez::Bool) override {}
        void addOpenPanel(cGamePanel*) override {}
        void removeOpenPanel(cGamePanel*) override {}
        tez::Bool isMenuMode() const override { return false; }
        void disableInterface() override { mEnabled = false; }
        void enableInterface() override { mEnabled = true; }
        void setSceneEnabled(tez::Bool _enabled, cGamePanel*) override { mSceneEnabled = _enabled; }
        void setGameRegime(tez::Int, tez::Bool) override {}
        void setHudEnabled(tez::Bool) override {}
        tez::Bool isHudOwnEnabled() const override { return mEnabled; }
        tez::cView& getHudView() override { throw tez::String("the awards' HUD has no view"); }
        void showInterface() override {}
        void showGameMenu() override {}
        void setArrangeBar(tez::cView*) override {}
        iDeviceMover& getDeviceMover() override { throw tez::String("the awards' HUD moves no device"); }

        tez::Bool mEnabled = true;
        tez::Bool mSceneEnabled = true;

    private:
        tWidgetKitPlug<iPanelHost> mPlug;
    };

    class cAwardsTest : public tez::test::cUITest
    {
    protected:
        static void SetUpTestSuite();
        static void TearDownTestSuite();

        cAwardsTest();
        ~cAwardsTest() override;

        // UI frames of 1/64 s.
        void frames(int _count) { mFrames.frames(_count, 1.0f / 64); }

        Ogre::Root mOgre{"", "", ""};
        tez::cXmlManager mXml;
        tez::test::cFakeResources mResources;
        tez::cLogicUI mLogic;
        tez::test::cFakeFrameLoop mFrames{mClock, mLogic};
        tez::cInputManagerUI mRouter;
        tez::test::cTestWidgetKit mKit{mClock, mResources, mRouter};
        std::unique_ptr<cGameDb> mDb;
        std::unique_ptr<cFlagHud> mHud = std::make_unique<cFlagHud>(mKit);
        // A shown award manager, as in the running café.
        cAwardManager* mAwards = nullptr;

        // The player's profile.
        tez::test::cTempDir mProfileDir;
        tez::cFileManager mFiles;
        tez::test::cProfileConstants mConstants{"profiles"};
        std::unique_ptr<tez::cSoundManager> mSound = std::make_unique<tez::cSoundManager>();
        std::unique_ptr<tez::cProfile> mProfile;
    };
}
