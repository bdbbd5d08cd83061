/*
 * Keeps a control's look and the rules that tie its fields together. loadXML fills the fields from
 * layout attributes, copying takes them from another state, and the setters change them one at a
 * time. The default rectangle depends on the picture, so loading and setPicture settle the picture
 * first. The offsets flag is recomputed from the two offsets or copied with them. Assignment and
 * the picture and rectangle setters raise the changed flag, which loading leaves alone.
 */
#include "uiState.h"

#include "resources/tezResourceManager.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"
#include <OgreTexture.h>

namespace tez
{
    namespace
    {
        // The shortest frame animation a layout may give, in seconds.
        const Float MIN_ANIM_LENGTH = 0.001f;

        // A zero count would divide by zero when frames are placed.
        void raiseToOne(UInt& _count, const char* _attribute)
        {
            if (_count != 0)
                return;
            log::warning(String("layout attribute ") + _attribute + " 0 is read as 1");
            _count = 1;
        }

        const Ogre::Texture* asTexture(const Ogre::ResourcePtr& _picture)
        {
            // The cast makes no run-time check, so the resource must really be a texture.
            return static_cast<const Ogre::Texture*>(_picture.get());
        }

        iResourceManager& resources()
        {
            return *iResourceManager::getInstance();
        }
    }

    // Without a picture the image counts as 1 by 1, so this rectangle covers it whole.
    cState::cState() : mTextureRect(0, 0, 1, 1)
    {
    }

    cState::cState(const cState& _other)
        : mAnimLength(_other.mAnimLength),
          mFramesCount(_other.mFramesCount),
          mAnimColumns(_other.mAnimColumns),
          mAnimRows(_other.mAnimRows),
          mTextureRect(_other.mTextureRect),
          mPlayAnimation(_other.mPlayAnimation),
          mAnimLoop(_other.mAnimLoop),
          mPicture(_other.mPicture),
          mHasOffsets(_other.mHasOffsets),
          mStretchMethod(_other.mStretchMethod),
          mLUOffset(_other.mLUOffset),
          mRDOffset(_other.mRDOffset)
    {
        // The setters are named with their class because overrides in a derived class cannot run
        // while this base part is being built.
        cState::setMesh(_other.mMesh);
        cState::setAnimation(_other.mAnimation);
    }

    cState::~cState() = default;

    void cState::loadXML(iXml* _xml)
    {
        try
        {
            const String& picture = _xml->getAttribute("Picture");
            const String& mesh = _xml->getAttribute("Mesh");
            const String& animation = _xml->getAttribute("Animation");
            // An empty name clears the picture, while an empty mesh or animation name below keeps
            // what was there. The picture must be in place before readTextureRect, which may take
            // the rectangle from its size.
            mPicture = picture.empty() ? Ogre::ResourcePtr() : resources().getTexture(picture);
            if (!mesh.empty())
                setMesh(resources().getMesh(mesh));
            if (!animation.empty())
                setAnimation(resources().getSkeleton(animation));
            readFrameGrid(_xml);
            readTextureRect(_xml);
            mStretchMethod = 1;
            fromString(mStretchMethod, _xml->getAttribute("StretchMethod"));
            cVector2 luOffset;
            cVector2 rdOffset;
            fromString(luOffset, _xml->getAttribute("LUOffset"));
            fromString(rdOffset, _xml->getAttribute("RDOffset"));
            // The setters, unlike plain assignment, bring mHasOffsets up to date.
            setLUOffset(luOffset);
            setRDOffset(rdOffset);
        }
        catch (...)
        {
            rethrowTraced("void cState::loadXML(iXML * _xml_doc)");
        }
    }

    void cState::readFrameGrid(iXml* _xml)
    {
        fromString(mAnimLength, _xml->getAttribute("AnimLength"));
        fromString(mPlayAnimation, _xml->getAttribute("PlayAnimation"));
        fromString(mFramesCount, _xml->getAttribute("FramesCount"));
        fromString(mAnimLoop, _xml->getAttribute("AnimLoop"));
        fromString(mAnimColumns, _xml->getAttribute("AnimColumns"));
        fromString(mAnimRows, _xml->getAttribute("AnimRows"));

        // The counts are raised before the cells are multiplied out, since a zero column or row
        // count would otherwise cut the frames to zero as well.
        raiseToOne(mAnimColumns, "AnimColumns");
        raiseToOne(mAnimRows, "AnimRows");
        raiseToOne(mFramesCount, "FramesCount");
        // The negated comparison also catches a NaN length, for which a plain "less than" test
        // would be false.
        if (!(mAnimLength >= MIN_ANIM_LENGTH))
        {
            log::warning("layout attribute AnimLength " + std::to_string(mAnimLength) +
                  " is read as " + std::to_string(MIN_ANIM_LENGTH));
            mAnimLength = MIN_ANIM_LENGTH;
        }
        // With 4 columns, 2 rows and 10 frames the count drops to 8, so that the frames fit the
        // grid.
        const UInt cells = mAnimColumns * mAnimRows;
        if (mFramesCount > cells)
            mFramesCount = cells;
    }

    void cState::readTextureRect(iXml* _xml)
    {
        const String& text = _xml->getAttribute("TextureRect");
        if (text.empty())
            resetTextureRect();
        else
            fromString(mTextureRect, text);
    }

    void cState::resetTextureRect()
    {
        const cVector2 image = mPicture ? getImageSize() : cVector2(1, 1);
        mTextureRect = cRect(0, 0, image.x, image.y);
    }

    Ogre::ResourcePtr cState::getPicture()
    {
        return mPicture;
    }

    void cState::setMesh(Ogre::ResourcePtr _mesh)
    {
        mMesh = _mesh;
    }

    void cState::setAnimation(Ogre::ResourcePtr _skeleton)
    {
        mAnimation = _skeleton;
    }

    void cState::setPlayAnimation(Bool _play)
    {
        mPlayAnimation = _play;
    }

    cState& cState::operator=(const cState& _other)
    {
        // Self-assignment leaves the changed flag as it was.
        if (&_other == this)
            return *this;
        mPicture = _other.mPicture;
        setMesh(_other.mMesh);
        if (_other.mAnimation != mAnimation)
            setAnimation(_other.mAnimation);
        mAnimColumns = _other.mAnimColumns;
        mAnimRows = _other.mAnimRows;
        mTextureRect = _other.mTextureRect;
        mFramesCount = _other.mFramesCount;
        mAnimLength = _other.mAnimLength;
        mAnimLoop = _other.mAnimLoop;
        // Goes through the virtual setter after the grid, length and loop values are in place, so
        // an override sees the new ones.
        setPlayAnimation(_other.mPlayAnimation);
        mHasOffsets = _other.mHasOffsets;
        mStretchMethod = _other.mStretchMethod;
        mLUOffset = _other.mLUOffset;
        mRDOffset = _other.mRDOffset;
        mChanged = true;
        return *this;
    }

    Bool cState::operator!=(const cState& _other) const
    {
        try
        {
            // Resources are compared by pointer, so two objects with equal content count as
            // different. mHasOffsets follows from the offsets and needs no test of its own.
            return mPicture.get() != _other.mPicture.get() || mAnimation.get() != _other.mAnimation.get() ||
                   mMesh.get() != _other.mMesh.get() || mAnimColumns != _other.mAnimColumns ||
                   mAnimRows != _other.mAnimRows || mTextureRect != _other.mTextureRect ||
                   mFramesCount != _other.mFramesCount || mAnimLength != _other.mAnimLength ||
                   mAnimLoop != _other.mAnimLoop || mPlayAnimation != _other.mPlayAnimation ||
                   mStretchMethod != _other.mStretchMethod || mLUOffset != _other.mLUOffset ||
                   mRDOffset != _other.mRDOffset;
        }
        catch (...)
        {
            rethrowTraced("cState::operator!=");
        }
    }

    void cState::setPicture(Ogre::ResourcePtr _texture)
    {
        mPicture = _texture;
        mChanged = true;
        // The new picture must be stored first, because the reset reads its size. An earlier
        // rectangle is lost here, so a custom one has to be set after the picture. A null picture
        // keeps the old rectangle.
        if (mPicture)
            resetTextureRect();
    }

    void cState::setPicture(const String& _name)
    {
        setPicture(resources().getTexture(_name));
    }

    const String& cState::getPictureName() const
    {
        static const String none;
        return mPicture ? mPicture->getName() : none;
    }

    Ogre::ResourceHandle cState::getPictureHandle() const
    {
        return mPicture ? mPicture->getHandle() : 0;
    }

    void cState::setTextureRect(const cRect& _rect)
    {
        mTextureRect = _rect;
        mChanged = true;
    }

    void cState::setLUOffset(const cVector2& _offset)
    {
        mLUOffset = _offset;
        updateHasOffsets();
    }

    void cState::setRDOffset(const cVector2& _offset)
    {
        mRDOffset = _offset;
        updateHasOffsets();
    }

    void cState::updateHasOffsets()
    {
        // One offset that differs from a default vector is enough to set the flag, and putting
        // both back clears it.
        mHasOffsets = mLUOffset != cVector2() || mRDOffset != cVector2();
    }

    cVector2 cState::getImageSize() const
    {
        if (!mPicture)
            return cVector2(1, 1);
        const Ogre::Texture* texture = asTexture(mPicture);
        // This is the size of the image as loaded, which can be smaller than the texture holding
        // it; getTextureSize gives the latter.
        return cVector2(Float(texture->getSrcWidth()), Float(texture->getSrcHeight()));
    }

    cVector2 cState::getTextureSize() const
    {
        if (!mPicture)
            return cVector2(1, 1);
        const Ogre::Texture* texture = asTexture(mPicture);
        return cVector2(Float(texture->getWidth()), Float(texture->getHeight()));
    }
}
