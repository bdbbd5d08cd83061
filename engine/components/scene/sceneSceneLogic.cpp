/*
 * Drives the scenes' frames and passes mouse events on to them. Switching a scene on puts it in
 * mArrivals, and process moves it to mProcessing, the only list that frames and events walk.
 * Switching off empties the entry in place, so scenes can come and go while a walk is running. The
 * managers exist only between initialize and shutdown, and both process and the mouse handlers
 * depend on the pick manager.
 */
#include "sceneSceneLogic.h"

#include "input/tezInputManager.h"
#include "picking/pickManager.h"
#include "sceneActorManager.h"
#include "sceneScene.h"

#include <OgreException.h>
#include <algorithm>

namespace tez
{
    cSceneLogic::cSceneLogic() = default;

    cSceneLogic::~cSceneLogic()
    {
        OgreAssert(!mActorManager, "mActorManager == 0");
    }

    void cSceneLogic::process(Float _seconds)
    {
        // Scenes switched on from here until the next call stay in mArrivals. One switched off and
        // on again within a frame loses its old place and rejoins at the end.
        mProcessing.splice(mProcessing.end(), mArrivals);
        for (auto it = mProcessing.begin(); it != mProcessing.end();)
        {
            if (!*it)
            {
                it = mProcessing.erase(it);
                continue;
            }
            (*it)->process(_seconds);
            ++it;
        }
        // Runs once, after the scenes have finished their frames and set their tags.
        mPickManager->update(_seconds);
    }

    Bool cSceneLogic::isPaused()
    {
        return false;
    }

    String cSceneLogic::getName()
    {
        return "Scene";
    }

    Bool cSceneLogic::initialize()
    {
        mActorManager = std::make_unique<cActorManager>();
        mActorManager->initialize();
        mPickManager = std::make_unique<cPickManager>();
        mPickManager->initialize();
        iInputManager* input = iInputManager::getInstance();
        if (!input->hasMouseListener(this))
            input->registerMouseListener(this);
        return true;
    }

    void cSceneLogic::shutdown()
    {
        // The listener goes first, because mouseMoved and mousePressed use the pick manager
        // deleted below. The managers then go in the reverse order of their creation.
        iInputManager* input = iInputManager::getInstance();
        if (input->hasMouseListener(this))
            input->unregisterMouseListener(this);
        mPickManager->releaseBuiltInStrategy();
        mPickManager.reset();
        mActorManager->shutdown();
        mActorManager.reset();
    }

    void cSceneLogic::addScene(cScene* _scene)
    {
        OgreAssert(_scene, "scene != 0");
        if (isProcessing(_scene))
            OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM,
                        "Scene '" + _scene->getName() + "' already added for processing",
                        "void cSceneLogic::addScene(cScene *scene)");
        mArrivals.push_back(_scene);
    }

    void cSceneLogic::removeScene(cScene* _scene)
    {
        // A scene already in the walked list only has its entry emptied, which keeps iterators
        // valid; process drops the entry later. An arrival can be erased outright.
        auto entry = std::find(mProcessing.begin(), mProcessing.end(), _scene);
        if (entry != mProcessing.end())
        {
            *entry = nullptr;
            return;
        }
        auto arrival = std::find(mArrivals.begin(), mArrivals.end(), _scene);
        if (arrival == mArrivals.end())
            OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "Scene '" + _scene->getName() + "' doesn't exist",
                        "void cSceneLogic::removeScene(cScene *scene)");
        mArrivals.erase(arrival);
    }

    Bool cSceneLogic::isProcessing(const cScene* _scene) const
    {
        return std::find(mProcessing.begin(), mProcessing.end(), _scene) != mProcessing.end() ||
               std::find(mArrivals.begin(), mArrivals.end(), _scene) != mArrivals.end();
    }

    void cSceneLogic::_untagObjectsOf(const Ogre::SceneNode* _node)
    {
        // Arrivals need no call: setProcessing(false) resets a scene's tags, and new ones are set
        // only by a frame.
        for (cScene* scene : mProcessing)
            if (scene)
                scene->_untagObjectsOf(_node);
    }

    template <typename tHandler>
    bool cSceneLogic::forEachProcessingScene(tHandler _handler)
    {
        bool used = false;
        for (cScene* scene : mProcessing)
            if (scene && scene->isProcessing())
                used = _handler(*scene) || used;
        return used;
    }

    bool cSceneLogic::mouseMoved(const OIS::MouseEvent& _event)
    {
        // Picked once and shared, so all scenes judge the event by the same record.
        sPickInfo* picked = mPickManager->pickNow();
        return forEachProcessingScene([&](cScene& _scene) { return _scene.onMouseMoved(_event, picked); });
    }

    bool cSceneLogic::mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button)
    {
        sPickInfo* picked = mPickManager->pickNow();
        return forEachProcessingScene([&](cScene& _scene) { return _scene.onMousePressed(_event, _button, picked); });
    }

    bool cSceneLogic::mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button)
    {
        return forEachProcessingScene([&](cScene& _scene) { return _scene.onMouseReleased(_event, _button); });
    }
}
