/*
 * Paints the window icon, a steaming cup of coffee on a saucer, and registers it as a PNG.
 * drawCafeIcon stacks the parts from back to front on one canvas, and that order hides the joints
 * between them. The cup's body, rim and coffee and the steam's columns follow the shared cup
 * constants, whereas the saucer, the handle and the steam's rows use fixed positions and have to
 * be moved by hand if the cup moves.
 */
#include "generators/iconGenerator.h"

#include "cCanvas.h"
#include "pngEncoder.h"
#include "shapes.h"

#include <algorithm>
#include <cmath>

namespace assetgen
{
    namespace
    {
        const double kPi = 3.14159265358979323846;
        // The cup's axis and the rows of its rim and of the start of its round bottom.
        const double kCupX = 29.5;
        const double kRimY = 21.0;
        const double kBellyY = 45.0;
        const double kRimHalfWidth = 18.0;
        const double kBellyHalfWidth = 14.0;

        const sColour kPorcelain = sColour::fromRgb(0xf4ebdd);
        const sColour kRim = sColour::fromRgb(0xfdf8f0);
        const sColour kSaucerEdge = sColour::fromRgb(0xc8b397);
        const sColour kSaucerTop = sColour::fromRgb(0xeadcc6);
        const sColour kCoffee = sColour::fromRgb(0x5b3621);
        const sColour kCrema = sColour::fromRgb(0x9a6a43, 0.85f);
        const sColour kSteam = sColour::fromRgb(0xffffff, 0.7f);

        double cupHalfWidth(double _y)
        {
            // Halfway down, at row 33, t is 0.5 and the half width 16. The clamp holds the width
            // at 18 above the rim and at 14 below the belly.
            const double t = std::clamp((_y - kRimY) / (kBellyY - kRimY), 0.0, 1.0);
            return kRimHalfWidth + (kBellyHalfWidth - kRimHalfWidth) * t;
        }

        // Porcelain lit from the upper left: brighter on the left side of the cup.
        sColour porcelainAt(double _x, double)
        {
            // The brightness falls from 1.02 at the left edge through 0.94 on the axis to 0.86 at
            // the right edge. The clamp keeps the handle, which reaches beyond the cup, at 0.86.
            const double across = std::clamp((_x - kCupX) / kRimHalfWidth, -1.0, 1.0);
            return kPorcelain.brightened(static_cast<float>(1.02 - 0.16 * (across + 1.0) / 2.0));
        }

        void drawSaucer(cCanvas& _canvas)
        {
            _canvas.fill(shapes::ellipse(32.0, 55.5, 29.0, 6.0), kSaucerEdge);
            _canvas.fill(shapes::ellipse(32.0, 54.0, 26.0, 4.5), kSaucerTop);
        }

        void drawHandle(cCanvas& _canvas)
        {
            const tShape ring = shapes::subtract(shapes::ellipse(45.0, 33.0, 10.0, 9.0),
                                                 shapes::ellipse(45.0, 33.0, 6.0, 5.0));
            // The cut at column 40 lies under the cup, whose right edge is at 45.5 in row 33. The
            // body is painted afterwards and covers it, so the handle seems to grow out of the
            // side.
            _canvas.fill(shapes::clipX(ring, 40.0, 64.0), porcelainAt);
        }

        void drawCupBody(cCanvas& _canvas)
        {
            const tShape sides = [](double _x, double _y) {
                // Row kBellyY is left to the rounded bottom, which starts there with the same half
                // width of 14, so the outline runs on without a step.
                return _y >= kRimY && _y < kBellyY && std::fabs(_x - kCupX) <= cupHalfWidth(_y);
            };
            const tShape bottom = shapes::clipY(
                shapes::ellipse(kCupX, kBellyY, kBellyHalfWidth, 7.0), kBellyY, 64.0);
            _canvas.fill(shapes::unite(sides, bottom), porcelainAt);
        }

        void drawCoffee(cCanvas& _canvas)
        {
            // The rim is as wide as the top of the body and centred on its first row, so it turns
            // the flat upper edge into an oval opening.
            _canvas.fill(shapes::ellipse(kCupX, kRimY, kRimHalfWidth, 4.5), kRim);
            // Lowered by 0.4, the coffee leaves 1.6 of the rim visible at the back and 0.8 at the
            // front.
            _canvas.fill(shapes::ellipse(kCupX, kRimY + 0.4, kRimHalfWidth - 2.5, 3.3), kCoffee);
            _canvas.fill(shapes::ellipse(kCupX - 3.0, kRimY, 6.5, 1.4), kCrema);
        }

        // Three wavy wisps rising above the cup, thinning towards both ends.
        void drawSteam(cCanvas& _canvas)
        {
            const double top = 2.0;
            const double bottom = 15.0;
            const double wispX[] = {kCupX - 7.0, kCupX, kCupX + 7.0};
            for (int i = 0; i < 3; ++i)
            {
                const double x = wispX[i];
                // A different phase for each wisp keeps the three from waving in step.
                const double phase = i * 2.1;
                auto curve = [x, phase](double _y) { return x + 2.0 * std::sin(_y * 0.6 + phase); };
                auto halfWidth = [top, bottom](double _y) {
                    // Half a sine wave over the height: zero at rows 2 and 15 and 1.4 in the
                    // middle, at row 8.5. The wisps end above the rim, whose top is at row 16.5.
                    return 1.4 * std::sin(kPi * (_y - top) / (bottom - top));
                };
                _canvas.fill(shapes::verticalStroke(curve, halfWidth, top, bottom), kSteam);
            }
        }
    }

    std::string iconFileName(int _iconId)
    {
        return "icon" + std::to_string(_iconId) + ".png";
    }

    cImage drawCafeIcon()
    {
        cCanvas canvas(kIconSize, kIconSize);
        drawSaucer(canvas);
        drawHandle(canvas);
        drawCupBody(canvas);
        drawCoffee(canvas);
        drawSteam(canvas);
        return canvas.toImage();
    }

    void registerIconGenerators(cGeneratorRegistry& _registry)
    {
        // The file name is built right away from kWindowIconId; drawing and encoding wait until
        // the task is called.
        _registry.add({"engine", iconFileName(kWindowIconId), [] { return encodePng(drawCafeIcon()); }});
    }
}
