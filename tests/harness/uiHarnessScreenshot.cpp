/*
 * Renders the window again, copies its back buffer into memory once, and serves both the pixel
 * probes and the picture file from that copy, so the two show the same frame. With neither asked
 * for, it returns without rendering.
 */
#include "uiHarnessScreenshot.h"

#include "core/tezEngine.h"
#include "uiHarnessPrint.h"

#include <OgreImage.h>
#include <OgreRenderWindow.h>

namespace tez::harness
{
    namespace
    {
        // The window rendered once more: RGBA bytes, row by row from the top.
        std::vector<uint8_t> readWindow(unsigned& _width, unsigned& _height)
        {
            Ogre::RenderWindow* window = cEngine::getInstance()->getRenderWindow();
            // False means no buffer swap, so the new frame is still in the back buffer that is
            // read below.
            window->update(false);
            _width = window->getWidth();
            _height = window->getHeight();
            std::vector<uint8_t> pixels(size_t(_width) * _height * 4);
            Ogre::PixelBox box(_width, _height, 1, Ogre::PF_BYTE_RGBA, pixels.data());
            window->copyContentsToMemory(box, box, Ogre::RenderTarget::FB_BACK);
            return pixels;
        }
    }

    void captureWindow(const std::vector<std::pair<int, int>>& _pixels, const String& _path)
    {
        if (_pixels.empty() && _path.empty())
            return;
        unsigned width = 0, height = 0;
        std::vector<uint8_t> bytes = readWindow(width, height);
        for (const auto& [x, y] : _pixels)
        {
            // Negative values are ruled out before the unsigned casts. A pixel outside the window
            // is skipped without a line.
            if (x < 0 || y < 0 || unsigned(x) >= width || unsigned(y) >= height)
                continue;
            // In a window 800 wide, pixel 3, 2 starts at byte (2 * 800 + 3) * 4 = 6412. The fourth
            // byte, alpha, is not printed.
            const uint8_t* pixel = &bytes[(size_t(y) * width + unsigned(x)) * 4];
            print("pixel " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(pixel[0]) + " " +
                  std::to_string(pixel[1]) + " " + std::to_string(pixel[2]));
        }
        if (_path.empty())
            return;
        Ogre::Image image;
        // The image uses the buffer in place, so bytes has to outlive it.
        image.loadDynamicImage(bytes.data(), width, height, 1, Ogre::PF_BYTE_RGBA);
        image.save(_path);
    }
}
