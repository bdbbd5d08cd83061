// One whole sound decoded into an OpenAL buffer, shared by every sound that
// plays the same file.
#pragma once

#include "tezAudioDecoder.h"

namespace tez
{
    class cAudioBuffer
    {
    public:
        // Decodes all of _decoder. Throws std::runtime_error when the sound
        // is empty, longer than a sound held whole may be, or refused by OpenAL.
        explicit cAudioBuffer(iAudioDecoder& _decoder);
        ~cAudioBuffer();

        ALuint getId() const;
        // Seconds of audio.
        Float getLength() const;

        cAudioBuffer(const cAudioBuffer&) = delete;
        cAudioBuffer& operator=(const cAudioBuffer&) = delete;

    private:
        ALuint mId = 0;
        Float mLength = 0.0f;
    };
}
