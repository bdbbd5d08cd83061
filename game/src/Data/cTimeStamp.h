// The moment a café visit began: the engine clock's local calendar time when
// the café module built it, with a flag that starts false. One exists per
// visit of the café module.
#pragma once

#include "utils/tezSingleton.h"
#include "utils/tezTime.h"

class cTimeStamp : public tez::cSingleton<cTimeStamp>
{
public:
    // Reads the local time of _clock, the engine's frame clock.
    explicit cTimeStamp(tez::iTime& _clock);

    tez::Bool isSet() const { return mSet; }
    const tez::sLocalTime& getTime() const { return mTime; }

private:
    tez::Bool mSet = false;
    tez::sLocalTime mTime;
};
