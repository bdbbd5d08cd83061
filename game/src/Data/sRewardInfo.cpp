#include "Data/sRewardInfo.h"

#include "Data/gameDbXml.h"

void sRewardInfo::loadXML(const tez::iXml& _element)
{
    gamedb::readText(_element, "id", mId);
    gamedb::read(_element, "amount", mAmount);
    gamedb::readText(_element, "itemId", mItemId);
    gamedb::read(_element, "time", mTime);
}
