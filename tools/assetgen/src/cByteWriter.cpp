/*
 * Splits integers into bytes by shifting, so the output does not depend on the byte order of the
 * machine.
 */
#include "cByteWriter.h"

#include <utility>

namespace assetgen
{
    void cByteWriter::putU16le(uint16_t _value)
    {
        mBytes.push_back(static_cast<uint8_t>(_value));
        mBytes.push_back(static_cast<uint8_t>(_value >> 8));
    }

    void cByteWriter::putU32le(uint32_t _value)
    {
        // The low half goes first: 0x11223344 is stored as 44 33 22 11.
        putU16le(static_cast<uint16_t>(_value));
        putU16le(static_cast<uint16_t>(_value >> 16));
    }

    void cByteWriter::putU32be(uint32_t _value)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            mBytes.push_back(static_cast<uint8_t>(_value >> shift));
    }

    void cByteWriter::putBytes(const tBytes& _bytes)
    {
        mBytes.insert(mBytes.end(), _bytes.begin(), _bytes.end());
    }

    void cByteWriter::putText(const std::string& _text)
    {
        mBytes.insert(mBytes.end(), _text.begin(), _text.end());
    }

    tBytes cByteWriter::release()
    {
        tBytes result;
        // A swap with a fresh vector guarantees an empty writer; a moved-from vector has no such
        // promise.
        std::swap(result, mBytes);
        return result;
    }
}
