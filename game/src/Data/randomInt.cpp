#include "Data/randomInt.h"

#include <OgreMath.h>

#include <cmath>

tez::Int randomInt(tez::Int _min, tez::Int _max)
{
    const int64_t count = int64_t(_max) - int64_t(_min) + 1;
    if (count <= 0)
        return _min;
    // UnitRandom may answer exactly 1.0: that is the last number, not one past it.
    int64_t step = int64_t(std::floor(double(Ogre::Math::UnitRandom()) * double(count)));
    if (step >= count)
        step = count - 1;
    if (step < 0)
        step = 0;
    return tez::Int(int64_t(_min) + step);
}

tez::Float randomRange(tez::Float _low, tez::Float _high)
{
    return Ogre::Math::RangeRandom(_low, _high);
}
