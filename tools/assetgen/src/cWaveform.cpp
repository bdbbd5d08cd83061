/*
 * Keeps all channels in one interleaved buffer, whose length is fixed at construction. Access to a
 * single sample goes through one bounds-checked offset calculation, while the peak and scaling
 * passes run over the raw buffer.
 */
#include "cWaveform.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace assetgen
{
    cWaveform::cWaveform(uint32_t _channels, uint32_t _sampleRate, size_t _frames)
        : mChannels(_channels), mSampleRate(_sampleRate), mFrames(_frames)
    {
        if (_channels == 0)
            throw std::invalid_argument("a sound needs at least one channel");
        // seconds() divides by the rate.
        if (_sampleRate == 0)
            throw std::invalid_argument("a sound needs a sample rate");
        mSamples.assign(_frames * _channels, 0.f);
    }

    float cWaveform::sample(uint32_t _channel, size_t _frame) const
    {
        return mSamples[offsetOf(_channel, _frame)];
    }

    void cWaveform::setSample(uint32_t _channel, size_t _frame, float _value)
    {
        mSamples[offsetOf(_channel, _frame)] = _value;
    }

    void cWaveform::addToSample(uint32_t _channel, size_t _frame, float _value)
    {
        mSamples[offsetOf(_channel, _frame)] += _value;
    }

    float cWaveform::peak() const
    {
        float peak = 0.f;
        for (float value : mSamples)
            peak = std::max(peak, std::fabs(value));
        return peak;
    }

    // Values are not clamped, so a factor above 1 can push samples past full scale.
    void cWaveform::scale(float _factor)
    {
        for (float& value : mSamples)
            value *= _factor;
    }

    size_t cWaveform::offsetOf(uint32_t _channel, size_t _frame) const
    {
        // Both coordinates are checked, not just the offset: in stereo, channel 2 of frame 0 would
        // land on frame 1's first sample.
        if (_channel >= mChannels || _frame >= mFrames)
            throw std::out_of_range("sample " + std::to_string(_frame) + " of channel " +
                                    std::to_string(_channel) + " is outside the sound");
        // In stereo, channel 1 of frame 3 is at 3 * 2 + 1 = 7.
        return _frame * mChannels + _channel;
    }
}
