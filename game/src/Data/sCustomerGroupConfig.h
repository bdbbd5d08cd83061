// A group of visitors that arrive and sit together (a couple, a family ...):
// its size, patience, mood bonus and the compositions of customer kinds it
// may come in.
#pragma once

#include "Data/gameDbXml.h"
#include "utils/tezVector2.h"

#include <vector>

class iRecordFinder;
struct sCustomerConfig;

struct sCustomerGroupConfig
{
    // The most members a group may have: the café sends at most five
    // visitors to one table.
    static constexpr tez::UInt kMaxMembers = 5;

    typedef std::vector<const sCustomerConfig*> tComposition;

    tez::String mId;
    tez::UInt mCount = 0;   // members
    tez::cVector2 mStageWaitTime{20.0f, 20.0f};
    tez::Float mMoodBonus = 0.0f;
    // Each of exactly mCount customers, none of them null.
    std::vector<tComposition> mCompositions;

    // A Count above kMaxMembers is a data error naming _place; a composition
    // with a member no customer matches (or too few members) is dropped with
    // a warning.
    void loadXML(tez::iXml& _element, const iRecordFinder& _db, const gamedb::sRecordPlace& _place);
};
