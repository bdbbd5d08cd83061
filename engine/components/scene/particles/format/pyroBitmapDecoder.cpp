/*
 * Loads an entire file into memory, taking its size from a seek to the end, and decodes it with a
 * declared size of 0 by 0.
 */
#include "pyroBitmapDecoder.h"

#include <string>

namespace PyroParticles
{
    void IBitmapDecoder::decode(IPyroFileIO& _file, sDecodedBitmap& _out)
    {
        const size_t size = _file.seek(0, IPyroFileIO::SEEK_FROM_END);
        _file.seek(0, IPyroFileIO::SEEK_FROM_START);
        std::vector<uint8_t> bytes(size);
        if (_file.read(bytes.data(), size) != size)
            throw std::string("Error to read pyro image file");
        decode(bytes.data(), bytes.size(), sImageSize(), _out);
    }
}
