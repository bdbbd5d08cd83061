// The setting of the currency and effect tests: the game's layouts (data/game
// of the source tree) and a test database written per suite with ten levels,
// pictures of any name (64 x 64) and no fonts, the frame clock and the UI
// frame, a UI input router and the widget kit over them, and fakes of the sound service and the award counter that record
// what they are asked.
#pragma once

#include "tezTestAwards.h"
#include "tezTestFakeResources.h"
#include "tezTestRecordingSound.h"
#include "tezTestUi.h"
#include "tezTestWidgetKit.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiLogicUI.h"
#include "utils/tezXmlManager.h"

#include <OgreRoot.h>
#include <memory>
#include <string>
#include <vector>

class cGameDb;

namespace money::test
{
    // Thresholds ("Exp") of the test database's ten levels, by index.
    extern const tez::UInt kThresholds[10];

    class cMoneyTest : public tez::test::cUITest
    {
    protected:
        static void SetUpTestSuite();
        static void TearDownTestSuite();

        cMoneyTest();
        ~cMoneyTest() override;

        // UI frames (tez::test::cFakeFrameLoop).
        void frames(int _count, tez::Float _dt) { mFrames.frames(_count, _dt); }
        void run(tez::Float _seconds, tez::Float _dt = 1.0f / 64) { mFrames.run(_seconds, _dt); }
        // Writes the file _name into the data found before the game's own
        // (from SetUpTestSuite, after the fixture's).
        static void writeDbFile(const std::string& _name, const std::string& _text);
        // The text of the game's data file _name (data/game of the source tree).
        static std::string readSourceFile(const std::string& _name);
        // Writes a layout file "test/<_name>" into the game data.
        void writeLayout(const std::string& _name, const std::string& _xml) const;

        Ogre::Root mOgre{"", "", ""};
        tez::cXmlManager mXml;
        tez::test::cFakeResources mResources;
        tez::cInputManagerUI mRouter;
        tez::test::cTestWidgetKit mKit{mClock, mResources, mRouter};
        tez::cLogicUI mLogic;
        tez::test::cFakeFrameLoop mFrames{mClock, mLogic};
        tez::test::cRecordingSound mSound;
        tez::test::cRecordingAwards mAwards;
        std::unique_ptr<cGameDb> mDb;
    };
}
