/*
 * Moves colours between bytes and floats for render tests, with four bytes a pixel in the order
 * red, green, blue, alpha and rows packed without gaps. read() must run before the pixel getters
 * or save(), which work on the copy it leaves in memory.
 */
#include "tezTestPixels.h"

#include "tezTestPaths.h"

#include <OgreRenderWindow.h>
#include <cmath>

namespace tez::test
{
    void cWindowPixels::read(Ogre::RenderWindow* _window, bool _render)
    {
        // Without the swap the new frame stays in the back buffer, which is the one read below.
        if (_render)
            _window->update(false);
        mWidth = int(_window->getWidth());
        mHeight = int(_window->getHeight());
        // The buffer gets its size before the box is made, because the box only points into it.
        mPixels.assign(size_t(mWidth) * mHeight * 4, 0);
        Ogre::PixelBox box(mWidth, mHeight, 1, Ogre::PF_BYTE_RGBA, mPixels.data());
        _window->copyContentsToMemory(box, box, _render ? Ogre::RenderTarget::FB_BACK : Ogre::RenderTarget::FB_AUTO);
    }

    Color cWindowPixels::pixel(int _x, int _y) const
    {
        const uint8_t* p = &mPixels[(size_t(_y) * mWidth + _x) * 4];
        return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
    }

    std::string cWindowPixels::save(const std::string& _name) const
    {
        Ogre::Image image;
        // The image uses the pixels in place, without taking ownership, and saving only reads
        // them.
        image.loadDynamicImage(const_cast<uint8_t*>(mPixels.data()), mWidth, mHeight, 1, Ogre::PF_BYTE_RGBA);
        const std::string path = std::string(kTestsDir) + "/" + _name;
        image.save(path);
        return path;
    }

    Ogre::Image paintImage(int _width, int _height, const std::function<Color(int, int)>& _colour)
    {
        Ogre::Image image(Ogre::PF_BYTE_RGBA, _width, _height);
        uint8_t* data = image.getData();
        for (int y = 0; y < _height; ++y)
            for (int x = 0; x < _width; ++x)
            {
                const Color c = _colour(x, y);
                uint8_t* p = &data[(size_t(y) * _width + x) * 4];
                // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128 instead of 127. Channels
                // must lie within 0 to 1 to fit.
                p[0] = uint8_t(c.r * 255 + 0.5f);
                p[1] = uint8_t(c.g * 255 + 0.5f);
                p[2] = uint8_t(c.b * 255 + 0.5f);
                p[3] = uint8_t(c.a * 255 + 0.5f);
            }
        return image;
    }

    ::testing::AssertionResult nearColour(const Color& _expected, const Color& _actual, Float _tolerance)
    {
        if (std::abs(_expected.r - _actual.r) <= _tolerance && std::abs(_expected.g - _actual.g) <= _tolerance &&
            std::abs(_expected.b - _actual.b) <= _tolerance)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "colour (" << _actual.r << ", " << _actual.g << ", " << _actual.b
                                             << "), expected (" << _expected.r << ", " << _expected.g << ", "
                                             << _expected.b << ")";
    }
}
