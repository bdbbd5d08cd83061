// The particle kit's bitmap decoder on the rendering library's image codecs:
// the codec is chosen from the data's own signature (PNG, JPEG, BMP, GIF,
// DDS), so any of these formats the loaded codecs read is accepted (PNG
// through Codec_STBI); the pixels are converted to A8R8G8B8.
#pragma once

#include "pyroBitmapDecoder.h"

namespace tez
{
    class cPyroImageDecoder : public PyroParticles::IBitmapDecoder
    {
    public:
        using IBitmapDecoder::decode;
        // Throws the rendering library's codec error for data it cannot read.
        void decode(const uint8_t* _data, size_t _size, PyroParticles::sDecodedBitmap& _out) override;
    };
}
