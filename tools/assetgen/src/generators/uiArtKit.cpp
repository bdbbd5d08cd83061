#include "generators/uiArtKit.h"

#include <algorithm>
#include <cmath>

namespace assetgen::uiart
{
    namespace
    {
        const double kPi = 3.14159265358979323846;
        // Directions probed when a shape is grown.
        const int kGrowDirections = 16;
        const int kShadowLayers = 4;

        double distanceToSegment(double _x, double _y, const tPoint& _a, const tPoint& _b)
        {
            const double abx = _b.first - _a.first;
            const double aby = _b.second - _a.second;
            const double lengthSquared = abx * abx + aby * aby;
            double t = 0.0;
            if (lengthSquared > 0.0)
                t = std::clamp(((_x - _a.first) * abx + (_y - _a.second) * aby) / lengthSquared, 0.0, 1.0);
            return std::hypot(_x - (_a.first + t * abx), _y - (_a.second + t * aby));
        }

        // _value moved by whole periods into [-_period / 2, _period / 2).
        double wrapped(double _value, double _period)
        {
            return _value - _period * std::floor(_value / _period + 0.5);
        }

        float lerp(float _from, float _to, double _t)
        {
            return static_cast<float>(_from + (_to - _from) * _t);
        }
    }

    tShape roundedRect(double _left, double _top, double _right, double _bottom, double _radius)
    {
        const double radius = std::min({_radius, (_right - _left) / 2.0, (_bottom - _top) / 2.0});
        return [=](double _x, double _y) {
            if (_x < _left || _x >= _right || _y < _top || _y >= _bottom)
                return false;
            const double dx = std::max({_left + radius - _x, _x - (_right - radius), 0.0});
            const double dy = std::max({_top + radius - _y, _y - (_bottom - radius), 0.0});
            return dx * dx + dy * dy <= radius * radius;
        };
    }

    tShape polyline(const std::vector<tPoint>& _points, double _halfWidth)
    {
        return [=](double _x, double _y) {
            for (size_t i = 1; i < _points.size(); ++i)
                if (distanceToSegment(_x, _y, _points[i - 1], _points[i]) <= _halfWidth)
                    return true;
            return false;
        };
    }

    tShape shifted(tShape _shape, double _dx, double _dy)
    {
        return [=, shape = std::move(_shape)](double _x, double _y) { return shape(_x - _dx, _y - _dy); };
    }

    tShape grown(tShape _shape, double _distance)
    {
        return [=, shape = std::move(_shape)](double _x, double _y) {
            if (shape(_x, _y))
                return true;
            for (int i = 0; i < kGrowDirections; ++i)
            {
                const double angle = 2.0 * kPi * i / kGrowDirections;
                if (shape(_x + _distance * std::cos(angle), _y + _distance * std::sin(angle)))
                    return true;
            }
            return false;
        };
    }

    tShape onTile(tShape _local, double _x, double _y, double _angle, double _period)
    {
        const double cosine = std::cos(_angle);
        const double sine = std::sin(_angle);
        return [=, local = std::move(_local)](double _px, double _py) {
            const double dx = wrapped(_px - _x, _period);
            const double dy = wrapped(_py - _y, _period);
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
            return mix(_top, _bottom, std::clamp((_y - _topY) / (_bottomY - _topY), 0.0, 1.0));
        };
    }

    sColour sTone::apply(const sColour& _colour) const
    {
        const float luma = 0.299f * _colour.r + 0.587f * _colour.g + 0.114f * _colour.b;
        const sColour grey = {luma, luma, luma, _colour.a};
        sColour toned = mix(grey, _colour, saturation).brightened(brightness);
        toned.a *= opacity;
        return toned;
    }

    tPaint sTone::apply(const tPaint& _paint) const
    {
        return [tone = *this, _paint](double _x, double _y) { return tone.apply(_paint(_x, _y)); };
    }

    void softShadow(cCanvas& _canvas, const tShape& _shape, double _dx, double _dy, double _spread,
                    const sColour& _colour)
    {
        // Layers of equal opacity that pile up to _colour.a where they all overlap.
        sColour layer = _colour;
        layer.a = 1.f - std::pow(1.f - _colour.a, 1.f / kShadowLayers);
        const tShape moved = shifted(_shape, _dx, _dy);
        _canvas.fill(moved, layer);
        for (int i = 1; i < kShadowLayers; ++i)
            _canvas.fill(grown(moved, _spread * i / (kShadowLayers - 1)), layer);
    }
}
