// Two Floats: positions, sizes, offsets and tween values.
#pragma once

#include "tezTypes.h"

namespace tez
{
    class cVector2
    {
    public:
        Float x = 0;
        Float y = 0;

        cVector2() = default;
        cVector2(Float _x, Float _y) : x(_x), y(_y) {}

        // Compares exactly, without a tolerance: values that differ by a rounding error are
        // unequal, and a NaN coordinate makes a vector unequal even to itself.
        bool operator==(const cVector2& _other) const { return x == _other.x && y == _other.y; }
        // Defined through ==, so the two operators cannot disagree.
        bool operator!=(const cVector2& _other) const { return !(*this == _other); }

        cVector2 operator+(const cVector2& _other) const { return cVector2(x + _other.x, y + _other.y); }
        cVector2 operator-(const cVector2& _other) const { return cVector2(x - _other.x, y - _other.y); }
        cVector2 operator*(Float _k) const { return cVector2(x * _k, y * _k); }
    };
}
