#include "Game/ui/cGameExperience.h"

#include "Game/cGameProfile.h"
#include "Game/sPersonalConfig.h"
#include "Game/scene/cGamePersonal.h"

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
