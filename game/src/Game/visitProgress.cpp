#include "Game/visitProgress.h"

#include "Base/iLevelCounter.h"
#include "Base/iMoneyCounter.h"
#include "Game/cCafeVisit.h"

namespace visitProgress
{
    tez::Int getMoney(const cCafeVisit& _visit)
    {
        const iMoneyCounter* money = _visit.get<iMoneyCounter>();
        return money ? money->getMoney() : 0;
    }

    tez::Int getLevel(const cCafeVisit& _visit)
    {
        const iLevelCounter* level = _visit.get<iLevelCounter>();
        return level ? tez::Int(level->getLevel()) : 0;
    }
}
