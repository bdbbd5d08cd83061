// The particle kit's errors. A CPyroException carries one of the kit's texts
// ("Invalid .pyro file ID", "Invalid or corrupted .pyro file ", ...); a short
// read raises the archive error, whose text names the bytes asked for and got.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace PyroParticles
{
    class CPyroException : public std::runtime_error
    {
    public:
        explicit CPyroException(const std::string& _text) : std::runtime_error(_text) {}
    };

    class CPyroArchiveException : public CPyroException
    {
    public:
        // "Archive serialization error: Cannot read <asked> bytes, <got> readed".
        CPyroArchiveException(uint64_t _asked, uint64_t _got);
    };
}
