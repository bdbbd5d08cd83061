// A rectangle as four Float edges: left, top, right, bottom. Nothing keeps
// left <= right or top <= bottom.
#pragma once

#include "tezVector2.h"

namespace tez
{
    // Four signed integer edges in the same order as cRect.
    struct sIntRect
    {
        Int left = 0;
        Int top = 0;
        Int right = 0;
        Int bottom = 0;
    };

    class cRect
    {
    public:
        Float left = 0;
        Float top = 0;
        Float right = 0;
        Float bottom = 0;

        cRect() = default;
        // From the left-top and the right-bottom corners.
        cRect(const cVector2& _leftTop, const cVector2& _rightBottom);
        // From a position and a size.
        cRect(Float _x, Float _y, Float _width, Float _height);
        // From any rectangle of the same edge order (Ogre::FloatRect and the like).
        template <typename R>
        explicit cRect(const R& _other)
            : left(_other.left), top(_other.top), right(_other.right), bottom(_other.bottom) {}

        // Moves left and top out by d, right and bottom out by d.
        void inflate(const cVector2& _d);
        cRect& inflated(const cVector2& _d);

        // True when _other lies strictly inside: any shared edge gives false.
        bool isInside(const cRect& _other) const;

        bool operator==(const cRect& _other) const;
        bool operator!=(const cRect& _other) const;

        cVector2 getSize() const;
        cVector2 getCenter() const;
        // Each edge truncated towards zero.
        sIntRect toIntRect() const;
        // No area: right <= left or bottom <= top.
        bool isEmpty() const;
    };

    // The part two rectangles share: left and top the larger of theirs,
    // right and bottom the smaller; empty when they do not overlap.
    cRect intersectRect(const cRect& _a, const cRect& _b);
}
