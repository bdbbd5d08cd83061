/*
 * Runs button tests against the real engine: pictures go into a temporary folder that the engine
 * indexes as game data, frames run until a condition holds, and the window's pixels are copied for
 * inspection. A test writes its pictures before it loads the views that use them, then runs
 * frames, then calls readBack(). pixel() and saveScreenshot() see only that last copy.
 */
#include "tezTestButtonRender.h"

#include "core/tezEngine.h"
#include "ui/uiScavenger.h"
#include "utils/tezGlobals.h"

#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace tez::test
{
    cButtonRenderTest::cButtonRenderTest() : cEngineTest("Talvory/ButtonRenderTest")
    {
        // Set in the constructor because SetUp already starts the engine.
        mGame.mWithComponentUI = true;
    }

    void cButtonRenderTest::SetUp()
    {
        cEngineTest::SetUp();
        // A skip or failure in the base SetUp returns only from that method, so this one has to
        // stop by itself.
        if (!isStarted())
            return;
        // Attached to the engine's log, so made after the engine and dropped before it.
        mLog = std::make_unique<cCapturedLog>();
        mPictures = std::make_unique<cTempDir>();
        mRoot = new cView(nullptr);
        mRoot->show();
        mRoot->enable();
    }

    void cButtonRenderTest::TearDown()
    {
        if (!mRun.isStarted())
            return;
        mLog.reset();
        // The views go while the engine they were made in is still running.
        discard(mRoot);
        cEngineTest::TearDown();
    }

    void cButtonRenderTest::writePicture(const std::string& _name, int _width, int _height,
                                         const std::function<Color(int, int)>& _colour)
    {
        paintImage(_width, _height, _colour).save(mPictures->path() + "/" + _name);
        // A folder's files are indexed when it is added: add it again.
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.removeResourceLocation(mPictures->path(), GAME_DATA_GROUP);
        groups.addResourceLocation(mPictures->path(), "FileSystem", GAME_DATA_GROUP);
    }

    bool cButtonRenderTest::runUntil(const std::function<bool()>& _done)
    {
        // 250 frames with a 20 ms sleep after each make about five seconds, plus the time the
        // frames take. _done is asked after a frame, so at least one frame runs even if it already
        // holds.
        for (int frame = 0; frame < 250; ++frame)
        {
            if (!mRun.frame())
                return false;
            if (_done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    bool cButtonRenderTest::settle()
    {
        int frames = 0;
        // The counter is 1 after the first frame and 2 after the second, which ends the run.
        return runUntil([&frames] { return ++frames == 2; });
    }

    void cButtonRenderTest::readBack()
    {
        mPixels.read(cEngine::getInstance()->getRenderWindow(), false);
    }

    void cButtonRenderTest::movePointer(int _x, int _y) const
    {
        unsigned long window = 0;
        // The X11 window ID lets xdotool take the coordinates relative to the window, wherever it
        // stands on the display.
        cEngine::getInstance()->getRenderWindow()->getCustomAttribute("WINDOW", &window);
        const std::string command = "xdotool mousemove --window " + std::to_string(window) + " " +
                                    std::to_string(_x) + " " + std::to_string(_y);
        ASSERT_EQ(0, std::system(command.c_str())) << command;
    }
}
