// Writes pictures as PNG files: 8-bit RGBA, not interlaced, every row stored
// unfiltered and the whole image deflated with zlib.
#pragma once

#include "cByteWriter.h"
#include "cImage.h"

namespace assetgen
{
    // The complete file; the same picture always gives the same bytes.
    tBytes encodePng(const cImage& _image);
}
