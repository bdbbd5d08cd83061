#include "playerProgress.h"

#include "Hud/cGameExperience.h"
#include "Hud/cGameMoney.h"

namespace playerProgress
{
    tez::Int getLevel()
    {
        const cGameExperience* experience = cGameExperience::getInstance();
        return experience ? tez::Int(experience->getLevel()) : 0;
    }

    tez::Int getMoney()
    {
        const cGameMoney* money = cGameMoney::getInstance();
        return money ? money->getMoney() : 0;
    }
}
