// The kit's hook for turning an image file embedded in a ".pyro" file into
// pixels; the engine decodes PNGs through pyroPngImage.h and other formats
// through the rendering library's image codecs.
#pragma once

#include "pyroFileIO.h"

#include <cstdint>
#include <vector>

namespace PyroParticles
{
    // Pixels as the decoder leaves them: width x height x 4 bytes, A8R8G8B8.
    struct sDecodedBitmap
    {
        uint32_t width = 0;
        uint32_t height = 0;
        std::vector<uint8_t> pixels;
    };

    // The size a ".pyro" file declares for an image; 0 when it declares none.
    struct sImageSize
    {
        uint32_t width = 0;
        uint32_t height = 0;
    };

    class IBitmapDecoder
    {
    public:
        virtual ~IBitmapDecoder() = default;

        // Replaces _out with the image in _data, which the file declares of
        // size _declared; throws when it is no image, and CPyroException
        // when the image is refused (see pyroPngImage.h).
        virtual void decode(const uint8_t* _data, size_t _size, const sImageSize& _declared,
                            sDecodedBitmap& _out) = 0;
        // The whole of _file, from its start; throws the text "Error to read
        // pyro image file" when fewer bytes than its size can be read.
        void decode(IPyroFileIO& _file, sDecodedBitmap& _out);
    };
}
