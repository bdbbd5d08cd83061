// What the quests read of the game database: the task types, the device
// records, the level at which exterior elements open and the lowest level
// at which a staff member can be hired. The game database implements it;
// without one the quests read cNoQuestRecords.
#pragma once

#include "utils/tezTypes.h"

struct sDeviceConfig;
struct sTaskConfig;

class iQuestRecords
{
public:
    // The record of that Id, or null.
    virtual const sTaskConfig* findTask(const tez::String& _id) const = 0;
    virtual const sDeviceConfig* findDevice(const tez::String& _name) const = 0;
    virtual tez::UInt getExterierUnlockLevel() const = 0;
    virtual tez::Int getMinPersonalUnlockLevel() const = 0;

protected:
    ~iQuestRecords() = default;
};
