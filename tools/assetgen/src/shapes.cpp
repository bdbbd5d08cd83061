/*
 * Builds each shape as a function object that answers whether a point is inside. Combined shapes
 * own the shapes they are made of, so a whole tree is tested by one call from the outside in.
 */
#include "shapes.h"

#include <cmath>
#include <utility>

namespace assetgen::shapes
{
    tShape ellipse(double _centreX, double _centreY, double _radiusX, double _radiusY)
    {
        // Captured by value, as the shape outlives this call. The rim counts as inside, and both
        // radii must differ from 0.
        return [=](double _x, double _y) {
            const double dx = (_x - _centreX) / _radiusX;
            const double dy = (_y - _centreY) / _radiusY;
            return dx * dx + dy * dy <= 1.0;
        };
    }

    tShape clipX(tShape _shape, double _left, double _right)
    {
        // With the right edge left out, two clips that meet at the same x never both hold a point.
        return [=, shape = std::move(_shape)](double _x, double _y) {
            return _x >= _left && _x < _right && shape(_x, _y);
        };
    }

    tShape clipY(tShape _shape, double _top, double _bottom)
    {
        return [=, shape = std::move(_shape)](double _x, double _y) {
            return _y >= _top && _y < _bottom && shape(_x, _y);
        };
    }

    tShape unite(tShape _first, tShape _second)
    {
        return [first = std::move(_first), second = std::move(_second)](double _x, double _y) {
            return first(_x, _y) || second(_x, _y);
        };
    }

    tShape subtract(tShape _shape, tShape _hole)
    {
        return [shape = std::move(_shape), hole = std::move(_hole)](double _x, double _y) {
            return shape(_x, _y) && !hole(_x, _y);
        };
    }

    tShape verticalStroke(std::function<double(double _y)> _curve,
                          std::function<double(double _y)> _halfWidth,
                          double _top, double _bottom)
    {
        return [=, curve = std::move(_curve), halfWidth = std::move(_halfWidth)](double _x,
                                                                                 double _y) {
            // The range is tested first, so both functions are only called for y in [_top,
            // _bottom).
            return _y >= _top && _y < _bottom && std::fabs(_x - curve(_y)) <= halfWidth(_y);
        };
    }
}
