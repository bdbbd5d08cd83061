/*
 * Stores pixels in one flat byte vector, and both pixel accessors go through the same
 * bounds-checked offset calculation.
 */
#include "cImage.h"

#include <stdexcept>
#include <string>

namespace assetgen
{
    cImage::cImage(uint32_t _width, uint32_t _height)
        : mWidth(_width), mHeight(_height)
    {
        if (_width == 0 || _height == 0)
            throw std::invalid_argument("an image needs at least one pixel");
        // Widening to size_t first keeps the product from wrapping at 32 bits.
        mBytes.assign(size_t(_width) * _height * 4, 0);
    }

    sRgba8 cImage::pixel(uint32_t _x, uint32_t _y) const
    {
        const size_t at = offsetOf(_x, _y);
        return {mBytes[at], mBytes[at + 1], mBytes[at + 2], mBytes[at + 3]};
    }

    void cImage::setPixel(uint32_t _x, uint32_t _y, const sRgba8& _colour)
    {
        const size_t at = offsetOf(_x, _y);
        mBytes[at] = _colour.r;
        mBytes[at + 1] = _colour.g;
        mBytes[at + 2] = _colour.b;
        mBytes[at + 3] = _colour.a;
    }

    size_t cImage::offsetOf(uint32_t _x, uint32_t _y) const
    {
        if (_x >= mWidth || _y >= mHeight)
            throw std::out_of_range("pixel (" + std::to_string(_x) + ", " + std::to_string(_y) +
                                    ") is outside the image");
        // Row-major, four bytes a pixel: in a picture 10 wide, (3, 2) lies at (2 * 10 + 3) * 4 =
        // 92.
        return (size_t(_y) * mWidth + _x) * 4;
    }
}
