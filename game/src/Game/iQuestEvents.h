// What gameplay tells the quests: every event of the café that a quest task
// may count, by its task-type id ("make_drink_xxx", "clean", ...), with the
// event's object (a recipe, a customer record, ...; null for none) and a
// value. The quest manager implements it and is reached through the
// singleton; without one (tests of single café objects) nothing is counted.
#pragma once

#include "utils/tezSingleton.h"
#include "utils/tezTypes.h"

class iQuestEvents : public tez::cSingleton<iQuestEvents>
{
public:
    virtual void incrementTask(const tez::String& _taskType, const void* _object, tez::Int _value) = 0;

    // The event told to the quests, when they run.
    static void report(const tez::String& _taskType, const void* _object, tez::Int _value)
    {
        if (iQuestEvents* quests = getInstance())
            quests->incrementTask(_taskType, _object, _value);
    }
};
