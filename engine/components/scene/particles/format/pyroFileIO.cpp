/*
 * Presents a block of memory as a read-only file whose position stays between 0 and its size.
 */
#include "pyroFileIO.h"

#include <algorithm>
#include <cstring>

namespace PyroParticles
{
    size_t cMemoryFileIO::read(void* _buffer, size_t _count)
    {
        // The position never passes the size, so the subtraction cannot wrap; at the end, reads
        // return 0.
        const size_t count = std::min(_count, mSize - mPosition);
        if (count)
            std::memcpy(_buffer, mData + mPosition, count);
        mPosition += count;
        return count;
    }

    size_t cMemoryFileIO::write(const void*, size_t)
    {
        return 0;
    }

    size_t cMemoryFileIO::seek(long _offset, int _origin)
    {
        long long target = 0;
        if (_origin == SEEK_FROM_START)
            target = _offset;
        else if (_origin == SEEK_FROM_CURRENT)
            target = (long long)mPosition + _offset;
        else if (_origin == SEEK_FROM_END)
            target = (long long)mSize - _offset;
        mPosition = size_t(std::clamp<long long>(target, 0, (long long)mSize));
        return mPosition;
    }
}
