/*
 * Gathers from a control the values that all sprite quads of one animation frame have in common,
 * then turns local corners into finished records. The constructor does the divisions and
 * trigonometry once. After that, fill passes each corner through place, so one object can write
 * several quads from the same values.
 */
#include "uiSpriteFrame.h"

#include "uiControl.h"
#include <cmath>

namespace tez
{
    namespace
    {
        // How often the texture repeats across the control.
        cVector2 tileCount(const cControl& _control, Bool _tiled)
        {
            const cVector2& tile = _control.getTile();
            // One axis without a positive tile size turns tiling off for both. Otherwise fractions
            // are kept: size 100 with tile 64 gives 1.5625 repeats.
            if (!_tiled || tile.x <= 0 || tile.y <= 0)
                return cVector2(1, 1);
            const cVector2& size = _control.getSize();
            return cVector2(size.x / tile.x, size.y / tile.y);
        }
    }

    cSpriteFrame::cSpriteFrame(const cControl& _control, UInt _frame, Float _alpha, Bool _tiled)
        : mImageSize(_control.getImageSize())
    {
        const cVector2 textureSize = _control.getTextureSize();
        mImageRatio = cVector2(mImageSize.x / textureSize.x, mImageSize.y / textureSize.y);

        const UInt columns = _control.getAnimColumns();
        const UInt rows = _control.getAnimRows();
        const cVector2 repeats = tileCount(_control, _tiled);
        const cRect& rect = _control.getTextureRect();
        // The rectangle is in image pixels, so dividing by the image size gives image units.
        // Untiled, with the whole image used and 4 columns, a cell is 0.25 wide and frame 5 starts
        // at 0.25 in row 1.
        mCellSize = cVector2(repeats.x * (rect.right - rect.left) / (Float(columns) * mImageSize.x),
                             repeats.y * (rect.bottom - rect.top) / (Float(rows) * mImageSize.y));
        mCellOrigin = cVector2(rect.left / mImageSize.x + Float(_frame % columns) * mCellSize.x,
                               rect.top / mImageSize.y + Float(_frame / columns) * mCellSize.y);

        _control.getAlignedPosition(mAnchor);
        mCos = std::cos(_control.getAngle());
        mSin = std::sin(_control.getAngle());

        mColour = _control.getColor();
        mColour.a = _control.getRootTransparency() * mColour.a * _alpha;
        mTexture = _control.getPictureHandle();
        mFlags = _control.getRenderType();
    }

    cVector2 cSpriteFrame::place(const cVector2& _local) const
    {
        return cVector2(mAnchor.x + _local.x * mCos + _local.y * mSin,
                        mAnchor.y - _local.x * mSin + _local.y * mCos);
    }

    void cSpriteFrame::fill(sSpriteElement& _sprite, const cVector2 (&_local)[4], const cVector2 (&_uv)[4]) const
    {
        for (int i = 0; i < 4; ++i)
        {
            sSpriteCorner& corner = _sprite.corners[i];
            corner.position = place(_local[i]);
            // For an image 100 pixels wide on a 128 pixel texture, 1 becomes 0.78125, which keeps
            // the rest of the texture out of the quad.
            corner.uv = cVector2(_uv[i].x * mImageRatio.x, _uv[i].y * mImageRatio.y);
            corner.colour = mColour;
        }
        _sprite.texture = mTexture;
        _sprite.flags = mFlags;
    }
}
