// The registry of actor factories, by type name and by kind code, and the
// owner of deferred destruction: an actor handed to destroyActor leaves its
// parent and its scene at once but stays a valid object until the next frame
// of any scene deletes it.
//
// The manager owns the factories registered with it and deletes them when
// they are unregistered or at shutdown.
#pragma once

#include "utils/tezSingleton.h"
#include "utils/tezTypes.h"
#include <list>
#include <map>
#include <memory>

namespace tez
{
    class cActor;
    class cActorFactory;

    class cActorManager : public cSingleton<cActorManager>
    {
    public:
        cActorManager();
        ~cActorManager() override;

        // Registers the "Entity", "Camera" and "Light" factories and gives
        // every movable object made from now on the visibility flags of an
        // object not under the mouse.
        void initialize();
        // Deletes the queued actors, unregisters the factories of codes 3 and
        // 0, and reports and deletes every factory still registered.
        void shutdown();

        // A type name registered already raises the duplicate-item error. By
        // kind code the factory replaces an earlier one of the same code.
        void registerActorFactory(std::unique_ptr<cActorFactory> _factory);
        // Unregisters and deletes the factory; the code entry goes only when
        // it holds this factory. An unknown name raises the item-not-found error.
        void unregisterActorFactory(const String& _name);
        // Unregisters and deletes the factory registered for the code; an
        // unknown code raises the item-not-found error.
        void unregisterActorFactory(UInt _type);
        Bool hasActorFactory(const String& _name) const;

        // A copy of _actor made by the factory of its kind code, named _name
        // (empty: the copied actor's own name). No factory for the code
        // raises the item-not-found error.
        cActor* cloneActor(const String& _name, cActor* _actor);

        // Queues the actor and then its children for deletion, detaching it
        // from its parent and taking it out of its scene at once. An actor
        // queued already raises the duplicate-item error.
        void destroyActor(cActor* _actor);
        // Deletes the queued actors in queue order, each leaving its scene
        // first when it is still in one.
        void processDestroyQueue();

    private:
        void unregister(std::map<String, std::unique_ptr<cActorFactory>>::iterator _entry);

        std::map<String, std::unique_ptr<cActorFactory>> mActorFactories;
        std::map<UInt, cActorFactory*> mActorFactoriesType;
        std::list<cActor*> mDestroyQueue;
    };
}
