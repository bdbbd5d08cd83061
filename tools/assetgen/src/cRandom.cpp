/*
 * Steps a non-zero 32-bit state by shifts and xors, and scales it to floating point.
 */
#include "cRandom.h"

namespace assetgen
{
    namespace
    {
        const uint32_t kZeroSeedReplacement = 0x9e3779b9u;
    }

    cRandom::cRandom(uint32_t _seed)
        : mState(_seed != 0 ? _seed : kZeroSeedReplacement)
    {
    }

    uint32_t cRandom::next()
    {
        mState ^= mState << 13;
        mState ^= mState >> 17;
        mState ^= mState << 5;
        return mState;
    }

    double cRandom::unit()
    {
        // Dividing by 2^32 keeps even 4294967295 below 1.
        return next() / 4294967296.0;
    }

    double cRandom::signedUnit()
    {
        return unit() * 2.0 - 1.0;
    }
}
