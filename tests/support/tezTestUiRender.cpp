/*
 * Drives the running engine from the test and waits for what comes of it. Input leaves through
 * xdotool and comes back through the engine's own input, where the recorder notes it; the waits
 * play frames until that note appears. Two further frames then let the UI draw its answer, so a
 * test reads the pixels back only after the step has returned. Setup stacks the log, the pictures
 * folder, the recorder and the root on a started engine, and teardown undoes what depends on the
 * engine before shutting it down.
 */
#include "tezTestUiRender.h"

#include "core/tezEngine.h"
#include "tezTestWait.h"
#include "ui/uiScavenger.h"
#include "utils/tezGlobals.h"

#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <algorithm>

namespace tez::test
{
    cUiRenderTest::cUiRenderTest() : cEngineTest("Talvory/UIRenderTest")
    {
        // Set here because the engine is started later, in SetUp.
        mGame.mWithComponentUI = true;
    }

    void cUiRenderTest::SetUp()
    {
        cEngineTest::SetUp();
        if (!isStarted())
            return;
        mWindow = cEngine::getInstance()->getRenderWindow();
        // A wrong size leaves SetUp at once, with the recorder and the root still null. TearDown
        // runs even then, which is why it tests the recorder first.
        ASSERT_EQ(1024u, mWindow->getWidth());
        ASSERT_EQ(768u, mWindow->getHeight());
        // Attached to the engine's log, so made after the engine and dropped before it.
        mLog = std::make_unique<cCapturedLog>();
        mPictures = std::make_unique<cTempDir>();
        mInput = std::make_unique<cXdotool>(mWindow);
        // After the UI's router: once it hears of an event, the UI has too.
        mRecorder = std::make_unique<cInputRecorder>("engine", mJournal);
        iInputManager::getInstance()->registerMouseListener(mRecorder.get());
        mRoot = new cView(nullptr);
        mRoot->show();
        mRoot->enable();
    }

    void cUiRenderTest::TearDown()
    {
        if (!mRun.isStarted())
            return;
        // The input manager holds a plain pointer to the recorder, so it is taken off the list
        // before the fixture destroys it.
        if (mRecorder && iInputManager::getInstance())
            iInputManager::getInstance()->unregisterMouseListener(mRecorder.get());
        mLog.reset();
        discard(mRoot);
        cEngineTest::TearDown();
    }

    void cUiRenderTest::writePicture(const std::string& _name, int _width, int _height,
                                     const std::function<Color(int, int)>& _colour)
    {
        paintImage(_width, _height, _colour).save(mPictures->path() + "/" + _name);
        // A folder's files are indexed when it is added: add it again.
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.removeResourceLocation(mPictures->path(), GAME_DATA_GROUP);
        groups.addResourceLocation(mPictures->path(), "FileSystem", GAME_DATA_GROUP);
    }

    bool cUiRenderTest::runUntil(const std::function<bool()>& _done)
    {
        // Turns false for good once a frame reports the end of the run. The condition then holds
        // at once, which ends the wait without using up the limit, and the last line still answers
        // false. The step comes before the check, so at least one frame is played even when _done
        // already holds.
        bool running = true;
        const bool done = waitUntil([&] { return !running || _done(); }, kWaitLimit,
                                    [&] { running = running && mRun.frame(); });
        return done && running;
    }

    bool cUiRenderTest::settle()
    {
        return mRun.frame() && mRun.frame();
    }

    size_t cUiRenderTest::count(const std::string& _event) const
    {
        // Matches the whole entry, such as "engine:mousePressed 0", so another button is not
        // counted.
        return size_t(std::count(mJournal.begin(), mJournal.end(), "engine:" + _event));
    }

    void cUiRenderTest::awaitInput(const std::string& _event, size_t _before)
    {
        // The caller takes _before ahead of sending the input: with 2 presses noted, the third
        // ends the wait. Counted after sending, an event already taken in would be missed and the
        // wait would run out.
        EXPECT_TRUE(runUntil([&] { return count(_event) > _before; })) << "the engine never got " << _event;
        EXPECT_TRUE(settle());
    }

    void cUiRenderTest::moveTo(int _x, int _y)
    {
        if (mPointerKnown && mPointerX == _x && mPointerY == _y)
            return;
        // A move to where the pointer already is makes no event: from an
        // unknown place, go one pixel aside first.
        if (!mPointerKnown)
            mInput->moveTo(_x + 1, _y);
        mInput->moveTo(_x, _y);
        // Only the newest call counts. On a first move to (100, 50) the step aside reports (101,
        // 50), which does not end the wait.
        EXPECT_TRUE(runUntil([&] {
            const std::vector<sMouseCall>& calls = mRecorder->mMouseCalls;
            return !calls.empty() && calls.back().what == "mouseMoved" && calls.back().x == _x &&
                   calls.back().y == _y;
        })) << "the pointer never reached (" << _x << ", " << _y << ")";
        EXPECT_TRUE(settle());
        mPointerKnown = true;
        mPointerX = _x;
        mPointerY = _y;
    }

    void cUiRenderTest::press()
    {
        const size_t before = count("mousePressed 0");
        mInput->press();
        awaitInput("mousePressed 0", before);
    }

    void cUiRenderTest::release()
    {
        const size_t before = count("mouseReleased 0");
        mInput->release();
        awaitInput("mouseReleased 0", before);
    }

    ::testing::AssertionResult cUiRenderTest::shows(const Color& _expected, int _x, int _y) const
    {
        // Allows a difference of about three steps of an 8-bit channel.
        return nearColour(_expected, mPixels.pixel(_x, _y), 3.0f / 255) << " at (" << _x << ", " << _y << ")";
    }

    int cUiRenderTest::brightPixels(int _left, int _top, int _right, int _bottom) const
    {
        // The right and bottom edges are left out: (0, 0, 10, 20) looks at 200 pixels, and an
        // empty rectangle gives 0.
        int count = 0;
        for (int y = _top; y < _bottom; ++y)
            for (int x = _left; x < _right; ++x)
            {
                const Color c = mPixels.pixel(x, y);
                // Every channel must pass, from 179 of 255 up, so a pure yellow is not bright.
                if (c.r > 0.7f && c.g > 0.7f && c.b > 0.7f)
                    ++count;
            }
        return count;
    }
}
