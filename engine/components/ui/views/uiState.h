// What a control looks like, apart from where it is: the picture texture, an
// optional mesh and skeleton, the frame grid of an animated picture (frames in
// columns and rows over the used part of the picture), whether the frame
// animation plays and loops, and two edge offsets that make the control a
// nine-part stretchable frame (corners keep their size, edges and centre
// stretch). Game code copies, assigns and compares whole states to swap a
// control's look.
#pragma once

#include "uiChangedFlag.h"
#include "utils/tezRect.h"
#include <OgreResource.h>
#include <OgreSharedPtr.h>

namespace tez
{
    class iXml;

    class cState
    {
    public:
        cState();
        // Copies every member and shares the resources; the copy is changed.
        cState(const cState& _other);
        virtual ~cState();

        // "Picture", "Mesh", "Animation", "AnimLength", "PlayAnimation",
        // "FramesCount", "AnimLoop", "AnimColumns", "AnimRows", "TextureRect"
        // (x y w h, image pixels; absent: the whole image), "StretchMethod",
        // "LUOffset", "RDOffset". Zero columns, rows or frames and a length
        // that is not positive are raised to their least value with a warning;
        // more frames than cells are cut to the cell count. Does not set the
        // changed flag. A resource that cannot be found raises the resource
        // manager's error.
        virtual void loadXML(iXml* _xml);
        virtual Ogre::ResourcePtr getPicture();
        virtual void setMesh(Ogre::ResourcePtr _mesh);
        virtual void setAnimation(Ogre::ResourcePtr _skeleton);
        virtual void setPlayAnimation(Bool _play);

        // Takes the source's look and sets the changed flag.
        cState& operator=(const cState& _other);
        // Compares resources by identity and every setting; the changed flag
        // and the offsets flag take no part.
        Bool operator!=(const cState& _other) const;

        // Sets the changed flag in every case; a texture also resets the used
        // rectangle to its whole image (as loaded, before any enlargement).
        void setPicture(Ogre::ResourcePtr _texture);
        // The texture of that name from the resource manager.
        void setPicture(const String& _name);
        // The picture's name, or an empty string.
        const String& getPictureName() const;
        // The picture's resource handle, 0 without picture.
        Ogre::ResourceHandle getPictureHandle() const;
        Ogre::ResourcePtr getMesh() const { return mMesh; }
        Ogre::ResourcePtr getAnimation() const { return mAnimation; }

        const cRect& getTextureRect() const { return mTextureRect; }
        // Also sets the changed flag.
        void setTextureRect(const cRect& _rect);
        Bool isPlayAnimation() const { return mPlayAnimation; }
        void setAnimLoop(Bool _loop) { mAnimLoop = _loop; }
        Bool getAnimLoop() const { return mAnimLoop; }
        void setLUOffset(const cVector2& _offset);
        void setRDOffset(const cVector2& _offset);
        const cVector2& getLUOffset() const { return mLUOffset; }
        const cVector2& getRDOffset() const { return mRDOffset; }
        Bool hasOffsets() const { return mHasOffsets; }

        Float getAnimLength() const { return mAnimLength; }
        UInt getFramesCount() const { return mFramesCount; }
        UInt getAnimColumns() const { return mAnimColumns; }
        UInt getAnimRows() const { return mAnimRows; }
        Int getStretchMethod() const { return mStretchMethod; }
        Bool isChanged() const { return mChanged; }
        // The owning control rebuilds its sprites before they are next used.
        void markChanged() { mChanged = true; }

        // Width and height of the picture as loaded, and of its texture; (1, 1)
        // for both without a picture.
        cVector2 getImageSize() const;
        cVector2 getTextureSize() const;

    protected:
        Float mAnimLength = 1;
        UInt mFramesCount = 1;
        UInt mAnimColumns = 1;
        UInt mAnimRows = 1;
        cRect mTextureRect;
        Bool mPlayAnimation = false;
        Bool mAnimLoop = true;
        cChangedFlag mChanged;
        Ogre::ResourcePtr mAnimation;
        Ogre::ResourcePtr mMesh;
        Ogre::ResourcePtr mPicture;
        Bool mHasOffsets = false;
        Int mStretchMethod = 1;
        cVector2 mLUOffset;
        cVector2 mRDOffset;

    private:
        void readFrameGrid(iXml* _xml);
        void readTextureRect(iXml* _xml);
        void resetTextureRect();
        void updateHasOffsets();
    };
}
