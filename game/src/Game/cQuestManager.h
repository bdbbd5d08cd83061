// The quest manager: follows the player's quests and pays their rewards. It
// runs every frame as the sub-logic "QuestManager", registered by the
// application delegate after the UI and scene logics.
#pragma once

#include "Game/iQuestEvents.h"
#include "core/tezLogic.h"
#include "utils/tezSingleton.h"

class cQuestManager : public tez::iSubLogic, public tez::cSingleton<cQuestManager>, public iQuestEvents
{
public:
    // No quests yet.
    cQuestManager();
    ~cQuestManager() override;

    using tez::cSingleton<cQuestManager>::getInstance;

    // Gameplay's events; no quest is active until the catalogue is loaded,
    // so none advances.
    void incrementTask(const tez::String& _taskType, const sQuestEvent& _event, tez::Int _value) override;

    // One frame of quest time.
    void process(tez::Float _dt) override;
    // False.
    tez::Bool isPaused() override;
    // "QuestManager".
    tez::String getName() override;
    // True.
    tez::Bool initialize() override;
    void shutdown() override;
};
