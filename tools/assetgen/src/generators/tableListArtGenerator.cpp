/*
 * Paints the pictures of the table list from plain shapes with fixed coordinates and hands them to
 * the generator registry as PNG encoders. Each draw function makes its own canvas and fills it
 * from back to front, shadow first and gloss or marks late, so the order of the fills decides what
 * stays visible. The box and the delete button are strips of four frames that share one table of
 * tones. The table at the end ties each path to its draw function, and registration only walks
 * that table.
 */
#include "generators/tableListArtGenerator.h"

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
        const sColour kCherryLight = sColour::fromRgb(0xf0795a);
        const sColour kCherry = sColour::fromRgb(0xcf4a32);
        const sColour kCherryDark = sColour::fromRgb(0x8e2a1c);
        const sColour kSpoilt = sColour::fromRgb(0x8fae4a);

        // The disabled look: nearly grey and a little lighter.
        const sTone kDisabled = {1.06f, 0.12f, 1.f};
        // The tones of the four button frames, in frame order.
        const sTone kFrameTones[4] = {kPlain, kLighter, kDarker, kDisabled};

        cImage drawPanel()
        {
            cCanvas canvas(320, 400);
            const tOutline card = roundedRectOutline(6.0, 4.0, 314.0, 392.0, 22.0);
            softShadow(canvas, card, 0.0, 3.0, 4.0, kShadow);
            canvas.fill(card(0.0), kMocha);
            // Each rectangle lies inside the one before and covers all but its edge: insets of 6,
            // 9 and 16 pixels leave a 3-pixel mocha line and then a 7-pixel caramel rim round the
            // cream.
            canvas.fill(roundedRect(9.0, 7.0, 311.0, 389.0, 19.0), verticalGradient(kCaramelLight, kCaramelDark, 7.0, 389.0));
            canvas.fill(roundedRect(16.0, 14.0, 304.0, 382.0, 14.0), verticalGradient(kFoam, kCream, 14.0, 382.0));
            // The title band.
            canvas.fill(roundedRect(22.0, 18.0, 298.0, 52.0, 10.0), verticalGradient(kCaramel, kCaramelDark, 18.0, 52.0));
            canvas.fill(roundedRect(26.0, 20.0, 294.0, 30.0, 6.0), verticalGradient(kGloss, kGlossFaded, 20.0, 30.0));
            // The well the boxes stand in, a little sunk.
            const tShape well = roundedRect(22.0, 62.0, 298.0, 376.0, 10.0);
            canvas.fill(well, verticalGradient(kLatte, kCream, 62.0, 376.0));
            // Taking the well moved down by 3 pixels away from the well itself leaves a strip
            // along its top edge only, which reads as the shadow of the rim above.
            canvas.fill(shapes::subtract(well, shifted(well, 0.0, 3.0)), withAlpha(kEspresso, 0.3f));
            canvas.fill(roundedRect(14.0, 8.0, 306.0, 14.0, 5.0), verticalGradient(kGloss, kGlossFaded, 8.0, 14.0));
            return canvas.toImage();
        }

        // The well alone, the window's mask: the boxes' names show only on it.
        cImage drawWell()
        {
            // The size is that of the well in drawPanel, 298 - 22 = 276 by 376 - 62 = 314, with
            // the same corner radius and shading; a change to one has to be made in the other or
            // the two no longer line up.
            cCanvas canvas(276, 314);
            canvas.fill(roundedRect(0.0, 0.0, 276.0, 314.0, 10.0), verticalGradient(kLatte, kCream, 0.0, 314.0));
            canvas.fill(shapes::subtract(roundedRect(0.0, 0.0, 276.0, 314.0, 10.0),
                                         roundedRect(0.0, 3.0, 276.0, 317.0, 10.0)),
                        withAlpha(kEspresso, 0.3f));
            return canvas.toImage();
        }

        void drawBoxFrame(cCanvas& _canvas, double _top, const sTone& _tone, bool _pressed)
        {
            // Pressing moves the shapes down by 1.5 pixels and drops the shadow, while the
            // gradients keep their resting rows. The lowest edge is then _top + 61.5, still inside
            // the 64-pixel frame, so nothing spills into the frame below.
            const double sink = _pressed ? 1.5 : 0.0;
            const tOutline slip = roundedRectOutline(4.0, _top + 4.0 + sink, 252.0, _top + 60.0 + sink, 12.0);
            if (!_pressed)
                softShadow(_canvas, slip, 0.0, 1.5, 2.0, kShadow);
            _canvas.fill(slip(0.0), _tone.apply(kCaramelDark));
            _canvas.fill(roundedRect(6.0, _top + 6.0 + sink, 250.0, _top + 58.0 + sink, 10.0),
                         _tone.apply(verticalGradient(kFoam, kLatte, _top + 6.0, _top + 58.0)));
            // The gloss is painted without the tone, so it is equally bright in all four frames.
            _canvas.fill(roundedRect(10.0, _top + 7.0 + sink, 246.0, _top + 14.0 + sink, 4.0),
                         verticalGradient(kGloss, kGlossFaded, _top + 7.0, _top + 14.0));
        }

        cImage drawBox()
        {
            cCanvas canvas(256, 256);
            // The frame number picks both the tone and the row, frame 2 starting at row 128. It is
            // also the one drawn pressed, so kFrameTones must keep its darker tone at index 2.
            for (int frame = 0; frame < 4; ++frame)
                drawBoxFrame(canvas, 64.0 * frame, kFrameTones[frame], frame == 2);
            return canvas.toImage();
        }

        void drawDeleteFrame(cCanvas& _canvas, double _left, const sTone& _tone, bool _pressed)
        {
            // The disc is centred in its 32-pixel frame, at x = 80 for frame 2. With its radius of
            // 13 it reaches from row 4 to 30 when pressed, and so stays clear of the frame's
            // edges.
            const double x = _left + 16.0, y = 16.0 + (_pressed ? 1.0 : 0.0);
            if (!_pressed)
                softShadow(_canvas, discOutline(x, y, 13.0), 0.0, 1.0, 1.5, kShadow);
            _canvas.fill(disc(x, y, 13.0), _tone.apply(kCherryDark));
            _canvas.fill(disc(x, y, 11.5), _tone.apply(verticalGradient(kCherryLight, kCherry, y - 12.0, y + 12.0)));
            // The gloss goes on before the two strokes of the cross, so that it lights the disc
            // and not the cross.
            _canvas.fill(shapes::ellipse(x - 2.0, y - 6.0, 6.0, 3.0), kGloss);
            _canvas.fill(polyline({{x - 5.0, y - 5.0}, {x + 5.0, y + 5.0}}, 1.9), _tone.apply(kFoam));
            _canvas.fill(polyline({{x + 5.0, y - 5.0}, {x - 5.0, y + 5.0}}, 1.9), _tone.apply(kFoam));
        }

        cImage drawDelete()
        {
            cCanvas canvas(128, 32);
            for (int frame = 0; frame < 4; ++frame)
                drawDeleteFrame(canvas, 32.0 * frame, kFrameTones[frame], frame == 2);
            return canvas.toImage();
        }

        cImage drawBarBack()
        {
            // The groove's inner shade and the fill in drawBar both run from x = 3 to 125, so the
            // two pictures can be laid over each other at the same place.
            cCanvas canvas(128, 16);
            canvas.fill(roundedRect(1.0, 1.0, 127.0, 15.0, 7.0), withAlpha(kEspresso, 0.85f));
            canvas.fill(roundedRect(3.0, 3.0, 125.0, 7.0, 3.0), withAlpha(kEspresso, 0.6f));
            return canvas.toImage();
        }

        // Pale, so that the list's tint gives it its colour; a gloss along
        // its top.
        cImage drawBar()
        {
            cCanvas canvas(128, 16);
            canvas.fill(roundedRect(3.0, 3.0, 125.0, 13.0, 5.0), verticalGradient(kFoam, kLatte, 3.0, 13.0));
            canvas.fill(roundedRect(5.0, 4.0, 123.0, 7.0, 2.0), withAlpha(kFoam, 0.8f));
            return canvas.toImage();
        }

        cImage drawGarbage()
        {
            cCanvas canvas(48, 48);
            // The plate is given as a function of its outset because softShadow needs the same
            // outline at other sizes; an outset of 0 is the plate itself.
            const tOutline plate = [](double _outset) {
                return shapes::ellipse(24.0, 34.0, 19.0 + _outset, 8.0 + _outset);
            };
            softShadow(canvas, plate, 0.0, 1.5, 2.0, kShadow);
            canvas.fill(plate(0.0), kLatte);
            canvas.fill(shapes::ellipse(24.0, 33.0, 13.0, 5.0), kCream);
            for (const tPoint& crumb : {tPoint{18.0, 33.0}, tPoint{25.0, 31.0}, tPoint{29.0, 34.5}, tPoint{21.0, 35.5}})
                canvas.fill(disc(crumb.first, crumb.second, 1.8), kMocha);
            canvas.fill(shapes::ellipse(26.0, 32.0, 4.0, 2.2), kCaramelDark);
            // The wisp that rises from it.
            for (double x : {17.0, 27.0})
                canvas.fill(shapes::verticalStroke([x](double _y) { return x + 3.0 * std::sin(_y / 3.0); },
                                                   [](double) { return 1.4; }, 6.0, 25.0),
                            withAlpha(kSpoilt, 0.85f));
            return canvas.toImage();
        }

        cImage drawOrderTicket()
        {
            cCanvas canvas(56, 56);
            const tOutline ticket = roundedRectOutline(6.0, 6.0, 50.0, 52.0, 5.0);
            softShadow(canvas, ticket, 0.0, 1.5, 2.0, kShadow);
            canvas.fill(ticket(0.0), kCaramelDark);
            canvas.fill(roundedRect(7.0, 7.0, 49.0, 51.0, 4.0), verticalGradient(kFoam, kCream, 7.0, 51.0));
            canvas.fill(disc(28.0, 9.0, 4.0), kCaramelDark);
            canvas.fill(disc(27.0, 8.0, 2.5), kCaramelLight);
            // The clock: the order waits to be cooked.
            canvas.fill(disc(44.0, 45.0, 8.5), kMocha);
            canvas.fill(disc(44.0, 45.0, 7.0), kFoam);
            // One bent line makes both hands: down from the top of the dial to its centre at (44,
            // 45), then out to the lower right.
            canvas.fill(polyline({{44.0, 40.0}, {44.0, 45.0}, {47.5, 47.0}}, 1.1), kEspresso);
            return canvas.toImage();
        }
    }

    const std::vector<sUiArtImage>& tableListArtImages()
    {
        // Built on the first call and kept until the program ends, so the returned reference stays
        // valid. The order here is the order of registration.
        static const std::vector<sUiArtImage> images = {
            {"game/ui/tablelist_panel.png", drawPanel},
            {"game/ui/tablelist_well.png", drawWell},
            {"game/ui/tablelist_box.png", drawBox},
            {"game/ui/tablelist_delete.png", drawDelete},
            {"game/ui/tablelist_bar_back.png", drawBarBack},
            {"game/ui/tablelist_bar.png", drawBar},
            {"game/ui/tablelist_garbage.png", drawGarbage},
            {"game/ui/tablelist_order.png", drawOrderTicket},
        };
        return images;
    }

    void registerTableListArtGenerators(cGeneratorRegistry& _registry)
    {
        // The draw function is copied into the closure, which therefore does not depend on the
        // loop's reference; painting and encoding happen when the closure is called, not here.
        for (const sUiArtImage& image : tableListArtImages())
            _registry.add({"game", image.path, [draw = image.draw] { return encodePng(draw()); }});
    }
}
