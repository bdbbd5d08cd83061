// A flat picture that floats in the café scene facing the camera: a café
// actor whose look is one billboard animation (cBillboardAnimation) read
// from its child "Billboard". Serves directly as the smell cloud over a
// spoilt order; the order plate and the freshness bar build on it. The order
// creates, adds to the scene, shows, places and destroys these actors; none
// of them writes anything into the save.
#pragma once

#include "Game/scene/cGameActor.h"

class cBillboardAnimation;

class cBillboardActor : public cGameActor
{
public:
    // The pick index of the actor's billboard (the actor itself is 0).
    static constexpr tez::Int BILLBOARD_PICK_INDEX = 1;
    // The render queue group of a billboard with queue offset 0.
    static constexpr tez::Int BASE_RENDER_QUEUE = 51;

    explicit cBillboardActor(const tez::String& _name, cCafeVisit& _visit);

    // The café actor's, cascading always (the caller's _cascade is not
    // used); the billboard is shown or hidden with the actor.
    void setVisible(tez::Bool _visible, tez::Bool _cascade) override;

    // Builds the picture: the café actor's loadXML on _xml, then the
    // billboard from the child "Billboard" in render queue group 51 +
    // _queueOffset, the actor turned like the scene's camera "Camera" (once),
    // and a clone of the material _material (named "Material_cloned" + a
    // fresh "g" name) on the billboard's quad, in place of the clone of the
    // billboard's own "MaterialName" (whose texture lays out the sheet).
    virtual void loadXML(tez::iXml* _xml, const tez::String& _material, tez::Int _queueOffset);

    // The billboard, null before loadXML.
    cBillboardAnimation* getAnimation() const { return mAnimation; }
    const Ogre::MaterialPtr& getBillboardMaterial() const { return mBillboardMaterial; }

protected:
    // Deletes the billboard and lets the material clone go.
    ~cBillboardActor() override;

private:
    // Turns the actor like the camera "Camera" of its scene, or of the café's
    // scene while it is in none yet; unturned without such a camera.
    void faceCamera();

    cBillboardAnimation* mAnimation = nullptr;
    Ogre::MaterialPtr mBillboardMaterial;
};
