// One timed price discount: the item's price is lowered by amount percent
// until duration seconds of wall-clock time have passed since the stamp.
#pragma once

#include "utils/tezTypes.h"

#include <cstdint>

struct sDiscountItem
{
    // Seconds of wall-clock time the discount lasts.
    tez::Float duration = 0;
    // The configuration id of the discounted device, furniture or exterior
    // element, compared exactly.
    tez::String itemId;
    // Percent of the price.
    tez::Int amount = 0;
    // When the discount was won, in seconds since 1970-01-01 00:00 UTC.
    int64_t stamp = 0;
};
