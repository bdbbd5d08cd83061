#include "generators/hudArtGenerator.h"

#include "cCanvas.h"
#include "generators/uiArtKit.h"
#include "generators/uiArtPalette.h"
#include "pngEncoder.h"
#include "shapes.h"

#include <algorithm>
#include <cmath>

namespace assetgen
{
    using namespace uiart;

    namespace
    {
        const sColour kHoneyLight = sColour::fromRgb(0xffd98a);
        const sColour kHoney = sColour::fromRgb(0xf0a73c);
        const sColour kHoneyDark = sColour::fromRgb(0xc4761c);
        const sColour kGoldLight = sColour::fromRgb(0xfbe08e);
        const sColour kGold = sColour::fromRgb(0xe5ac3e);
        const sColour kGoldDark = sColour::fromRgb(0xa8701e);

        // A caramel plaque with an espresso rim and a recessed cream window
        // on the right where the number stands.
        cImage drawMoneyPanel()
        {
            cCanvas canvas(256, 64);
            const tOutline plate = roundedRectOutline(4.0, 6.0, 252.0, 58.0, 24.0);
            softShadow(canvas, plate, 0.0, 2.0, 3.0, kShadow);
            canvas.fill(plate(0.0), kMocha);
            canvas.fill(roundedRect(7.0, 9.0, 249.0, 55.0, 21.0), verticalGradient(kCaramelLight, kCaramelDark, 9.0, 55.0));
            canvas.fill(roundedRect(12.0, 11.0, 244.0, 24.0, 10.0), verticalGradient(kGloss, kGlossFaded, 11.0, 24.0));
            const tShape window = roundedRect(58.0, 16.0, 240.0, 48.0, 14.0);
            canvas.fill(window, verticalGradient(kLatte, kFoam, 16.0, 40.0));
            canvas.fill(shapes::subtract(window, shifted(window, 0.0, 2.5)), withAlpha(kEspresso, 0.25f));
            return canvas.toImage();
        }

        // The experience plaque: a round seat for the star at the left and a
        // dark groove for the bar.
        cImage drawExpPanel()
        {
            cCanvas canvas(320, 64);
            const tOutline plate = unite(roundedRectOutline(24.0, 10.0, 316.0, 54.0, 20.0), discOutline(32.0, 32.0, 29.0));
            softShadow(canvas, plate, 0.0, 2.0, 3.0, kShadow);
            canvas.fill(plate(0.0), kMocha);
            canvas.fill(plate(-3.0), verticalGradient(kCaramelLight, kCaramelDark, 6.0, 58.0));
            canvas.fill(roundedRect(60.0, 13.0, 310.0, 24.0, 8.0), verticalGradient(kGloss, kGlossFaded, 13.0, 24.0));
            const tShape groove = roundedRect(66.0, 20.0, 304.0, 46.0, 12.0);
            canvas.fill(groove, verticalGradient(kEspresso, kMocha, 20.0, 46.0));
            canvas.fill(shapes::subtract(groove, shifted(groove, 0.0, 2.0)), withAlpha(sColour::fromRgb(0x1c110a), 0.5f));
            canvas.fill(shapes::ellipse(32.0, 32.0, 24.0, 24.0), verticalGradient(kCream, kLatte, 8.0, 56.0));
            return canvas.toImage();
        }

        cImage drawLevelStar()
        {
            cCanvas canvas(64, 64);
            const tOutline star = starOutline(32.0, 34.0, 29.0, 14.0);
            softShadow(canvas, star, 0.0, 2.0, 2.0, kShadow);
            canvas.fill(star(1.5), kGoldDark);
            canvas.fill(star(0.0), verticalGradient(kGoldLight, kGold, 6.0, 58.0));
            canvas.fill(starOutline(32.0, 34.0, 20.0, 9.5)(0.0), verticalGradient(kGold, kGoldLight, 14.0, 52.0));
            canvas.fill(shapes::ellipse(25.0, 22.0, 6.0, 3.5), withAlpha(kFoam, 0.6f));
            return canvas.toImage();
        }

        // A bar filling of the groove's height with rounded ends and a gloss.
        cImage drawBar(const sColour& _light, const sColour& _dark, float _opacity)
        {
            cCanvas canvas(256, 32);
            const tShape bar = roundedRect(2.0, 4.0, 254.0, 28.0, 11.0);
            canvas.fill(bar, verticalGradient(withAlpha(_light, _opacity), withAlpha(_dark, _opacity), 4.0, 28.0));
            canvas.fill(roundedRect(8.0, 6.0, 248.0, 13.0, 4.0), verticalGradient(kGloss, kGlossFaded, 6.0, 13.0));
            return canvas.toImage();
        }

        // A plump arrow pointing down, caramel with an espresso rim.
        // _outline turned by _angle (radians, clockwise on screen) about (_x, _y).
        tOutline turned(tOutline _outline, double _angle, double _x, double _y)
        {
            const double c = std::cos(_angle), s = std::sin(_angle);
            return [_outline, c, s, _x, _y](double _outset) -> tShape {
                const tShape shape = _outline(_outset);
                return [shape, c, s, _x, _y](double _px, double _py) {
                    const double dx = _px - _x, dy = _py - _y;
                    return shape(_x + dx * c + dy * s, _y - dx * s + dy * c);
                };
            };
        }

        // The honey arrow pointing down; the same shape turned serves the tutorial.
        tOutline arrowOutline()
        {
            const tOutline head = convexOutline({{8.0, 30.0}, {56.0, 30.0}, {32.0, 58.0}});
            return unite(head, roundedRectOutline(21.0, 4.0, 43.0, 34.0, 6.0));
        }

        cImage drawArrow()
        {
            cCanvas canvas(64, 64);
            const tOutline arrow = arrowOutline();
            softShadow(canvas, arrow, 0.0, 2.0, 2.5, kShadow);
            canvas.fill(arrow(2.0), kEspresso);
            canvas.fill(arrow(0.0), verticalGradient(kHoneyLight, kHoneyDark, 4.0, 58.0));
            canvas.fill(roundedRect(24.0, 7.0, 31.0, 30.0, 3.0), withAlpha(kFoam, 0.5f));
            return canvas.toImage();
        }

        // The tutorial's arrow: it stands up and right of what it shows and
        // points down-left at it (mirrored for the other sides), a little
        // larger than the café's arrow so it reads over a busy room. Its tip
        // sits in the picture's lower-left corner, which the tutorial brings
        // onto the spot it shows at the near end of each swing.
        cImage drawTutorialArrow()
        {
            cCanvas canvas(80, 80);
            const double quarter = std::atan(1.0);
            // Turned about the middle the tip would stand 18 pixels in from
            // either edge: the whole arrow moves into the corner.
            const auto intoCorner = [quarter](const tOutline& _outline) -> tOutline {
                const tOutline upright = turned(_outline, quarter, 40.0, 40.0);
                return [upright](double _outset) { return shifted(upright(_outset), -16.0, 16.0); };
            };
            const tOutline arrow =
                intoCorner([](double _outset) -> tShape { return shifted(arrowOutline()(_outset), 8.0, 9.0); });
            softShadow(canvas, arrow, 1.0, 2.0, 3.0, kShadow);
            canvas.fill(arrow(2.5), kEspresso);
            canvas.fill(arrow(0.0), verticalGradient(kHoneyLight, kHoneyDark, 22.0, 78.0));
            const tOutline gleam = intoCorner(
                [](double _outset) -> tShape { return roundedRect(32.0 - _outset, 16.0, 39.0 + _outset, 39.0, 3.0); });
            canvas.fill(gleam(0.0), withAlpha(kFoam, 0.5f));
            return canvas.toImage();
        }

        // The dimming behind a tutorial tip: dark roast, lighter in the middle
        // where the tip's window stands, deeper towards the corners.
        cImage drawTutorialShadow()
        {
            cCanvas canvas(128, 128);
            const sColour roast = sColour::fromRgb(0x1c110a);
            canvas.fill([](double, double) { return true; }, [roast](double _x, double _y) {
                const double dx = (_x - 64.0) / 64.0, dy = (_y - 64.0) / 64.0;
                const double edge = std::min(1.0, (dx * dx + dy * dy) / 2.0);
                return withAlpha(roast, float(0.38 + 0.3 * edge));
            });
            return canvas.toImage();
        }
    }

    const std::vector<sUiArtImage>& hudArtImages()
    {
        static const std::vector<sUiArtImage> images = {
            {"game/ui/money_panel.png", drawMoneyPanel},
            {"game/ui/exp_panel.png", drawExpPanel},
            {"game/ui/level_star.png", drawLevelStar},
            {"game/ui/exp_bar.png", [] { return drawBar(kHoneyLight, kHoney, 1.0f); }},
            {"game/ui/exp_bar_back.png", [] { return drawBar(kCream, kHoneyLight, 0.9f); }},
            {"game/effects/arrow.png", drawArrow},
            {"game/tutorial/arrow.png", drawTutorialArrow},
            {"game/tutorial/shadow.png", drawTutorialShadow},
        };
        return images;
    }

    void registerHudArtGenerators(cGeneratorRegistry& _registry)
    {
        for (const sUiArtImage& image : hudArtImages())
            _registry.add({"game", image.path, [draw = image.draw] { return encodePng(draw()); }});
    }
}
