// Decodes an Ogg Vorbis file held in memory into 16-bit PCM, mono or stereo.
#pragma once

#include "tezAudioDecoder.h"
#include <vorbis/vorbisfile.h>

namespace tez
{
    class cVorbisDecoder : public iAudioDecoder
    {
    public:
        // Takes the whole file. Throws std::runtime_error when it is no Ogg
        // Vorbis stream or has more than two channels.
        explicit cVorbisDecoder(String _bytes);
        ~cVorbisDecoder() override;

        const sAudioFormat& getFormat() const override;
        // A gap in the stream is skipped; other damage throws.
        size_t read(char* _dest, size_t _bytes) override;
        void seek(Float _seconds) override;
        Float getLength() const override;

        cVorbisDecoder(const cVorbisDecoder&) = delete;
        cVorbisDecoder& operator=(const cVorbisDecoder&) = delete;

    private:
        // The memory callbacks vorbisfile reads the file through.
        static size_t readBytes(void* _dest, size_t _size, size_t _count, void* _self);
        static int seekBytes(void* _self, ogg_int64_t _offset, int _whence);
        static long tellBytes(void* _self);

        String mBytes;
        size_t mCursor = 0;
        OggVorbis_File mFile;
        sAudioFormat mFormat;
        Float mLength = 0.0f;
    };
}
