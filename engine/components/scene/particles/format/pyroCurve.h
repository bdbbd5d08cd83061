// Keyed values of a ".pyro" file: a curve (one value over time, linear or
// smoothstep between keys) and a colour track (red, green, blue and alpha over
// time, optionally repeated). Key times need not differ: a span of zero length
// yields the earlier key.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace PyroParticles
{
    struct sCurveKey
    {
        float time = 0;
        float value = 0;
        // Kept with the key and written back; not used by the evaluation.
        std::array<uint32_t, 5> extra{};

        bool operator==(const sCurveKey& _other) const;
    };

    class cCurve
    {
    public:
        cCurve() = default;
        // A curve of one key: _value at every time.
        explicit cCurve(float _value);
        cCurve(std::vector<sCurveKey> _keys, bool _smooth) : mKeys(std::move(_keys)), mSmooth(_smooth) {}

        // Without keys: 0. One key: its value. Before the first or after the
        // last key, or at a time that is not a number: that key's value. Between keys A and B: linear, or
        // yA + (yB - yA) * e * e * (3 - 2e) when smooth.
        float evaluate(float _t) const;

        const std::vector<sCurveKey>& getKeys() const { return mKeys; }
        std::vector<sCurveKey>& keys() { return mKeys; }
        bool isSmooth() const { return mSmooth; }
        void setSmooth(bool _smooth) { mSmooth = _smooth; }
        // Multiplies every key value by _factor.
        void scaleValues(float _factor);

        bool operator==(const cCurve& _other) const;

    private:
        std::vector<sCurveKey> mKeys;
        bool mSmooth = false;
    };

    struct sColour
    {
        float r = 1, g = 1, b = 1, a = 1;
        bool operator==(const sColour& _other) const;
    };

    struct sColourKey
    {
        float time = 0;
        sColour colour;
        bool operator==(const sColourKey& _other) const;
    };

    class cColourTrack
    {
    public:
        cColourTrack() = default;
        cColourTrack(std::vector<sColourKey> _keys, uint32_t _repeat, bool _flag)
            : mKeys(std::move(_keys)), mRepeat(_repeat), mFlag(_flag) {}

        // Without keys: opaque white. With a repeat count above 1 and two keys
        // or more, x is first folded into the keys' span (repeat times over
        // it); a span of zero length folds nothing. Then as a curve, linear,
        // channel by channel: between the keys' colours at any x.
        sColour evaluate(float _x) const;

        const std::vector<sColourKey>& getKeys() const { return mKeys; }
        uint32_t getRepeat() const { return mRepeat; }
        bool getFlag() const { return mFlag; }

        bool operator==(const cColourTrack& _other) const;

    private:
        std::vector<sColourKey> mKeys;
        uint32_t mRepeat = 1;
        bool mFlag = false;
    };
}
