// What gameplay tells the quests: every event of the café that a quest task
// may count, by its task-type id ("make_drink_xxx", "clean", ...), with what
// the event concerns (a recipe, a visitor's names, a number ...; nothing
// for none) and a value. The quest manager implements it and the visit
// hands it; without one (tests of single café objects) the visit's quiet
// stand-in counts nothing.
#pragma once

#include "Data/sQuestEvent.h"
#include "utils/tezTypes.h"

class iQuestEvents
{
public:
    virtual ~iQuestEvents() = default;

    virtual void incrementTask(const tez::String& _taskType, const sQuestEvent& _event, tez::Int _value) = 0;
};
