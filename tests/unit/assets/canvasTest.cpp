// The canvas's fill within an area: a shape that lies within the area comes
// out pixel for pixel as the fill over the whole surface does, whatever the
// surface's origin, with the shape's edges on pixel borders and the area
// reaching past the surface.
#include "cCanvas.h"
#include "generators/uiArtKit.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace
{
    using assetgen::cCanvas;
    using assetgen::cImage;
    using assetgen::sColour;
    using assetgen::tShape;

    struct sAreaCase
    {
        std::string name;
        double originX, originY;
        double left, top, right, bottom;
    };

    // The picture of one rounded rectangle spanning exactly the case's area,
    // drawn with or without the area.
    cImage drawn(const sAreaCase& _case, bool _withinArea)
    {
        cCanvas canvas(40, 30);
        canvas.setOrigin(_case.originX, _case.originY);
        const tShape shape = assetgen::uiart::roundedRect(_case.left, _case.top, _case.right, _case.bottom, 1.5);
        const sColour colour{0.8f, 0.4f, 0.2f, 0.9f};
        if (_withinArea)
            canvas.fill(shape, colour, {_case.left, _case.top, _case.right, _case.bottom});
        else
            canvas.fill(shape, colour);
        return canvas.toImage();
    }

    TEST(CanvasArea, AShapeWithinItsAreaIsDrawnAsOverTheWholeSurface)
    {
        const sAreaCase cases[] = {
            {"inside, fractional edges", 0, 0, 3.3, 4.7, 17.2, 12.9},
            {"edges on pixel borders", 0, 0, 5, 6, 15, 20},
            {"moved by the origin", 7.5, 3.25, 2.6, 1.1, 20.4, 14.8},
            {"reaching past the left and top", 0, 0, -6.5, -3.2, 8.4, 9.9},
            {"reaching past the right and bottom", 2, 2, 30.2, 20.6, 45.0, 40.0},
            {"one pixel wide", 0, 0, 10.0, 5.0, 11.0, 25.0},
            {"wholly beyond the surface", 0, 0, 50.0, 40.0, 60.0, 50.0},
        };
        for (const sAreaCase& c : cases)
        {
            SCOPED_TRACE(c.name);
            const cImage whole = drawn(c, false), within = drawn(c, true);
            ASSERT_EQ(whole.width(), within.width());
            ASSERT_EQ(whole.height(), within.height());
            for (uint32_t y = 0; y < whole.height(); ++y)
                for (uint32_t x = 0; x < whole.width(); ++x)
                    ASSERT_EQ(whole.pixel(x, y), within.pixel(x, y)) << "pixel " << x << ", " << y;
        }
    }

    TEST(CanvasArea, NothingOutsideTheAreaIsDrawn)
    {
        // A shape larger than its area is cut at the area's pixels.
        cCanvas canvas(20, 20);
        canvas.fill([](double, double) { return true; }, sColour{1.f, 1.f, 1.f, 1.f}, {4.5, 6.0, 9.2, 12.0});
        const cImage image = canvas.toImage();
        for (uint32_t y = 0; y < 20; ++y)
            for (uint32_t x = 0; x < 20; ++x)
            {
                const bool reached = x >= 4 && x <= 9 && y >= 6 && y <= 12;
                EXPECT_EQ(reached ? 255 : 0, image.pixel(x, y).a) << "pixel " << x << ", " << y;
            }
    }
}
