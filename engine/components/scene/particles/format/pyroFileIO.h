// The particle kit's file input: a seekable byte source the reader pulls a
// ".pyro" file from. The engine's particle resource implements it over a
// resource stream; cMemoryFileIO serves bytes already in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace PyroParticles
{
    class IPyroFileIO
    {
    public:
        // Where seek counts from.
        enum eOrigin
        {
            SEEK_FROM_START = 0,
            SEEK_FROM_CURRENT = 1,
            SEEK_FROM_END = 2      // position = size - offset
        };

        virtual ~IPyroFileIO() = default;

        // Reads up to _count bytes into _buffer; returns how many were read.
        virtual size_t read(void* _buffer, size_t _count) = 0;
        // Writes up to _count bytes; returns how many were written.
        virtual size_t write(const void* _buffer, size_t _count) = 0;
        // Moves to _offset counted from _origin (any other origin: position 0);
        // returns the new position.
        virtual size_t seek(long _offset, int _origin) = 0;
        virtual size_t tell() = 0;
    };

    // A read-only file input over a byte block the caller keeps alive.
    class cMemoryFileIO : public IPyroFileIO
    {
    public:
        cMemoryFileIO(const uint8_t* _data, size_t _size) : mData(_data), mSize(_size) {}
        explicit cMemoryFileIO(const std::vector<uint8_t>& _bytes) : cMemoryFileIO(_bytes.data(), _bytes.size()) {}

        size_t read(void* _buffer, size_t _count) override;
        // Not supported: 0.
        size_t write(const void* _buffer, size_t _count) override;
        // Clamped to [0, size].
        size_t seek(long _offset, int _origin) override;
        size_t tell() override { return mPosition; }

    private:
        const uint8_t* mData;
        size_t mSize;
        size_t mPosition = 0;
    };
}
