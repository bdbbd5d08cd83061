#include "Data/sRewardInfo.h"

#include "Data/gameDbXml.h"

void sRewardInfo::loadXML(const tez::iXml& _element)
{
    // A reward without a kind or an item has none, whatever the record held.
    mId.clear();
    mItemId.clear();
    gamedb::readText(_element, "id", mId);
    gamedb::read(_element, "amount", mAmount);
    gamedb::readText(_element, "itemId", mItemId);
    gamedb::read(_element, "time", mTime);
}
