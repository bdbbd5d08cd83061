// Boots the engine with the real UI component in a 1024 x 768 window under
// the test display, for views built in the test from layout XML: runs frames,
// drives the pointer with xdotool and reads back what was drawn.
#pragma once

#include "tezTestEngine.h"
#include "tezTestPixels.h"
#include "tezTestUi.h"

#include <string>

namespace Ogre
{
    class RenderWindow;
}

namespace tez::test
{
    class cUIDRenderFixture : public cEngineTest
    {
    protected:
        cUIDRenderFixture();

        // Skips the test without a display.
        void SetUp() override;
        // Discards the test's root view, then shuts the engine down.
        void TearDown() override;

        // The root element of an XML text.
        static std::unique_ptr<cXml> parse(const std::string& _xml) { return layout(_xml); }

        // Whole engine frames.
        void frames(int _count);
        // Runs xdotool with the arguments, then lets the engine take the events in.
        void xdotool(const std::string& _arguments);
        // Moves the pointer to a window pixel.
        void pointerTo(int _x, int _y);
        // Press and release of the left button, with frames in between.
        void press();
        void release();

        // Renders the window once and keeps its pixels.
        void read() { mPixels.read(mWindow, true); }
        // Whether the pixel of the last read has the colour (alpha ignored).
        ::testing::AssertionResult shows(const Color& _expected, int _x, int _y) const;
        // How many pixels of the rectangle are nearly white.
        int brightPixels(int _left, int _top, int _right, int _bottom) const;
        // Writes the last read as PNG next to the test binaries.
        void saveScreenshot(const std::string& _name) const { mPixels.save(_name); }

        // A shown and enabled root for the test's views; discarded at the end.
        cView* mRoot = nullptr;

    private:
        Ogre::RenderWindow* mWindow = nullptr;
        cWindowPixels mPixels;
    };
}
