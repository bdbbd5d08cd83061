/*
 * Writes values in sequence into a buffer that is longer than the data; mWrittenSize, not the
 * buffer's length, marks where the data ends.
 */
#include "cDataWriter.h"

#include <cstring>

namespace
{
    // Every growth leaves this much room beyond the needed end.
    const size_t GROWTH_SLACK = 256;
    const size_t INITIAL_SIZE = 1024;
}

cDataWriter::cDataWriter() : iArch(MODE_WRITE), mBuffer(INITIAL_SIZE, 0)
{
}

void cDataWriter::serialize(void* _data, tez::UInt _size)
{
    if (_size == 0)
        return;
    // Added in 64 bits so that passing the 32-bit limit is detected rather than wrapped.
    uint64_t end = uint64_t(mPosition) + _size;
    if (end > UINT32_MAX)
        throw tez::String("The archive cannot grow beyond 4 GB");
    if (end > mBuffer.size())
        mBuffer.resize(end + GROWTH_SLACK, 0);
    // Overwriting earlier bytes after a seek back leaves the written size alone.
    if (end > mWrittenSize)
        mWrittenSize = static_cast<tez::UInt>(end);
    std::memcpy(&mBuffer[mPosition], _data, _size);
    mPosition = static_cast<tez::UInt>(end);
}

tez::UInt cDataWriter::getPosition()
{
    return mPosition;
}

tez::UInt cDataWriter::getSize()
{
    return mWrittenSize;
}

void cDataWriter::seek(tez::UInt _position)
{
    if (_position >= mBuffer.size())
        mBuffer.resize(size_t(_position) + GROWTH_SLACK, 0);
    mPosition = _position;
}

void cDataWriter::reset()
{
    // The length drops to 0, so the next write grows the buffer again with zeros.
    mBuffer.clear();
    mPosition = 0;
    mWrittenSize = 0;
}

const uint8_t* cDataWriter::getData()
{
    return mBuffer.data();
}
