// The layout of decoded PCM audio: channel count, sample width and rate.
#pragma once

#include "utils/tezTypes.h"
#include <AL/al.h>

namespace tez
{
    struct sAudioFormat
    {
        UInt mChannels = 0;   // 1 (mono) or 2 (stereo)
        UInt mBits = 0;       // 8 (unsigned) or 16 (signed, little-endian)
        UInt mRate = 0;       // frames per second

        // True for the layouts OpenAL plays: mono or stereo, 8 or 16 bits, a positive rate.
        Bool isPlayable() const
        {
            return (mChannels == 1 || mChannels == 2) && (mBits == 8 || mBits == 16) && mRate > 0;
        }

        // Bytes of one frame (one sample of every channel).
        UInt getFrameBytes() const { return mChannels * mBits / 8; }

        UInt getBytesPerSecond() const { return getFrameBytes() * mRate; }

        // The OpenAL format constant of a playable layout.
        ALenum getAlFormat() const
        {
            if (mChannels == 1)
                return mBits == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
            return mBits == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
        }
    };
}
