// A delivery order as the phone offers it to the player: what it pays, the
// recipes with their portions (at most three), and the seconds the courier
// has to deliver it.
#pragma once

#include "utils/tezTypes.h"

#include <utility>
#include <vector>

struct sRecipeConfig;

struct sPhoneOrder
{
    // A recipe (may be missing) and its portions: those still missing, while
    // the courier collects them.
    typedef std::vector<std::pair<const sRecipeConfig*, tez::UInt>> tEntries;

    tez::UInt mPrice = 0;
    tEntries mEntries;
    tez::UInt mTime = 0;
};
