// The running café as the quest tasks' rules see it: a part of the café
// (cGameProfile makes and owns it) that answers iQuestWorld from the café's
// state, and is published as its instance while the café exists. The
// regime is the café's own, which the HUD follows; the player's level comes
// from the HUD; a device stands when it is placed and mounted; the style of
// a style type (1 two-seat tables, 2 four-seat tables, 3 the bar, 4 bar
// chairs) is the style name the café keeps for it; a staff member's shop
// level and salary are those its save keeps (".shopLevel", ".salary"),
// neither below 0; the expansion's Level is the one of the café's current
// expansion record, 0 past the database's list.
#pragma once

#include "Data/iQuestWorld.h"

struct sCafeState;

class cCafeQuestWorld : public iQuestWorld
{
public:
    // Over the café's state, which outlives it. A second instance raises
    // "Object already exist.".
    explicit cCafeQuestWorld(const sCafeState& _cafe);

    tez::UInt getGameRegime() const override;
    tez::UInt getPlayerLevel() const override;
    tez::UInt countMountedDevices(const tez::String& _configId) const override;
    tez::Bool isDeviceUpgraded(const sDeviceConfig& _device) const override;
    tez::String getCurrentStyle(tez::UInt _styleType) const override;
    tez::Bool isExteriorBought(const tez::String& _id) const override;
    tez::Bool findStaff(const tez::String& _configId, sStaff& _staff) const override;
    tez::UInt getExpansionLevel() const override;

private:
    const sCafeState& mCafe;
};
