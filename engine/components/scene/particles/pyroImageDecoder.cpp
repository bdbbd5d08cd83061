/*
 * Decodes an embedded image into tightly packed four-byte pixels. PNG data takes its own path, the
 * only one that looks at the declared size; other data is wrapped in a stream, read by an Ogre
 * codec and converted. Errors leave as exceptions.
 */
#include "pyroImageDecoder.h"

#include "pyroPngImage.h"

#include <OgreDataStream.h>
#include <OgreImage.h>
#include <OgrePixelFormat.h>
#include <cstring>

namespace tez
{
    namespace
    {
        // The image type by the data's own signature; blank leaves it to the codecs.
        Ogre::String imageType(const uint8_t* _data, size_t _size)
        {
            struct sSignature
            {
                const char* bytes;
                size_t length;
                const char* type;
            };
            static const sSignature signatures[] = {
                {"\xff\xd8\xff", 3, "jpg"}, {"BM", 2, "bmp"}, {"GIF8", 4, "gif"}, {"DDS ", 4, "dds"},
            };
            // The size is compared first, so memcmp never reads past the end of short data.
            for (const sSignature& signature : signatures)
                if (_size >= signature.length && std::memcmp(_data, signature.bytes, signature.length) == 0)
                    return signature.type;
            return Ogre::BLANKSTRING;
        }
    }

    void cPyroImageDecoder::decode(const uint8_t* _data, size_t _size, const PyroParticles::sImageSize& _declared,
                                   PyroParticles::sDecodedBitmap& _out)
    {
        if (PyroParticles::isPng(_data, _size))
            return PyroParticles::decodePng(_data, _size, _declared, _out);
        // The stream reads the caller's memory in place and is told not to free it.
        Ogre::DataStreamPtr stream(
            std::make_shared<Ogre::MemoryDataStream>(const_cast<uint8_t*>(_data), _size, false, true));
        Ogre::Image image;
        image.load(stream, imageType(_data, _size));
        const uint32_t width = image.getWidth();
        const uint32_t height = image.getHeight();
        // Widening to size_t comes first so that the product isn't formed in 32 bits. A 2 x 3
        // image takes 24 bytes.
        std::vector<uint8_t> pixels(size_t(width) * height * 4);
        const Ogre::PixelBox target(width, height, 1, Ogre::PF_A8R8G8B8, pixels.data());
        Ogre::PixelUtil::bulkPixelConversion(image.getPixelBox(), target);
        // The result is stored only after load and conversion, so an exception from either leaves
        // _out unchanged.
        _out.width = width;
        _out.height = height;
        _out.pixels = std::move(pixels);
    }
}
