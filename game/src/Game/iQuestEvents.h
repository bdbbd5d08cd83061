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
    // An event whose value is a second object: "serve_drink_to_client"
    // tells the recipe served and the customer record (_subject) served.
    virtual void incrementTaskWith(const tez::String& _taskType, const void* _object, const void* _subject) = 0;

    // The event told to the quests, when they run.
    static void report(const tez::String& _taskType, const void* _object, tez::Int _value)
    {
        if (iQuestEvents* quests = getInstance())
            quests->incrementTask(_taskType, _object, _value);
    }
    static void reportWith(const tez::String& _taskType, const void* _object, const void* _subject)
    {
        if (iQuestEvents* quests = getInstance())
            quests->incrementTaskWith(_taskType, _object, _subject);
    }
};
