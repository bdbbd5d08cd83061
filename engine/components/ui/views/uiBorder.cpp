/*
 * Turns a picture into a nine-piece frame. makeSprites cuts the control's rectangle and the
 * texture with the same two slices, pairs the pieces by index and lets a piece writer append one
 * sprite, or a run of tiles, for each pair. Loading and the setters only store values and raise
 * the changed flag; the geometry is worked out when makeSprites runs. The piece order of the
 * enumeration is shared by the rectangles and the tiling table, so the three must change together.
 */
#include "uiBorder.h"

#include "uiSpriteFrame.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"
#include <algorithm>

namespace tez
{
    namespace
    {
        // The values index sPieces::piece and the tiling table in makeSprites, and their order is
        // the order in which sprites are appended. PIECE_COUNT must stay last because it sizes
        // both arrays.
        enum ePiece
        {
            TOP_LEFT,
            TOP_RIGHT,
            TOP,
            BOTTOM_LEFT,
            LEFT,
            BOTTOM_RIGHT,
            RIGHT,
            BOTTOM,
            MIDDLE,
            PIECE_COUNT
        };

        // The nine pieces of a rectangle, in drawing order: the rectangle is
        // grown by _outset, then cut _slice1 in from its left-top corner and
        // _slice2 in from its right-bottom corner.
        struct sPieces
        {
            cRect piece[PIECE_COUNT];

            sPieces(const cRect& _rect, const cVector2& _outset, const cVector2& _slice1, const cVector2& _slice2)
            {
                // For a rectangle from 0 to 100 across, an outset of 5 and slices of 10, l is -5,
                // r is 105, x1 is 5 and x2 is 95: the corners are 10 wide and the top piece is 90
                // wide.
                const Float l = _rect.left - _outset.x, t = _rect.top - _outset.y;
                const Float r = _rect.right + _outset.x, b = _rect.bottom + _outset.y;
                const Float x1 = l + _slice1.x, x2 = r - _slice2.x;
                const Float y1 = t + _slice1.y, y2 = b - _slice2.y;
                piece[TOP_LEFT] = cRect(cVector2(l, t), cVector2(x1, y1));
                piece[TOP_RIGHT] = cRect(cVector2(x2, t), cVector2(r, y1));
                piece[TOP] = cRect(cVector2(x1, t), cVector2(x2, y1));
                piece[BOTTOM_LEFT] = cRect(cVector2(l, y2), cVector2(x1, b));
                piece[LEFT] = cRect(cVector2(l, y1), cVector2(x1, y2));
                piece[BOTTOM_RIGHT] = cRect(cVector2(x2, y2), cVector2(r, b));
                piece[RIGHT] = cRect(cVector2(x2, y1), cVector2(r, y2));
                piece[BOTTOM] = cRect(cVector2(x1, y2), cVector2(x2, b));
                piece[MIDDLE] = cRect(cVector2(x1, y1), cVector2(x2, y2));
            }
        };

        Float width(const cRect& _rect) { return _rect.right - _rect.left; }
        Float height(const cRect& _rect) { return _rect.bottom - _rect.top; }

        // Appends the sprites that map texture pieces onto screen pieces.
        class cPieceWriter
        {
        public:
            // The frame and the sprite list are held by reference and must outlive the writer. The
            // mirroring flags and the aligned position are read once here and apply to each piece
            // added later.
            cPieceWriter(const cControl& _control, const cSpriteFrame& _frame, const cVector2& _textureSize,
                         tSpriteElementVector& _sprites)
                : mFrame(_frame), mTextureSize(_textureSize), mSprites(_sprites),
                  mInverceX(_control.getInverceX()), mInverceY(_control.getInverceY())
            {
                _control.getAlignedPosition(mCentre);
            }

            // _source in texture pixels onto _dest in UI units, stretched or
            // repeated at one UI unit per texture pixel.
            void add(const cRect& _source, const cRect& _dest, Bool _tiled)
            {
                if (_tiled)
                    addTiles(_source, _dest);
                else
                    addSprite(_source, _dest);
            }

        private:
            // The last column and row are cut and show the left and top part
            // of the piece. A piece without texture area has nothing to repeat.
            void addTiles(const cRect& _source, const cRect& _dest)
            {
                const Float w = width(_source), h = height(_source);
                // Written as a negated comparison so that a NaN size is turned away as well as
                // zero and negative ones, before the divisions below.
                if (!(w > 0 && h > 0))
                    return;
                // The count is kept as a fraction so that the loop also covers a partial last
                // tile. A piece 100 wide with a texture 30 wide gives 3.33, hence four columns
                // starting at 0, 30, 60 and 90, the last one 10 wide. A target without width or
                // height gives a count of zero and no tiles.
                const Float columns = width(_dest) / w;
                const Float rows = height(_dest) / h;
                for (Int i = 0; Float(i) < columns; ++i)
                {
                    for (Int j = 0; Float(j) < rows; ++j)
                    {
                        // Computed from the index rather than by adding up widths, so that
                        // rounding errors do not grow along a long edge.
                        const Float left = _dest.left + Float(i) * w;
                        const Float top = _dest.top + Float(j) * h;
                        const cRect tile(cVector2(left, top), cVector2(std::min(left + w, _dest.right),
                                                                      std::min(top + h, _dest.bottom)));
                        const cRect part(_source.left, _source.top, width(tile), height(tile));
                        addSprite(part, tile);
                    }
                }
            }

            void addSprite(const cRect& _source, const cRect& _dest)
            {
                // Mirroring exchanges the texture coordinates of the two opposite sides and leaves
                // the target corners where they are.
                Float uL = toImageU(_source.left), uR = toImageU(_source.right);
                Float vT = toImageV(_source.top), vB = toImageV(_source.bottom);
                if (mInverceX)
                    std::swap(uL, uR);
                if (mInverceY)
                    std::swap(vT, vB);
                // Both arrays go round the corners in the same order: left top, right top, right
                // bottom, left bottom. Changing the order in one of them would twist the texture
                // on the sprite.
                const cVector2 uv[4] = {{uL, vT}, {uR, vT}, {uR, vB}, {uL, vB}};
                const cVector2 local[4] = {toLocal(_dest.left, _dest.top), toLocal(_dest.right, _dest.top),
                                           toLocal(_dest.right, _dest.bottom), toLocal(_dest.left, _dest.bottom)};
                // The record is appended first and then filled in place, which saves a copy.
                mSprites.emplace_back();
                mFrame.fill(mSprites.back(), local, uv);
            }

            // Sprite corners are given relative to the control's aligned position, not in the
            // coordinates of the rectangle.
            cVector2 toLocal(Float _x, Float _y) const { return cVector2(_x - mCentre.x, _y - mCentre.y); }

            // Texture pixels to the frame's image units, which it scales by
            // the image ratio into texture coordinates (pixel / texture size).
            Float toImageU(Float _pixel) const { return toImage(_pixel, mTextureSize.x, mFrame.getImageRatio().x); }
            Float toImageV(Float _pixel) const { return toImage(_pixel, mTextureSize.y, mFrame.getImageRatio().y); }
            static Float toImage(Float _pixel, Float _textureSize, Float _ratio)
            {
                // Dividing by the ratio here cancels the frame's later multiplication. With a
                // texture size of 256 and a ratio of 0.5, pixel 64 becomes 64 / 128 = 0.5, which
                // the frame scales to 0.25, the same as 64 / 256.
                const Float extent = _textureSize * _ratio;
                // The extent is zero while the texture size is unknown; the coordinate is then 0
                // instead of the result of a division by zero.
                return extent != 0 ? _pixel / extent : 0;
            }

            const cSpriteFrame& mFrame;
            const cVector2 mTextureSize;
            tSpriteElementVector& mSprites;
            const Bool mInverceX;
            const Bool mInverceY;
            cVector2 mCentre;
        };
    }

    cBorder::cBorder(cView* _parent) : cPicture(_parent)
    {
        mMultiSprites = true;
    }

    cBorder::~cBorder() = default;

    void cBorder::loadXML(iXml* _xml)
    {
        try
        {
            cPicture::loadXML(_xml);
            // Set again after the base class has loaded, so that the border keeps drawing through
            // the sprite list whatever the picture's attributes say.
            mMultiSprites = true;
            mChanged = true;
            fromString(mTextureSize, _xml->getAttribute("TextureSize"));
            // Must follow the picture's loading, which provides mPicture. The real texture size
            // wins over the attribute because slices are measured in texture pixels.
            if (mPicture)
                mTextureSize = cState::getTextureSize();
            fromString(mSliceTopLeft, _xml->getAttribute("SliceTopLeft"));
            fromString(mSliceBottomRight, _xml->getAttribute("SliceBottomRight"));
            fromString(mOutset, _xml->getAttribute("Outset"));
            fromString(mTileTop, _xml->getAttribute("TileTop"));
            fromString(mTileLeft, _xml->getAttribute("TileLeft"));
            fromString(mTileRight, _xml->getAttribute("TileRight"));
            fromString(mTileBottom, _xml->getAttribute("TileBottom"));
            fromString(mTileMiddle, _xml->getAttribute("TileMiddle"));
        }
        catch (...)
        {
            rethrowTraced("void cBorder::loadXML(iXML* xml_doc)");
        }
    }

    void cBorder::makeSprites(tSpriteElementVector& _sprites, UInt _frame, Float _alpha)
    {
        try
        {
            // The list is rebuilt from nothing; without this, sprites of an earlier call would
            // stay in it.
            _sprites.clear();
            // The same slices cut both rectangles, which is why corners are drawn at one UI unit
            // per texture pixel. Only the target gets the outset; the texture is cut at its own
            // borders.
            const sPieces dest(getRect(), mOutset, mSliceTopLeft, mSliceBottomRight);
            const sPieces source(cRect(0, 0, mTextureSize.x, mTextureSize.y), cVector2(), mSliceTopLeft,
                                 mSliceBottomRight);
            // One entry per ePiece value, in that order; the corners are fixed to false.
            const Bool tiled[PIECE_COUNT] = {false, false, mTileTop, false, mTileLeft,
                                             false, mTileRight, mTileBottom, mTileMiddle};
            // Shared by the nine pieces, and declared before the writer, which keeps a reference
            // to it.
            const cSpriteFrame frame(*this, _frame, _alpha);
            cPieceWriter writer(*this, frame, mTextureSize, _sprites);
            for (int piece = 0; piece < PIECE_COUNT; ++piece)
                writer.add(source.piece[piece], dest.piece[piece], tiled[piece]);
        }
        catch (...)
        {
            rethrowTraced("void cBorder::makeSprites( VECTOR(iGraphics::sSprite)& _sprites, UInt _frame, Float _alpha )");
        }
    }

    // Holds until the next loadXML with a picture, which puts that picture's own size in its
    // place.
    void cBorder::setTextureSize(const cVector2& _size)
    {
        mTextureSize = _size;
        mChanged = true;
    }

    // The slice moves the cut in the texture and on the screen together, so the left and top
    // corners change their drawn size as well.
    void cBorder::setSliceTopLeft(const cVector2& _slice)
    {
        mSliceTopLeft = _slice;
        mChanged = true;
    }

    void cBorder::setSliceBottomRight(const cVector2& _slice)
    {
        mSliceBottomRight = _slice;
        mChanged = true;
    }

    // Negative values pull the frame inside the control's rectangle, since makeSprites subtracts
    // the outset at the left and top and adds it at the right and bottom.
    void cBorder::setOutset(const cVector2& _outset)
    {
        mOutset = _outset;
        mChanged = true;
    }

    // Like the other tiling setters, this takes effect through the table that makeSprites builds,
    // so no sprites are touched here.
    void cBorder::setTileTop(Bool _tile)
    {
        mTileTop = _tile;
        mChanged = true;
    }

    void cBorder::setTileLeft(Bool _tile)
    {
        mTileLeft = _tile;
        mChanged = true;
    }

    void cBorder::setTileRight(Bool _tile)
    {
        mTileRight = _tile;
        mChanged = true;
    }

    void cBorder::setTileBottom(Bool _tile)
    {
        mTileBottom = _tile;
        mChanged = true;
    }

    void cBorder::setTileMiddle(Bool _tile)
    {
        mTileMiddle = _tile;
        mChanged = true;
    }
}
