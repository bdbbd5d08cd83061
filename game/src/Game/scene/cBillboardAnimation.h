// A flat textured quad that a café actor carries on a scene node of its own:
// a sprite sheet of frames in rows and columns (rows counted from the top of
// the texture), of which the quad shows one frame at a time, chosen by a time
// position: the frame is the truncation of position / AnimLength ×
// FramesCount, and the last frame from AnimLength on.
//
// The quad reports picks with its owner and the index given at construction,
// so a click can tell which billboard of an actor was hit. The animation
// holds a private clone of the sheet's material; the clone, the quad and the
// node go when the animation goes. Its owner creates and deletes it.
//
// Billboard XML (loadXML), each attribute keeping the current value when
// absent: "AnimLength" (Float), "FramesCount", "AnimColumns", "AnimRows"
// (UInt), "AnimLoop" (Bool), "Offset" (Vector3, the bottom centre of the
// quad), "Deep" (Float, depth shift), "Size" (w h), "AnimPosition" (Float,
// from 0), "MaterialName" (a material with a texture in technique 0, pass 0,
// unit 0), "Visible" (Bool, default false).
#pragma once

#include "Effects/iArrowBillboard.h"
#include "resources/tezMask.h"
#include "scene/scenePickInfo.h"
#include "utils/tezTypes.h"
#include "utils/tezVector2.h"

#include <OgreMaterial.h>

namespace Ogre
{
    class ManualObject;
    class SceneNode;
}

namespace tez
{
    class iXml;
}

class cGameActor;

class cBillboardAnimation : public iArrowBillboard
{
public:
    // The part of a texture of _textureSize that an image of _sourceSize
    // fills, per axis (1 where the texture has no extent).
    static tez::cVector2 texFraction(const tez::cVector2& _sourceSize, const tez::cVector2& _textureSize);

    // A child node of _owner's node at its origin with the (empty) quad
    // attached, drawn in render queue group _renderQueue; shown.
    cBillboardAnimation(cGameActor* _owner, tez::Int _index, tez::Int _renderQueue);
    // Ends the arrows over it; detaches and destroys the quad, removes the
    // node and the material clone.
    virtual ~cBillboardAnimation();
    cBillboardAnimation(const cBillboardAnimation&) = delete;
    cBillboardAnimation& operator=(const cBillboardAnimation&) = delete;

    // Reads the billboard element (see above): the node moves to (0, 0,
    // Deep); AnimColumns and AnimRows of 0 count as 1; a FramesCount of 0 or
    // above columns × rows becomes columns × rows; the time position
    // restarts at 0 ("AnimPosition"); a "MaterialName" is cloned and its
    // texture gives the tex fraction; the quad is rebuilt; then shown or
    // hidden by "Visible". An unknown material raises the resource error.
    virtual void loadXML(tez::iXml* _xml);

    // The frame the time position shows.
    virtual tez::UInt getFrame() const;
    virtual tez::UInt getFramesCount() const { return mFramesCount; }
    // Moves the time position to the start of frame _frame, clamped to 0 and
    // AnimLength (so FramesCount shows the last frame), and rebuilds the
    // quad; nothing when _frame is the frame shown.
    virtual void setFrame(tez::UInt _frame);
    // Moves the quad (its bottom centre) and rebuilds it; nothing when
    // _offset is the current one.
    virtual void setOffset(const tez::Vector3& _offset);
    virtual const tez::Float& getPosition() const { return mPosition; }
    // Sets the time position; rebuilds the quad only when the frame changes.
    virtual void setPosition(const tez::Float& _position);
    virtual const tez::cVector2& getSize() const { return mSize; }
    // Sets the size; the quad keeps its shape until the next rebuild.
    virtual void setSize(const tez::cVector2& _size) { mSize = _size; }

    // Draws the quad in _material from now on, in place of the clone it
    // held (which goes), and rebuilds it; the tex fraction stays.
    void setMaterial(const Ogre::MaterialPtr& _material);

    // Rebuilds the quad for the current frame, offset and size: one section
    // in the material clone (none without a material), carrying the pick
    // record, with a bounding box 0.02 deep.
    void update();
    // Attaches (true) or detaches (false) the quad when the flag changes.
    void setVisible(tez::Bool _visible);
    tez::Bool isVisible() const { return mIsVisible; }
    // The hover tint of the material clone: its first texture unit shows the
    // texture modulated twice by the colour 0.58 (true), or the plain texture.
    void setHighlighted(tez::Bool _highlighted);
    // Whether frame _frame of the sheet (the last one past its end) draws at
    // the UI point _point: the line of sight through it meets the quad where
    // that frame's picture is not clear within a screen pixel (the filtered
    // picture spreads that far), the alpha of the sheet's texture read as a
    // mask the first time it is asked for (a sheet that cannot be
    // read counts as drawn all over, with an error in the log). _distance:
    // how far from the camera the line meets the quad. False without a
    // material or a screen position.
    tez::Bool drawsAt(const tez::cVector2& _point, tez::UInt _frame, tez::Float& _distance);
    // The UI position of the owner's node position plus the offset, through
    // the scene's camera "Camera"; fails with the scene's error without one.
    void getScreenPos(tez::cVector2& _out) const;
    // The same as a value, for the tips and arrows that stand over the
    // billboard.
    tez::cVector2 getScreenPos() const override;

    tez::Int getIndex() const { return mIndex; }
    tez::UInt getAnimColumns() const { return mAnimColumns; }
    tez::UInt getAnimRows() const { return mAnimRows; }
    tez::Float getAnimLength() const { return mAnimLength; }
    tez::Bool isAnimLoop() const { return mAnimLoop; }
    const tez::Vector3& getOffset() const { return mOffset; }
    tez::Float getDeep() const { return mDeep; }
    const tez::cVector2& getTexFraction() const { return mTexFraction; }
    const tez::String& getMaterialName() const { return mMaterialName; }
    const Ogre::MaterialPtr& getMaterial() const { return mMaterial; }
    Ogre::ManualObject* getObject() const { return mObject; }
    Ogre::SceneNode* getNode() const { return mNode; }
    const tez::sPickInfo& getPickInfo() const { return mPickInfo; }

private:
    // Clones the material _name, the tex fraction from its texture.
    void loadMaterial(const tez::String& _name);
    // Where the line of sight through the UI point _point meets the quad's
    // plane: how far across it from its left edge and up from its bottom
    // (0 to 1 on the quad) and how far from the camera; false when it does
    // not meet the plane in front of the camera.
    tez::Bool quadPointAt(const tez::cVector2& _point, tez::Float& _across, tez::Float& _up,
                          tez::Float& _distance) const;
    // The sheet's alpha, loaded once: "<picture>.mask" beside a "<picture>.png"
    // where there is one, the picture's alpha otherwise; null when it cannot
    // be read.
    const tez::cMask* sheetMask();
    // Lets the held material go and holds _material.
    void holdMaterial(const Ogre::MaterialPtr& _material);

    tez::Int mIndex;
    cGameActor* mOwner;
    Ogre::SceneNode* mNode = nullptr;
    tez::Float mAnimLength = 1.0f;
    tez::UInt mFramesCount = 1;
    tez::UInt mAnimColumns = 1;
    tez::UInt mAnimRows = 1;
    tez::Float mPosition = 0.0f;
    tez::Vector3 mOffset = tez::Vector3::ZERO;
    tez::Float mDeep = 0.0f;
    tez::cVector2 mSize{0, 0};
    tez::cVector2 mTexFraction{1, 1};
    tez::Bool mAnimLoop = true;
    tez::String mMaterialName;
    // The texture of the material loaded, and its alpha as a mask once a
    // hit test asked for it.
    tez::String mTextureName;
    tez::MaskPtr mSheetMask;
    tez::Bool mSheetMaskRead = false;
    Ogre::ManualObject* mObject = nullptr;
    tez::Bool mIsVisible = true;
    tez::sPickInfo mPickInfo;
    Ogre::MaterialPtr mMaterial;
};
