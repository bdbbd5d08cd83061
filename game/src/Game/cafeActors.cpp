#include "Game/cafeActors.h"

#include "Game/scene/cGameActor.h"
#include "Game/scene/logic/cActorTaskManager.h"
#include "scene/sceneActorManager.h"
#include "utils/tezLog.h"

namespace cafeActors
{
    void runTask(const tez::String& _name, cGameActor* _actor)
    {
        const cActorTaskManager* tasks = cActorTaskManager::getInstance();
        if (!tasks)
            return;
        if (tasks->hasTask(_name))
            tasks->runTask(_name, _actor);
        else
            tez::log::verbose("No actor task '" + _name + "' for " + _actor->getName());
    }

    void discard(cGameActor* _actor)
    {
        _actor->setVisible(false, true);
        _actor->setEnabled(false, true);
        tez::cActorManager::getInstance()->destroyActor(_actor);
    }
}
