/*
 * Plain arithmetic on heights and offsets that keeps no state. wheel does not limit its result;
 * clamp, given the value of overflow as _max, brings it back into range.
 */
#include "Game/ui/tableListScroll.h"

#include <algorithm>

using tez::Bool;
using tez::Float;
using tez::Int;

namespace tableListScroll
{
    Bool fits(Float _visHeight, Float _boxOffset, std::size_t _count)
    {
        return _visHeight >= _boxOffset * Float(_count);
    }

    Float overflow(Float _visHeight, Float _boxOffset, std::size_t _count)
    {
        // Five boxes 60 apart in a height of 200 give 100; two boxes give -80, which clamp as a
        // maximum turns into 0.
        return Float(_count) * _boxOffset - _visHeight;
    }

    Float wheel(Float _offset, Int _step, Float _boxOffset)
    {
        if (_step < 0)
            return _offset + _boxOffset;
        if (_step > 0)
            return _offset - _boxOffset;
        return _offset;
    }

    Bool inView(Float _top, Float _boxOffset, Float _visHeight)
    {
        return _top >= 0 && _top + _boxOffset <= _visHeight;
    }

    Float clamp(Float _offset, Float _max)
    {
        return std::max(Float(0), std::min(_offset, _max));
    }
}
