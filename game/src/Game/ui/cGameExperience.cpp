/*
 * Keeps the level and experience and exchanges them with the café save. Reading goes through
 * setLevel, so a loaded level unlocks staff just as a newly reached one does.
 */
#include "Game/ui/cGameExperience.h"

#include "Game/cGameDb.h"
#include "Game/cGameProfile.h"
#include "Game/iArch.h"
#include "Game/sPersonalConfig.h"
#include "Game/scene/cGamePersonal.h"
#include "utils/tezCallStack.h"

cGameExperience::cGameExperience(tez::cView* _parent) : cUnion(_parent)
{
}

void cGameExperience::setLevel(tez::UInt _level)
{
    mLevel = _level;
    if (const cGameProfile* cafe = cGameProfile::getInstance())
        for (cGamePersonal* member : cafe->getPersonal())
            if (member->getConfig() && member->getConfig()->mUnlockLevel <= tez::Int(_level))
                member->setUnlocked(true);
}

void cGameExperience::serialize(iArch& _arch)
{
    try
    {
        // Locals receive the values, so a failed read or a refused level leaves the members
        // unchanged.
        uint32_t level = mLevel;
        uint32_t experience = mExperience;
        _arch << level << experience;
        if (!_arch.isReading() || _arch.hasFailed())
            return;
        const cGameDb* db = cGameDb::getInstance();
        // With 10 level records, 9 is the highest accepted level; without a database the check is
        // skipped.
        if (db && level >= db->getLevels().size())
        {
            _arch.fail("player level " + std::to_string(level) + " beyond the " +
                       std::to_string(db->getLevels().size()) + " levels");
            return;
        }
        setLevel(level);
        setExperience(experience);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameExperience::serialize");
    }
}
