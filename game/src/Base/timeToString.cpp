/*
 * Formats seconds as text, clamping first because converting an out-of-range float to an unsigned
 * integer is undefined.
 */
#include "Base/timeToString.h"

#include <limits>

namespace
{
    // _value in decimal with a leading "0" below 10.
    tez::String twoDigits(tez::UInt _value)
    {
        return (_value < 10 ? "0" : "") + std::to_string(_value);
    }
}

tez::String timeToString(tez::Float _seconds)
{
    tez::UInt whole = 0;
    // NaN fails both comparisons and so shows as "00:00".
    if (_seconds >= tez::Float(std::numeric_limits<tez::UInt>::max()))
        whole = std::numeric_limits<tez::UInt>::max();
    else if (_seconds > 0.0f)
        whole = tez::UInt(_seconds);
    return twoDigits(whole / 60) + ":" + twoDigits(whole % 60);
}
