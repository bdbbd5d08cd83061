/*
 * Turns single values into bytes and back through one virtual call, serialize, so the same
 * operator serves writing and reading. Numbers pass through a little-endian buffer that is filled
 * from the value first and decoded only when isReading is true. The base class moves nothing and
 * reports no failure; a derived archive supplies bytes, position, size and error handling by
 * overriding the virtual methods. Strings are a length followed by a run of bytes, with failure
 * checks between the steps.
 */
#include "iArch.h"

#include "utils/tezCallStack.h"

#include <cstring>
#include <limits>

namespace
{
    const tez::UInt NO_POSITION = 0xFFFFFFFFu;

    // Moves an unsigned value through the archive as little-endian bytes. The
    // bytes start as the value's own, so a read that cannot be done leaves
    // the value as it was.
    template <typename U>
    void moveLittleEndian(iArch& _arch, U& _value)
    {
        uint8_t bytes[sizeof(U)];
        // Shifting the value instead of copying its memory makes the byte order independent of the
        // machine: 0x01020304 becomes 04 03 02 01.
        for (size_t i = 0; i < sizeof(U); ++i)
            bytes[i] = static_cast<uint8_t>(_value >> (8 * i));
        _arch.serialize(bytes, sizeof(U));
        if (!_arch.isReading())
            return;
        // Each byte is widened to U before its shift; otherwise the upper bytes of a 64-bit value
        // would be shifted as an int.
        U res = 0;
        for (size_t i = 0; i < sizeof(U); ++i)
            res |= static_cast<U>(bytes[i]) << (8 * i);
        _value = res;
    }

    // Moves a value through the unsigned type of its width, bit for bit.
    template <typename U, typename T>
    void moveBits(iArch& _arch, T& _value)
    {
        static_assert(sizeof(U) == sizeof(T), "the carrier must have the value's width");
        U bits;
        // Copying the bits keeps a float exact without reading it through a pointer of another
        // type: 1.0f travels as 0x3F800000, in bytes 00 00 80 3F.
        std::memcpy(&bits, &_value, sizeof(T));
        moveLittleEndian(_arch, bits);
        std::memcpy(&_value, &bits, sizeof(T));
    }
}

iArch::iArch(tez::UInt _modeFlags) : mModeFlags(_modeFlags)
{
}

void iArch::serialize(void*, tez::UInt)
{
}

tez::UInt iArch::getPosition()
{
    return NO_POSITION;
}

tez::UInt iArch::getSize()
{
    return NO_POSITION;
}

tez::Bool iArch::atEnd()
{
    try
    {
        tez::UInt position = getPosition();
        // The first test matters for an archive with neither position nor size: both are then
        // 0xFFFFFFFF and the comparison alone would report the end.
        return position != NO_POSITION && position >= getSize();
    }
    catch (...)
    {
        tez::rethrowTraced("iArch::atEnd");
    }
}

void iArch::seek(tez::UInt)
{
}

void iArch::reset()
{
}

tez::Bool iArch::isFlag4() const
{
    return (mModeFlags & MODE_FLAG4) != 0;
}

tez::Bool iArch::isReading() const
{
    return (mModeFlags & MODE_READ) != 0;
}

tez::Bool iArch::hasFailed() const
{
    return false;
}

void iArch::fail(const tez::String&)
{
}

tez::Bool iArch::checkCount(tez::UInt, tez::UInt, tez::UInt)
{
    return true;
}

iArch& iArch::operator<<(bool& _value)
{
    try
    {
        uint8_t byte = _value ? 1 : 0;
        serialize(&byte, 1);
        // Any other byte is damage: read as a value, it would save back differently.
        if (byte > 1)
            fail("bool byte " + std::to_string(byte) + " before byte " + std::to_string(getPosition()));
        else
            _value = byte != 0;
        return *this;
    }
    catch (...)
    {
        tez::rethrowTraced("iArch::<<bool");
    }
}

iArch& iArch::operator<<(uint32_t& _value)
{
    try
    {
        moveLittleEndian(*this, _value);
        return *this;
    }
    catch (...)
    {
        tez::rethrowTraced("iArch::<<uint32");
    }
}

iArch& iArch::operator<<(int32_t& _value)
{
    try
    {
        moveBits<uint32_t>(*this, _value);
        return *this;
    }
    catch (...)
    {
        tez::rethrowTraced("iArch::<<Int");
    }
}

iArch& iArch::operator<<(float& _value)
{
    try
    {
        moveBits<uint32_t>(*this, _value);
        return *this;
    }
    catch (...)
    {
        tez::rethrowTraced("iArch::<<float");
    }
}

iArch& iArch::operator<<(double& _value)
{
    try
    {
        moveBits<uint64_t>(*this, _value);
        return *this;
    }
    catch (...)
    {
        tez::rethrowTraced("iArch::<<double");
    }
}

iArch& iArch::operator<<(uint64_t& _value)
{
    try
    {
        moveLittleEndian(*this, _value);
        return *this;
    }
    catch (...)
    {
        tez::rethrowTraced("iArch::<<uint64");
    }
}

iArch& iArch::operator<<(tez::String& _value)
{
    try
    {
        // The length field is an int32_t, so a text may hold at most 2147483647 bytes; the cast
        // below relies on this check.
        if (_value.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
            throw tez::String("A string of ") + std::to_string(_value.size()) +
                " bytes does not fit the archive";
        // Starts as the current size and keeps it when the read fails, so hasFailed must be asked
        // before the length is used.
        int32_t length = static_cast<int32_t>(_value.size());
        *this << length;
        if (!isReading())
        {
            serialize(&_value[0], static_cast<tez::UInt>(length));
            return *this;
        }
        // A length that cannot be right fails the reader before anything is allocated.
        if (hasFailed())
            return *this;
        if (length < 0)
        {
            fail("string length " + std::to_string(length) + " before byte " +
                 std::to_string(getPosition()));
            return *this;
        }
        if (!checkCount(static_cast<tez::UInt>(length), 1))
            return *this;
        // Reads into a separate string, so a failure midway leaves _value as it was; the swap
        // happens only on success.
        tez::String text(static_cast<size_t>(length), '\0');
        serialize(&text[0], static_cast<tez::UInt>(length));
        if (!hasFailed())
            _value.swap(text);
        return *this;
    }
    catch (...)
    {
        tez::rethrowTraced("iArch::<<string");
    }
}
