// One task of a quest: the task type it counts (bound to its handlers), how
// many counted events complete it, its price in crystals, its description
// and icons, the progress so far and the targets the type is about.
#pragma once

#include "Data/cStoredState.h"
#include "ui/views/uiState.h"
#include "utils/tezTypes.h"

#include <vector>

namespace tez
{
    class iXml;
}
class iQuestRecords;
struct sTaskConfig;

// One target of a task: an Id (a device, recipe, staff record, customer, a
// number as text ...), a kind and an extra number, as the task type reads them.
struct sQuestTarget
{
    tez::String mId;
    tez::UInt mType = 0;
    tez::UInt mAdditional = 0;
};

struct sQuestTask
{
    const sTaskConfig* mType = nullptr;
    tez::UInt mCount = 0;
    tez::UInt mCost = 0;
    tez::UTFString mDesc;
    tez::cState mIcon;
    cStoredState mIcon2;
    tez::UInt mCounter = 0;
    std::vector<sQuestTarget> mTargets;

    // "Id" (a task type of _records), "Count", "Cost", "Desc", the icon from
    // the element's own attributes, the child "Icon2" and the targets of the
    // child "AdditionalIds" ("Id", "Type", "Additional"). A type _records do
    // not know raises an error naming it.
    void loadXML(tez::iXml& _element, const iQuestRecords& _records);
    // Every event counted.
    tez::Bool isDone() const { return mCounter >= mCount; }
};
