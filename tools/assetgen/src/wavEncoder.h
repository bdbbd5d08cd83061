// Writes sounds as RIFF WAVE files of 16-bit PCM samples, little-endian.
#pragma once

#include "cByteWriter.h"
#include "cWaveform.h"

namespace assetgen
{
    // One sample of the file: _value clamped to [-1, 1], times 32767, rounded.
    int16_t toPcm16(float _value);

    // The complete file: the "fmt " chunk, then the "data" chunk with every
    // frame, channels interleaved.
    tBytes encodeWav(const cWaveform& _sound);
}
