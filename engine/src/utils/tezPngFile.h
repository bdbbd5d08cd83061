// Pictures as PNG files, written fast: the screenshots a played game keeps
// many times a second and those a test takes of the screen. 8 bits a
// channel, RGB, not interlaced, every row unfiltered and deflated at zlib's
// fastest level.
#pragma once

#include "tezTypes.h"

#include <cstdint>

namespace tez
{
    // The bytes of the PNG file of _width x _height pixels, _rgb holding
    // three bytes (red, green, blue) for each, rows top first, each
    // _rowBytes after the one before. Empty when the sides are 0.
    String encodeRgbPng(UInt _width, UInt _height, const uint8_t* _rgb, size_t _rowBytes);
    // The same file written at _path, replacing what was there; false when
    // it cannot be written whole (or the sides are 0).
    Bool writeRgbPng(const String& _path, UInt _width, UInt _height, const uint8_t* _rgb, size_t _rowBytes);
}
