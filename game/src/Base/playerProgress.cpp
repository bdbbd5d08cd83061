#include "playerProgress.h"

#include "Game/ui/cGameExperience.h"
#include "Game/ui/cGameMoney.h"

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
