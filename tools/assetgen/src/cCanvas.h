// A drawing surface for procedural art: shapes are filled with anti-aliased
// edges (each pixel's coverage is sampled on a regular sub-pixel grid) and laid
// over what is already there. Starts fully transparent.
#pragma once

#include "cImage.h"
#include "sColour.h"
#include "shapes.h"

#include <functional>
#include <vector>

namespace assetgen
{
    // The colour of a filled shape at a point (pixel coordinates), for shading.
    typedef std::function<sColour(double _x, double _y)> tPaint;

    class cCanvas
    {
    public:
        // Sub-samples per pixel along each axis.
        static constexpr int kSamplesPerAxis = 4;

        cCanvas(uint32_t _width, uint32_t _height);

        // Where drawing coordinates (0, 0) lie on the surface, in pixels: a
        // picture drawn for one size gains margins on a larger surface.
        void setOrigin(double _x, double _y);

        // A rectangle of drawing coordinates.
        struct sArea
        {
            double left, top, right, bottom;
        };

        void fill(const tShape& _shape, const sColour& _colour);
        // The paint is asked once per pixel, at the pixel's centre.
        void fill(const tShape& _shape, const tPaint& _paint);
        // The same for a shape that holds no point outside _area: only the
        // pixels reaching into it are sampled, so a small shape on a large
        // surface takes the time of its own size.
        void fill(const tShape& _shape, const sColour& _colour, const sArea& _area);
        void fill(const tShape& _shape, const tPaint& _paint, const sArea& _area);

        // The picture rounded to 8 bits per channel.
        cImage toImage() const;

    private:
        // Premultiplied colour: what "over" composition works on.
        struct sPremultiplied
        {
            float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
        };

        static float coverage(const tShape& _shape, uint32_t _x, uint32_t _y);
        static void blend(sPremultiplied& _target, const sColour& _colour, float _coverage);

        uint32_t mWidth;
        uint32_t mHeight;
        double mOriginX = 0;
        double mOriginY = 0;
        std::vector<sPremultiplied> mPixels;
    };
}
