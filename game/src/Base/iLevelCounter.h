// What the widget kit needs of the HUD's experience counter: the level that
// locked buttons compare with, and the hold that keeps the bar still until a
// flying experience reward lands. The counter implements it and is plugged
// into the widget kit; without one nothing is there.
#pragma once

#include "utils/tezTypes.h"

class iLevelCounter
{
public:
    virtual ~iLevelCounter() = default;

    // The level index.
    virtual tez::UInt getLevel() const = 0;
    virtual void setHold(tez::Bool _hold) = 0;
};
