/*
 * Does rectangle arithmetic on four independent edges, without sorting or checking them. Crossed
 * edges are a legal result that stands for emptiness: intersectRect can return them and isEmpty
 * recognises them.
 */
#include "tezRect.h"

#include <algorithm>

namespace tez
{
    cRect::cRect(const cVector2& _leftTop, const cVector2& _rightBottom)
        : left(_leftTop.x), top(_leftTop.y), right(_rightBottom.x), bottom(_rightBottom.y)
    {
    }

    cRect::cRect(Float _x, Float _y, Float _width, Float _height)
        : left(_x), top(_y), right(_x + _width), bottom(_y + _height)
    {
    }

    void cRect::inflate(const cVector2& _d)
    {
        // Each size grows by twice _d: edges 0 and 10 with 2 become -2 and 12. A negative _d
        // shrinks and can cross the edges.
        left -= _d.x;
        top -= _d.y;
        right += _d.x;
        bottom += _d.y;
    }

    cRect& cRect::inflated(const cVector2& _d)
    {
        // Changes this rectangle and returns it, not a copy.
        inflate(_d);
        return *this;
    }

    bool cRect::isInside(const cRect& _other) const
    {
        return left < _other.left && top < _other.top && right > _other.right && bottom > _other.bottom;
    }

    bool cRect::operator==(const cRect& _other) const
    {
        // Exact comparison, with no tolerance for rounding.
        return left == _other.left && top == _other.top && right == _other.right && bottom == _other.bottom;
    }

    bool cRect::operator!=(const cRect& _other) const
    {
        return !(*this == _other);
    }

    cVector2 cRect::getSize() const
    {
        return cVector2(right - left, bottom - top);
    }

    cVector2 cRect::getCenter() const
    {
        return cVector2((left + right) * 0.5f, (top + bottom) * 0.5f);
    }

    sIntRect cRect::toIntRect() const
    {
        // Edges -1.5 and 1.5 become -1 and 1, so the width drops from 3 to 2.
        return sIntRect{static_cast<Int>(left), static_cast<Int>(top), static_cast<Int>(right),
                        static_cast<Int>(bottom)};
    }

    bool cRect::isEmpty() const
    {
        return right <= left || bottom <= top;
    }

    cRect intersectRect(const cRect& _a, const cRect& _b)
    {
        // Spans 0 to 4 and 6 to 9 give left 6 and right 4, which isEmpty reports as empty.
        return cRect(cVector2(std::max(_a.left, _b.left), std::max(_a.top, _b.top)),
                     cVector2(std::min(_a.right, _b.right), std::min(_a.bottom, _b.bottom)));
    }
}
