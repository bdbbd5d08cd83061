// Drawing helpers for the interface art: rounded rectangles, strokes, moved
// shapes, motifs repeated on a seamless tile, gradients, soft shadows, and
// the tones that tell a control's states apart.
#pragma once

#include "cCanvas.h"
#include "sColour.h"
#include "shapes.h"

#include <functional>
#include <utility>
#include <vector>

namespace assetgen::uiart
{
    typedef std::pair<double, double> tPoint;
    // A shape and its wider forms: the shape grown by _outset pixels on every side.
    typedef std::function<tShape(double _outset)> tOutline;

    // The rectangle [_left, _right) x [_top, _bottom) with its corners rounded
    // to _radius (at most half the shorter side).
    tShape roundedRect(double _left, double _top, double _right, double _bottom, double _radius);
    // Points within _halfWidth of the broken line through _points: a stroke
    // with round ends and joints.
    tShape polyline(const std::vector<tPoint>& _points, double _halfWidth);
    tShape shifted(tShape _shape, double _dx, double _dy);
    tShape disc(double _x, double _y, double _radius);
    // The disc of _outer radius without the one of _inner radius.
    tShape ring(double _x, double _y, double _outer, double _inner);
    // The polygon through _points, of any shape (even-odd rule).
    tShape polygon(std::vector<tPoint> _points);
    tOutline roundedRectOutline(double _left, double _top, double _right, double _bottom, double _radius);
    tOutline discOutline(double _centreX, double _centreY, double _radius);
    tOutline polylineOutline(std::vector<tPoint> _points, double _halfWidth);
    // Points in either outline, at every width.
    tOutline unite(tOutline _first, tOutline _second);
    // A convex polygon (corners clockwise on the screen, y down) grown by
    // the outset on every side.
    tOutline convexOutline(std::vector<tPoint> _corners);
    // A five-pointed star around (_x, _y), a point straight up: the union of
    // its five points and the pentagon between them.
    tOutline starOutline(double _x, double _y, double _outer, double _inner);
    // _local, drawn around its origin, turned by _angle (radians) and centred
    // on (_x, _y) of a square tile of side _period that repeats in both
    // directions: what leaves the tile on one side comes back on the other.
    tShape onTile(tShape _local, double _x, double _y, double _angle, double _period);

    sColour mix(const sColour& _from, const sColour& _to, double _t);
    // _top at row _topY fading to _bottom at row _bottomY (held beyond).
    tPaint verticalGradient(const sColour& _top, const sColour& _bottom, double _topY, double _bottomY);

    // How one state of a control differs from its plain look.
    struct sTone
    {
        float brightness = 1.f; // above 1 lighter, below 1 darker
        float saturation = 1.f; // 0 turns every colour grey
        float opacity = 1.f;    // for the whole picture: see faded()

        // Brightness and saturation only: layers painted at a lower opacity
        // would show through one another.
        sColour apply(const sColour& _colour) const;
        tPaint apply(const tPaint& _paint) const;
        // The finished picture with its alpha scaled by the opacity.
        cImage faded(const cImage& _image) const;
    };

    // The tones every control's states share: plain, hovered, pressed.
    inline const sTone kPlain = {};
    inline const sTone kLighter = {1.12f, 1.f, 1.f};
    inline const sTone kDarker = {0.84f, 1.f, 1.f};

    // A blurred shadow of _outline moved by (_dx, _dy): layers grown up to
    // _spread pixels, denser in the middle, adding up to _colour.
    void softShadow(cCanvas& _canvas, const tOutline& _outline, double _dx, double _dy, double _spread,
                    const sColour& _colour);

    // Pictures of equal height side by side, as the frames of one strip.
    cImage sideBySide(const std::vector<cImage>& _frames);

    // A caramel ribbon across (_left .. _right) centred on row _y, _height
    // tall and stitched along both edges, with notched tails of length _tail
    // folding behind it _tailDrop rows lower at both ends.
    void drawStitchedRibbon(cCanvas& _canvas, double _left, double _right, double _y, double _height, double _tail,
                            double _tailDrop);
    // Soft honey rays fanning out from (_x, _y) within _radius, _rays of
    // them, kept to the rows [_top, _bottom).
    void drawSunburst(cCanvas& _canvas, double _x, double _y, double _radius, int _rays, double _top,
                      double _bottom);
}
