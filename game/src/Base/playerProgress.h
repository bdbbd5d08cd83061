// What the locked and priced buttons read of the player's progress, every
// time they ask: the level index of the experience counter and the money of
// the money counter. Without those counters (menus, tests of single
// buttons) both are 0.
#pragma once

#include "utils/tezTypes.h"

namespace playerProgress
{
    tez::Int getLevel();
    tez::Int getMoney();
}
