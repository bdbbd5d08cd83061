/*
 * Reads the four numbers of one roster slot; whatever the reads throw is passed on through
 * tez::rethrowTraced. The type is stored without a range check.
 */
#include "Data/sPersonalSlotConfig.h"

#include "Data/gameDbXml.h"
#include "utils/tezCallStack.h"

void sPersonalSlotConfig::loadXML(const tez::iXml& _element)
{
    try
    {
        gamedb::read(_element, "Id", mId);
        gamedb::read(_element, "Type", mType);
        gamedb::read(_element, "UnlockStar", mUnlockStar);
        gamedb::read(_element, "UnlockMoney", mUnlockMoney);
    }
    catch (...)
    {
        tez::rethrowTraced("sPersonalConfig::loadXML");
    }
}
