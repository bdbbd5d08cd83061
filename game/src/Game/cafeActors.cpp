/*
 * Reaches the services an actor needs through the visit the actor belongs to, so callers pass only
 * the actor.
 */
#include "Game/cafeActors.h"

#include "Game/cCafeVisit.h"
#include "Game/scene/cGameActor.h"
#include "Game/scene/logic/iActorTasks.h"
#include "scene/sceneActorManager.h"

namespace cafeActors
{
    tez::Bool runTask(const tez::String& _name, cGameActor* _actor)
    {
        const iActorTasks& tasks = _actor->visit().get<iActorTasks>();
        return tasks.runTask(_name, _actor);
    }

    void discard(cGameActor* _actor)
    {
        // Destruction is deferred, so the actor must stop showing and acting before then.
        _actor->setVisible(false, true);
        _actor->setEnabled(false, true);
        _actor->visit().get<tez::cActorManager>().destroyActor(_actor);
    }
}
