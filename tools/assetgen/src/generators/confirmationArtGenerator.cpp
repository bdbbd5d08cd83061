#include "generators/confirmationArtGenerator.h"

#include "cCanvas.h"
#include "generators/uiArtKit.h"
#include "generators/uiArtPalette.h"
#include "pngEncoder.h"
#include "shapes.h"

#include <vector>

namespace assetgen
{
    using namespace uiart;

    namespace
    {
        const sColour kLeaf = sColour::fromRgb(0x5f9a3c);
        const sColour kLeafDark = sColour::fromRgb(0x3f6e27);
        const sColour kLeafLight = sColour::fromRgb(0x9ccc6a);
        const sColour kBerry = sColour::fromRgb(0xb8432f);
        const sColour kBerryDark = sColour::fromRgb(0x82291c);
        const sColour kBerryLight = sColour::fromRgb(0xe07a5c);
        const sColour kRose = sColour::fromRgb(0xe0708a);
        const sColour kSky = sColour::fromRgb(0x6f9fc4);

        // A round glossy button of _rim, _body and _light with _mark on it
        // in foam.
        cImage drawRoundButton(const sTone& _tone, bool _pressed, const sColour& _rim, const sColour& _body,
                               const sColour& _light, const tShape& _mark)
        {
            cCanvas canvas(40, 40);
            const double sink = _pressed ? 1.0 : 0.0;
            const tOutline round = discOutline(20.0, 19.0 + sink, 16.5);
            softShadow(canvas, round, 0.0, 2.0 - sink, 2.0, kShadow);
            canvas.fill(round(0.0), _tone.apply(kCaramelDark));
            canvas.fill(shapes::ellipse(20.0, 19.0 + sink, 14.5, 14.5), _tone.apply(_rim));
            canvas.fill(shapes::ellipse(20.0, 19.0 + sink, 12.5, 12.5),
                        _tone.apply(verticalGradient(_light, _body, 7.0, 31.0)));
            canvas.fill(shapes::ellipse(20.0, 12.5 + sink, 8.5, 4.5), kGloss);
            const tShape mark = shifted(_mark, 0.0, sink);
            canvas.fill(shifted(mark, 0.0, 1.2), withAlpha(kEspresso, 0.45f));
            canvas.fill(mark, kFoam);
            return canvas.toImage();
        }

        tShape tick()
        {
            return polyline({{13.0, 19.5}, {18.0, 24.5}, {27.5, 13.5}}, 2.4);
        }

        tShape cross()
        {
            return shapes::unite(polyline({{14.0, 13.0}, {26.0, 25.0}}, 2.3), polyline({{26.0, 13.0}, {14.0, 25.0}}, 2.3));
        }

        cImage drawButtonStrip(const sColour& _rim, const sColour& _body, const sColour& _light, const tShape& _mark)
        {
            return sideBySide({drawRoundButton(kPlain, false, _rim, _body, _light, _mark),
                               drawRoundButton(kLighter, false, _rim, _body, _light, _mark),
                               drawRoundButton(kDarker, true, _rim, _body, _light, _mark)});
        }

        // A caramel plate with a cream inlay and a pointer down at its centre.
        cImage drawPlate()
        {
            cCanvas canvas(128, 64);
            const tOutline body = unite(roundedRectOutline(6.0, 6.0, 122.0, 50.0, 20.0),
                                        convexOutline({{56.0, 48.0}, {72.0, 48.0}, {64.0, 59.0}}));
            softShadow(canvas, body, 0.0, 2.0, 2.5, kShadow);
            canvas.fill(body(0.0), kCaramelDark);
            canvas.fill(roundedRectOutline(8.0, 8.0, 120.0, 48.0, 18.0)(0.0),
                        verticalGradient(kCaramelLight, kCaramel, 8.0, 48.0));
            canvas.fill(roundedRectOutline(12.0, 11.0, 116.0, 45.0, 15.0)(0.0), withAlpha(kCream, 0.35f));
            canvas.fill(shapes::ellipse(64.0, 15.0, 44.0, 4.0), kGloss);
            return canvas.toImage();
        }

        // Four cream arrows on a small mocha disc.
        cImage drawMove()
        {
            cCanvas canvas(32, 32);
            const tOutline round = discOutline(16.0, 16.0, 13.5);
            softShadow(canvas, round, 0.0, 1.0, 1.5, kShadow);
            canvas.fill(round(0.0), verticalGradient(kMocha, kEspresso, 3.0, 29.0));
            tShape arrows = shapes::unite(polyline({{16.0, 8.0}, {16.0, 24.0}}, 1.2), polyline({{8.0, 16.0}, {24.0, 16.0}}, 1.2));
            arrows = shapes::unite(arrows, polygon({{16.0, 5.0}, {20.0, 10.0}, {12.0, 10.0}}));
            arrows = shapes::unite(arrows, polygon({{16.0, 27.0}, {12.0, 22.0}, {20.0, 22.0}}));
            arrows = shapes::unite(arrows, polygon({{5.0, 16.0}, {10.0, 12.0}, {10.0, 20.0}}));
            arrows = shapes::unite(arrows, polygon({{27.0, 16.0}, {22.0, 20.0}, {22.0, 12.0}}));
            canvas.fill(arrows, kFoam);
            return canvas.toImage();
        }

        // A cream medallion the rule pictures stand on.
        void medallion(cCanvas& _canvas)
        {
            const tOutline round = discOutline(32.0, 31.0, 29.0);
            softShadow(_canvas, round, 0.0, 1.5, 2.0, kShadow);
            _canvas.fill(round(0.0), kCaramel);
            _canvas.fill(shapes::ellipse(32.0, 31.0, 26.5, 26.5), verticalGradient(kFoam, kLatte, 6.0, 58.0));
        }

        // A red "no" badge at the lower right.
        void refusal(cCanvas& _canvas)
        {
            _canvas.fill(shapes::ellipse(48.0, 47.0, 10.5, 10.5), kFoam);
            _canvas.fill(shapes::ellipse(48.0, 47.0, 9.0, 9.0), verticalGradient(kBerryLight, kBerry, 38.0, 56.0));
            _canvas.fill(shapes::unite(polyline({{44.0, 43.0}, {52.0, 51.0}}, 1.6), polyline({{52.0, 43.0}, {44.0, 51.0}}, 1.6)),
                         kFoam);
        }

        tShape chair(double _x)
        {
            tShape back = roundedRect(_x, 18.0, _x + 10.0, 32.0, 2.5);
            tShape seat = roundedRect(_x - 1.0, 31.0, _x + 11.0, 35.0, 1.5);
            tShape legs = shapes::unite(polyline({{_x + 1.0, 35.0}, {_x + 1.0, 45.0}}, 1.1),
                                        polyline({{_x + 9.0, 35.0}, {_x + 9.0, 45.0}}, 1.1));
            return shapes::unite(shapes::unite(back, seat), legs);
        }

        cImage drawLimit()
        {
            cCanvas canvas(64, 64);
            medallion(canvas);
            for (double x : {12.0, 27.0, 42.0})
                canvas.fill(chair(x), verticalGradient(kCaramelLight, kMocha, 18.0, 45.0));
            // A full counter: three dots, every one filled.
            for (double x : {22.0, 32.0, 42.0})
                canvas.fill(shapes::ellipse(x, 52.0, 3.0, 3.0), kBerry);
            return canvas.toImage();
        }

        cImage drawNoMount()
        {
            cCanvas canvas(64, 64);
            medallion(canvas);
            // A floor of tiles in perspective, every one taken.
            const tShape floor = polygon({{10.0, 40.0}, {32.0, 24.0}, {54.0, 40.0}, {32.0, 56.0}});
            canvas.fill(floor, verticalGradient(kCaramelLight, kCaramel, 24.0, 56.0));
            canvas.fill(shapes::unite(polyline({{21.0, 32.0}, {43.0, 48.0}}, 0.8), polyline({{43.0, 32.0}, {21.0, 48.0}}, 0.8)),
                        kCaramelDark);
            canvas.fill(roundedRect(24.0, 14.0, 40.0, 34.0, 3.0), verticalGradient(kSky, kMocha, 14.0, 34.0));
            refusal(canvas);
            return canvas.toImage();
        }

        cImage drawNoFlower()
        {
            cCanvas canvas(64, 64);
            medallion(canvas);
            // A round table top, then a vase with three flowers.
            canvas.fill(shapes::ellipse(30.0, 44.0, 18.0, 5.5), kMocha);
            canvas.fill(polyline({{30.0, 46.0}, {30.0, 55.0}}, 2.0), kEspresso);
            canvas.fill(roundedRect(25.0, 30.0, 35.0, 44.0, 3.5), verticalGradient(kSky, kEspresso, 30.0, 44.0));
            for (const tPoint& bloom : std::vector<tPoint>{{23.0, 18.0}, {30.0, 13.0}, {37.0, 18.0}})
            {
                canvas.fill(polyline({{30.0, 31.0}, bloom}, 0.9), kLeafDark);
                canvas.fill(shapes::ellipse(bloom.first, bloom.second, 4.2, 4.2), kRose);
                canvas.fill(shapes::ellipse(bloom.first, bloom.second, 1.6, 1.6), kFoam);
            }
            refusal(canvas);
            return canvas.toImage();
        }

        cImage drawNoCupboard()
        {
            cCanvas canvas(64, 64);
            medallion(canvas);
            canvas.fill(roundedRect(16.0, 10.0, 46.0, 54.0, 3.0), verticalGradient(kCaramel, kMocha, 10.0, 54.0));
            for (double y : {22.0, 34.0, 46.0})
            {
                canvas.fill(roundedRect(18.5, y - 9.0, 43.5, y, 1.5), withAlpha(kEspresso, 0.55f));
                canvas.fill(roundedRect(17.0, y, 45.0, y + 2.0, 1.0), kCaramelLight);
                // Every shelf full: cups and jars side by side.
                for (double x : {22.0, 29.0, 36.0})
                    canvas.fill(roundedRect(x, y - 6.0, x + 5.0, y, 1.2), kCream);
            }
            refusal(canvas);
            return canvas.toImage();
        }

        cImage drawNoStyle()
        {
            cCanvas canvas(64, 64);
            medallion(canvas);
            // A table for four beside a colour swatch of the new style.
            canvas.fill(shapes::ellipse(26.0, 34.0, 15.0, 5.0), verticalGradient(kCaramelLight, kCaramel, 29.0, 39.0));
            canvas.fill(polyline({{26.0, 37.0}, {26.0, 50.0}}, 2.0), kMocha);
            canvas.fill(shapes::ellipse(26.0, 51.0, 7.0, 2.0), kMocha);
            canvas.fill(roundedRect(38.0, 12.0, 52.0, 34.0, 3.0), kFoam);
            canvas.fill(roundedRect(40.0, 14.0, 50.0, 20.0, 1.5), kLeaf);
            canvas.fill(roundedRect(40.0, 21.0, 50.0, 27.0, 1.5), kBerryLight);
            canvas.fill(roundedRect(40.0, 28.0, 50.0, 32.0, 1.5), kSky);
            refusal(canvas);
            return canvas.toImage();
        }
    }

    const std::vector<sUiArtImage>& confirmationArtImages()
    {
        static const std::vector<sUiArtImage> images = {
            {"game/ui/confirm_yes.png", [] { return drawButtonStrip(kLeafDark, kLeaf, kLeafLight, tick()); }},
            {"game/ui/confirm_no.png", [] { return drawButtonStrip(kBerryDark, kBerry, kBerryLight, cross()); }},
            {"game/ui/confirm_plate.png", drawPlate},
            {"game/ui/confirm_move.png", drawMove},
            {"game/ui/rule_limit.png", drawLimit},
            {"game/ui/rule_nomount.png", drawNoMount},
            {"game/ui/rule_noflower.png", drawNoFlower},
            {"game/ui/rule_nocupboard.png", drawNoCupboard},
            {"game/ui/rule_nostyle.png", drawNoStyle},
        };
        return images;
    }

    void registerConfirmationArtGenerators(cGeneratorRegistry& _registry)
    {
        for (const sUiArtImage& image : confirmationArtImages())
            _registry.add({"game", image.path, [draw = image.draw] { return encodePng(draw()); }});
    }
}
