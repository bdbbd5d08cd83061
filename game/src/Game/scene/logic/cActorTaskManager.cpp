#include "Game/scene/logic/cActorTaskManager.h"

#include "Game/scene/cGameActor.h"
#include "utils/tezCallStack.h"

#include <OgreException.h>

cActorTaskManager::cActorTaskManager() = default;

cActorTaskManager::~cActorTaskManager()
{
    mTasks.clear();
}

void cActorTaskManager::registerTask(const sActorTask& _task)
{
    if (!mTasks.emplace(_task.mName, _task).second)
        OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM, "Actor task '" + _task.mName + "' already registered",
                    "cActorTaskManager::registerTask");
}

tez::Bool cActorTaskManager::hasTask(const tez::String& _name) const
{
    return mTasks.count(_name) != 0;
}

void cActorTaskManager::runTask(const tez::String& _name, cGameActor* _actor) const
{
    try
    {
        std::map<tez::String, sActorTask>::const_iterator it = mTasks.find(_name);
        if (it == mTasks.end())
            OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "Actor task '" + _name + "' not found",
                        "cActorTaskManager::runTask");
        _actor->startTask(it->second);
    }
    catch (...)
    {
        tez::rethrowTraced("void cActorTaskManager::runTask()");
    }
}
