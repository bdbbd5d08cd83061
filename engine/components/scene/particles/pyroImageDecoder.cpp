#include "pyroImageDecoder.h"

#include <OgreDataStream.h>
#include <OgreImage.h>
#include <OgrePixelFormat.h>

namespace tez
{
    void cPyroImageDecoder::decode(const uint8_t* _data, size_t _size, PyroParticles::sDecodedBitmap& _out)
    {
        Ogre::DataStreamPtr stream(
            std::make_shared<Ogre::MemoryDataStream>(const_cast<uint8_t*>(_data), _size, false, true));
        Ogre::Image image;
        image.load(stream);
        const uint32_t width = image.getWidth();
        const uint32_t height = image.getHeight();
        std::vector<uint8_t> pixels(size_t(width) * height * 4);
        const Ogre::PixelBox target(width, height, 1, Ogre::PF_A8R8G8B8, pixels.data());
        Ogre::PixelUtil::bulkPixelConversion(image.getPixelBox(), target);
        _out.width = width;
        _out.height = height;
        _out.pixels = std::move(pixels);
    }
}
