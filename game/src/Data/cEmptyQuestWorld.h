// The café the quest rules see while none runs: open, at level 0, with no
// device, style, exterior element, staff member or expansion.
#pragma once

#include "Data/iQuestWorld.h"

class cEmptyQuestWorld : public iQuestWorld
{
public:
    tez::UInt getGameRegime() const override { return 0; }
    tez::UInt getPlayerLevel() const override { return 0; }
    tez::UInt countMountedDevices(const tez::String&) const override { return 0; }
    tez::Bool isDeviceUpgraded(const sDeviceConfig&) const override { return false; }
    tez::String getCurrentStyle(tez::UInt) const override { return tez::String(); }
    tez::Bool isExteriorBought(const tez::String&) const override { return false; }
    tez::Bool findStaff(const tez::String&, sStaff&) const override { return false; }
    tez::UInt getExpansionLevel() const override { return 0; }
};
