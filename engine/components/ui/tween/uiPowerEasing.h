// The polynomial curves of degree N: the change grows as the N-th power of
// the elapsed fraction (in), of the remaining fraction (out), or of each half
// (in-out). Cubic, Quart and Quint are its degrees 3, 4 and 5.
#pragma once

#include "uiEasing.h"

namespace tween
{
    template <int N>
    class tPowerEasing : public Easing
    {
    public:
        Float easeIn(Float _t, Float _b, Float _c, Float _d) const override
        {
            return _c * power(_t / _d) + _b;
        }

        Float easeOut(Float _t, Float _b, Float _c, Float _d) const override
        {
            return _c * (1 - power(1 - _t / _d)) + _b;
        }

        Float easeInOut(Float _t, Float _b, Float _c, Float _d) const override
        {
            Float half = _t / (_d / 2);
            if (half < 1)
                return _c / 2 * power(half) + _b;
            return _c / 2 * (2 - power(2 - half)) + _b;
        }

    protected:
        ~tPowerEasing() = default;

    private:
        static Float power(Float _x)
        {
            Float result = _x;
            for (int i = 1; i < N; ++i)
                result *= _x;
            return result;
        }
    };
}
