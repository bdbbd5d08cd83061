// What the café's own code reads of the player's progress, every time it
// asks: the money of the money counter and the level index of the level
// counter plugged into the visit's widget kit. Without those counters (a
// visit without a HUD) both are 0.
#pragma once

#include "utils/tezTypes.h"

class cCafeVisit;

namespace visitProgress
{
    tez::Int getMoney(const cCafeVisit& _visit);
    tez::Int getLevel(const cCafeVisit& _visit);
}
