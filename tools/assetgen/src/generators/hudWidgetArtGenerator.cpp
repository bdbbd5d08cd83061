/*
 * Paints the pause banner, two badges and the three parts of a scroll bar, each by its own
 * function on its own canvas. Every picture is built in layers from back to front: shadow where
 * there is one, rim, lit surface, then details, so the fills cannot be reordered freely. Shapes
 * are tests of a point, which is why they can be combined, shifted or written as lambdas. The list
 * at the end ties each function to its pack path, and registration defers drawing and encoding
 * until the task is called.
 */
#include "generators/hudWidgetArtGenerator.h"

#include "cCanvas.h"
#include "generators/uiArtKit.h"
#include "generators/uiArtPalette.h"
#include "pngEncoder.h"
#include "shapes.h"

#include <cmath>

namespace assetgen
{
    using namespace uiart;

    namespace
    {
        const double kPi = 3.14159265358979323846;

        const sColour kRoast = sColour::fromRgb(0x3a2216);
        const sColour kCherryLight = sColour::fromRgb(0xf0795a);
        const sColour kCherry = sColour::fromRgb(0xcf4a32);
        const sColour kCherryDark = sColour::fromRgb(0x8e2a1c);
        // The light and dark gold colour both the banner's nails and the padlock, so a change here
        // shows in two pictures.
        const sColour kGoldLight = sColour::fromRgb(0xfbe08e);
        const sColour kGold = sColour::fromRgb(0xe5ac3e);
        const sColour kGoldDark = sColour::fromRgb(0xa8701e);

        // Wood grain: thin wavy lines across a board.
        tShape grain(double _top, double _bottom)
        {
            return [_top, _bottom](double _x, double _y) {
                if (_y < _top || _y >= _bottom)
                    return false;
                // The row is bent by up to 4 units and then folded into periods of 9; the first
                // 1.1 of each period is a line. A wave of 81.5 leaves 0.5 and is painted, 85
                // leaves 4 and is not. Keep _top at 4 or more: fmod keeps the sign of a negative
                // value, which would pass the test and fill the area solid.
                const double wave = _y + 2.5 * std::sin(_x / 23.0) + 1.5 * std::sin(_x / 7.0 + _y);
                return std::fmod(wave, 9.0) < 1.1;
            };
        }

        // A board hung on two cords that fade in from above; the title
        // stands on its dark face.
        cImage drawPauseBanner()
        {
            cCanvas canvas(384, 160);
            const double nailY = 71.0;
            for (double x : {84.0, 300.0})
            {
                // Both cords lean towards the middle as they rise: the left one runs from (110,
                // -4) to its nail at (84, 71), the right one from 274 to 300. Starting above row 0
                // keeps the end of the stroke out of the picture.
                const tShape cord = polyline({{x + (x < 192 ? 26.0 : -26.0), -4.0}, {x, nailY}}, 2.2);
                // The cord's shadow is the cord itself moved down 1.5 and painted first. Both fade
                // to nothing at row 0, so the cords have no hard end at the picture's edge.
                canvas.fill(shifted(cord, 0.0, 1.5), verticalGradient(withAlpha(kEspresso, 0.f), withAlpha(kEspresso, 0.35f), 0.0, 40.0));
                canvas.fill(cord, verticalGradient(withAlpha(kCaramelLight, 0.f), kCaramel, 0.0, 44.0));
            }
            // The board is painted after the cords and covers their lower ends from row 64 on. It
            // stops at row 152, which leaves 8 rows for the shadow.
            const tOutline board = roundedRectOutline(8.0, 64.0, 376.0, 152.0, 18.0);
            softShadow(canvas, board, 0.0, 3.0, 4.0, kShadow);
            canvas.fill(board(0.0), kMocha);
            canvas.fill(roundedRect(11.0, 67.0, 373.0, 149.0, 15.0), verticalGradient(kCaramelLight, kCaramelDark, 67.0, 149.0));
            // Rows 75 to 141 put the middle of the face at 108, which is 28 below the picture's
            // middle at 80. Moving the face changes that distance, and a title placed by it would
            // sit off centre.
            const tShape face = roundedRect(20.0, 75.0, 364.0, 141.0, 10.0);
            canvas.fill(face, verticalGradient(kMocha, kRoast, 75.0, 141.0));
            // The grain is bounded only by rows, so it is joined with the face to stop the lines
            // at its sides and rounded corners.
            canvas.fill([face, wood = grain(75.0, 141.0)](double _x, double _y) { return face(_x, _y) && wood(_x, _y); },
                        withAlpha(kEspresso, 0.45f));
            // The rim's top edge catches the light; the face sits a little sunk.
            canvas.fill(roundedRect(16.0, 68.0, 368.0, 76.0, 4.0), verticalGradient(kGloss, kGlossFaded, 68.0, 76.0));
            // Taking away the same face moved 3 rows down leaves just a strip along its top edge,
            // which follows the rounded corners and reads as the shadow of the rim.
            canvas.fill(shapes::subtract(face, shifted(face, 0.0, 3.0)), withAlpha(kEspresso, 0.5f));
            for (double x : {84.0, 300.0})
            {
                // The nails come last because the board and its gloss would otherwise cover them.
                canvas.fill(shapes::ellipse(x, nailY, 5.0, 5.0), kGoldDark);
                canvas.fill(shapes::ellipse(x - 1.0, nailY - 1.0, 3.2, 3.2), kGoldLight);
            }
            return canvas.toImage();
        }

        // A round cherry badge with a four-pointed cream sparkle.
        cImage drawNewBadge()
        {
            cCanvas canvas(48, 48);
            const tOutline disc = discOutline(24.0, 23.0, 19.0);
            softShadow(canvas, disc, 0.0, 1.5, 2.0, kShadow);
            // Grown by 1.5, the outline leaves a pale ring around the dark cherry disc painted
            // over it next.
            canvas.fill(disc(1.5), kFoam);
            canvas.fill(disc(0.0), kCherryDark);
            // Set half a pixel higher than the disc behind it, so the dark rim is 1.5 thick at the
            // top and 2.5 at the bottom.
            canvas.fill(shapes::ellipse(24.0, 22.5, 17.0, 17.0), verticalGradient(kCherryLight, kCherry, 6.0, 40.0));
            canvas.fill(shapes::ellipse(20.0, 14.0, 9.0, 5.0), kGloss);
            const tShape sparkle = [](double _x, double _y) {
                // A star whose rays thin toward their tips: |dx|^0.5 + |dy|^0.5 below a bound.
                const double dx = std::fabs(_x - 24.0), dy = std::fabs(_y - 23.5);
                // The bound fixes the size: along an axis a ray reaches 3.6 squared, about 13
                // pixels, while on the diagonal the edge is only 1.8 squared, about 3.2, out each
                // way. That difference makes the four thin points.
                return std::sqrt(dx) + std::sqrt(dy) < 3.6;
            };
            canvas.fill(shifted(sparkle, 0.0, 1.2), withAlpha(kCherryDark, 0.6f));
            canvas.fill(sparkle, kFoam);
            return canvas.toImage();
        }

        // A golden padlock: a steel-brown shackle over a rounded body with
        // an espresso keyhole.
        cImage drawLockBadge()
        {
            cCanvas canvas(48, 48);
            std::vector<tPoint> arc;
            for (int i = 0; i <= 16; ++i)
            {
                // Angles from pi to 2 pi have a negative sine, and rows grow downwards, so the arc
                // bulges up: it goes from (15, 21) over (24, 11) to (33, 21).
                const double a = kPi + kPi * i / 16.0;
                arc.push_back({24.0 + 9.0 * std::cos(a), 21.0 + 10.0 * std::sin(a)});
            }
            // The straight legs run down to row 24, three rows into the body that starts at 21.
            // The body is painted later and hides their ends.
            arc.insert(arc.begin(), {15.0, 24.0});
            arc.push_back({33.0, 24.0});
            const tOutline shackle = polylineOutline(arc, 3.2);
            const tOutline body = roundedRectOutline(10.0, 21.0, 38.0, 44.0, 6.0);
            // Joining the outlines gives one shadow for the whole lock, so it is not laid down
            // twice where shackle and body overlap.
            softShadow(canvas, unite(shackle, body), 0.0, 1.5, 2.0, kShadow);
            canvas.fill(shackle(0.8), kEspresso);
            canvas.fill(shackle(0.0), verticalGradient(kLatte, kCaramelDark, 8.0, 26.0));
            canvas.fill(body(1.0), kGoldDark);
            canvas.fill(body(0.0), verticalGradient(kGoldLight, kGold, 21.0, 44.0));
            canvas.fill(roundedRect(12.0, 23.0, 36.0, 28.0, 2.5), kGloss);
            // The slot starts at the centre of the round hole, so the two always overlap, and it
            // ends 5 rows above the bottom of the body.
            const tShape keyhole = shapes::unite(shapes::ellipse(24.0, 31.0, 3.4, 3.4), roundedRect(22.6, 31.0, 25.4, 39.0, 1.0));
            canvas.fill(keyhole, kEspresso);
            return canvas.toImage();
        }

        // The groove behind a scroll bar: a long latte slot with a mocha rim.
        cImage drawScrollBack()
        {
            cCanvas canvas(32, 256);
            // 22 wide with a rounding of 11 gives half-round ends. The lighter slot inside is 2
            // smaller on every side, which leaves the rim.
            const tOutline groove = roundedRectOutline(5.0, 3.0, 27.0, 253.0, 11.0);
            canvas.fill(groove(0.0), withAlpha(kMocha, 0.85f));
            canvas.fill(roundedRect(7.0, 5.0, 25.0, 251.0, 9.0), verticalGradient(kLatte, kCream, 5.0, 251.0));
            canvas.fill(roundedRect(7.0, 5.0, 25.0, 12.0, 6.0), withAlpha(kEspresso, 0.22f));
            return canvas.toImage();
        }

        // The track the knob runs along: a thin sunken line.
        cImage drawScrollTrack()
        {
            cCanvas canvas(16, 256);
            // The line is 4 wide and centred in the 16 columns, with 8 rows left free at either
            // end.
            canvas.fill(roundedRect(6.0, 8.0, 10.0, 248.0, 2.0), withAlpha(kCaramelDark, 0.7f));
            canvas.fill(roundedRect(6.0, 8.0, 10.0, 11.0, 1.5), withAlpha(kEspresso, 0.35f));
            return canvas.toImage();
        }

        // A caramel pill with three grip lines across it.
        cImage drawScrollKnob()
        {
            cCanvas canvas(32, 48);
            // The pill covers columns 5 to 27, the same as the groove in drawScrollBack; change
            // both together to keep the widths equal.
            const tOutline pill = roundedRectOutline(5.0, 4.0, 27.0, 44.0, 10.0);
            softShadow(canvas, pill, 0.0, 1.5, 2.0, kShadow);
            canvas.fill(pill(0.0), kMocha);
            canvas.fill(roundedRect(7.0, 6.0, 25.0, 42.0, 8.0), verticalGradient(kCaramelLight, kCaramel, 6.0, 42.0));
            canvas.fill(roundedRect(9.0, 7.0, 23.0, 16.0, 5.0), verticalGradient(kGloss, kGlossFaded, 7.0, 16.0));
            for (double y : {19.0, 24.0, 29.0})
            {
                canvas.fill(roundedRect(11.0, y, 21.0, y + 1.6, 0.8), withAlpha(kEspresso, 0.55f));
                canvas.fill(roundedRect(11.0, y + 1.6, 21.0, y + 2.6, 0.5), withAlpha(kFoam, 0.5f));
            }
            return canvas.toImage();
        }
    }

    const std::vector<sUiArtImage>& hudWidgetArtImages()
    {
        static const std::vector<sUiArtImage> images = {
            {"game/ui/pause_banner.png", drawPauseBanner},
            {"game/ui/badge_new.png", drawNewBadge},
            {"game/ui/badge_lock.png", drawLockBadge},
            {"game/ui/scroll_back.png", drawScrollBack},
            {"game/ui/scroll_track.png", drawScrollTrack},
            {"game/ui/scroll_knob.png", drawScrollKnob},
        };
        return images;
    }

    void registerHudWidgetArtGenerators(cGeneratorRegistry& _registry)
    {
        for (const sUiArtImage& image : hudWidgetArtImages())
            _registry.add({"game", image.path, [draw = image.draw] { return encodePng(draw()); }});
    }
}
