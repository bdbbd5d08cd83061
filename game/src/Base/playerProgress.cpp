/*
 * Looks the counters up again on each call and keeps no pointer, so a counter may come or go
 * between calls.
 */
#include "playerProgress.h"

#include "iLevelCounter.h"
#include "iMoneyCounter.h"

namespace playerProgress
{
    tez::Int getLevel()
    {
        const iLevelCounter* experience = iLevelCounter::getInstance();
        return experience ? tez::Int(experience->getLevel()) : 0;
    }

    tez::Int getMoney()
    {
        const iMoneyCounter* money = iMoneyCounter::getInstance();
        return money ? money->getMoney() : 0;
    }
}
