// A good the café buys into its depot (beans, milk, fruit ...): its price,
// texts, the four reload steps and the storage upgrades.
#pragma once

#include "Data/cStoredState.h"
#include "Data/gameDbXml.h"
#include "Data/sDepotReload.h"
#include "Data/sDepotUpgrade.h"

#include <array>

struct sDepotProductConfig
{
    static constexpr tez::UInt kReloadCount = 4;

    tez::String mId;
    tez::UInt mPrice = 0;
    tez::String mDesc;
    tez::String mDescUnavailable;
    tez::String mName;
    cStoredState mIcon;
    std::vector<sDepotUpgrade> mUpgrades;   // indexed by the upgrade's Id
    std::array<sDepotReload, kReloadCount> mReload;
    tez::UInt mDefaultLoad = 0;

    // A missing or absurd upgrade Id is a data error naming _place.
    void loadXML(tez::iXml& _element, const gamedb::sRecordPlace& _place);
};
