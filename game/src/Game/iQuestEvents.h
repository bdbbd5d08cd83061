// What gameplay tells the quests: every event of the café that a quest task
// may count, by its task-type id ("make_drink_xxx", "clean", ...), with what
// the event concerns (a recipe, a visitor's names, a number ...; nothing
// for none) and a value. The quest manager implements it and the visit
// hands it; without one (tests of single café objects) nothing is counted.
#pragma once

#include "Data/sQuestEvent.h"
#include "utils/tezTypes.h"

class iQuestEvents
{
public:
    virtual ~iQuestEvents() = default;

    virtual void incrementTask(const tez::String& _taskType, const sQuestEvent& _event, tez::Int _value) = 0;

    // The event told to _quests, when quests run (null: none do).
    static void report(iQuestEvents* _quests, const tez::String& _taskType, const sQuestEvent& _event,
                       tez::Int _value)
    {
        if (_quests)
            _quests->incrementTask(_taskType, _event, _value);
    }
};
