// Shapes for the canvas: inside tests in pixel coordinates (x to the right,
// y downwards, pixel (i, j) covers [i, i+1) x [j, j+1)), and ways to combine them.
#pragma once

#include <functional>

namespace assetgen
{
    typedef std::function<bool(double _x, double _y)> tShape;

    namespace shapes
    {
        tShape ellipse(double _centreX, double _centreY, double _radiusX, double _radiusY);
        // Points of _shape whose x lies in [_left, _right).
        tShape clipX(tShape _shape, double _left, double _right);
        // Points of _shape whose y lies in [_top, _bottom).
        tShape clipY(tShape _shape, double _top, double _bottom);
        // Points in either shape.
        tShape unite(tShape _first, tShape _second);
        // Points of _shape outside _hole.
        tShape subtract(tShape _shape, tShape _hole);
        // A band of half width _halfWidth around the curve x = _curve(y),
        // for y in [_top, _bottom): strokes drawn from top to bottom.
        tShape verticalStroke(std::function<double(double _y)> _curve,
                              std::function<double(double _y)> _halfWidth,
                              double _top, double _bottom);
    }
}
