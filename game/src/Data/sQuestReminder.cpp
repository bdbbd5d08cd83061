/*
 * Fills a reminder's settings from its element. mElapsed and mRunning are not touched, so a fresh
 * reminder starts at 0 and running.
 */
#include "Data/sQuestReminder.h"

#include "Data/gameDbXml.h"

void loadQuestReminder(sQuestReminder& _reminder, tez::iXml& _element)
{
    gamedb::read(_element, "Type", _reminder.mType);
    gamedb::read(_element, "Time", _reminder.mTime);
    gamedb::read(_element, "ActivateOnce", _reminder.mActivateOnce);
    gamedb::readText(_element, "ItemId", _reminder.mItemId);
    gamedb::read(_element, "Money", _reminder.mMoney);
    gamedb::read(_element, "ActionTime", _reminder.mActionTime);
}
