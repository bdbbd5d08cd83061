/*
 * Builds the short-read message from both byte counts, for handlers that catch CPyroException too.
 */
#include "pyroException.h"

namespace PyroParticles
{
    CPyroArchiveException::CPyroArchiveException(uint64_t _asked, uint64_t _got)
        : CPyroException("Archive serialization error: Cannot read " + std::to_string(_asked) + " bytes, " +
                         std::to_string(_got) + " readed")
    {
    }
}
