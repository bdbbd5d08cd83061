// A reminder of an active quest: every Time seconds of café time it points
// the player at the quest, for ActionTime seconds: 1 opens the quest
// dialog, 2 a tip naming the device ItemId once the player has Money, 3 a
// bobbing arrow at the quest's button. With ActivateOnce it fires once.
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    class iXml;
}

struct sQuestReminder
{
    enum eType : tez::UInt
    {
        TYPE_DIALOG = 1,
        TYPE_TIP = 2,
        TYPE_ARROW = 3
    };

    tez::UInt mType = 0;
    tez::Float mElapsed = 0;
    tez::Float mTime = 0;
    tez::Float mActionTime = 0;
    tez::Bool mRunning = true;
    tez::Bool mActivateOnce = false;
    tez::String mItemId;
    tez::UInt mMoney = 0;
};

// Reads _element's "Type", "Time", "ActivateOnce", "ItemId", "Money" and
// "ActionTime" into _reminder.
void loadQuestReminder(sQuestReminder& _reminder, tez::iXml& _element);
