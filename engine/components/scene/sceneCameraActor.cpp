/*
 * Borrows the host's one camera for as long as the actor lives: construction hangs it on the
 * actor's node, loading sets its projection, field of view and clip distances, and destruction
 * hands it back. The camera itself is neither created nor destroyed here, so settings taken from a
 * scene file stay on it afterwards. For an orthographic view the height comes from the file, while
 * the width is derived from the viewport after loading and again at full-screen switches.
 */
#include "sceneCameraActor.h"

#include "sceneHost.h"
#include "sceneXmlValues.h"
#include "utils/tezCallStack.h"
#include "utils/tezXml.h"

#include <OgreCamera.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace tez
{
    namespace
    {
        // The far clip distance set is this many times the file's "far".
        const Float FAR_CLIP_FACTOR = 100;
    }

    cCameraActor::cCameraActor(const String& _name) : cActor(_name)
    {
        iSceneHost* host = iSceneHost::getInstance();
        mCamera = host->getCamera();
        // The rendering library refuses to attach an object that still has a parent, so the camera
        // has to leave its former node first.
        mCamera->detachFromParent();
        getSceneNode()->attachObject(mCamera);
        host->registerListener(this);
    }

    cCameraActor::cCameraActor(const cCameraActor& _other)
        : cSingleton<cCameraActor>(), cActor(_other), mCamera(_other.mCamera)
    {
        iSceneHost::getInstance()->registerListener(this);
    }

    cCameraActor::~cCameraActor()
    {
        iSceneHost::getInstance()->unregisterListener(this);
        // A camera that has been hung from another node in the meantime is left there.
        if (mCamera->getParentSceneNode() == getSceneNode())
        {
            mCamera->detachFromParent();
            getSceneManager()->getRootSceneNode()->attachObject(mCamera);
        }
    }

    void cCameraActor::loadXML(iXml* _xml)
    {
        try
        {
            cActor::loadXML(_xml);
            iXml* camera = nullptr;
            if (_xml->getChild("camera", camera))
                loadCamera(*camera);
            // Has to follow loadCamera, whose projection type and height it uses; the width read
            // from the file gives way to the one computed here.
            updateOrthoWindow();
        }
        catch (...)
        {
            rethrowTraced("void cCameraActor::loadXML(iXml* xml)");
        }
    }

    void cCameraActor::loadCamera(iXml& _camera)
    {
        if (_camera.getAttribute("projectionType") == "orthographic")
        {
            mOrthoWidth = sceneXml::readFloat(_camera, "orthoWidth", 1);
            mOrthoHeight = sceneXml::readFloat(_camera, "orthoHeight", 1);
            mCamera->setProjectionType(Ogre::PT_ORTHOGRAPHIC);
            mCamera->setOrthoWindow(mOrthoWidth, mOrthoHeight);
        }
        else
            mCamera->setProjectionType(Ogre::PT_PERSPECTIVE);
        // Without a "fov" attribute the camera keeps the angle it already has, which may stem from
        // an earlier scene.
        mCamera->setFOVy(Ogre::Radian(sceneXml::readFloat(_camera, "fov", mCamera->getFOVy().valueRadians())));
        iXml* clipping = nullptr;
        if (_camera.getChild("clipping", clipping))
        {
            const Float nearClip = sceneXml::readFloat(*clipping, "near", 1);
            const Float farClip = sceneXml::readFloat(*clipping, "far", 1000);
            mCamera->setFarClipDistance(farClip * FAR_CLIP_FACTOR);
            mCamera->setNearClipDistance(nearClip);
        }
    }

    void cCameraActor::updateOrthoWindow()
    {
        if (mCamera->getProjectionType() != Ogre::PT_ORTHOGRAPHIC)
            return;
        const cVector2 size = iSceneHost::getInstance()->getViewportSize();
        // For example, a viewport of 1600 x 800 and a height of 10 give a width of 1600 / 800 * 10
        // = 20.
        mCamera->setOrthoWindow(size.x / size.y * mOrthoHeight, mOrthoHeight);
    }

    void cCameraActor::onFullScreenChanged(Bool)
    {
        updateOrthoWindow();
    }
}
