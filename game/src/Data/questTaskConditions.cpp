/*
 * Answers whether a task row offers its help button, using only the world and records passed in
 * the sight. The rules keep no state, so each call reflects the café at that moment. Apart from
 * the two constant answers, they all rest on the closed-for-arranging regime.
 */
#include "Data/questTaskConditions.h"

#include "Data/iQuestRecords.h"
#include "Data/iQuestWorld.h"
#include "Data/sQuestSight.h"

namespace
{
    // The HUD's regime of a café closed for arranging.
    constexpr tez::UInt kRegimeClosed = 8;

    tez::Bool isCafeClosed(const sQuestSight& _sight)
    {
        return _sight.mWorld.getGameRegime() == kRegimeClosed;
    }
}

tez::Bool conditionNever(const sQuestSight&)
{
    return false;
}

tez::Bool conditionAlways(const sQuestSight&)
{
    return true;
}

tez::Bool conditionCafeClosed(const sQuestSight& _sight)
{
    return isCafeClosed(_sight);
}

tez::Bool conditionExteriorHint(const sQuestSight& _sight)
{
    // With the café open and an unlock level of 5, a player at level 4 gets true and one at level
    // 5 false.
    return isCafeClosed(_sight) || _sight.mWorld.getPlayerLevel() < _sight.mRecords.getExterierUnlockLevel();
}

tez::Bool conditionStaffHint(const sQuestSight& _sight)
{
    return isCafeClosed(_sight) ||
           _sight.mWorld.getPlayerLevel() < tez::UInt(_sight.mRecords.getMinPersonalUnlockLevel());
}

tez::Bool conditionCafeOpen(const sQuestSight& _sight)
{
    return !isCafeClosed(_sight);
}
