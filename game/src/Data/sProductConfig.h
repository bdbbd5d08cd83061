// A product a visitor receives or a recipe is made of (an espresso, a slice
// of cake, a scoop of ice cream, a syrup): its price, its kind and the depot
// good it is made from.
#pragma once

#include "Data/cStoredState.h"
#include "utils/tezXml.h"

class iRecordFinder;
struct sDepotProductConfig;

struct sProductConfig
{
    tez::String mId;
    tez::String mName;
    tez::String mLockedText;
    tez::UInt mPrice = 0;
    tez::Bool mComponent = false;
    tez::UInt mReceptType = 0;   // 0 drink, 1 cake, 2 ice cream
    const sDepotProductConfig* mDepotProduct = nullptr;
    cStoredState mIcon;
    cStoredState mIconSmall;
    cStoredState mIconShadow;
    // The age in seconds of the last order of this product the player took
    // from the serving table into the hand: put back on the table, the
    // product ages on from there. Play state, kept with the record.
    mutable tez::Float mElapsedTime = 0.0f;

    // The depot product is looked up in _db (null for a name none has).
    void loadXML(tez::iXml& _element, const iRecordFinder& _db);
};
