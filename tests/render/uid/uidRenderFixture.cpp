/*
 * Gives each test a live root view and a real pointer. Input goes out through xdotool to the X
 * server and comes back as window events, which the engine takes in during the frames run after
 * each command. Colour checks work on mPixels, so they see the last read, not the current screen.
 */
#include "uidRenderFixture.h"

#include "core/tezEngine.h"
#include "ui/uiScavenger.h"

#include <OgreRenderWindow.h>
#include <cstdlib>
#include <unistd.h>

namespace tez::test
{
    cUIDRenderFixture::cUIDRenderFixture() : cEngineTest("Talvory/UIDRenderTest")
    {
        // Set in the constructor because cEngineTest::SetUp boots the engine.
        mGame.mWithComponentUI = true;
    }

    void cUIDRenderFixture::SetUp()
    {
        cEngineTest::SetUp();
        if (!isStarted())
            return;
        mWindow = cEngine::getInstance()->getRenderWindow();
        ASSERT_EQ(1024u, mWindow->getWidth());
        ASSERT_EQ(768u, mWindow->getHeight());
        mRoot = new cView(nullptr);
        mRoot->show();
        mRoot->enable();
    }

    void cUIDRenderFixture::TearDown()
    {
        if (!mRun.isStarted())
            return;
        // The root has to go while the engine still runs.
        discard(mRoot);
        cEngineTest::TearDown();
    }

    void cUIDRenderFixture::frames(int _count)
    {
        for (int i = 0; i < _count; ++i)
            ASSERT_TRUE(mRun.frame());
    }

    void cUIDRenderFixture::xdotool(const std::string& _arguments)
    {
        ASSERT_EQ(0, std::system(("xdotool " + _arguments).c_str())) << _arguments;
        // The X server delivers the events to the window's input connection.
        usleep(50000);
        // The events have an effect only once frames process them, so each pointer step ends with
        // four.
        frames(4);
    }

    void cUIDRenderFixture::pointerTo(int _x, int _y)
    {
        unsigned long window = 0;
        // Ogre hands out the X window id here; with it xdotool takes x and y relative to the
        // window, not the screen.
        mWindow->getCustomAttribute("WINDOW", &window);
        xdotool("mousemove --window " + std::to_string(window) + " " + std::to_string(_x) + " " +
                std::to_string(_y));
    }

    void cUIDRenderFixture::press()
    {
        xdotool("mousedown 1");
    }

    void cUIDRenderFixture::release()
    {
        xdotool("mouseup 1");
    }

    ::testing::AssertionResult cUIDRenderFixture::shows(const Color& _expected, int _x, int _y) const
    {
        return nearColour(_expected, mPixels.pixel(_x, _y), 3.0f / 255) << " at (" << _x << ", " << _y << ")";
    }

    int cUIDRenderFixture::brightPixels(int _left, int _top, int _right, int _bottom) const
    {
        int count = 0;
        // The right and bottom edges are excluded: 0, 0, 10, 10 covers 100 pixels.
        for (int y = _top; y < _bottom; ++y)
            for (int x = _left; x < _right; ++x)
            {
                const Color c = mPixels.pixel(x, y);
                if (c.r > 0.7f && c.g > 0.7f && c.b > 0.7f)
                    ++count;
            }
        return count;
    }
}
