// The quantities every sprite record of one animation frame of a control
// shares: the part of the texture the image fills, the frame's cell on the
// texture, the anchor and rotation on the screen, the colour, the texture and
// the render flags. Sprite builders describe each quad by its corners relative
// to the control's centre (before rotation) and its texture coordinates on the
// image (before the image ratio), and the frame writes the record.
#pragma once

#include "ui/uiSpriteElement.h"
#include "utils/tezVector2.h"

namespace tez
{
    class cControl;

    class cSpriteFrame
    {
    public:
        // _alpha multiplies every corner alpha. Untiled, the texture never
        // repeats whatever the control's "Tile" says.
        cSpriteFrame(const cControl& _control, UInt _frame, Float _alpha, Bool _tiled = true);

        // Width and height of the image as loaded ((1, 1) without picture).
        const cVector2& getImageSize() const { return mImageSize; }
        // The part of the texture the image fills (image size / texture size).
        const cVector2& getImageRatio() const { return mImageRatio; }
        // The frame cell's extent and top-left corner in image units (0..1
        // over the whole image); tiling stretches the extent.
        const cVector2& getCellSize() const { return mCellSize; }
        const cVector2& getCellOrigin() const { return mCellOrigin; }

        // A point relative to the control's centre, rotated by the control's
        // angle and placed at its aligned position.
        cVector2 place(const cVector2& _local) const;
        // Writes corners 0..3 (top-left, top-right, bottom-right, bottom-left
        // before rotation) from local points and image-unit texture
        // coordinates, with the frame's colour, texture and flags.
        void fill(sSpriteElement& _sprite, const cVector2 (&_local)[4], const cVector2 (&_uv)[4]) const;

    private:
        cVector2 mImageSize;
        cVector2 mImageRatio;
        cVector2 mCellSize;
        cVector2 mCellOrigin;
        cVector2 mAnchor;
        Float mCos = 1;
        Float mSin = 0;
        Color mColour;
        uint64_t mTexture = 0;
        UInt mFlags = 0;
    };
}
