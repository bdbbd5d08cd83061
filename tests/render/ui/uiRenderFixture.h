// Boots the whole engine in a 1024 x 768 window under the test display and
// reads back what the UI drew.
#pragma once

#include "core/tezApplication.h"
#include "core/tezApplicationDelegate.h"
#include "tezTestLog.h"
#include "utils/tezTypes.h"

#include <OgreTexture.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace tez::test
{
    class cUIRenderFixture : public ::testing::Test
    {
    protected:
        cUIRenderFixture();
        ~cUIRenderFixture() override;

        void SetUp() override;
        void TearDown() override;

        // Renders the window once without swapping and keeps its pixels.
        void renderAndRead();
        // One whole engine frame (update included).
        void processFrame();
        // A pixel of the last read, (0, 0) at the window's top-left.
        Color pixel(int _x, int _y) const;
        // Writes the last read as PNG into the test binaries' folder; returns the path.
        std::string saveScreenshot(const std::string& _name) const;

        // A loaded RGBA texture whose texel (x, y) is _texel(x, y).
        static Ogre::TexturePtr makeTexture(const std::string& _name, int _width, int _height,
                                            const std::function<Color(int, int)>& _texel);

    private:
        class cDelegate;
        std::unique_ptr<cTempDir> mHome;
        std::unique_ptr<cDelegate> mDelegate;
        std::unique_ptr<cApplication> mApplication;
        std::vector<uint8_t> mPixels;
        int mWidth = 0;
        int mHeight = 0;
    };

    // Colours match within _tolerance per channel (alpha ignored).
    ::testing::AssertionResult sameColour(const Color& _expected, const Color& _actual, Float _tolerance = 3.0f / 255);
}
