// Boots the whole engine in a 1024 x 768 window under the test display and
// reads back what the UI drew.
#pragma once

#include "tezTestEngine.h"
#include "tezTestPixels.h"
#include "utils/tezTypes.h"

#include <OgreTexture.h>
#include <functional>
#include <string>

namespace tez::test
{
    class cUIRenderFixture : public cEngineTest
    {
    protected:
        cUIRenderFixture() : cEngineTest("Talvory/UIRenderTest") {}

        void SetUp() override;

        // Renders the window once without swapping and keeps its pixels.
        void renderAndRead();
        // One whole engine frame (update included).
        void processFrame() { mRun.frame(); }
        // A pixel of the last read, (0, 0) at the window's top-left.
        Color pixel(int _x, int _y) const { return mPixels.pixel(_x, _y); }
        // Writes the last read as PNG into the test binaries' folder; returns the path.
        std::string saveScreenshot(const std::string& _name) const { return mPixels.save(_name); }

        // A loaded RGBA texture whose texel (x, y) is _texel(x, y).
        static Ogre::TexturePtr makeTexture(const std::string& _name, int _width, int _height,
                                            const std::function<Color(int, int)>& _texel);

    private:
        cWindowPixels mPixels;
    };

    // Colours match within _tolerance per channel (alpha ignored).
    inline ::testing::AssertionResult sameColour(const Color& _expected, const Color& _actual,
                                                 Float _tolerance = 3.0f / 255)
    {
        return nearColour(_expected, _actual, _tolerance);
    }
}
