// What the quest tasks' rules ask of the running café: the HUD's game
// regime and the player's level, the devices standing and upgraded, the
// styles and exterior elements in place, the staff with their levels and
// salaries, and the café's expansion. The café implements it; while none
// runs the rules see cEmptyQuestWorld.
#pragma once

#include "utils/tezTypes.h"

struct sDeviceConfig;

class iQuestWorld
{
public:
    // A staff member as the rules see it.
    struct sStaff
    {
        tez::Bool mOnScene = false;   // stands on the café's list of staff at work
        tez::UInt mShopLevel = 0;     // the level bought in the staff window
        tez::UInt mSalary = 0;        // the salary level set
    };

    // The HUD's game regime: 0 café open ... 8 closed for arranging.
    virtual tez::UInt getGameRegime() const = 0;
    virtual tez::UInt getPlayerLevel() const = 0;
    // Mounted devices of the record with that Id.
    virtual tez::UInt countMountedDevices(const tez::String& _configId) const = 0;
    // A later upgrade stage of _device stands in the café.
    virtual tez::Bool isDeviceUpgraded(const sDeviceConfig& _device) const = 0;
    // The Id of the style item last applied to the style group (1..4);
    // empty for any other.
    virtual tez::String getCurrentStyle(tez::UInt _styleType) const = 0;
    // The exterior element of that Id is bought.
    virtual tez::Bool isExteriorBought(const tez::String& _id) const = 0;
    // The café's staff member of the staff record with that Id, into
    // _staff; false when it has none.
    virtual tez::Bool findStaff(const tez::String& _configId, sStaff& _staff) const = 0;
    // The Level of the café's current expansion.
    virtual tez::UInt getExpansionLevel() const = 0;

protected:
    ~iQuestWorld() = default;
};
