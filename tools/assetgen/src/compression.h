// Deflate compression (zlib) and the CRC-32 that Zip and PNG share.
#pragma once

#include "cByteWriter.h"

namespace assetgen
{
    enum class eDeflateFraming
    {
        Raw,  // bare deflate data, as Zip entries hold it
        Zlib  // zlib header and Adler-32 trailer, as PNG image data holds it
    };

    // Compresses at the best level; the output depends only on the input and
    // the zlib version. Throws std::runtime_error when zlib fails.
    tBytes deflateBytes(const tBytes& _data, eDeflateFraming _framing);

    // The CRC-32 of ISO 3309 (Zip, PNG) over the whole buffer, or continued
    // from an earlier value.
    uint32_t crc32Of(const tBytes& _data, uint32_t _previous = 0);
}
