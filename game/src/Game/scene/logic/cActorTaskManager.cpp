/*
 * Keeps task records under their names and starts them on actors. Lookups find nothing until
 * registerTasks has filled the map; findTask copies a record out, and runTask hands such a copy to
 * the actor, so the stored records keep their null owner.
 */
#include "Game/scene/logic/cActorTaskManager.h"

#include "Game/scene/cGameVisitor.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

#include <OgreException.h>

namespace
{
    // The actor's timer survives from its previous task; without this reset the animation could be
    // over too early.
    void startPlayAnim(cGameActor* _owner)
    {
        _owner->setTaskTimer(0.0f);
    }

    void endPlayAnim(cGameActor*)
    {
    }
}

cActorTaskManager::cActorTaskManager() = default;

cActorTaskManager::~cActorTaskManager() = default;

void cActorTaskManager::registerTasks()
{
    try
    {
        registerTask("move_to", sActorTask(&cGamePersonage::startMove, &cGamePersonage::processMove,
                                           &cGamePersonage::endMove));
        registerTask("play_anim", sActorTask(&startPlayAnim, &cGameActor::processTaskTimer, &endPlayAnim));
        // A table entry named move_to or play_anim raises the duplicate error; the tasks
        // registered before it stay.
        for (const std::pair<tez::String, sActorTask>& task : cGameVisitor::getTaskTable())
            registerTask(task.first, task.second);
    }
    catch (...)
    {
        tez::rethrowTraced("cActorTaskManager::registerTasks");
    }
}

void cActorTaskManager::registerTask(const tez::String& _name, const sActorTask& _task)
{
    sActorTask task = _task;
    // The map key becomes the name, whatever name the record came with.
    task.mName = _name;
    task.mOwner = nullptr;
    if (!mTasks.emplace(_name, task).second)
        OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM, "Actor task '" + _name + "' already registered",
                    "cActorTaskManager::registerTask");
}

tez::Bool cActorTaskManager::findTask(const tez::String& _name, sActorTask& _task) const
{
    const std::map<tez::String, sActorTask>::const_iterator it = mTasks.find(_name);
    if (it == mTasks.end())
        return false;
    _task = it->second;
    return true;
}

tez::Bool cActorTaskManager::runTask(const tez::String& _name, cGameActor* _actor) const
{
    try
    {
        sActorTask task;
        if (!findTask(_name, task))
            return false;
        // Logged before the start, so a start handler that throws still leaves its line.
        tez::log::info(_actor->getName() + "." + _name);
        _actor->startTask(task);
        return true;
    }
    catch (...)
    {
        tez::rethrowTraced("cActorTaskManager::runTask");
    }
}
