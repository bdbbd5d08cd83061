/*
 * Drains a decoder into one block of PCM and hands it to OpenAL, which keeps its own copy, so the
 * block is freed when the constructor ends. The buffer id lives as long as the object, and an
 * OpenAL context must be current both when it is built and when it is destroyed.
 */
#include "tezAudioBuffer.h"

#include <stdexcept>
#include <vector>

namespace tez
{
    namespace
    {
        const size_t DECODE_CHUNK = 64 * 1024;
        // A sound held whole is an effect: 64 MiB of PCM is some six minutes of
        // 44.1 kHz stereo, more than any effect and a guard against files that
        // decode to far more than they weigh.
        const size_t MAX_DECODED_BYTES = 64u << 20;

        std::vector<char> decodeAll(iAudioDecoder& _decoder)
        {
            std::vector<char> pcm;
            size_t filled = 0;
            for (;;)
            {
                pcm.resize(filled + DECODE_CHUNK);
                size_t count = _decoder.read(pcm.data() + filled, DECODE_CHUNK);
                filled += count;
                if (count == 0)
                    break;
                // Checked after each chunk, so at most 64 KiB beyond the limit is decoded; exactly
                // 64 MiB still passes.
                if (filled > MAX_DECODED_BYTES)
                    throw std::runtime_error("the sound is too long to be held whole");
            }
            pcm.resize(filled);
            return pcm;
        }
    }

    cAudioBuffer::cAudioBuffer(iAudioDecoder& _decoder)
    {
        const sAudioFormat& format = _decoder.getFormat();
        std::vector<char> pcm = decodeAll(_decoder);
        if (pcm.empty())
            throw std::runtime_error("the sound holds no audio");
        // Clears an error left by earlier calls, which would otherwise be taken for a failure of
        // this upload.
        alGetError();
        alGenBuffers(1, &mId);
        alBufferData(mId, format.getAlFormat(), pcm.data(), ALsizei(pcm.size()), ALsizei(format.mRate));
        if (alGetError() != AL_NO_ERROR)
        {
            // A throwing constructor runs no destructor, so the id is released here.
            alDeleteBuffers(1, &mId);
            throw std::runtime_error("OpenAL refused the sound data");
        }
        mLength = Float(pcm.size()) / Float(format.getBytesPerSecond());
    }

    cAudioBuffer::~cAudioBuffer()
    {
        alDeleteBuffers(1, &mId);
    }

    ALuint cAudioBuffer::getId() const
    {
        return mId;
    }

    Float cAudioBuffer::getLength() const
    {
        return mLength;
    }
}
