// The scene frame, run once per engine frame as the sub-logic "Scene", after
// the UI frame: every scene switched on for processing gets its frame, in the
// order the scenes were switched on, and then the pick manager updates its
// strategy. It owns the actor manager and the pick manager, and hands the
// mouse events of the engine's input service to the processing scenes, moves
// and presses with the pick record under the mouse at the event.
//
// A scene switched on during a frame waits among the arrivals: it is
// processed, and receives mouse events, from the next frame on.
#pragma once

#include "core/tezLogic.h"
#include "utils/tezSingleton.h"
#include <OISMouse.h>
#include <list>
#include <memory>

namespace Ogre
{
    class SceneNode;
}

namespace tez
{
    class cActorManager;
    class cPickManager;
    class cScene;

    class cSceneLogic : public iSubLogic, public cSingleton<cSceneLogic>, public OIS::MouseListener
    {
    public:
        cSceneLogic();
        // Expects shutdown to have run.
        ~cSceneLogic() override;

        // Arrivals join the processing list; every processing scene gets its
        // frame; then the pick manager's update.
        void process(Float _seconds) override;
        // Never paused.
        Bool isPaused() override;
        // "Scene".
        String getName() override;
        // Creates and starts the actor manager and the pick manager, and
        // listens to the mouse.
        Bool initialize() override;
        // Stops listening to the mouse, lets the pick manager release its
        // built-in strategy and deletes it, shuts the actor manager down and
        // deletes it.
        void shutdown() override;

        // A scene that is processing or arriving already raises the
        // duplicate-item error "Scene '<name>' already added for processing".
        void addScene(cScene* _scene);
        // An unknown scene raises the item-not-found error "Scene '<name>' doesn't exist".
        void removeScene(cScene* _scene);
        Bool isProcessing(const cScene* _scene) const;

        // Null outside initialize .. shutdown.
        cActorManager* getActorManager() const { return mActorManager.get(); }
        cPickManager* getPickManager() const { return mPickManager.get(); }

        // Every processing scene forgets its tags of the objects on _node.
        void _untagObjectsOf(const Ogre::SceneNode* _node);

        // Each calls the scenes' handler of the same name; a move and a press
        // with the pick manager's record picked now, at the event's point (the
        // engine's logic, which holds the host's mouse, hears every mouse
        // event before the scenes). The result is true when any scene used
        // the event.
        bool mouseMoved(const OIS::MouseEvent& _event) override;
        bool mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button) override;
        bool mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button) override;

    private:
        // Calls _handler on every processing scene; true when any returned true.
        template <typename tHandler>
        bool forEachProcessingScene(tHandler _handler);

        // Removed scenes leave an empty entry, dropped by the next walk.
        std::list<cScene*> mProcessing;
        std::list<cScene*> mArrivals;
        std::unique_ptr<cActorManager> mActorManager;
        std::unique_ptr<cPickManager> mPickManager;
    };
}
