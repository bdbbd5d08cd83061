// Reads generated sound files back through the game's own decoders, so the
// tests check what the sound service will hear.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tez::test
{
    struct sDecodedSound
    {
        uint32_t channels = 0;
        uint32_t rate = 0;
        uint32_t bits = 0;
        // Interleaved 16-bit samples (8-bit ones are widened).
        std::vector<int16_t> samples;

        size_t frames() const { return channels ? samples.size() / channels : 0; }
        // The sample of a channel in a frame, scaled to [-1, 1].
        float at(uint32_t _channel, size_t _frame) const
        {
            return samples[_frame * channels + _channel] / 32767.f;
        }
    };

    // The whole file, through the Ogg Vorbis or the WAVE decoder; the
    // decoder's std::runtime_error when the bytes are no such file.
    sDecodedSound decodeOggVorbis(const std::string& _bytes);
    sDecodedSound decodeWav(const std::string& _bytes);
}
