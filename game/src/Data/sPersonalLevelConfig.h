// One level of a staff kind: how fast a member of that level works, what
// the level costs to unlock and teach, what it earns the café and the
// recipes it brings.
#pragma once

#include "utils/tezXml.h"

#include <vector>

class iRecordFinder;
struct sRecipeConfig;

struct sPersonalLevelConfig
{
    tez::UInt mId = 0;
    tez::Float mSpeedCoef = 0.0f;
    tez::Float mRotSpeedCoef = 0.0f;
    tez::Float mCleanCoef = 0.0f;
    tez::Int mUnlockPrice = 0;
    tez::Int mTeachPrice = 0;
    tez::Int mTeachExp = 0;
    tez::Int mHirePrice = 0;
    tez::Int mQuestCreate = 0;
    tez::Int mQuestDeliver = 0;
    tez::Int mQuestEarn = 0;
    std::vector<const sRecipeConfig*> mRecipePrizes;   // null for a name no recipe has
    tez::Float mMoodBonus = 0.0f;
    tez::UInt mPay = 0;

    // Everything but the Id, which the list reads as an index.
    void loadXML(tez::iXml& _element, const iRecordFinder& _db);
};
