/*
 * Builds the shapes, paints and layered effects that the interface pictures are made of. A shape
 * is a closure that says whether a point lies inside it, an outline turns an outset into such a
 * shape, and a paint turns a point into a colour. The helpers wrap these closures in one another
 * and hold copies of their arguments, so a result can outlive what it was made from. Pixels change
 * only when softShadow or one of the motif functions passes a shape to the canvas, where the order
 * of the fills decides what covers what. Fading and joining frames work on finished images
 * instead.
 */
#include "generators/uiArtKit.h"

#include "generators/uiArtPalette.h"

#include <algorithm>
#include <cmath>

namespace assetgen::uiart
{
    namespace
    {
        // Must stay at least 2, as softShadow divides by one less than this.
        const int kShadowLayers = 4;
        const double kPi = 3.14159265358979323846;

        const sColour kRibbonLight = sColour::fromRgb(0xf6b756);
        const sColour kRibbon = sColour::fromRgb(0xe08a2e);
        const sColour kRibbonDark = sColour::fromRgb(0xa85a1c);
        const sColour kRay = sColour::fromRgb(0xffe3a0);

        double distanceToSegment(double _x, double _y, const tPoint& _a, const tPoint& _b)
        {
            const double abx = _b.first - _a.first;
            const double aby = _b.second - _a.second;
            const double lengthSquared = abx * abx + aby * aby;
            double t = 0.0;
            // A segment of zero length keeps t at 0, so the result is the distance to _a and
            // nothing is divided by zero.
            if (lengthSquared > 0.0)
                t = std::clamp(((_x - _a.first) * abx + (_y - _a.second) * aby) / lengthSquared, 0.0, 1.0);
            return std::hypot(_x - (_a.first + t * abx), _y - (_a.second + t * aby));
        }

        // _value moved by whole periods into [-_period / 2, _period / 2).
        double wrapped(double _value, double _period)
        {
            // With a period of 256, 250 becomes -6, and exactly 128 becomes -128.
            return _value - _period * std::floor(_value / _period + 0.5);
        }

        float lerp(float _from, float _to, double _t)
        {
            return static_cast<float>(_from + (_to - _from) * _t);
        }
    }

    tShape roundedRect(double _left, double _top, double _right, double _bottom, double _radius)
    {
        // An outline shrunk by more than its radius passes a negative radius here; dx and dy then
        // stay 0 within the bounds and the corners come out square.
        const double radius = std::min({_radius, (_right - _left) / 2.0, (_bottom - _top) / 2.0});
        return [=](double _x, double _y) {
            if (_x < _left || _x >= _right || _y < _top || _y >= _bottom)
                return false;
            // How far the point lies outside the inner rectangle of corner centres, 0 between
            // them, so only corners are rounded. With _left and _top 0 and radius 6, point (2, 2)
            // gives 4 and 4, and 32 <= 36 is inside; point (1, 1) gives 50 and is cut off.
            const double dx = std::max({_left + radius - _x, _x - (_right - radius), 0.0});
            const double dy = std::max({_top + radius - _y, _y - (_bottom - radius), 0.0});
            return dx * dx + dy * dy <= radius * radius;
        };
    }

    tShape polyline(const std::vector<tPoint>& _points, double _halfWidth)
    {
        // The capture copies the points, though they came by reference. Fewer than two points make
        // an empty shape.
        return [=](double _x, double _y) {
            for (size_t i = 1; i < _points.size(); ++i)
                if (distanceToSegment(_x, _y, _points[i - 1], _points[i]) <= _halfWidth)
                    return true;
            return false;
        };
    }

    tShape disc(double _x, double _y, double _radius)
    {
        return shapes::ellipse(_x, _y, _radius, _radius);
    }

    tShape ring(double _x, double _y, double _outer, double _inner)
    {
        return shapes::subtract(disc(_x, _y, _outer), disc(_x, _y, _inner));
    }

    tShape polygon(std::vector<tPoint> _points)
    {
        return [_points](double _x, double _y) {
            bool inside = false;
            for (size_t i = 0, j = _points.size() - 1; i < _points.size(); j = i++)
            {
                const tPoint& a = _points[i];
                const tPoint& b = _points[j];
                // Counts the edges crossed to the right of the point. Comparing with > at both
                // ends counts a corner shared by two edges once where the line passes through, and
                // skips level edges, which would divide by zero below.
                if ((a.second > _y) != (b.second > _y) &&
                    _x < (b.first - a.first) * (_y - a.second) / (b.second - a.second) + a.first)
                    inside = !inside;
            }
            return inside;
        };
    }

    tShape shifted(tShape _shape, double _dx, double _dy)
    {
        // Moving the shape by (_dx, _dy) means looking up the point moved back by the same amount.
        return [=, shape = std::move(_shape)](double _x, double _y) { return shape(_x - _dx, _y - _dy); };
    }

    tOutline roundedRectOutline(double _left, double _top, double _right, double _bottom, double _radius)
    {
        return [=](double _outset) {
            // The radius grows with the outset, so the corner centres stay put and the rim keeps
            // an even width. A negative outset shrinks the shape.
            return roundedRect(_left - _outset, _top - _outset, _right + _outset, _bottom + _outset, _radius + _outset);
        };
    }

    tOutline discOutline(double _centreX, double _centreY, double _radius)
    {
        return [=](double _outset) {
            return shapes::ellipse(_centreX, _centreY, _radius + _outset, _radius + _outset);
        };
    }

    tOutline polylineOutline(std::vector<tPoint> _points, double _halfWidth)
    {
        return [=, points = std::move(_points)](double _outset) { return polyline(points, _halfWidth + _outset); };
    }

    tOutline unite(tOutline _first, tOutline _second)
    {
        return [first = std::move(_first), second = std::move(_second)](double _outset) {
            return shapes::unite(first(_outset), second(_outset));
        };
    }

    tOutline convexOutline(std::vector<tPoint> _corners)
    {
        return [_corners](double _outset) -> tShape {
            return [_corners, _outset](double _x, double _y) {
                for (size_t i = 0; i < _corners.size(); ++i)
                {
                    const tPoint& p = _corners[i];
                    const tPoint& q = _corners[(i + 1) % _corners.size()];
                    const double ex = q.first - p.first, ey = q.second - p.second;
                    // Signed distance from the edge's line, positive inside for clockwise corners.
                    // For the edge (0, 0) to (10, 0), a point at y = -2 gives -2 and is kept from
                    // an outset of 2 on. Edges move outwards without rounding, so grown corners
                    // stay sharp.
                    const double side = (ex * (_y - p.second) - ey * (_x - p.first)) / std::hypot(ex, ey);
                    if (side < -_outset)
                        return false;
                }
                return true;
            };
        };
    }

    tOutline starOutline(double _x, double _y, double _outer, double _inner)
    {
        const double pi = 3.14159265358979323846;
        std::vector<tPoint> tips, notches;
        for (int i = 0; i < 5; ++i)
        {
            // With y down, -pi / 2 points up and growing angles run clockwise, the order
            // convexOutline needs.
            const double up = -pi / 2 + i * 2 * pi / 5;
            tips.push_back({_x + _outer * std::cos(up), _y + _outer * std::sin(up)});
            const double between = up + pi / 5;
            notches.push_back({_x + _inner * std::cos(between), _y + _inner * std::sin(between)});
        }
        tOutline star = convexOutline(notches);
        // Tip i stands between notches i - 1 and i; adding 4 instead of subtracting 1 keeps the
        // index from going negative.
        for (int i = 0; i < 5; ++i)
            star = unite(star, convexOutline({notches[(i + 4) % 5], tips[i], notches[i]}));
        return star;
    }

    tShape onTile(tShape _local, double _x, double _y, double _angle, double _period)
    {
        const double cosine = std::cos(_angle);
        const double sine = std::sin(_angle);
        return [=, local = std::move(_local)](double _px, double _py) {
            // Offset to the nearest copy of the centre: with _x = 250 and a period of 256, column
            // 4 gives 10. Only that copy is tested, so a motif must stay within half a period of
            // its origin or it is cut off.
            const double dx = wrapped(_px - _x, _period);
            const double dy = wrapped(_py - _y, _period);
            // Turns the point back by _angle, which turns the motif forward, clockwise on the
            // screen.
            return local(cosine * dx + sine * dy, -sine * dx + cosine * dy);
        };
    }

    sColour mix(const sColour& _from, const sColour& _to, double _t)
    {
        return {lerp(_from.r, _to.r, _t), lerp(_from.g, _to.g, _t), lerp(_from.b, _to.b, _t),
                lerp(_from.a, _to.a, _t)};
    }

    tPaint verticalGradient(const sColour& _top, const sColour& _bottom, double _topY, double _bottomY)
    {
        return [=](double, double _y) {
            // The two rows must differ, since their distance is the divisor.
            return mix(_top, _bottom, std::clamp((_y - _topY) / (_bottomY - _topY), 0.0, 1.0));
        };
    }

    sColour sTone::apply(const sColour& _colour) const
    {
        const float luma = 0.299f * _colour.r + 0.587f * _colour.g + 0.114f * _colour.b;
        const sColour grey = {luma, luma, luma, _colour.a};
        // Grey of the same luma is the starting point, so lowering the saturation keeps light and
        // dark areas apart. The opacity is left to faded().
        return mix(grey, _colour, saturation).brightened(brightness);
    }

    tPaint sTone::apply(const tPaint& _paint) const
    {
        // Copies the tone, so the paint stays valid after a temporary tone is gone.
        return [tone = *this, _paint](double _x, double _y) { return tone.apply(_paint(_x, _y)); };
    }

    cImage sTone::faded(const cImage& _image) const
    {
        cImage result = _image;
        for (uint32_t y = 0; y < result.height(); ++y)
            for (uint32_t x = 0; x < result.width(); ++x)
            {
                sRgba8 pixel = result.pixel(x, y);
                pixel.a = static_cast<uint8_t>(std::lround(pixel.a * std::clamp(opacity, 0.f, 1.f)));
                result.setPixel(x, y, pixel);
            }
        return result;
    }

    void softShadow(cCanvas& _canvas, const tOutline& _outline, double _dx, double _dy, double _spread,
                    const sColour& _colour)
    {
        // Layers of equal opacity that pile up to _colour.a where they all overlap.
        sColour layer = _colour;
        // Four layers let (1 - layer.a)^4 of the background through, which must equal 1 -
        // _colour.a. For 0.38 each layer gets about 0.113.
        layer.a = 1.f - std::pow(1.f - _colour.a, 1.f / kShadowLayers);
        // A spread of 3 gives outsets 0, 1, 2 and 3. The outermost band gets one layer and the
        // middle all four, which makes the soft edge.
        for (int i = 0; i < kShadowLayers; ++i)
            _canvas.fill(shifted(_outline(_spread * i / (kShadowLayers - 1)), _dx, _dy), layer);
    }

    // Needs at least one frame, as the first sets the strip's height. Widths may differ: each
    // frame starts where the previous one ended.
    cImage sideBySide(const std::vector<cImage>& _frames)
    {
        uint32_t width = 0;
        for (const cImage& frame : _frames)
            width += frame.width();
        cImage strip(width, _frames.front().height());
        uint32_t left = 0;
        for (const cImage& frame : _frames)
        {
            for (uint32_t y = 0; y < frame.height(); ++y)
                for (uint32_t x = 0; x < frame.width(); ++x)
                    strip.setPixel(left + x, y, frame.pixel(x, y));
            left += frame.width();
        }
        return strip;
    }

    void drawStitchedRibbon(cCanvas& _canvas, double _left, double _right, double _y, double _height, double _tail,
                            double _tailDrop)
    {
        const double top = _y - _height / 2, bottom = _y + _height / 2;
        for (const double side : {-1.0, 1.0})
        {
            const double edge = side < 0 ? _left : _right;
            // The left tail runs towards smaller x, hence the min and max when its rectangle is
            // built.
            const double outer = edge + side * _tail;
            const tShape tail = shapes::subtract(
                roundedRect(std::min(edge, outer), top + _tailDrop, std::max(edge, outer), bottom + _tailDrop, 2.0),
                polyline({{outer, top + _tailDrop}, {outer - side * _tail * 0.45, _y + _tailDrop},
                          {outer, bottom + _tailDrop}},
                         1.0));
            _canvas.fill(tail, verticalGradient(kRibbon, kRibbonDark, top + _tailDrop, bottom + _tailDrop));
        }
        const tOutline band = roundedRectOutline(_left, top, _right, bottom, 6.0);
        // Comes after the tails and before the band, so the shadow falls on the tails and the band
        // covers its middle.
        softShadow(_canvas, band, 0.0, 2.0, 3.0, kShadow);
        _canvas.fill(band(0.0), kRibbonDark);
        // Leaves 2.5 pixels of the dark fill showing as a rim.
        _canvas.fill(band(-2.5), verticalGradient(kRibbonLight, kRibbon, top, bottom));
        _canvas.fill(roundedRect(_left + 6.0, top + 5.0, _right - 6.0, top + _height * 0.4, 4.0),
                     verticalGradient(kGloss, kGlossFaded, top + 5.0, top + _height * 0.4));
        // Stitching along both edges.
        for (double x = _left + 10.0; x < _right - 14.0; x += 14.0)
            for (const double row : {top + 6.0, bottom - 6.0})
                _canvas.fill(roundedRect(x, row - 1.0, x + 7.0, row + 1.0, 1.0), withAlpha(kCream, 0.7f));
    }

    void drawSunburst(cCanvas& _canvas, double _x, double _y, double _radius, int _rays, double _top,
                      double _bottom)
    {
        const tShape rays = [=](double _px, double _py) {
            const double dx = _px - _x, dy = _py - _y;
            const double distance = std::hypot(dx, dy);
            // Leaves the centre open, where the rays would become too narrow to tell apart.
            if (distance > _radius || distance < 8.0)
                return false;
            // The angle counted in rays, each lit for the first half of its step. With 12 rays, 40
            // degrees gives 1.33 and is lit, 50 degrees gives 1.67 and is not. Using floor keeps
            // the pattern even for negative angles: -10 degrees gives a fraction of 0.67.
            const double turn = std::atan2(dy, dx) / (2 * kPi) * _rays;
            return turn - std::floor(turn) < 0.5;
        };
        _canvas.fill(shapes::clipY(rays, _top, _bottom), withAlpha(kRay, 0.35f));
    }
}
