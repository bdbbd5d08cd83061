// The scene host of a running engine: everything comes from cEngine and the
// sub-logic registry.
#pragma once

#include "sceneHost.h"

namespace tez
{
    class cEngine;

    class cEngineSceneHost : public iSceneHost
    {
    public:
        explicit cEngineSceneHost(cEngine& _engine);

        Ogre::SceneManager* getSceneManager() const override;
        Ogre::Camera* getCamera() const override;
        Ogre::Viewport* getViewport() const override;
        cVector2 getViewportSize() const override;
        cVector2 getMousePosition() const override;
        void registerListener(iEngineListener* _listener) override;
        void unregisterListener(iEngineListener* _listener) override;

    private:
        cEngine& mEngine;
    };
}
