// A resizable frame drawn from one texture: two slices cut the texture into
// nine pieces (four corners, four edges, the middle) that are laid over the
// control's rectangle. Corners keep their size; edges and the middle stretch,
// or repeat at one UI unit per texture pixel when tiling is on for them. An
// outset grows (or, negative, shrinks) the frame beyond the control's
// rectangle on every side.
//
// A border always draws through the sprite list: one record per stretched
// piece, one per tile of a tiled piece.
#pragma once

#include "uiPicture.h"

namespace tez
{
    class cBorder : public cPicture
    {
    public:
        explicit cBorder(cView* _parent);

        // The picture's attributes; then "TextureSize" (replaced by the size of
        // the picture's texture when there is one), "SliceTopLeft",
        // "SliceBottomRight", "Outset" (two numbers each), "TileTop",
        // "TileLeft", "TileRight", "TileBottom", "TileMiddle", each kept when
        // absent. Sets the changed flag.
        void loadXML(iXml* _xml) override;
        // The pieces in the order top-left, top-right, top, bottom-left, left,
        // bottom-right, right, bottom, middle, each one sprite or a run of
        // tiles. _frame is not used; every alpha is multiplied by _alpha.
        void makeSprites(tSpriteElementVector& _sprites, UInt _frame, Float _alpha) override;

        // Slices are in texture pixels and equally in UI units; the outset in
        // UI units. Setters set the changed flag.
        // The texture's size in pixels for a border without picture (loading
        // takes the picture's own size when there is one).
        void setTextureSize(const cVector2& _size);
        const cVector2& getSliceTopLeft() const { return mSliceTopLeft; }
        void setSliceTopLeft(const cVector2& _slice);
        const cVector2& getSliceBottomRight() const { return mSliceBottomRight; }
        void setSliceBottomRight(const cVector2& _slice);
        const cVector2& getOutset() const { return mOutset; }
        void setOutset(const cVector2& _outset);

        // Whether a piece repeats instead of stretching; corners never do.
        Bool getTileTop() const { return mTileTop; }
        void setTileTop(Bool _tile);
        Bool getTileLeft() const { return mTileLeft; }
        void setTileLeft(Bool _tile);
        Bool getTileRight() const { return mTileRight; }
        void setTileRight(Bool _tile);
        Bool getTileBottom() const { return mTileBottom; }
        void setTileBottom(Bool _tile);
        Bool getTileMiddle() const { return mTileMiddle; }
        void setTileMiddle(Bool _tile);

    protected:
        ~cBorder() override;

        cVector2 mTextureSize;
        cVector2 mSliceTopLeft;
        cVector2 mSliceBottomRight;
        cVector2 mOutset;
        Bool mTileTop = false;
        Bool mTileLeft = false;
        Bool mTileRight = false;
        Bool mTileBottom = false;
        Bool mTileMiddle = false;
    };
}
