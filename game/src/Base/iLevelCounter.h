// What the widget kit needs of the HUD's experience counter: the level that
// locked buttons compare with, and the hold that keeps the bar still until a
// flying experience reward lands. The counter implements it and is reached
// through the singleton; without one nothing is there.
#pragma once

#include "utils/tezSingleton.h"
#include "utils/tezTypes.h"

class iLevelCounter : public tez::cSingleton<iLevelCounter>
{
public:
    // The level index.
    virtual tez::UInt getLevel() const = 0;
    virtual void setHold(tez::Bool _hold) = 0;
};
