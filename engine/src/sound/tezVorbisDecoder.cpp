/*
 * Feeds an Ogg Vorbis file from memory to vorbisfile and returns 16-bit samples. The constructor
 * opens the stream through three callbacks that act on mBytes and mCursor, then records format and
 * length. read and seek work through mFile, which calls back into this same object, so the object
 * must stay at its address while the stream is open.
 */
#include "tezVorbisDecoder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace tez
{
    namespace
    {
        const int LITTLE_ENDIAN_WORDS = 0;
        const int SAMPLE_BYTES = 2;
        const int SIGNED_SAMPLES = 1;

        String openError(int _code)
        {
            // Any failure other than OV_ENOTVORBIS gets the second wording.
            return _code == OV_ENOTVORBIS ? "not an Ogg Vorbis file" : "damaged Ogg Vorbis headers";
        }
    }

    cVorbisDecoder::cVorbisDecoder(String _bytes)
        : mBytes(std::move(_bytes))
    {
        // The close callback is null because the bytes belong to mBytes and there is no file to
        // close.
        ov_callbacks callbacks = {&cVorbisDecoder::readBytes, &cVorbisDecoder::seekBytes, nullptr,
                                  &cVorbisDecoder::tellBytes};
        int result = ov_open_callbacks(this, &mFile, nullptr, 0, callbacks);
        if (result != 0)
            throw std::runtime_error(openError(result));
        vorbis_info* info = ov_info(&mFile, -1);
        mFormat.mChannels = UInt(info->channels);
        // Must agree with SAMPLE_BYTES, the 2 bytes per sample that read requests.
        mFormat.mBits = 16;
        mFormat.mRate = UInt(info->rate);
        double length = ov_time_total(&mFile, -1);
        // vorbisfile reports a failure as a negative number, which becomes a length of 0.
        mLength = length > 0.0 ? Float(length) : 0.0f;
        if (!mFormat.isPlayable())
        {
            // The destructor does not run when a constructor throws, so the stream is released
            // here.
            ov_clear(&mFile);
            throw std::runtime_error("Ogg Vorbis stream with " + std::to_string(info->channels) +
                                     " channels (only mono and stereo play)");
        }
    }

    cVorbisDecoder::~cVorbisDecoder()
    {
        ov_clear(&mFile);
    }

    const sAudioFormat& cVorbisDecoder::getFormat() const
    {
        return mFormat;
    }

    size_t cVorbisDecoder::read(char* _dest, size_t _bytes)
    {
        // Only whole frames are delivered: with 4-byte stereo frames a request for 10 bytes is cut
        // to 8.
        size_t wanted = _bytes - _bytes % mFormat.getFrameBytes();
        size_t done = 0;
        // One ov_read call often returns less than asked for, so it is repeated until the request
        // is filled or the stream ends. A short result therefore means the end.
        while (done < wanted)
        {
            int section = 0;
            // ov_read takes an int length; the cap of 65536 bytes keeps any size_t request within
            // range.
            int chunk = int(std::min<size_t>(wanted - done, 1 << 16));
            long count = ov_read(&mFile, _dest + done, chunk, LITTLE_ENDIAN_WORDS, SAMPLE_BYTES, SIGNED_SAMPLES,
                                 &section);
            if (count == 0)
                break;
            if (count == OV_HOLE)
                continue;
            if (count < 0)
                throw std::runtime_error("damaged Ogg Vorbis data");
            done += size_t(count);
        }
        return done;
    }

    void cVorbisDecoder::seek(Float _seconds)
    {
        // Converts seconds to a frame number, dropping any fraction: 1.5 s at 44100 Hz is frame
        // 66150.
        ogg_int64_t frame = ogg_int64_t(clampSeconds(_seconds, mLength) * Float(mFormat.mRate));
        if (ov_pcm_seek(&mFile, frame) != 0)
            throw std::runtime_error("the Ogg Vorbis stream cannot be positioned");
    }

    Float cVorbisDecoder::getLength() const
    {
        return mLength;
    }

    // Follows the fread contract: the result counts whole items, not bytes. With 10 bytes left and
    // items of 4, it copies 8 bytes and returns 2.
    size_t cVorbisDecoder::readBytes(void* _dest, size_t _size, size_t _count, void* _self)
    {
        cVorbisDecoder* self = static_cast<cVorbisDecoder*>(_self);
        if (_size == 0)
            return 0;
        // mCursor never passes the end of mBytes, which keeps this subtraction from wrapping.
        size_t count = std::min(_count, (self->mBytes.size() - self->mCursor) / _size);
        std::memcpy(_dest, self->mBytes.data() + self->mCursor, count * _size);
        self->mCursor += count * _size;
        return count;
    }

    int cVorbisDecoder::seekBytes(void* _self, ogg_int64_t _offset, int _whence)
    {
        cVorbisDecoder* self = static_cast<cVorbisDecoder*>(_self);
        // Stays 0 for SEEK_SET. The signed type lets negative offsets from the cursor or the end
        // work.
        ogg_int64_t base = 0;
        if (_whence == SEEK_CUR)
            base = ogg_int64_t(self->mCursor);
        else if (_whence == SEEK_END)
            base = ogg_int64_t(self->mBytes.size());
        ogg_int64_t target = base + _offset;
        // The end itself is a valid target, since seeking there and asking the position is how the
        // size is found. A refused seek leaves the cursor where it was.
        if (target < 0 || target > ogg_int64_t(self->mBytes.size()))
            return -1;
        self->mCursor = size_t(target);
        return 0;
    }

    long cVorbisDecoder::tellBytes(void* _self)
    {
        return long(static_cast<cVorbisDecoder*>(_self)->mCursor);
    }
}
