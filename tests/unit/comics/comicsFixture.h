// The setting of the comics player's tests: a comics file written per test
// as "game/Comics/Comics.xml" into the game data, pictures of any name and no
// fonts, the frame clock and the UI frame.
#pragma once

#include "Base/cScreenMetrics.h"
#include "FrontEnd/cComics.h"
#include "tezTestFakeResources.h"
#include "tezTestLog.h"
#include "tezTestUi.h"
#include "ui/uiLogicUI.h"
#include "utils/tezXmlManager.h"

#include <OgreRoot.h>
#include <memory>
#include <string>

namespace comics::test
{
    class cComicsTest : public tez::test::cUITest
    {
    protected:
        cComicsTest();
        ~cComicsTest() override;
        void TearDown() override;

        // Writes the comics file: a root with _attributes around _episodes.
        void writeComics(const std::string& _episodes, const std::string& _attributes = "Deep=\"5\"");
        // The comics of _episode, shown and playing.
        cComics& play(tez::Int _episode = 1);

        // UI frames of _dt seconds.
        void frames(int _count, tez::Float _dt) { mFrames.frames(_count, _dt); }
        // Frames of _dt until the scene clock has reached _time (or _limit frames).
        void runUntil(tez::Float _time, tez::Float _dt, int _limit = 10000);

        Ogre::Root mOgre{"", "", ""};
        tez::cXmlManager mXml;
        tez::test::cFakeResources mResources;
        tez::cLogicUI mLogic;
        tez::test::cFakeFrameLoop mFrames{mClock, mLogic};
        tez::test::cTempDir mData;
        // No window: the layout's own screen.
        cScreenMetrics mScreen;
        cComics* mComics = nullptr;
    };

    // A picture item's layout element, with the timeline attributes _timing.
    std::string picture(const std::string& _name, const std::string& _position, const std::string& _timing);
}
