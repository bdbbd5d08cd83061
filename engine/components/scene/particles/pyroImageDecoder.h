// The particle kit's bitmap decoder: PNGs are checked and decoded within
// limits (pyroPngImage.h); other images go to the rendering library's image
// codecs, chosen from the data's own signature (JPEG, BMP, GIF, DDS), so any
// of these formats the loaded codecs read is accepted; the pixels are
// converted to A8R8G8B8.
#pragma once

#include "pyroBitmapDecoder.h"

namespace tez
{
    class cPyroImageDecoder : public PyroParticles::IBitmapDecoder
    {
    public:
        using IBitmapDecoder::decode;
        // Throws CPyroException for a refused PNG and the rendering library's
        // codec error for other data it cannot read.
        void decode(const uint8_t* _data, size_t _size, const PyroParticles::sImageSize& _declared,
                    PyroParticles::sDecodedBitmap& _out) override;
    };
}
