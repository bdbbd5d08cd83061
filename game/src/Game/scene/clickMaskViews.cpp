#include "Game/scene/clickMaskViews.h"

#include <algorithm>
#include <cmath>

using namespace tez;

namespace
{
    // The grid as assetgen draws it: its first point and its steps, from the
    // view's middle, and its points across and down.
    const Float kFirstAcross = -400, kStepAcross = 100;
    const Float kFirstDown = -200, kStepDown = 50;
    const UInt kAcross = 9, kDown = 9;
    // How far (in bits) the outline is looked for around a point: farther
    // than an outline moves from one view to the next.
    const Int kReach = 10;

    // _value's place along a grid of _count points from _first, _step
    // apart: the point before it (never the last) and how far on to the next.
    void gridStep(Float _value, Float _first, Float _step, UInt _count, UInt& _index, Float& _fraction)
    {
        const Float place = std::min(std::max((_value - _first) / _step, 0.0f), Float(_count - 1));
        _index = std::min(UInt(place), _count - 2);
        _fraction = place - Float(_index);
    }

    struct sView
    {
        const cMask& mBits;
        UInt mFirstRow, mRows;

        Bool isSet(Int _column, Int _row) const
        {
            return _column >= 0 && _row >= 0 && UInt(_row) < mRows && mBits.isSet(UInt(_column), mFirstRow + UInt(_row));
        }
        // The bit nearest to (_x, _y).
        Bool isSetNear(Float _x, Float _y) const { return isSet(Int(std::floor(_x + 0.5f)), Int(std::floor(_y + 0.5f))); }

        // The distance of (_x, _y) to the outline, positive on the model and
        // negative off it: half a bit less than the distance to the nearest
        // bit of the other kind, so it is 0 where the stretches meet.
        Float signedDistance(Float _x, Float _y) const
        {
            const Bool inside = isSetNear(_x, _y);
            const Int column = Int(std::floor(_x + 0.5f)), row = Int(std::floor(_y + 0.5f));
            Float nearest = Float(kReach + 1);
            for (Int dy = -kReach; dy <= kReach; ++dy)
                for (Int dx = -kReach; dx <= kReach; ++dx)
                    if (isSet(column + dx, row + dy) != inside)
                        nearest = std::min(nearest, std::hypot(Float(column + dx) - _x, Float(row + dy) - _y));
            const Float distance = nearest - 0.5f;
            return inside ? distance : -distance;
        }
    };
}

sClickMaskViewPlace clickMaskViewPlace(const cVector2& _fromMiddle)
{
    sClickMaskViewPlace place;
    gridStep(_fromMiddle.x, kFirstAcross, kStepAcross, kAcross, place.mColumn, place.mAcross);
    gridStep(_fromMiddle.y, kFirstDown, kStepDown, kDown, place.mRow, place.mDown);
    return place;
}

Bool isOnClickMaskViews(const cMask& _bits, UInt _rows, const sClickMaskViewPlace& _place, Float _x, Float _y)
{
    struct sWeighed
    {
        UInt mView;
        Float mWeight;
    };
    const sWeighed views[4] = {
        {_place.mRow * kAcross + _place.mColumn, (1 - _place.mAcross) * (1 - _place.mDown)},
        {_place.mRow * kAcross + _place.mColumn + 1, _place.mAcross * (1 - _place.mDown)},
        {(_place.mRow + 1) * kAcross + _place.mColumn, (1 - _place.mAcross) * _place.mDown},
        {(_place.mRow + 1) * kAcross + _place.mColumn + 1, _place.mAcross * _place.mDown},
    };
    // Where the views agree (away from the outline) their bit decides.
    UInt set = 0;
    for (const sWeighed& view : views)
        set += sView{_bits, view.mView * _rows, _rows}.isSetNear(_x, _y) ? 1 : 0;
    if (set == 0 || set == 4)
        return set == 4;
    Float blend = 0;
    for (const sWeighed& view : views)
        if (view.mWeight > 0)
            blend += view.mWeight * sView{_bits, view.mView * _rows, _rows}.signedDistance(_x, _y);
    return blend >= 0;
}
