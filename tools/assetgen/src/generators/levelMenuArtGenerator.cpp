/*
 * Paints the four pictures of the menu and level-up set and hands them to the registry as PNG
 * entries. Each draw function fills a fresh canvas from back to front, so the order of the fills
 * decides what covers what. The shared card and button painters build one outline and fill it
 * again at smaller offsets, which leaves each earlier colour showing as a rim. A single table
 * pairs every pack path with its draw function, and registration walks that table.
 */
#include "generators/levelMenuArtGenerator.h"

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
        // A card: espresso rim, caramel frame, cream face with a soft inner
        // edge, all inside [_left, _right) x [_top, _bottom).
        void drawCard(cCanvas& _canvas, double _left, double _top, double _right, double _bottom, double _frame)
        {
            // An outline takes an offset and returns a shape, so rim, frame and face all come from
            // this one and keep parallel edges; negative offsets shrink it.
            const tOutline card = roundedRectOutline(_left, _top, _right, _bottom, 30.0);
            softShadow(_canvas, card, 0.0, 4.0, 6.0, kShadow);
            _canvas.fill(card(0.0), kEspresso);
            _canvas.fill(card(-3.0), verticalGradient(kCaramelLight, kCaramelDark, _top, _bottom));
            _canvas.fill(roundedRect(_left + 8.0, _top + 6.0, _right - 8.0, _top + 22.0, 10.0),
                         verticalGradient(kGloss, kGlossFaded, _top + 6.0, _top + 22.0));
            // The face is inset by the whole frame width: the menu panel's card from 12 to 372
            // with a frame of 16 has its face from 28 to 356.
            const tShape face = card(-_frame);
            _canvas.fill(face, verticalGradient(kFoam, kLatte, _top + _frame, _bottom - _frame));
            // Taking away a copy moved 3 down leaves just a thin strip under the top edge, which
            // reads as the frame's shadow on the face.
            _canvas.fill(shapes::subtract(face, shifted(face, 0.0, 3.0)), withAlpha(kMocha, 0.3f));
        }

        cImage drawMenuPanel()
        {
            cCanvas canvas(384, 512);
            drawCard(canvas, 12.0, 40.0, 372.0, 500.0, 16.0);
            // Drawn last so that it lies over the card; 52 and 332 are centred on 192, half the
            // canvas width.
            drawStitchedRibbon(canvas, 52.0, 332.0, 46.0, 56.0, 26.0, 10.0);
            return canvas.toImage();
        }

        // One pill button in the row starting at _top (64 rows tall).
        void drawMenuButton(cCanvas& _canvas, double _top, const sTone& _tone, bool _pressed)
        {
            // A pressed pill moves down 2 but stays inside its 64 rows: in the row at 128 it spans
            // 138 to 186 instead of 136 to 184.
            const double sink = _pressed ? 2.0 : 0.0;
            const tOutline pill = roundedRectOutline(10.0, _top + 8.0 + sink, 246.0, _top + 56.0 + sink, 24.0);
            if (!_pressed)
                softShadow(_canvas, pill, 0.0, 2.0, 2.5, kShadow);
            _canvas.fill(pill(0.0), _tone.apply(kEspresso));
            _canvas.fill(pill(-2.5), _tone.apply(verticalGradient(kCaramelLight, kCaramel, _top + 10.0, _top + 54.0)));
            _canvas.fill(roundedRect(18.0, _top + 12.0 + sink, 238.0, _top + 28.0 + sink, 9.0),
                         verticalGradient(kGloss, kGlossFaded, _top + 12.0, _top + 28.0));
            // The copy is moved up this time, so what remains is a dark lip along the bottom edge.
            _canvas.fill(shapes::subtract(pill(-2.5), shifted(pill(-2.5), 0.0, -2.0)),
                         withAlpha(_tone.apply(kCaramelDark), 0.8f));
        }

        // The row tops are multiples of 64 and their order is the order of the button states, so a
        // row must not be moved on its own.
        cImage drawMenuButtons()
        {
            cCanvas canvas(256, 256);
            drawMenuButton(canvas, 0.0, kPlain, false);
            drawMenuButton(canvas, 64.0, kLighter, false);
            drawMenuButton(canvas, 128.0, kDarker, true);
            drawMenuButton(canvas, 192.0, sTone{0.95f, 0.2f, 1.f}, false);
            return canvas.toImage();
        }

        cImage drawLevelUpWindow()
        {
            cCanvas canvas(512, 416);
            drawCard(canvas, 16.0, 64.0, 496.0, 404.0, 18.0);
            // Goes between card and ribbon: the rays cover the card's face and the ribbon covers
            // the rays.
            drawSunburst(canvas, 256.0, 150.0, 200.0, 18, 84.0, 384.0);
            drawStitchedRibbon(canvas, 86.0, 426.0, 126.0, 52.0, 30.0, 10.0);
            // The shelf the awards stand on.
            const tShape shelf = roundedRect(60.0, 330.0, 452.0, 338.0, 4.0);
            canvas.fill(shelf, withAlpha(kCaramelDark, 0.45f));
            return canvas.toImage();
        }

        cImage drawAwardSlot()
        {
            cCanvas canvas(128, 128);
            // The centre sits 2 above the middle, so the disc spans 6 to 118 and leaves more room
            // below it for the shadow.
            const tOutline seat = discOutline(64.0, 62.0, 56.0);
            softShadow(canvas, seat, 0.0, 3.0, 4.0, kShadow);
            canvas.fill(seat(0.0), kMocha);
            canvas.fill(seat(-3.0), verticalGradient(kCaramelLight, kCaramelDark, 10.0, 118.0));
            const tShape well = shapes::ellipse(64.0, 62.0, 46.0, 46.0);
            // The gradient runs from latte to foam, the reverse of the card's face, so the well
            // looks sunken rather than raised.
            canvas.fill(well, verticalGradient(kLatte, kFoam, 16.0, 108.0));
            canvas.fill(shapes::subtract(well, shifted(well, 0.0, 4.0)), withAlpha(kEspresso, 0.22f));
            canvas.fill(shapes::ellipse(44.0, 30.0, 14.0, 6.0), withAlpha(kFoam, 0.45f));
            return canvas.toImage();
        }
    }

    const std::vector<sUiArtImage>& levelMenuArtImages()
    {
        // Built on the first call and kept for the rest of the run, so the returned reference
        // stays valid.
        static const std::vector<sUiArtImage> images = {
            {"game/ui/menu_panel.png", drawMenuPanel},
            {"game/ui/menu_button.png", drawMenuButtons},
            {"game/ui/levelup_window.png", drawLevelUpWindow},
            {"game/ui/award_slot.png", drawAwardSlot},
        };
        return images;
    }

    void registerLevelMenuArtGenerators(cGeneratorRegistry& _registry)
    {
        // The draw function is copied into the lambda, which therefore doesn't depend on the loop
        // variable; painting and encoding wait until the lambda is called.
        for (const sUiArtImage& image : levelMenuArtImages())
            _registry.add({"game", image.path, [draw = image.draw] { return encodePng(draw()); }});
    }
}
