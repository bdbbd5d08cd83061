/*
 * Paints shapes, given as inside tests over coordinates, onto a grid of premultiplied pixels with
 * smooth edges. Each fill overload ends in the one that takes a paint and an area; it measures how
 * much of each pixel the shape covers and blends the paint by that share. Later fills lie over
 * earlier ones, and toImage converts the result to bytes with plain alpha.
 */
#include "cCanvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace assetgen
{
    namespace
    {
        // Clamping comes first because a value outside 0 to 1 would not fit the byte. Rounding
        // makes 0.5 (127.5) into 128.
        uint8_t toByte(float _value)
        {
            const float clamped = std::min(1.f, std::max(0.f, _value));
            return static_cast<uint8_t>(std::lround(clamped * 255.f));
        }
    }

    cCanvas::cCanvas(uint32_t _width, uint32_t _height)
        : mWidth(_width), mHeight(_height)
    {
        if (_width == 0 || _height == 0)
            throw std::invalid_argument("a canvas needs at least one pixel");
        // Widened before the product, which could overflow 32 bits.
        mPixels.resize(size_t(_width) * _height);
    }

    void cCanvas::fill(const tShape& _shape, const sColour& _colour)
    {
        fill(_shape, [&_colour](double, double) { return _colour; });
    }

    void cCanvas::setOrigin(double _x, double _y)
    {
        // Affects later fills only; pixels already painted stay where they are.
        mOriginX = _x;
        mOriginY = _y;
    }

    void cCanvas::fill(const tShape& _shape, const tPaint& _paint)
    {
        // Infinite bounds are cut down to the surface by the clamping in the fill called here.
        const double everywhere = std::numeric_limits<double>::infinity();
        fill(_shape, _paint, {-everywhere, -everywhere, everywhere, everywhere});
    }

    void cCanvas::fill(const tShape& _shape, const sColour& _colour, const sArea& _area)
    {
        fill(_shape, [&_colour](double, double) { return _colour; }, _area);
    }

    void cCanvas::fill(const tShape& _shape, const tPaint& _paint, const sArea& _area)
    {
        const double ox = mOriginX, oy = mOriginY;
        const bool moved = ox != 0 || oy != 0;
        const tShape shape = moved ? tShape([&_shape, ox, oy](double _x, double _y) { return _shape(_x - ox, _y - oy); })
                                   : _shape;
        // Pixel (x, y) is sampled within [x, x + 1) x [y, y + 1): the first
        // and last pixels that reach into the area, on the surface.
        const double firstX = std::max(0.0, std::floor(_area.left + ox));
        const double lastX = std::min(double(mWidth) - 1.0, std::floor(_area.right + ox));
        const double firstY = std::max(0.0, std::floor(_area.top + oy));
        const double lastY = std::min(double(mHeight) - 1.0, std::floor(_area.bottom + oy));
        // Must come before the conversions to uint32_t: for an area left of the surface lastX is
        // negative.
        if (lastX < firstX || lastY < firstY)
            return;
        for (uint32_t y = uint32_t(firstY); y <= uint32_t(lastY); ++y)
            for (uint32_t x = uint32_t(firstX); x <= uint32_t(lastX); ++x)
            {
                // The shape is asked in surface coordinates and subtracts the origin itself, while
                // the paint gets the pixel's centre with the origin already removed.
                const float covered = coverage(shape, x, y);
                if (covered > 0.f)
                    blend(mPixels[size_t(y) * mWidth + x], _paint(x + 0.5 - ox, y + 0.5 - oy), covered);
            }
    }

    cImage cCanvas::toImage() const
    {
        cImage image(mWidth, mHeight);
        for (uint32_t y = 0; y < mHeight; ++y)
            for (uint32_t x = 0; x < mWidth; ++x)
            {
                const sPremultiplied& p = mPixels[size_t(y) * mWidth + x];
                // Divides alpha out of the colour again; an untouched pixel with alpha 0 gets
                // black instead of a division by zero.
                const float unmultiply = p.a > 0.f ? 1.f / p.a : 0.f;
                image.setPixel(x, y, {toByte(p.r * unmultiply), toByte(p.g * unmultiply),
                                      toByte(p.b * unmultiply), toByte(p.a)});
            }
        return image;
    }

    float cCanvas::coverage(const tShape& _shape, uint32_t _x, uint32_t _y)
    {
        int inside = 0;
        // Samples sit at the centres of a regular grid of cells within the pixel.
        for (int j = 0; j < kSamplesPerAxis; ++j)
            for (int i = 0; i < kSamplesPerAxis; ++i)
                if (_shape(_x + (i + 0.5) / kSamplesPerAxis, _y + (j + 0.5) / kSamplesPerAxis))
                    ++inside;
        return float(inside) / float(kSamplesPerAxis * kSamplesPerAxis);
    }

    void cCanvas::blend(sPremultiplied& _target, const sColour& _colour, float _coverage)
    {
        // An opaque colour covering half a clear pixel gives alpha 0.5 and halved colour, which
        // toImage restores to full strength.
        const float alpha = _colour.a * _coverage;
        const float keep = 1.f - alpha;
        _target.r = _colour.r * alpha + _target.r * keep;
        _target.g = _colour.g * alpha + _target.g * keep;
        _target.b = _colour.b * alpha + _target.b * keep;
        _target.a = alpha + _target.a * keep;
    }
}
