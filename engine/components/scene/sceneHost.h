// What scenes and actors take from the running engine: its scene manager,
// its one camera, the main viewport with its size in pixels, the last mouse
// position, and the full-screen notifications. The scene component publishes
// the engine's; a program without a window (tests, tools) publishes its own.
#pragma once

#include "utils/tezSingleton.h"
#include "utils/tezVector2.h"

namespace Ogre
{
    class Camera;
    class SceneManager;
    class Viewport;
}

namespace tez
{
    class iEngineListener;

    class iSceneHost : public cSingleton<iSceneHost>
    {
    public:
        virtual Ogre::SceneManager* getSceneManager() const = 0;
        // The engine's camera "Default".
        virtual Ogre::Camera* getCamera() const = 0;
        // The main viewport; null when there is no window.
        virtual Ogre::Viewport* getViewport() const = 0;
        // The main viewport's actual width and height in pixels.
        virtual cVector2 getViewportSize() const = 0;
        // The last absolute mouse position in window pixels.
        virtual cVector2 getMousePosition() const = 0;
        // Receivers of the switch between windowed and full-screen mode; the
        // engine's duplicate and missing-listener errors apply.
        virtual void registerListener(iEngineListener* _listener) = 0;
        virtual void unregisterListener(iEngineListener* _listener) = 0;
    };
}
