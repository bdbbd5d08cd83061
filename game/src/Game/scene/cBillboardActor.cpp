/*
 * Gives an actor a billboard animation drawn with its own copy of a named material. loadXML builds
 * both and may run again, replacing what the earlier call made; the destructor releases them. The
 * actor's turn towards the viewer is a copy of the Camera actor's orientation, taken each time
 * faceCamera runs.
 */
#include "cBillboardActor.h"

#include "Game/cCafeVisit.h"
#include "Game/scene/cBillboardAnimation.h"
#include "Game/scene/iCafe.h"
#include "scene/sceneScene.h"
#include "utils/tezCallStack.h"
#include "utils/tezGlobals.h"
#include "utils/tezXml.h"

#include <OgreMaterialManager.h>

using namespace tez;

cBillboardActor::cBillboardActor(const String& _name, cCafeVisit& _visit) : cGameActor(_name, _visit)
{
}

cBillboardActor::~cBillboardActor()
{
    delete mAnimation;
    mAnimation = nullptr;
    // The material manager keeps its own reference to the clone, so resetting the pointer alone
    // would leave it registered.
    if (mBillboardMaterial)
        Ogre::MaterialManager::getSingleton().remove(mBillboardMaterial);
    mBillboardMaterial.reset();
}

void cBillboardActor::setVisible(Bool _visible, Bool)
{
    cGameActor::setVisible(_visible, true);
    // The actor can be shown or hidden before loadXML has made an animation.
    if (mAnimation && mAnimation->isVisible() != _visible)
        mAnimation->setVisible(_visible);
}

void cBillboardActor::loadXML(iXml* _xml, const String& _material, Int _queueOffset)
{
    try
    {
        cGameActor::loadXML(_xml);
        iXml* billboard = nullptr;
        _xml->getChild("Billboard", billboard);
        OgreAssert(billboard, "the node has no \"Billboard\" element");
        delete mAnimation;
        mAnimation = new cBillboardAnimation(this, BILLBOARD_PICK_INDEX, BASE_RENDER_QUEUE + _queueOffset);
        mAnimation->loadXML(billboard);
        faceCamera();
        Ogre::MaterialPtr source = Ogre::MaterialManager::getSingleton().getByName(_material, Ogre::RGN_AUTODETECT);
        OgreAssert(source, ("material " + _material + " not found").c_str());
        if (mBillboardMaterial)
            Ogre::MaterialManager::getSingleton().remove(mBillboardMaterial);
        // A clone keeps changes to this billboard's material away from other users of the source.
        // Its name is generated because the manager does not accept the same name twice.
        mBillboardMaterial = source->clone("Material_cloned" + nameGenerator(NG_GENERIC).generate());
        mAnimation->setMaterial(mBillboardMaterial);
    }
    catch (...)
    {
        rethrowTraced("cBillboardActor::loadXML");
    }
}

void cBillboardActor::faceCamera()
{
    cScene* scene = getScene();
    const iCafe& cafe = visit().get<iCafe>();
    // An actor not yet put into a scene takes the camera from the café's scene.
    if (!scene)
        scene = cafe.getScene();
    // Without a scene or a camera in it, the orientation stays as it was.
    if (!scene || !scene->hasActor("Camera"))
        return;
    setOrientation(scene->getActor("Camera")->getOrientation());
}
