// Pixels for the render tests: a window's pixels read back, pictures painted
// pixel by pixel, and colours compared with a tolerance.
#pragma once

#include "utils/tezTypes.h"

#include <OgreImage.h>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Ogre
{
    class RenderWindow;
}

namespace tez::test
{
    // The RGBA pixels of a window, (0, 0) at its top-left.
    class cWindowPixels
    {
    public:
        // Reads what the window holds now; with _render, renders it once
        // without swapping and reads the back buffer.
        void read(Ogre::RenderWindow* _window, bool _render);

        int width() const { return mWidth; }
        int height() const { return mHeight; }
        // Pixel (x, y) of the last read.
        Color pixel(int _x, int _y) const;
        // The red byte of pixel (x, y) of the last read.
        uint8_t red(int _x, int _y) const { return mPixels[(size_t(_y) * mWidth + _x) * 4]; }
        // Writes the last read as PNG next to the test binaries; returns the path.
        std::string save(const std::string& _name) const;

    private:
        std::vector<uint8_t> mPixels;
        int mWidth = 0;
        int mHeight = 0;
    };

    // An RGBA picture of _width x _height whose pixel (x, y) is _colour(x, y).
    Ogre::Image paintImage(int _width, int _height, const std::function<Color(int, int)>& _colour);

    // Colours match within _tolerance per channel (alpha ignored).
    ::testing::AssertionResult nearColour(const Color& _expected, const Color& _actual, Float _tolerance = 0.03f);
}
