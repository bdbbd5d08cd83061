/*
 * Evaluates keyed curves and colour tracks and compares them. Both evaluations first deal with an
 * empty key list, a single key and a time outside the keys; only then do they look up the two
 * neighbouring keys, turn the time into a fraction between them and blend. The lookup relies on
 * those early returns, because it needs at least two keys. A repeated colour track folds its time
 * into the keys' span before the lookup.
 */
#include "pyroCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace PyroParticles
{
    namespace
    {
        // Where _t lies between _a and _b, from 0 to 1; 0 for a span of zero
        // length. Keys out of order never extrapolate.
        float fraction(float _t, float _a, float _b)
        {
            const float span = _b - _a;
            // A zero or negative span gives 0 here, which avoids the division and leaves the blend
            // at key A.
            const float e = span > 0 ? (_t - _a) / span : 0.0f;
            return e > 0 ? std::min(e, 1.0f) : 0.0f;
        }

        float lerp(float _a, float _b, float _e)
        {
            return _a + (_b - _a) * _e;
        }

        // _x repeated _repeat times, folded into [0, _span); finite for any _x.
        float fold(float _x, uint32_t _repeat, float _span)
        {
            // Infinity is cut to the largest float, since fmod of infinity is not a number. With
            // keys from 0 to 1 and a repeat of 2, x = 0.75 gives 1.5 and folds to 0.5.
            const double x = std::min(double(_x), double(std::numeric_limits<float>::max()));
            const double folded = std::fmod(x * _repeat, double(_span));
            return float(folded < 0 ? folded + _span : folded);
        }

        // The index of the first key whose time is above _t; keys sorted by time.
        template <typename K>
        size_t upperKey(const std::vector<K>& _keys, float _t)
        {
            // Starting at 1 keeps the caller's index b - 1 valid, and the loop stops at the last
            // key. For key times 0, 1, 1, 2 and t = 1 the result is 3, so blending starts from the
            // second key at time 1.
            size_t i = 1;
            while (i + 1 < _keys.size() && _keys[i].time <= _t)
                ++i;
            return i;
        }
    }

    bool sCurveKey::operator==(const sCurveKey& _other) const
    {
        return time == _other.time && value == _other.value && extra == _other.extra;
    }

    cCurve::cCurve(float _value)
    {
        sCurveKey key;
        key.value = _value;
        mKeys.push_back(key);
    }

    float cCurve::evaluate(float _t) const
    {
        if (mKeys.empty())
            return 0;
        if (mKeys.size() == 1 || !(_t > mKeys.front().time))
            return mKeys.front().value;
        if (_t >= mKeys.back().time)
            return mKeys.back().value;
        const size_t b = upperKey(mKeys, _t);
        const sCurveKey& keyA = mKeys[b - 1];
        const sCurveKey& keyB = mKeys[b];
        float e = fraction(_t, keyA.time, keyB.time);
        // Smoothstep flattens the curve at both keys: e = 0.25 becomes 0.0625 * 2.5 = 0.15625,
        // while 0, 0.5 and 1 stay as they are.
        if (mSmooth)
            e = e * e * (3 - 2 * e);
        return lerp(keyA.value, keyB.value, e);
    }

    void cCurve::scaleValues(float _factor)
    {
        for (sCurveKey& key : mKeys)
            key.value *= _factor;
    }

    bool cCurve::operator==(const cCurve& _other) const
    {
        return mKeys == _other.mKeys && mSmooth == _other.mSmooth;
    }

    bool sColour::operator==(const sColour& _other) const
    {
        return r == _other.r && g == _other.g && b == _other.b && a == _other.a;
    }

    bool sColourKey::operator==(const sColourKey& _other) const
    {
        return time == _other.time && colour == _other.colour;
    }

    sColour cColourTrack::evaluate(float _x) const
    {
        if (mKeys.empty())
            return sColour();
        const float first = mKeys.front().time;
        const float last = mKeys.back().time;
        if (mKeys.size() == 1 || !(_x > first))
            return mKeys.front().colour;
        if (mRepeat > 1 && last > first)
            _x = first + fold(_x, mRepeat, last - first);
        // Must follow the folding: rounding to float can bring a folded value up to the last key.
        if (_x >= last)
            return mKeys.back().colour;
        const size_t b = upperKey(mKeys, _x);
        const sColourKey& keyA = mKeys[b - 1];
        const sColourKey& keyB = mKeys[b];
        const float e = fraction(_x, keyA.time, keyB.time);
        sColour colour;
        colour.r = lerp(keyA.colour.r, keyB.colour.r, e);
        colour.g = lerp(keyA.colour.g, keyB.colour.g, e);
        colour.b = lerp(keyA.colour.b, keyB.colour.b, e);
        colour.a = lerp(keyA.colour.a, keyB.colour.a, e);
        return colour;
    }

    bool cColourTrack::operator==(const cColourTrack& _other) const
    {
        return mKeys == _other.mKeys && mRepeat == _other.mRepeat && mFlag == _other.mFlag;
    }
}
