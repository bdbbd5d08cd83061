/*
 * Draws the reward icons and registers each as a PNG of the game pack. Every drawing function
 * starts a fresh canvas, paints from back to front (shadow, dark edge, body, highlights) and
 * returns the finished image. The table in rewardIconImages pairs each path with its function, and
 * registration wraps those in callbacks that draw and encode when called.
 */
#include "generators/rewardIconArtGenerator.h"

#include "cCanvas.h"
#include "generators/uiArtKit.h"
#include "generators/uiArtPalette.h"
#include "pngEncoder.h"
#include "shapes.h"

namespace assetgen
{
    using namespace uiart;

    namespace
    {
        const double kLine = 1.8;
        const sColour kHoneyLight = sColour::fromRgb(0xffd98a);
        const sColour kHoney = sColour::fromRgb(0xf0a73c);
        const sColour kHoneyDark = sColour::fromRgb(0xc4761c);
        const sColour kIceLight = sColour::fromRgb(0xbfeaff);
        const sColour kIce = sColour::fromRgb(0x58b4e6);
        const sColour kIceDark = sColour::fromRgb(0x2b6f9c);

        // The shape grown by kLine goes down first in espresso and the true shape then covers its
        // middle, leaving a dark edge about 1.8 pixels wide. Swapping the two fills would hide the
        // paint.
        void outlined(cCanvas& _canvas, const tOutline& _outline, const tPaint& _paint)
        {
            _canvas.fill(_outline(kLine), kEspresso);
            _canvas.fill(_outline(0.0), _paint);
        }

        cImage drawExperience()
        {
            cCanvas canvas(kRewardIconSize, kRewardIconSize);
            const tOutline star = starOutline(32.0, 34.0, 28.0, 13.0);
            softShadow(canvas, star, 0.0, 1.5, 2.0, kShadow);
            outlined(canvas, star, verticalGradient(kHoneyLight, kHoneyDark, 6.0, 60.0));
            canvas.fill(starOutline(32.0, 34.0, 16.0, 7.5)(0.0), verticalGradient(kFoam, kHoneyLight, 20.0, 48.0));
            canvas.fill(shapes::ellipse(25.0, 22.0, 5.0, 3.0), withAlpha(kFoam, 0.6f));
            return canvas.toImage();
        }

        // One coin seen from the side at row _y: a rim and a face.
        void coin(cCanvas& _canvas, double _x, double _y)
        {
            // At _y = 50 the rim spans rows 44 to 56 and the face rows 41 to 51, so the face rises
            // above the rim and the coin seems tilted a little towards the viewer.
            const tOutline rim = roundedRectOutline(_x - 20.0, _y - 6.0, _x + 20.0, _y + 6.0, 6.0);
            _canvas.fill(rim(kLine), kEspresso);
            _canvas.fill(rim(0.0), verticalGradient(kHoney, kHoneyDark, _y - 6.0, _y + 6.0));
            _canvas.fill(shapes::ellipse(_x, _y - 4.0, 19.0, 5.0), verticalGradient(kHoneyLight, kHoney, _y - 9.0, _y + 1.0));
        }

        cImage drawMoney()
        {
            cCanvas canvas(kRewardIconSize, kRewardIconSize);
            softShadow(canvas, roundedRectOutline(10.0, 14.0, 54.0, 58.0, 8.0), 0.0, 1.5, 2.0, kShadow);
            // Goes from the bottom coin up, at rows 50, 41, 32 and 23, because each coin overlaps
            // the one below and has to be painted over it. The x alternates between 30 and 34 for
            // an uneven stack.
            for (int i = 0; i < 4; ++i)
                coin(canvas, 32.0 + (i % 2 ? 2.0 : -2.0), 50.0 - i * 9.0);
            // The top coin's face with its mark.
            canvas.fill(shapes::ellipse(30.0, 19.0, 10.0, 2.5), withAlpha(kHoneyDark, 0.55f));
            canvas.fill(shapes::ellipse(24.0, 17.0, 4.0, 1.4), withAlpha(kFoam, 0.7f));
            return canvas.toImage();
        }

        cImage drawCrystal()
        {
            cCanvas canvas(kRewardIconSize, kRewardIconSize);
            const tOutline gem = convexOutline({{32.0, 6.0}, {54.0, 24.0}, {32.0, 60.0}, {10.0, 24.0}});
            softShadow(canvas, gem, 0.0, 1.5, 2.0, kShadow);
            outlined(canvas, gem, verticalGradient(kIceLight, kIceDark, 6.0, 60.0));
            // Facets: the crown and a bright one on the left.
            canvas.fill(convexOutline({{32.0, 9.0}, {50.0, 24.0}, {32.0, 28.0}, {14.0, 24.0}})(0.0),
                        verticalGradient(kFoam, kIceLight, 9.0, 28.0));
            // The two side facets are slightly translucent, so the gem's own gradient tints them,
            // and the gaps around them leave it bare as the cut edges.
            canvas.fill(convexOutline({{14.0, 26.0}, {30.0, 30.0}, {31.0, 55.0}})(0.0), withAlpha(kIce, 0.9f));
            canvas.fill(convexOutline({{34.0, 30.0}, {50.0, 26.0}, {33.0, 55.0}})(0.0), withAlpha(kIceDark, 0.8f));
            canvas.fill(shapes::ellipse(24.0, 18.0, 4.0, 2.0), withAlpha(kFoam, 0.8f));
            return canvas.toImage();
        }
    }

    const std::vector<sUiArtImage>& rewardIconImages()
    {
        static const std::vector<sUiArtImage> images = {
            {"icons/rewards/experience.png", drawExperience},
            {"icons/rewards/money.png", drawMoney},
            {"icons/rewards/crystal.png", drawCrystal},
        };
        return images;
    }

    void registerRewardIconGenerators(cGeneratorRegistry& _registry)
    {
        // Copies draw into the callback, so the callback needs neither the loop variable nor the
        // table later; the picture is drawn and encoded when it runs.
        for (const sUiArtImage& image : rewardIconImages())
            _registry.add({"game", image.path, [draw = image.draw] { return encodePng(draw()); }});
    }
}
