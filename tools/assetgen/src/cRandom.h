// A small pseudo-random generator (xorshift32) for generated assets: the same
// seed always gives the same sequence, on every machine.
#pragma once

#include <cstdint>

namespace assetgen
{
    class cRandom
    {
    public:
        // A seed of 0 is replaced by a fixed non-zero one (xorshift stays at 0).
        explicit cRandom(uint32_t _seed);

        uint32_t next();
        // Uniform in [0, 1).
        double unit();
        // Uniform in [-1, 1).
        double signedUnit();

    private:
        uint32_t mState;
    };
}
