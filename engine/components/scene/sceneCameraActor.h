// The actor that puts the engine's one camera into a scene: the camera hangs
// from the actor's node, so moving the actor moves the view. There is one
// camera actor at a time.
//
// Scene file: the node's "camera" child: "projectionType" (exactly
// "orthographic", else perspective), "orthoWidth", "orthoHeight", "fov"
// (vertical, radians) and a "clipping" child ("near", "far"; the far clip
// distance set is 100 times "far").
#pragma once

#include "core/tezEngineListener.h"
#include "sceneActor.h"
#include "utils/tezSingleton.h"

namespace Ogre
{
    class Camera;
}

namespace tez
{
    class cCameraActor : public cSingleton<cCameraActor>, public cActor, public iEngineListener
    {
    public:
        // Raises "Object already exist." while another camera actor exists;
        // else takes the engine's camera onto the node and listens to the
        // engine's full-screen switches.
        explicit cCameraActor(const String& _name);
        // Always raises "Object already exist.": the copied actor is the one
        // camera actor.
        cCameraActor(const cCameraActor& _other);

        // The actor's node element, then the "camera" child.
        void loadXML(iXml* _xml) override;
        // An orthographic camera's window keeps its height and takes the
        // viewport's aspect ratio.
        void updateOrthoWindow();
        void onFullScreenChanged(Bool _fullScreen) override;

        Ogre::Camera* getCamera() const { return mCamera; }

    protected:
        // Stops listening; the camera goes back to the scene manager's root node.
        ~cCameraActor() override;

    private:
        void loadCamera(iXml& _camera);

        Ogre::Camera* mCamera = nullptr;
        Float mOrthoWidth = 0;
        Float mOrthoHeight = 0;
    };
}
