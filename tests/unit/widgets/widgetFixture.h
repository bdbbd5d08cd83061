// The setting of the widget-kit tests: the game's layouts (data/game of the
// source tree) and test layouts written per test, pictures of chosen sizes
// (64 x 64 unless a test asks for others) and no fonts, the frame clock and
// the UI frame, a UI input router and the widget kit over them, and a HUD
// stand-in that records what the panels ask of it.
#pragma once

#include "Base/iPanelHost.h"
#include "tezTestFakeResources.h"
#include "tezTestUi.h"
#include "tezTestWidgetKit.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiLogicUI.h"
#include "utils/tezXmlManager.h"

#include <OgreRoot.h>
#include <set>
#include <string>

namespace widgets::test
{
    // The HUD as the panels see it: the open set, the menu mode and a journal
    // of the hand-backs.
    class cFakePanelHost : public iPanelHost
    {
    public:
        void addOpenPanel(cGamePanel* _panel) override;
        void removeOpenPanel(cGamePanel* _panel) override;
        tez::Bool isMenuMode() const override { return mMenuMode; }
        void disableInterface() override { mJournal.push_back("disableInterface"); }
        void enableInterface() override { mJournal.push_back("enableInterface"); }
        void setSceneEnabled(tez::Bool _enabled, cGamePanel* _panel) override;

        std::set<cGamePanel*> mOpen;
        bool mMenuMode = false;
        std::vector<std::string> mJournal;
    };

    class cWidgetTest : public tez::test::cUITest
    {
    protected:
        cWidgetTest();

        // UI frames (tez::test::cFakeFrameLoop).
        void frames(int _count, tez::Float _dt) { mFrames.frames(_count, _dt); }
        void run(tez::Float _seconds, tez::Float _dt = 1.0f / 64) { mFrames.run(_seconds, _dt); }
        // Writes a layout file "test/<_name>" into the game data.
        void writeLayout(const std::string& _name, const std::string& _xml) const;

        Ogre::Root mOgre{"", "", ""};
        tez::cXmlManager mXml;
        tez::test::cFakeResources mResources;
        tez::cInputManagerUI mRouter;
        tez::test::cTestWidgetKit mKit{mClock, mResources, mRouter};
        tez::cLogicUI mLogic;
        tez::test::cFakeFrameLoop mFrames{mClock, mLogic};

    private:
        tez::test::cTempDir mTemp;
    };
}
