/*
 * Keeps the actor factories in two maps and deletes actors in two steps. The name map owns each
 * factory while the code map holds plain pointers to the same objects, so registering and
 * unregistering have to keep both in step; cloning looks only at the code map. Destruction first
 * detaches a whole subtree and queues it, and a separate pass over the queue frees the memory, so
 * a pointer held elsewhere stays usable until that pass runs.
 */
#include "sceneActorManager.h"

#include "sceneActor.h"
#include "sceneCameraActorFactory.h"
#include "sceneEntityActorFactory.h"
#include "sceneLightActorFactory.h"
#include "scenePickFlags.h"
#include "sceneScene.h"
#include "sceneSceneLogic.h"
#include "utils/tezLog.h"

#include <OgreMovableObject.h>

namespace tez
{
    cActorManager::cActorManager() = default;

    namespace
    {
        const char* const CAMERA_FACTORY = "Camera";
    }

    // Defined here rather than in the header, which only forward-declares cActorFactory:
    // destroying the map of unique_ptr needs the complete class.
    cActorManager::~cActorManager() = default;

    void cActorManager::initialize()
    {
        log::info("-*- Initialize Actor manager -*-");
        // Order matters for the code map: Entity takes code 3, then Camera and Light both register
        // under 0, so the entry for 0 ends up pointing at the Light factory while both stay
        // reachable by name.
        registerActorFactory(std::make_unique<cEntityActorFactory>());
        registerActorFactory(std::make_unique<cCameraActorFactory>());
        registerActorFactory(std::make_unique<cLightActorFactory>());
        Ogre::MovableObject::setDefaultVisibilityFlags(NOT_SELECTED_VISIBILITY_FLAGS);
    }

    void cActorManager::shutdown()
    {
        log::info("-*- Shutdown Actor manager -*-");
        processDestroyQueue();
        for (UInt type : {cActor::TYPE_ENTITY, cActor::TYPE_PLAIN})
            if (mActorFactoriesType.count(type))
                unregisterActorFactory(type);
        // The camera factory shares code 0 with the light factory: the manager
        // registered it, so it takes it away too instead of reporting it.
        if (mActorFactories.count(CAMERA_FACTORY))
            unregisterActorFactory(String(CAMERA_FACTORY));
        for (const auto& entry : mActorFactories)
            log::warning("Facotry '" + entry.first + "' wasn't unregistered before actor manager shutdown");
        mActorFactories.clear();
        mActorFactoriesType.clear();
    }

    void cActorManager::registerActorFactory(std::unique_ptr<cActorFactory> _factory)
    {
        OgreAssert(_factory, "factory != 0");
        const String name = _factory->getTypeName();
        if (mActorFactories.count(name))
            OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM, "Actor factory '" + name + "' already registered",
                        "void cActorManager::registerActorFactory(cActorFactory *factory)");
        log::info("Register: actor factory '" + name + "'");
        // The raw pointer is taken before the move on the next line, after which _factory is null.
        // Assignment overwrites an earlier entry for the code, but the replaced factory stays
        // alive in the name map.
        mActorFactoriesType[_factory->getType()] = _factory.get();
        mActorFactories[name] = std::move(_factory);
    }

    void cActorManager::unregisterActorFactory(const String& _name)
    {
        auto entry = mActorFactories.find(_name);
        if (entry == mActorFactories.end())
            OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "There are no actor factory '" + _name + "'",
                        "void cActorManager::unregisterActorFactory(const String &name)");
        unregister(entry);
    }

    void cActorManager::unregisterActorFactory(UInt _type)
    {
        auto byType = mActorFactoriesType.find(_type);
        if (byType == mActorFactoriesType.end())
            OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                        "There are no actor factory for type '" + std::to_string(_type) + "'",
                        "void cActorManager::unregisterActorFactory(UInt type)");
        auto entry = mActorFactories.find(byType->second->getTypeName());
        OgreAssert(entry != mActorFactories.end(), "it != mActorFactories.end()");
        unregister(entry);
    }

    void cActorManager::unregister(std::map<String, std::unique_ptr<cActorFactory>>::iterator _entry)
    {
        log::info("Unregister: actor factory '" + _entry->first + "'");
        // Camera and light share a code: the code entry may hold the other one.
        auto byType = mActorFactoriesType.find(_entry->second->getType());
        if (byType != mActorFactoriesType.end() && byType->second == _entry->second.get())
            mActorFactoriesType.erase(byType);
        // Erasing deletes the factory, so it comes last: the steps above still read its name and
        // call getType on it.
        mActorFactories.erase(_entry);
    }

    Bool cActorManager::hasActorFactory(const String& _name) const
    {
        return mActorFactories.count(_name) != 0;
    }

    cActor* cActorManager::cloneActor(const String& _name, cActor* _actor)
    {
        OgreAssert(_actor, "actor != 0");
        auto byType = mActorFactoriesType.find(_actor->getType());
        if (byType == mActorFactoriesType.end())
            OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                        "There are no factory for type '" + std::to_string(_actor->getType()) + "'",
                        "cActor* cActorManager::cloneActor(const String &actorName, cActor *actor)");
        // Children come through here as well, since the actor copy constructor clones each child
        // by way of the manager; one call therefore copies a whole subtree, each actor through the
        // factory of its own code.
        return byType->second->clone(_name, _actor);
    }

    void cActorManager::destroyActor(cActor* _actor)
    {
        OgreAssert(_actor, "actor != 0");
        if (_actor->isPendingDestroy())
            OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM, "Actor already pending to be destroyed",
                        "void cActorManager::destroyActor(cActor *actor)");
        mDestroyQueue.push_back(_actor);
        _actor->setPendingDestroy(true);
        _actor->setParent(nullptr);
        // The list is copied because each recursive call detaches its child, which changes the
        // parent's own list during the loop. For A with children B and C, and D under B, the queue
        // becomes A, B, D, C.
        const cActor::ActorList children = _actor->getChildren();
        for (cActor* child : children)
            if (!child->isPendingDestroy())
                destroyActor(child);
    }

    void cActorManager::processDestroyQueue()
    {
        // Deleting an actor may queue others; they go in the same pass.
        while (!mDestroyQueue.empty())
        {
            cActor* actor = mDestroyQueue.front();
            mDestroyQueue.pop_front();
            if (cScene* scene = actor->getScene())
                scene->removeActor(actor);
            // Done before the delete, because the actor's destructor destroys the scene node
            // passed here.
            if (cSceneLogic* logic = cSceneLogic::getInstance())
                logic->_untagObjectsOf(actor->getSceneNode());
            delete actor;
        }
    }
}
