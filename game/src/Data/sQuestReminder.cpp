#include "Data/sQuestReminder.h"

#include "Data/gameDbXml.h"

void sQuestReminder::loadXML(tez::iXml& _element)
{
    gamedb::read(_element, "Type", mType);
    gamedb::read(_element, "Time", mTime);
    gamedb::read(_element, "ActivateOnce", mActivateOnce);
    gamedb::readText(_element, "ItemId", mItemId);
    gamedb::read(_element, "Money", mMoney);
    gamedb::read(_element, "ActionTime", mActionTime);
}
