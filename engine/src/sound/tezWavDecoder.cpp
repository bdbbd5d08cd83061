/*
 * Serves PCM samples straight from a WAV file held in memory. The constructor walks the chunks
 * once, noting the format and where the sample data lies, and throws if either is unusable.
 * Afterwards read copies from that range and moves mPosition, which seek sets; both keep it on a
 * frame boundary and within mDataSize.
 */
#include "tezWavDecoder.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace tez
{
    namespace
    {
        const UInt FORMAT_PCM = 1;
        const UInt FORMAT_EXTENSIBLE = 0xFFFE;
        const size_t RIFF_HEADER_SIZE = 12;
        const size_t CHUNK_HEADER_SIZE = 8;
        const size_t PCM_FORMAT_SIZE = 16;
        const size_t EXTENSIBLE_FORMAT_SIZE = 40;
        const size_t SUBFORMAT_OFFSET = 24;

        UInt readLittleEndian(const String& _bytes, size_t _offset, size_t _width)
        {
            UInt value = 0;
            // The cast to unsigned char stops bytes above 127 from being sign-extended. The lowest
            // byte comes first: 0x44 0xAC gives 0xAC44, or 44100. Callers must ensure the bytes
            // exist, and _width is at most 4.
            for (size_t i = 0; i < _width; ++i)
                value |= UInt(static_cast<unsigned char>(_bytes[_offset + i])) << (8 * i);
            return value;
        }

        Bool hasTag(const String& _bytes, size_t _offset, const char* _tag)
        {
            return _bytes.compare(_offset, 4, _tag) == 0;
        }
    }

    cWavDecoder::cWavDecoder(String _bytes)
        : mBytes(std::move(_bytes))
    {
        if (mBytes.size() < RIFF_HEADER_SIZE || !hasTag(mBytes, 0, "RIFF") || !hasTag(mBytes, 8, "WAVE"))
            throw std::runtime_error("not a RIFF WAVE file");
        readChunks();
        if (!mFormat.isPlayable())
            throw std::runtime_error("no format chunk of 8 or 16 bit PCM, mono or stereo");
        // 0 can stand for "not found" because a chunk body starts at byte 20 at the earliest.
        if (mDataOffset == 0)
            throw std::runtime_error("no data chunk");
        // Drops an incomplete last frame: 1003 bytes of 4-byte frames become 1000. It waits until
        // here because the data chunk may come before the format chunk.
        mDataSize -= mDataSize % mFormat.getFrameBytes();
    }

    void cWavDecoder::readChunks()
    {
        size_t offset = RIFF_HEADER_SIZE;
        while (mBytes.size() - offset >= CHUNK_HEADER_SIZE)
        {
            size_t body = offset + CHUNK_HEADER_SIZE;
            // A chunk that claims more than the file holds is cut to what is there, so a truncated
            // file still plays.
            size_t size = std::min<size_t>(readLittleEndian(mBytes, offset + 4, 4), mBytes.size() - body);
            if (hasTag(mBytes, offset, "fmt "))
                readFormatChunk(body, size);
            else if (hasTag(mBytes, offset, "data") && mDataOffset == 0)
            {
                mDataOffset = body;
                mDataSize = size;
            }
            // Chunks are padded to an even length, and the padding is not part of the size: a body
            // at 20 with 5 bytes puts the next header at 26.
            offset = body + size + (size & 1);
            // The padding can push offset past the end, and the loop condition would then wrap
            // around to a huge value.
            if (offset >= mBytes.size())
                break;
        }
    }

    void cWavDecoder::readFormatChunk(size_t _offset, size_t _size)
    {
        // Returning early leaves mFormat untouched; if no other chunk fills it, the constructor
        // rejects the file.
        if (_size < PCM_FORMAT_SIZE)
            return;
        UInt tag = readLittleEndian(mBytes, _offset, 2);
        // The extensible form keeps the real format tag in the first two bytes of its subformat
        // field. A chunk too short for that field keeps the extensible tag and is refused below.
        if (tag == FORMAT_EXTENSIBLE && _size >= EXTENSIBLE_FORMAT_SIZE)
            tag = readLittleEndian(mBytes, _offset + SUBFORMAT_OFFSET, 2);
        if (tag != FORMAT_PCM)
            return;
        mFormat.mChannels = readLittleEndian(mBytes, _offset + 2, 2);
        mFormat.mRate = readLittleEndian(mBytes, _offset + 4, 4);
        mFormat.mBits = readLittleEndian(mBytes, _offset + 14, 2);
    }

    const sAudioFormat& cWavDecoder::getFormat() const
    {
        return mFormat;
    }

    size_t cWavDecoder::read(char* _dest, size_t _bytes)
    {
        // Both limits are whole frames, so the copy is too. At the end of the data the result is
        // 0.
        size_t count = std::min(_bytes - _bytes % mFormat.getFrameBytes(), mDataSize - mPosition);
        std::memcpy(_dest, mBytes.data() + mDataOffset + mPosition, count);
        mPosition += count;
        return count;
    }

    void cWavDecoder::seek(Float _seconds)
    {
        Float frames = clampSeconds(_seconds, getLength()) * Float(mFormat.mRate);
        // The fraction is dropped before multiplying, so the position falls on a frame start: 0.5
        // s at 22050 Hz with 4-byte frames is 11025 frames, or byte 44100.
        size_t position = size_t(frames) * mFormat.getFrameBytes();
        // Guards against float rounding that lands beyond the last frame.
        mPosition = std::min(position, mDataSize);
    }

    Float cWavDecoder::getLength() const
    {
        return Float(mDataSize) / Float(mFormat.getBytesPerSecond());
    }
}
