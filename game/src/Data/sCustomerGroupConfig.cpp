/*
 * Reads a visitor group and resolves the customer names in its compositions to records, keeping
 * only complete compositions. The customers must be findable beforehand, since one unresolved name
 * costs the whole composition. Exceptions leave through rethrowTraced under this method's name.
 */
#include "Data/sCustomerGroupConfig.h"

#include "Data/iRecordFinder.h"
#include "utils/tezCallStack.h"

#include <algorithm>

void sCustomerGroupConfig::loadXML(tez::iXml& _element, const iRecordFinder& _db, const gamedb::sRecordPlace& _place)
{
    try
    {
        using gamedb::read;
        gamedb::readText(_element, "Id", mId);
        read(_element, "StageWaitTime", mStageWaitTime);
        read(_element, "Count", mCount);
        read(_element, "MoodBonus", mMoodBonus);

        gamedb::sRecordPlace place = _place;
        place.id = mId;
        // Checked before mCount sizes the member lists below: 5 passes, 6 is an error.
        if (mCount > kMaxMembers)
            gamedb::dataError(place, "\"Count\" " + std::to_string(mCount) + " is above the " +
                                         std::to_string(kMaxMembers) + " members a group may have");

        mCompositions.clear();
        if (tez::iXml* compositions = gamedb::child(_element, "Cutomers"))
            gamedb::forEachChild(*compositions, [&](tez::iXml& _composition, tez::UInt _index) {
                // Slots start null, so a missing child and an unknown name are both caught by the
                // one search below.
                tComposition members(mCount, nullptr);
                // Only the first mCount children are looked at: in a group of 2, a third is
                // ignored.
                for (tez::UInt j = 0; j < mCount; ++j)
                {
                    tez::iXml* member = nullptr;
                    if (!_composition.getChild(j, member))
                        continue;
                    tez::String name;
                    gamedb::readText(*member, "Customer", name);
                    members[j] = _db.findCustomer(name);
                }
                if (std::find(members.begin(), members.end(), nullptr) != members.end())
                    gamedb::dataWarning(place, "composition " + std::to_string(_index) +
                                                   " names a customer that does not exist or has fewer than " +
                                                   std::to_string(mCount) + " members; it is left out");
                else
                    mCompositions.push_back(std::move(members));
            });
    }
    catch (...)
    {
        tez::rethrowTraced("sCustomerGroupConfig::loadXML");
    }
}
