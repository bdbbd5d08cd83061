// Fixed-width numbers read from the bytes of a file.
#pragma once

#include "utils/tezTypes.h"

#include <cstdint>

namespace tez
{
    // The 16-bit little-endian number that starts at _bytes.
    inline UInt readLittleEndian16(const uint8_t* _bytes)
    {
        return UInt(_bytes[0]) | (UInt(_bytes[1]) << 8);
    }
}
