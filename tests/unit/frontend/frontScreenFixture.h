// The setting of the front-end screen tests: the game's own layouts (data/game
// of the source tree) behind the files a test writes itself (found first),
// pictures of any name and no fonts, the frame clock, the UI frame, the UI
// input router fed by hand, an input service for the key and mouse
// listeners, a scripted random source and a profile folder of its own.
// Every view a test makes is deleted by the fixture's tear-down. The
// rendering root is the one the folder's test environment keeps.
#pragma once

#include "tezFakeInputService.h"
#include "tezTestFakeResources.h"
#include "tezTestRandom.h"
#include "tezTestUi.h"
#include "tezTestWidgetKit.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiLogicUI.h"
#include "utils/tezXmlManager.h"

#include <OISKeyboard.h>
#include <string>

namespace frontend::test
{
    class cFrontResources : public tez::test::cFakeResources
    {
    public:
        void unloadResourceGroup(const tez::String&) override {}
    };

    class cFrontScreenTest : public tez::test::cUITest
    {
    protected:
        cFrontScreenTest();
        ~cFrontScreenTest() override;

        // Writes _text as the data file _name (found before the game's own).
        void writeData(const std::string& _name, const std::string& _text);
        // UI frames of _dt seconds each.
        void frames(int _count, tez::Float _dt) { mFrames.frames(_count, _dt); }
        // A key press through the UI input router.
        void pressKey(OIS::KeyCode _key);
        // A left mouse press through the UI input router.
        void pressMouse();

        void addLocations();
        void removeLocations();

        tez::test::cTempDir mData;
        tez::cXmlManager mXml;
        cFrontResources mResources;
        tez::cLogicUI mLogic;
        tez::test::cFakeFrameLoop mFrames{mClock, mLogic};
        tez::cInputManagerUI mRouter;
        tez::test::cTestWidgetKit mKit{mClock, mResources, mRouter};
        tez::test::cFakeInputService mInput;
        tez::test::cScriptedRandom mRandom;
    };
}
