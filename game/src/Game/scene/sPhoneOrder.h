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
    tez::UInt mPrice = 0;
    // A recipe (may be missing) and its portions.
    std::vector<std::pair<const sRecipeConfig*, tez::UInt>> mEntries;
    tez::UInt mTime = 0;
};
