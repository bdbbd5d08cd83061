/*
 * Crops a picture in proportion to a value and keeps an optional lid on the cut edge.
 * progressChanged raises mChanged, makeTransform then rebuilds the single sprite through
 * buildSprite, and placeLid reads the finished corners, so these steps must keep their order. The
 * side picks a row of corner pairs that serves both the cropping and the lid; a side outside the
 * table leaves the picture whole.
 */
#include "uiProgressFloat.h"

#include "uiSpriteFrame.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

namespace tez
{
    namespace
    {
        // The two corners on the moving edge of each side, each paired with
        // the corner across the bar that it moves towards.
        struct sMovingEdge
        {
            int corner[2];
            int opposite[2];
        };

        // Indexed by eSide, so the rows must keep its order. Corners run 0 top left, 1 top right,
        // 2 bottom right, 3 bottom left, as in buildSprite. For the left side, corner 0 slides
        // towards 1 and corner 3 towards 2.
        const sMovingEdge MOVING_EDGES[] = {
            {{0, 3}, {1, 2}},   // left
            {{1, 2}, {0, 3}},   // right
            {{0, 1}, {3, 2}},   // top
            {{3, 2}, {0, 1}}    // bottom
        };

        const sMovingEdge* movingEdge(UInt _side)
        {
            // The side can be any number read from a layout, so it is checked before it indexes
            // the table.
            return _side < sizeof(MOVING_EDGES) / sizeof(MOVING_EDGES[0]) ? &MOVING_EDGES[_side] : nullptr;
        }

        cVector2 lerp(const cVector2& _from, const cVector2& _to, Float _t)
        {
            return cVector2(_from.x + (_to.x - _from.x) * _t, _from.y + (_to.y - _from.y) * _t);
        }
    }

    cProgressFloat::cProgressFloat(cView* _parent) : cPicture(_parent)
    {
    }

    cProgressFloat::cProgressFloat(const cProgressFloat& _other)
        : cPicture(_other),
          mMaxValue(_other.mMaxValue),
          mCurrentValue(_other.mCurrentValue),
          mSide(_other.mSide)
    {
        if (_other.mLid)
        {
            // The lid pointer is not shared, because each bar moves and hides its own lid.
            mLid = new cPicture(*_other.mLid);
            mLid->setParent(this);
        }
        progressChanged();
    }

    cProgressFloat::~cProgressFloat() = default;

    void cProgressFloat::loadXML(iXml* _xml)
    {
        try
        {
            cPicture::loadXML(_xml);
            fromString(mMaxValue, _xml->getAttribute("ProgressMaxValue"));
            fromString(mCurrentValue, _xml->getAttribute("ProgressCurrentValue"));
            // Preset because fromString may find no attribute; the bar then moves its left edge,
            // not the top edge a new bar starts with.
            UInt side = SIDE_LEFT;
            fromString(side, _xml->getAttribute("Side"));
            setSide(side);
            iXml* lid = nullptr;
            if (_xml->getChild("Lid", lid))
            {
                mLid = new cPicture(this);
                mLid->loadXML(lid);
            }
            progressChanged();
        }
        catch (...)
        {
            rethrowTraced("void cProgressFloat::loadXML(iXml* xml_doc)");
        }
    }

    UInt& cProgressFloat::getSide()
    {
        return mSide;
    }

    void cProgressFloat::setSide(const UInt& _side)
    {
        mSide = _side;
    }

    void cProgressFloat::progressChanged()
    {
        try
        {
            // Without the flag makeTransform could return at once, and the lid would be placed on
            // the old corners.
            mChanged = true;
            makeTransform();
            if (mLid)
                placeLid();
        }
        catch (...)
        {
            rethrowTraced("void cProgressFloat::progressChanged()");
        }
    }

    void cProgressFloat::placeLid()
    {
        if (const sMovingEdge* edge = movingEdge(mSide))
        {
            const cVector2& a = mSprite.corners[edge->corner[0]].position;
            const cVector2& b = mSprite.corners[edge->corner[1]].position;
            mLid->setPosition(lerp(a, b, 0.5f));
        }
        // clampedCut has already written the value back into range, so a negative value reads as 0
        // here and hides the lid too.
        if (mCurrentValue == 0)
        {
            if (mLid->isOwnVisible())
                mLid->hide();
        }
        else if (!mLid->isOwnVisible())
            mLid->show();
    }

    void cProgressFloat::makeTransform()
    {
        try
        {
            if (!mChanged)
                return;
            mAnimPosition = wrapAnimPosition(mAnimPosition);
            buildSprite();
            // Layouts that ask for a sprite list get the same single record.
            if (isMultiSprite())
            {
                // Address and size are taken before assign, which may move or resize the storage,
                // so noteSpriteListMove is told the earlier state.
                const sSpriteElement* data = mSpriteList.data();
                const size_t size = mSpriteList.size();
                mSpriteList.assign(1, mSprite);
                noteSpriteListMove(data, size);
            }
            // Cleared last, so that a build that throws leaves the flag set and the next call
            // tries again.
            mChanged = false;
        }
        catch (...)
        {
            rethrowTraced("void cProgressFloat::makeTransform()");
        }
    }

    // Changes the current value as well as returning the cut. The negated comparisons make a NaN
    // value count as 0 and a NaN maximum as no maximum. With a maximum of 100, a value of 25 gives
    // 0.75, while 130 becomes 100 and gives 0.
    Float cProgressFloat::clampedCut()
    {
        if (mCurrentValue > mMaxValue)
            mCurrentValue = mMaxValue;
        if (!(mCurrentValue >= 0))
            mCurrentValue = 0;
        // Without a positive maximum there is nothing to show.
        if (!(mMaxValue > 0))
            return 1;
        return 1 - mCurrentValue / mMaxValue;
    }

    void cProgressFloat::buildSprite()
    {
        const cSpriteFrame frame(*this, getAnimFrame(), 1, false);
        const cVector2& cell = frame.getCellSize();
        const cVector2& origin = frame.getCellOrigin();
        const Float w = mSize.x / 2;
        const Float h = mSize.y / 2;
        const Float uL = origin.x + (mInverceX ? cell.x : 0);
        const Float uR = origin.x + (mInverceX ? 0 : cell.x);
        const Float vT = origin.y + (mInverceY ? cell.y : 0);
        const Float vB = origin.y + (mInverceY ? 0 : cell.y);
        cVector2 local[4] = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
        cVector2 uv[4] = {{uL, vT}, {uR, vT}, {uR, vB}, {uL, vB}};

        // The moving corners slide towards the corners across the bar, on the
        // screen and on the texture alike, so a mirrored bar crops its own
        // mirrored image.
        const Float cut = clampedCut();
        // With a width of 200, the left side and a cut of 0.75, the left corners go from x -100 to
        // 50, which leaves a strip 50 wide, and their u goes three quarters of the way to uR.
        if (const sMovingEdge* edge = movingEdge(mSide))
        {
            for (int i = 0; i < 2; ++i)
            {
                const int moving = edge->corner[i];
                const int towards = edge->opposite[i];
                local[moving] = lerp(local[moving], local[towards], cut);
                uv[moving] = lerp(uv[moving], uv[towards], cut);
            }
        }
        frame.fill(mSprite, local, uv);
    }
}
