/*
 * Reads values in sequence from memory it does not own, with a bounds check before each copy. The
 * text in mFailure doubles as the fail flag, so reads after a failure return at once. The position
 * never exceeds the size, which keeps the subtraction in getRemaining from wrapping.
 */
#include "cDataReader.h"

#include <cstring>

namespace
{
    tez::String str(uint64_t _value)
    {
        return std::to_string(_value);
    }
}

cDataReader::cDataReader() : iArch(MODE_READ)
{
}

void cDataReader::setData(const void* _data, tez::UInt _size)
{
    mData = static_cast<const uint8_t*>(_data);
    mPosition = 0;
    // Null data counts as size 0, so a non-empty read fails instead of copying from null.
    mSize = _data ? _size : 0;
    mFailure.clear();
}

void cDataReader::serialize(void* _data, tez::UInt _size)
{
    if (_size == 0 || hasFailed())
        return;
    // Compared with what remains, since position plus size could overflow.
    if (_size > getRemaining())
    {
        fail("reading " + str(_size) + " bytes at byte " + str(mPosition) + " of " + str(mSize));
        return;
    }
    std::memcpy(_data, mData + mPosition, _size);
    mPosition += _size;
}

tez::UInt cDataReader::getPosition()
{
    return mPosition;
}

tez::UInt cDataReader::getSize()
{
    return mSize;
}

void cDataReader::seek(tez::UInt _position)
{
    if (_position > mSize)
    {
        fail("seeking to byte " + str(_position) + " of " + str(mSize));
        mPosition = mSize;
        return;
    }
    mPosition = _position;
}

const uint8_t* cDataReader::getData()
{
    return mData;
}

tez::Bool cDataReader::hasFailed() const
{
    return !mFailure.empty();
}

void cDataReader::fail(const tez::String& _reason)
{
    // The first reason is kept. An empty one is replaced, as an empty mFailure means no failure.
    if (!hasFailed())
        mFailure = _reason.empty() ? tez::String("failed") : _reason;
}

tez::Bool cDataReader::checkCount(tez::UInt _count, tez::UInt _minEntryBytes, tez::UInt _maxCount)
{
    if (hasFailed())
        return false;
    // The product is taken in 64 bits, so a huge count cannot wrap to a small one and pass.
    if (_count > _maxCount)
        fail("count " + str(_count) + " at byte " + str(mPosition) + " is above the limit " +
             str(_maxCount));
    else if (uint64_t(_count) * _minEntryBytes > getRemaining())
        fail("count " + str(_count) + " at byte " + str(mPosition) + " needs at least " +
             str(uint64_t(_count) * _minEntryBytes) + " bytes, " + str(getRemaining()) + " remain");
    return !hasFailed();
}

const tez::String& cDataReader::getFailure() const
{
    return mFailure;
}

tez::UInt cDataReader::getRemaining() const
{
    return mSize - mPosition;
}
