/*
 * Forwards scene host requests to the engine given at construction, except the mouse position,
 * which is asked of the logic singleton. Nothing is cached, so each call returns what the engine
 * or logic reports at that moment. The engine is held by reference and must outlive this object.
 */
#include "sceneEngineHost.h"

#include "core/tezEngine.h"
#include "core/tezLogic.h"

namespace tez
{
    cEngineSceneHost::cEngineSceneHost(cEngine& _engine) : mEngine(_engine) {}

    Ogre::SceneManager* cEngineSceneHost::getSceneManager() const
    {
        return mEngine.getSceneManager();
    }

    Ogre::Camera* cEngineSceneHost::getCamera() const
    {
        return mEngine.getCamera();
    }

    Ogre::Viewport* cEngineSceneHost::getViewport() const
    {
        return mEngine.getViewport();
    }

    cVector2 cEngineSceneHost::getViewportSize() const
    {
        return mEngine.getViewportSize();
    }

    cVector2 cEngineSceneHost::getMousePosition() const
    {
        return iLogic::getInstance()->getMousePosition();
    }

    void cEngineSceneHost::registerListener(iEngineListener* _listener)
    {
        mEngine.registerListener(_listener);
    }

    void cEngineSceneHost::unregisterListener(iEngineListener* _listener)
    {
        mEngine.unregisterListener(_listener);
    }
}
