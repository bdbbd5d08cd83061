// PNG images embedded in a ".pyro" file, checked before any decoding and
// decoded within limits, so that a damaged image costs no more than a sound
// one of the largest size. The check takes the signature, a header chunk
// first whose sides lie within 1 to MAX_IMAGE_SIDE and equal the declared
// size (when one is declared), and every chunk up to the end chunk lying
// within the bytes present. The decoder adds libpng's limits on the sides
// and on each chunk's memory. A refused image raises CPyroException with
// "Refused embedded image (<why>)".
#pragma once

#include "pyroBitmapDecoder.h"

namespace PyroParticles
{
    const uint32_t MAX_IMAGE_SIDE = 4096;
    // The most memory libpng may take for one ancillary chunk.
    const size_t MAX_PNG_CHUNK_BYTES = 1 << 20;

    // Whether _data begins with the PNG signature.
    bool isPng(const uint8_t* _data, size_t _size);
    // The check above; throws when it fails.
    void checkPng(const uint8_t* _data, size_t _size, const sImageSize& _declared);
    // The check, then the pixels as A8R8G8B8.
    void decodePng(const uint8_t* _data, size_t _size, const sImageSize& _declared, sDecodedBitmap& _out);
}
