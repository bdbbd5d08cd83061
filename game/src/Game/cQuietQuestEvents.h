// The quests of a visit without a quest manager (a test of single café
// objects): no event is counted.
#pragma once

#include "Game/iQuestEvents.h"

class cQuietQuestEvents : public iQuestEvents
{
public:
    void incrementTask(const tez::String&, const sQuestEvent&, tez::Int) override {}
};
