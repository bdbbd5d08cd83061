/*
 * Finds a centre for a panel by testing rectangles built around candidate points. besideBody tries
 * a fixed list of places and takes the first that is free; clearOf is its fallback and also works
 * alone, pushing the panel down past covered areas and then onto the screen.
 */
#include "panelPlacement.h"

#include "Base/cScreenMetrics.h"

#include <algorithm>

namespace
{
    bool overlap(const tez::cRect& _a, const tez::cRect& _b)
    {
        // The comparisons are strict, so rectangles that merely touch do not overlap. clearOf
        // relies on this: a panel moved flush against an area's bottom edge counts as clear of it.
        return _a.left < _b.right && _b.left < _a.right && _a.top < _b.bottom && _b.top < _a.bottom;
    }

    bool inside(const tez::cRect& _inner, const tez::cRect& _outer)
    {
        // Edges are included, so a panel flush with the screen's border still counts as inside.
        return _outer.left <= _inner.left && _inner.right <= _outer.right && _outer.top <= _inner.top
               && _inner.bottom <= _outer.bottom;
    }

    tez::cRect around(const tez::cVector2& _centre, const tez::cVector2& _half)
    {
        return tez::cRect(tez::cVector2(_centre.x - _half.x, _centre.y - _half.y),
                          tez::cVector2(_centre.x + _half.x, _centre.y + _half.y));
    }
}

tez::cVector2 panelPlacement::clearOf(const tez::cVector2& _point, const tez::cVector2& _size,
                                      const std::vector<tez::cRect>& _covered, const tez::cRect& _screen)
{
    const tez::cVector2 half(_size.x / 2, _size.y / 2);
    tez::cVector2 centre = _point;
    // Moving below one area may land on another further down: each move is
    // downward, so as many passes as areas settle it.
    for (size_t pass = 0; pass < _covered.size(); ++pass)
    {
        bool moved = false;
        for (const tez::cRect& area : _covered)
            if (overlap(around(centre, half), area))
            {
                // For an area from 0 to 50 and a half height of 20, a centre at 40 overlaps (20 to
                // 60) and moves to 70, so the panel spans 50 to 90.
                centre.y = area.bottom + half.y;
                moved = true;
            }
        if (!moved)
            break;
    }
    // Fitting to the screen comes last and wins over the covered areas: a panel pushed past the
    // bottom edge is brought back up and may overlap one again.
    centre.x = cScreenMetrics::keepBetween(centre.x, half.x, _screen.left, _screen.right);
    centre.y = cScreenMetrics::keepBetween(centre.y, half.y, _screen.top, _screen.bottom);
    return centre;
}

tez::cVector2 panelPlacement::besideBody(const tez::cVector2& _point, const tez::cVector2& _size,
                                         const tez::cRect& _body, const std::vector<tez::cRect>& _covered,
                                         const tez::cRect& _screen)
{
    const tez::cVector2 half(_size.x / 2, _size.y / 2);
    const tez::cVector2 middle((_body.left + _body.right) / 2, (_body.top + _body.bottom) / 2);
    // The order is the order of preference. With a body bottom of 200 and a panel 60 high, the
    // place below is centred at 200 + 4 + 30 = 234, so the panel's top is at 204.
    const tez::cVector2 places[] = {
        _point,
        tez::cVector2(middle.x, _body.bottom + kBodyGap + half.y),
        tez::cVector2(middle.x, _body.top - kBodyGap - half.y),
        tez::cVector2(_body.right + kBodyGap + half.x, middle.y),
        tez::cVector2(_body.left - kBodyGap - half.x, middle.y),
    };
    for (const tez::cVector2& place : places)
    {
        const tez::cRect panel = around(place, half);
        if (!inside(panel, _screen) || overlap(panel, _body))
            continue;
        if (std::none_of(_covered.begin(), _covered.end(),
                         [&panel](const tez::cRect& _area) { return overlap(panel, _area); }))
            return place;
    }
    // The fallback is not told about the body, so the panel may cover the device here.
    return clearOf(_point, _size, _covered, _screen);
}
