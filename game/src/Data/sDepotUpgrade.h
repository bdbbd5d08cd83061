// One step of a depot product's storage upgrades: the volume it gives and
// what it costs.
#pragma once

#include "utils/tezXml.h"

struct sDepotUpgrade
{
    tez::UInt mId = 0;
    tez::Int mVolume = 0;
    tez::Int mPrice = 0;
    tez::Int mCrystals = 0;

    // Everything but the Id, which the list reads as an index.
    void loadXML(const tez::iXml& _element);
};
