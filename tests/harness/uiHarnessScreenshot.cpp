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
            window->update(false);
            _width = window->getWidth();
            _height = window->getHeight();
            std::vector<uint8_t> pixels(size_t(_width) * _height * 4);
            Ogre::PixelBox box(_width, _height, 1, Ogre::PF_BYTE_RGBA, pixels.data());
            window->copyContentsToMemory(box, box, Ogre::RenderTarget::FB_BACK);
            return pixels;
        }
    }

    void saveScreenshot(const String& _path)
    {
        unsigned width = 0, height = 0;
        std::vector<uint8_t> pixels = readWindow(width, height);
        Ogre::Image image;
        image.loadDynamicImage(pixels.data(), width, height, 1, Ogre::PF_BYTE_RGBA);
        image.save(_path);
    }

    void printPixels(const std::vector<std::pair<int, int>>& _pixels)
    {
        if (_pixels.empty())
            return;
        unsigned width = 0, height = 0;
        const std::vector<uint8_t> bytes = readWindow(width, height);
        for (const auto& [x, y] : _pixels)
        {
            if (x < 0 || y < 0 || unsigned(x) >= width || unsigned(y) >= height)
                continue;
            const uint8_t* pixel = &bytes[(size_t(y) * width + unsigned(x)) * 4];
            print("pixel " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(pixel[0]) + " " +
                  std::to_string(pixel[1]) + " " + std::to_string(pixel[2]));
        }
    }
}
