// Decodes a RIFF WAVE file holding uncompressed PCM: 8 or 16 bits, mono or
// stereo (the plain and the extensible format headers).
#pragma once

#include "tezAudioDecoder.h"

namespace tez
{
    class cWavDecoder : public iAudioDecoder
    {
    public:
        // Takes the whole file. Throws std::runtime_error when it is no RIFF
        // WAVE file, has no PCM format or data chunk, or a layout OpenAL does
        // not play. A data chunk cut short by the end of the file plays what is there.
        explicit cWavDecoder(String _bytes);

        const sAudioFormat& getFormat() const override;
        size_t read(char* _dest, size_t _bytes) override;
        void seek(Float _seconds) override;
        Float getLength() const override;

    private:
        void readChunks();
        void readFormatChunk(size_t _offset, size_t _size);

        String mBytes;
        sAudioFormat mFormat;
        size_t mDataOffset = 0;
        size_t mDataSize = 0;     // whole frames only
        size_t mPosition = 0;     // bytes read from the data chunk
    };
}
