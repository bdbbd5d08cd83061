// The serving-table list's scroll arithmetic: boxes stand a fixed offset
// apart, and only a visible height of them is meant to be seen; the scroll
// offset says how far they are moved up.
#pragma once

#include "utils/tezTypes.h"

#include <cstddef>

namespace tableListScroll
{
    // Whether _count boxes _boxOffset apart fit in _visHeight (exactly
    // filling it counts as fitting).
    tez::Bool fits(tez::Float _visHeight, tez::Float _boxOffset, std::size_t _count);
    // How far _count boxes reach past _visHeight: the greatest scroll offset.
    tez::Float overflow(tez::Float _visHeight, tez::Float _boxOffset, std::size_t _count);
    // The offset after one wheel step: a step below 0 scrolls the boxes up
    // by _boxOffset, above 0 down; only the sign counts (a notch is 120).
    tez::Float wheel(tez::Float _offset, tez::Int _step, tez::Float _boxOffset);
    // Whether a box whose top lies _top below the top of the visible height
    // stands wholly inside it.
    tez::Bool inView(tez::Float _top, tez::Float _boxOffset, tez::Float _visHeight);
    // _offset within 0.._max (0 when _max is below 0).
    tez::Float clamp(tez::Float _offset, tez::Float _max);
}
