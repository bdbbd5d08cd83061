// A kind of visitor: its look, patience, pace, tips, wishes, how it rates
// each mood, the group it comes with and, per player level, its share of the
// visitors.
#pragma once

#include "utils/tezVector2.h"
#include "utils/tezXml.h"

#include <map>
#include <vector>

class iRecordFinder;
struct sCustomerGroupConfig;
struct sWishConfig;

struct sCustomerConfig
{
    tez::String mId;
    tez::String mGeometry;            // the visitor's description file
    tez::Int mDifficulty = 0;         // counted from 0
    tez::UInt mExp = 0;
    tez::cVector2 mStageWaitTime{20.0f, 20.0f};
    tez::Float mSpeed = 0.1f;
    tez::Float mRotSpeed = 0.0f;
    tez::UInt mIsCelebrity = 0;
    tez::Float mTipAmount = 0.0f;     // a fraction
    // One share per level; normalised per level over all customers once
    // every customer is read.
    std::vector<tez::Float> mLevelWeights;
    std::vector<const sWishConfig*> mWishes;   // null for a name no wish has
    tez::String mGroupName;
    const sCustomerGroupConfig* mGroup = nullptr;
    std::map<tez::String, tez::Int> mMoodRatings;
    tez::Float mMoodBonus = 1.0f;

    // Reads one "CustomerList" child with one weight per level of _db.
    void loadXML(tez::iXml& _element, const iRecordFinder& _db);
};
