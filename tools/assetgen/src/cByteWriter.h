// Appends integers of fixed width and byte order, and raw bytes, to a growing
// byte buffer: the common ground of the binary formats the tool writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen
{
    typedef std::vector<uint8_t> tBytes;

    class cByteWriter
    {
    public:
        void putU16le(uint16_t _value);
        void putU32le(uint32_t _value);
        void putU32be(uint32_t _value);
        void putBytes(const tBytes& _bytes);
        void putText(const std::string& _text);

        // Bytes written so far.
        size_t size() const { return mBytes.size(); }
        const tBytes& bytes() const { return mBytes; }
        // Hands the buffer over and leaves the writer empty.
        tBytes release();

    private:
        tBytes mBytes;
    };
}
