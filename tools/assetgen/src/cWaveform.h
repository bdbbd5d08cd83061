// Sound as the audio writers take it: a number of frames of one or more
// channels at a sample rate, each sample a float where -1 and 1 are full
// scale. Starts silent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen
{
    class cWaveform
    {
    public:
        // Throws std::invalid_argument without a channel or without a rate;
        // no frames is allowed.
        cWaveform(uint32_t _channels, uint32_t _sampleRate, size_t _frames);

        uint32_t channels() const { return mChannels; }
        uint32_t sampleRate() const { return mSampleRate; }
        size_t frames() const { return mFrames; }
        double seconds() const { return double(mFrames) / mSampleRate; }

        // A channel or frame outside the sound throws std::out_of_range.
        float sample(uint32_t _channel, size_t _frame) const;
        void setSample(uint32_t _channel, size_t _frame, float _value);
        // Mixes _value into what the sample holds.
        void addToSample(uint32_t _channel, size_t _frame, float _value);

        // The largest absolute sample; 0 for silence.
        float peak() const;
        // Multiplies every sample by _factor.
        void scale(float _factor);

    private:
        size_t offsetOf(uint32_t _channel, size_t _frame) const;

        uint32_t mChannels;
        uint32_t mSampleRate;
        size_t mFrames;
        // Interleaved: frame after frame, each with every channel.
        std::vector<float> mSamples;
    };
}
