/*
 * Guards the café's clocks against bad saved times.
 */
#include "Game/cafeSaveRows.h"

#include <cmath>

namespace cafeSaveRows
{
    void serializeTime(iArch& _arch, tez::Float& _value, const char* _what)
    {
        // The archive works on a copy, so a failed or rejected read leaves _value as it was.
        float value = _value;
        _arch << value;
        if (!_arch.isReading() || _arch.hasFailed())
            return;
        if (!(std::isfinite(value) && value >= 0.0f))
            _arch.fail(tez::String(_what) + " " + std::to_string(value));
        else
            _value = value;
    }
}
