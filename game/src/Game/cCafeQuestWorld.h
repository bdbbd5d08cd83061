// The running café as the quest tasks' rules see it: a part of the café
// (cGameProfile makes and owns it, and hands it out through getQuestWorld)
// that answers iQuestWorld from the café's parts. The regime is the café's
// own, which the HUD follows; the player's level comes from the HUD; a
// device stands when it is placed and mounted; the style of a style type
// (1 two-seat tables, 2 four-seat tables, 3 the bar, 4 bar chairs) is the
// style name the café keeps for it; a staff member's shop level and salary
// are those its save keeps (".shopLevel", ".salary"), neither below 0; the
// expansion's Level is the one of the café's current expansion record, 0
// past the database's list. The database and the upgrade chains are those of
// the game database of the café's visit.
#pragma once

#include "Data/iQuestWorld.h"

class cCafeDevices;
class cCafeHudHandle;
class cCafeProgress;
class cCafeRegime;
class cCafeStaff;
class cCafeVisit;

class cCafeQuestWorld : public iQuestWorld
{
public:
    // Over the café's visit and parts, which outlive it.
    cCafeQuestWorld(const cCafeVisit& _visit, const cCafeRegime& _regime, const cCafeHudHandle& _hud,
                    const cCafeDevices& _devices, const cCafeStaff& _staff, const cCafeProgress& _progress);

    tez::UInt getGameRegime() const override;
    tez::UInt getPlayerLevel() const override;
    tez::UInt countMountedDevices(const tez::String& _configId) const override;
    tez::Bool isDeviceUpgraded(const sDeviceConfig& _device) const override;
    tez::String getCurrentStyle(tez::UInt _styleType) const override;
    tez::Bool isExteriorBought(const tez::String& _id) const override;
    tez::Bool findStaff(const tez::String& _configId, sStaff& _staff) const override;
    tez::UInt getExpansionLevel() const override;

private:
    const cCafeVisit& mVisit;
    const cCafeRegime& mRegime;
    const cCafeHudHandle& mHud;
    const cCafeDevices& mDevices;
    const cCafeStaff& mStaff;
    const cCafeProgress& mProgress;
};
