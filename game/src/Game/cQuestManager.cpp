#include "cQuestManager.h"

using namespace tez;

cQuestManager::cQuestManager() = default;

cQuestManager::~cQuestManager() = default;

void cQuestManager::incrementTask(const String&, const sQuestEvent&, Int)
{
    // No quest catalogue is loaded yet, so no task counts the event.
}

void cQuestManager::process(Float)
{
    // No quest catalogue is loaded yet, so no quest time passes.
}

Bool cQuestManager::isPaused()
{
    return false;
}

String cQuestManager::getName()
{
    return "QuestManager";
}

Bool cQuestManager::initialize()
{
    return true;
}

void cQuestManager::shutdown()
{
}
