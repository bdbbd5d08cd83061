// A colour with straight alpha, every channel from 0 to 1: what the drawing
// code paints with.
#pragma once

#include <cstdint>

namespace assetgen
{
    struct sColour
    {
        float r = 0.f, g = 0.f, b = 0.f, a = 0.f;

        // From 0xRRGGBB, as colours are usually written down.
        static sColour fromRgb(uint32_t _rgb, float _alpha = 1.f)
        {
            return {((_rgb >> 16) & 0xff) / 255.f, ((_rgb >> 8) & 0xff) / 255.f,
                    (_rgb & 0xff) / 255.f, _alpha};
        }

        // Lighter above 1, darker below; alpha stays. Channels are clamped to 1.
        sColour brightened(float _factor) const
        {
            auto scale = [_factor](float _channel) {
                const float value = _channel * _factor;
                return value > 1.f ? 1.f : value;
            };
            return {scale(r), scale(g), scale(b), a};
        }
    };
}
