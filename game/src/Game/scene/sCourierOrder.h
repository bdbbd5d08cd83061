// What the phone asks of a courier at one shop level (one "OrdersByLevel"
// entry): how many portions of each kind an order holds, from a minimum to
// a maximum, what it pays against the portions' cost, and its times.
#pragma once

#include "utils/tezVector2.h"

struct sCourierOrder
{
    tez::UInt mLevel = 0;
    // Minimum (x) and maximum (y) portions of a drink, a cake, an ice cream.
    tez::cVector2 mDrink;
    tez::cVector2 mCake;
    tez::cVector2 mIceCream;
    // The order pays the portions' cost times this.
    tez::Float mPriceCoeff = 1.0f;
    // Seconds to deliver the order, and to wait for it.
    tez::UInt mTime = 0;
    tez::UInt mWaitTime = 0;
};
