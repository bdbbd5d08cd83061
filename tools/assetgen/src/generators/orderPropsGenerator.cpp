/*
 * Paints three pictures for orders (an animated cloud of smell, a strip of freshness bars and a
 * plate) and writes the script that gives each one a material. The smell is computed pixel by
 * pixel and written straight into the image, since it needs soft transparency; the other two are
 * stacks of filled shapes on a canvas, painted from back to front. Animation frames lie side by
 * side in one texture, so every drawing has to keep inside its own frame. Registration ties each
 * painter to its path and does no drawing itself.
 */
#include "orderPropsGenerator.h"

#include "cCanvas.h"
#include "generators/overlayMaterial.h"
#include "generators/uiArtPalette.h"
#include "pngEncoder.h"

#include <algorithm>
#include <cmath>

namespace assetgen
{
    namespace
    {
        const double kPi = 3.14159265358979323846;
        const uint32_t kSmellFrame = 128;
        const uint32_t kProgressFrameWidth = 128;
        const uint32_t kProgressFrameHeight = 32;
        const uint32_t kPlateWidth = 256;
        const uint32_t kPlateHeight = 160;
        // How much the café camera's slant flattens a round plate.
        const double kPlateSlant = 0.58;

        // The smell: a muted sage, lit with foam above.
        const sColour kSmell = sColour::fromRgb(0x8c8a58);
        const sColour kSmellLight = sColour::fromRgb(0xe4e2c4);
        // The freshness bar from fresh to spoilt.
        const sColour kFresh = sColour::fromRgb(0x6cae4a);
        const sColour kRipe = sColour::fromRgb(0xe8c14a);
        const sColour kSpoilt = sColour::fromRgb(0xcf4a36);

        // Blends all four channels, alpha included; a _t outside 0 to 1 gives the nearer end
        // colour.
        sColour mix(const sColour& _from, const sColour& _to, double _t)
        {
            const float t = float(std::clamp(_t, 0.0, 1.0));
            return {_from.r + (_to.r - _from.r) * t, _from.g + (_to.g - _from.g) * t,
                    _from.b + (_to.b - _from.b) * t, _from.a + (_to.a - _from.a) * t};
        }

        double smooth(double _t)
        {
            const double t = std::clamp(_t, 0.0, 1.0);
            return t * t * (3.0 - 2.0 * t);
        }

        // A bar with fully round ends, its radius being half the height. It must be at least as
        // wide as it is high, or the clamp below gets its limits the wrong way round.
        tShape roundedBar(double _left, double _top, double _right, double _bottom)
        {
            const double radius = (_bottom - _top) * 0.5;
            return [=](double _x, double _y) {
                // Makes the bottom edge exclusive; the distance test alone would also accept the
                // point exactly on it.
                if (_y < _top || _y >= _bottom)
                    return false;
                // The nearest point on the bar's middle line. Anything within one radius of it is
                // inside, which gives straight sides and round ends in a single test.
                const double cx = std::clamp(_x, _left + radius, _right - radius);
                return std::hypot(_x - cx, _y - (_top + radius)) <= radius;
            };
        }

        // One cloud of smell: three puffs rising by _phase (0 to 1), swaying.
        void drawSmellFrame(cImage& _image, uint32_t _left, uint32_t _top, double _phase)
        {
            // The puffs keep within 16 to 112 across and about 2 to 120 down, so none is cut off
            // at the frame's border or spills into the next frame.
            for (uint32_t y = 0; y < kSmellFrame; ++y)
                for (uint32_t x = 0; x < kSmellFrame; ++x)
                {
                    double density = 0.0;
                    double light = 0.0;
                    for (int puff = 0; puff < 3; ++puff)
                    {
                        // The puffs are a third of a cycle apart and wrap round: at phase 0.5 they
                        // stand at 0.5, 0.83 and 0.17 of their rise.
                        const double rise = std::fmod(_phase + puff / 3.0, 1.0);
                        const double cx = 64.0 + 14.0 * std::sin(2 * kPi * (rise + puff * 0.37));
                        // Climbs from 104 to 32 while the radius below grows from 18 to 34.
                        const double cy = 104.0 - 72.0 * rise;
                        const double radius = 18.0 + 16.0 * rise;
                        // Distance from the pixel's centre in units of the radius, so 1 is the
                        // puff's edge. The factor 1.15 makes the puff slightly flatter than wide.
                        const double d = std::hypot(x + 0.5 - cx, (y + 0.5 - cy) * 1.15) / radius;
                        // Zero at both ends of the rise, so nobody sees a puff jump from the top
                        // back to the bottom.
                        const double fade = std::sin(kPi * rise);
                        const double amount = smooth(1.0 - d) * fade;
                        // The strongest puff wins instead of a sum, which keeps the density at 1
                        // or below where puffs overlap.
                        density = std::max(density, amount);
                        // The inner term is 1 at a puff's top, 0.5 at its centre and 0 at its
                        // bottom, so the light seems to come from above.
                        light = std::max(light, amount * smooth(0.5 - (y + 0.5 - cy) / radius * 0.5));
                    }
                    const sColour colour = mix(kSmell, kSmellLight, light);
                    // The smell's colour is written even where alpha is 0, so that texture
                    // filtering doesn't draw a dark fringe round the cloud. Alpha stops at 90
                    // percent.
                    _image.setPixel(_left + x, _top + y,
                                    {uint8_t(std::lround(colour.r * 255)), uint8_t(std::lround(colour.g * 255)),
                                     uint8_t(std::lround(colour.b * 255)), uint8_t(std::lround(density * 0.9 * 255))});
                }
        }
    }

    cImage orderSmellImage()
    {
        cImage image(kSmellFrame * kOrderSmellColumns, kSmellFrame * kOrderSmellRows);
        const uint32_t frames = kOrderSmellColumns * kOrderSmellRows;
        // Frames fill the sheet row by row from the top left. The phase is f / frames and never
        // reaches 1, which would repeat frame 0; the last frame thus leads straight into the
        // first.
        for (uint32_t f = 0; f < frames; ++f)
            drawSmellFrame(image, (f % kOrderSmellColumns) * kSmellFrame, (f / kOrderSmellColumns) * kSmellFrame,
                           double(f) / frames);
        return image;
    }

    cImage orderProgressImage()
    {
        cCanvas canvas(kProgressFrameWidth * kOrderProgressFrames, kProgressFrameHeight);
        for (uint32_t f = 0; f < kOrderProgressFrames; ++f)
        {
            const double left = f * kProgressFrameWidth;
            // Runs from 0 in the first frame to exactly 1 in the last, so there have to be at
            // least two frames.
            const double age = double(f) / (kOrderProgressFrames - 1);
            // Two blends joined at the middle: age 0.25 is halfway from fresh to ripe, 0.5 is
            // ripe, and 0.75 is halfway from ripe to spoilt.
            const sColour fill = age < 0.5 ? mix(kFresh, kRipe, age * 2) : mix(kRipe, kSpoilt, age * 2 - 1);
            // The bars leave 4 pixels free on either side of the frame, which separates
            // neighbouring frames in the strip.
            canvas.fill(roundedBar(left + 4, 6, left + 124, 28), uiart::kShadow);
            canvas.fill(roundedBar(left + 4, 4, left + 124, 26), uiart::kEspresso);
            canvas.fill(roundedBar(left + 7, 7, left + 121, 23), uiart::kLatte);
            // Shrinks from the groove's full 114 to 15.96 in the last frame. The fill is 16 high,
            // so the minimum of 16 below keeps it as wide as roundedBar requires.
            const double length = 114.0 * (1.0 - age * 0.86);
            canvas.fill(roundedBar(left + 7, 7, left + 7 + std::max(length, 16.0), 23), fill);
            canvas.fill(roundedBar(left + 11, 9, left + 3 + std::max(length, 16.0), 14), uiart::kGloss);
        }
        return canvas.toImage();
    }

    cImage orderPlateImage()
    {
        cCanvas canvas(kPlateWidth, kPlateHeight);
        const double cx = kPlateWidth * 0.5;
        const double cy = kPlateHeight * 0.5;
        const double radius = 120.0;
        // The largest reach of the picture: 80 + 8 + 69.6 = 157.6, just inside the 160 rows. A
        // bigger radius or offset would cut the shadow off.
        canvas.fill(shapes::ellipse(cx, cy + 8, radius, radius * kPlateSlant), uiart::kShadow);
        canvas.fill(shapes::ellipse(cx, cy, radius, radius * kPlateSlant), uiart::kCaramelLight);
        // Smaller and 2 higher than the disc beneath, so the caramel edge is over 4 thick at the
        // front and almost vanishes at the back, like a plate seen from above.
        canvas.fill(shapes::ellipse(cx, cy - 2, radius - 4, (radius - 4) * kPlateSlant), uiart::kFoam);
        canvas.fill(shapes::ellipse(cx, cy + 3, radius * 0.66, radius * 0.66 * kPlateSlant), uiart::kLatte);
        // Set 2 lower than the latte ellipse, which leaves a shaded crescent mainly along the back
        // wall of the hollow.
        canvas.fill(shapes::ellipse(cx, cy + 5, radius * 0.62, radius * 0.62 * kPlateSlant), uiart::kCream);
        // The second ellipse lies further right and down, so only a crescent of gloss remains
        // along the upper left of the rim.
        canvas.fill(shapes::subtract(shapes::ellipse(cx - 10, cy - 6, radius - 14, (radius - 14) * kPlateSlant),
                                     shapes::ellipse(cx, cy + 4, radius - 10, (radius - 10) * kPlateSlant)),
                    uiart::kGloss);
        return canvas.toImage();
    }

    // Texture paths come from the same constants as the registered images, while the material
    // names are written out here and must match whatever refers to them.
    std::string orderPropsMaterialScript()
    {
        return overlayMaterialScript("The cloud of smell over a spoilt order.", "Garbage2", kOrderSmellTexture) +
               "\n" + overlayMaterialScript("An order's freshness bar.", "stateProgress", kOrderProgressTexture) +
               "\n" +
               overlayMaterialScript("The plate under an order on a serving place.", "plate", kOrderPlateTexture);
    }

    void registerOrderPropsGenerators(cGeneratorRegistry& _registry)
    {
        _registry.add({"game", kOrderSmellTexture, [] { return encodePng(orderSmellImage()); }});
        _registry.add({"game", kOrderProgressTexture, [] { return encodePng(orderProgressImage()); }});
        _registry.add({"game", kOrderPlateTexture, [] { return encodePng(orderPlateImage()); }});
        // The script is turned into bytes as it stands, without a terminating zero.
        _registry.add({"game", kOrderPropsMaterialFile, [] {
                           const std::string script = orderPropsMaterialScript();
                           return tBytes(script.begin(), script.end());
                       }});
    }
}
