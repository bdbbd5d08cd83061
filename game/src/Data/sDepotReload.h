// One of the four ways to refill a depot product: its price relative to the
// product's price, how long it takes and whether it is paid in crystals.
#pragma once

#include "utils/tezXml.h"

struct sDepotReload
{
    tez::Float mPriceCoef = 0.0f;
    tez::UInt mTime = 0;
    tez::Int mInCrystal = 0;

    void loadXML(const tez::iXml& _element);
};
