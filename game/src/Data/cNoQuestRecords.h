// The records the quests read while no game database is there: every lookup
// finds nothing, and nothing is locked by level.
#pragma once

#include "Data/iQuestRecords.h"

class cNoQuestRecords final : public iQuestRecords
{
public:
    const sTaskConfig* findTask(const tez::String&) const override { return nullptr; }
    const sDeviceConfig* findDevice(const tez::String&) const override { return nullptr; }
    tez::UInt getExterierUnlockLevel() const override { return 0; }
    tez::Int getMinPersonalUnlockLevel() const override { return 0; }
};
