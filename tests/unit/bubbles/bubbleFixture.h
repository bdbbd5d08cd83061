// The setting of the bubble tests: the game's layouts (data/game of the source
// tree) and test layouts written per test, pictures of any name (64 x 64) and
// no fonts (text lines keep their strings), the frame clock and the UI frame,
// a UI input router and the widget kit over them, a HUD stand-in that records what the panels ask of it, and a few recipes
// made here: three drinks on two main products and two desserts.
#pragma once

#include "Base/iPanelHost.h"
#include "Data/sProductConfig.h"
#include "Data/sRecipeConfig.h"
#include "tezTestFakeResources.h"
#include "tezTestUi.h"
#include "tezTestWidgetKit.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiLogicUI.h"
#include "utils/tezXmlManager.h"

#include <OgreRoot.h>
#include <set>
#include <string>
#include <vector>

namespace bubbles::test
{
    // The HUD as the panels see it: the open set and a journal of the hand-backs.
    class cFakePanelHost : public iPanelHost
    {
    public:
        void addOpenPanel(cGamePanel* _panel) override { mOpen.insert(_panel); }
        void removeOpenPanel(cGamePanel* _panel) override { mOpen.erase(_panel); }
        tez::Bool isMenuMode() const override { return false; }
        void disableInterface() override { mJournal.push_back("disableInterface"); }
        void enableInterface() override { mJournal.push_back("enableInterface"); }
        void setSceneEnabled(tez::Bool _enabled, cGamePanel*) override
        {
            mJournal.push_back(_enabled ? "scene on" : "scene off");
        }

        std::set<cGamePanel*> mOpen;
        std::vector<std::string> mJournal;
    };

    class cBubbleTest : public tez::test::cUITest
    {
    protected:
        cBubbleTest();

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

        // Main products, and recipes: espresso and cappuccino share the main
        // product espresso; tea has its own; cake and muffin are desserts.
        sProductConfig mEspressoBean, mTeaLeaf, mFlour;
        sRecipeConfig mEspresso, mCappuccino, mTea, mCake, mMuffin;

    private:
        tez::test::cTempDir mTemp;
    };

    // A recipe with that Id, text, main product and small icon picture.
    sRecipeConfig makeRecipe(const std::string& _id, const std::string& _desc, const sProductConfig* _main);
}
