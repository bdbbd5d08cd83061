// A picture of 8-bit RGBA pixels (straight alpha), rows from top to bottom:
// what the image writers take.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen
{
    struct sRgba8
    {
        uint8_t r, g, b, a;
        bool operator==(const sRgba8& _other) const
        {
            return r == _other.r && g == _other.g && b == _other.b && a == _other.a;
        }
    };

    class cImage
    {
    public:
        // A fully transparent picture; both sides must be at least 1.
        cImage(uint32_t _width, uint32_t _height);

        uint32_t width() const { return mWidth; }
        uint32_t height() const { return mHeight; }

        // (0, 0) is the top-left pixel; coordinates outside the picture throw.
        sRgba8 pixel(uint32_t _x, uint32_t _y) const;
        void setPixel(uint32_t _x, uint32_t _y, const sRgba8& _colour);

        // Four bytes per pixel, R G B A, width * 4 bytes per row.
        const std::vector<uint8_t>& bytes() const { return mBytes; }

    private:
        size_t offsetOf(uint32_t _x, uint32_t _y) const;

        uint32_t mWidth;
        uint32_t mHeight;
        std::vector<uint8_t> mBytes;
    };
}
