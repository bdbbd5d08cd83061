/*
 * Both readers go through the visit's widget kit to the counter plugged in there and keep no copy.
 */
#include "Game/visitProgress.h"

#include "Base/cWidgetKit.h"
#include "Game/cCafeVisit.h"

namespace visitProgress
{
    tez::Int getMoney(const cCafeVisit& _visit)
    {
        return _visit.get<cWidgetKit>().get<iMoneyCounter>().getMoney();
    }

    tez::Int getLevel(const cCafeVisit& _visit)
    {
        return tez::Int(_visit.get<cWidgetKit>().get<iLevelCounter>().getLevel());
    }
}
