#include "Data/questTaskConditions.h"

#include "Data/iQuestRecords.h"
#include "Data/iQuestWorld.h"

namespace
{
    // The HUD's regime of a café closed for arranging.
    constexpr tez::UInt kRegimeClosed = 8;

    tez::Bool isCafeClosed()
    {
        const iQuestWorld* world = iQuestWorld::getInstance();
        return world && world->getGameRegime() == kRegimeClosed;
    }

    tez::UInt playerLevel()
    {
        const iQuestWorld* world = iQuestWorld::getInstance();
        return world ? world->getPlayerLevel() : 0u;
    }
}

tez::Bool conditionNever()
{
    return false;
}

tez::Bool conditionAlways()
{
    return true;
}

tez::Bool conditionCafeClosed()
{
    return isCafeClosed();
}

tez::Bool conditionExteriorHint()
{
    const iQuestRecords* db = iQuestRecords::getInstance();
    return isCafeClosed() || (db && playerLevel() < db->getExterierUnlockLevel());
}

tez::Bool conditionStaffHint()
{
    const iQuestRecords* db = iQuestRecords::getInstance();
    return isCafeClosed() || (db && playerLevel() < tez::UInt(db->getMinPersonalUnlockLevel()));
}

tez::Bool conditionCafeOpen()
{
    return !isCafeClosed();
}
