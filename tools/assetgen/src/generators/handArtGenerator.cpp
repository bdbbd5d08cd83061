/*
 * Paints the pictures of the player's hand from simple shapes at fixed pixel positions and
 * registers each as a PNG. Shapes are laid from back to front, so the order of the fills decides
 * what stays visible. The finger tiles and the bin go through drawStates, which runs one frame
 * painter four times on a single canvas, and the three tiles share a painter that takes the
 * product's hint as a function. The table in handArtImages ties each path to its painter, and a
 * painter runs only when its registry entry is called.
 */
#include "generators/handArtGenerator.h"

#include "cCanvas.h"
#include "generators/uiArtKit.h"
#include "generators/uiArtPalette.h"
#include "pngEncoder.h"
#include "shapes.h"

#include <functional>

namespace assetgen
{
    using namespace uiart;

    namespace
    {
        const sColour kGoldLight = sColour::fromRgb(0xfbe08e);
        const sColour kGold = sColour::fromRgb(0xe5ac3e);
        const sColour kCherry = sColour::fromRgb(0xcf4a32);
        const sColour kCherryDark = sColour::fromRgb(0x8e2a1c);
        const sTone kDisabled = {1.06f, 0.12f, 1.f};

        // A hint drawn around (_x, _y) in one colour.
        typedef std::function<void(cCanvas& _canvas, double _x, double _y, const sColour& _ink)> tHint;

        // A strip of four frames of side _side: normal, hover, pressed, disabled.
        cImage drawStates(double _side, const std::function<void(cCanvas&, double, const sTone&, bool)>& _frame)
        {
            // A side of 96 gives a 384x96 strip. The painter receives the left edge of its frame
            // and has to add it to every x. Nothing here clips a frame, so a shape wider than
            // _side would show in the neighbouring state.
            cCanvas canvas(uint32_t(4 * _side), uint32_t(_side));
            _frame(canvas, 0 * _side, kPlain, false);
            _frame(canvas, 1 * _side, kLighter, false);
            _frame(canvas, 2 * _side, kDarker, true);
            // Disabled passes false like the first two frames, so it keeps the raised position and
            // the shadow and differs from them by its tone alone.
            _frame(canvas, 3 * _side, kDisabled, false);
            return canvas.toImage();
        }

        // The tray: a long cream strip in a caramel rim whose left end runs
        // off the screen, so only its right end is rounded.
        cImage drawPanel()
        {
            cCanvas canvas(640, 104);
            // The left corners, 40 pixels in radius, lie between x -40 and 0, outside the canvas,
            // so the strip is cut off straight there. The right end stops at 630 to leave 10
            // pixels for the shadow.
            const tOutline tray = roundedRectOutline(-40.0, 8.0, 630.0, 96.0, 40.0);
            softShadow(canvas, tray, 0.0, 3.0, 4.0, kShadow);
            canvas.fill(tray(0.0), kMocha);
            // Each inner layer loses as much radius as it is inset, 3 pixels for 37 and then 10
            // for 30, which keeps the rim equally wide around the corners.
            canvas.fill(roundedRect(-40.0, 11.0, 627.0, 93.0, 37.0), verticalGradient(kCaramelLight, kCaramelDark, 11.0, 93.0));
            canvas.fill(roundedRect(-40.0, 18.0, 620.0, 86.0, 30.0), verticalGradient(kCream, kLatte, 18.0, 86.0));
            canvas.fill(roundedRect(-40.0, 12.0, 622.0, 22.0, 6.0), verticalGradient(kGloss, kGlossFaded, 12.0, 22.0));
            return canvas.toImage();
        }

        // A tile with its hint, sunk by two pixels when pressed.
        cImage drawFinger(const tHint& _hint)
        {
            // Holding _hint by reference works because drawStates runs the painter before it
            // returns.
            return drawStates(96.0, [&_hint](cCanvas& _canvas, double _left, const sTone& _tone, bool _pressed) {
                // All later heights are measured from top, so face, gloss and hint sink together.
                // The pressed tile ends at 92, still inside the frame of 96, and loses its shadow.
                const double top = _pressed ? 8.0 : 6.0;
                const tOutline tile = roundedRectOutline(_left + 6.0, top, _left + 90.0, top + 84.0, 20.0);
                if (!_pressed)
                    softShadow(_canvas, tile, 0.0, 2.5, 3.0, kShadow);
                _canvas.fill(tile(0.0), _tone.apply(kMocha));
                _canvas.fill(roundedRect(_left + 9.0, top + 3.0, _left + 87.0, top + 81.0, 17.0),
                             _tone.apply(verticalGradient(kFoam, kLatte, top, top + 84.0)));
                _canvas.fill(roundedRect(_left + 14.0, top + 5.0, _left + 82.0, top + 16.0, 6.0),
                             _tone.apply(verticalGradient(kGloss, kGlossFaded, top + 5.0, top + 16.0)));
                // The centre of the hint is the middle of the frame across and 2 pixels below the
                // middle of the tile. The tone is applied to the ink too, so the hint changes with
                // the state.
                _hint(_canvas, _left + 48.0, top + 44.0, _tone.apply(withAlpha(kCaramel, 0.3f)));
            });
        }

        void cupHint(cCanvas& _c, double _x, double _y, const sColour& _ink)
        {
            // The body ends at _y + 14 and the saucer starts at _y + 16, so a 2 pixel gap keeps
            // them apart in a single ink.
            _c.fill(roundedRect(_x - 17.0, _y - 14.0, _x + 13.0, _y + 14.0, 6.0), _ink);
            _c.fill(ring(_x + 15.0, _y - 1.0, 9.0, 4.5), _ink);
            _c.fill(roundedRect(_x - 24.0, _y + 16.0, _x + 22.0, _y + 21.0, 2.5), _ink);
        }

        void cakeHint(cCanvas& _c, double _x, double _y, const sColour& _ink)
        {
            // The top slopes up to the right. Under the cherry, at _x + 14, it is near _y - 4,
            // while the cherry ends at _y - 8, so the two stay separate.
            _c.fill(polygon({{_x - 24.0, _y + 16.0}, {_x + 24.0, _y + 16.0}, {_x + 24.0, _y - 6.0}, {_x - 24.0, _y + 4.0}}), _ink);
            _c.fill(disc(_x + 14.0, _y - 14.0, 6.0), _ink);
        }

        void iceCreamHint(cCanvas& _c, double _x, double _y, const sColour& _ink)
        {
            _c.fill(polygon({{_x - 13.0, _y - 2.0}, {_x + 13.0, _y - 2.0}, {_x, _y + 24.0}}), _ink);
            // The scoop reaches down to _y + 3 and so overlaps the cone, whose top is at _y - 2,
            // leaving no gap between them.
            _c.fill(disc(_x, _y - 10.0, 13.0), _ink);
        }

        // A soft golden rounded square, brightest at its edge.
        cImage drawSelected()
        {
            cCanvas canvas(112, 112);
            for (int i = 0; i < 6; ++i)
            {
                // Six bands, each 2 pixels wide, cover the border from 2 to 14 pixels in, and the
                // middle stays transparent. Centred on a 96 pixel finger frame, the glow ends
                // where the raised tile begins, at 8 + 6 = 14.
                const double inset = 2.0 + 2.0 * i;
                const tShape band = shapes::subtract(roundedRect(inset, inset, 112.0 - inset, 112.0 - inset, 26.0 - i),
                                                     roundedRect(inset + 2.0, inset + 2.0, 110.0 - inset, 110.0 - inset, 24.0 - i));
                // The opacity climbs and falls across the bands: 0.22, 0.34, 0.46, 0.46, 0.34,
                // 0.22. The outer three are the lighter gold.
                canvas.fill(band, withAlpha(i < 3 ? kGoldLight : kGold, 0.22f + 0.12f * float(i < 3 ? i : 5 - i)));
            }
            return canvas.toImage();
        }

        // A round espresso bin with a lid and three grooves.
        cImage drawBin()
        {
            return drawStates(80.0, [](cCanvas& _canvas, double _left, const sTone& _tone, bool _pressed) {
                const double x = _left + 40.0;
                // Every part hangs on y, so the whole bin sinks by 2 pixels when pressed.
                const double y = _pressed ? 42.0 : 40.0;
                const tOutline body = roundedRectOutline(x - 20.0, y - 16.0, x + 20.0, y + 30.0, 7.0);
                if (!_pressed)
                    softShadow(_canvas, body, 0.0, 2.5, 3.0, kShadow);
                _canvas.fill(body(0.0), _tone.apply(kEspresso));
                _canvas.fill(roundedRect(x - 17.0, y - 13.0, x + 17.0, y + 27.0, 5.0),
                             _tone.apply(verticalGradient(kCaramel, kMocha, y - 13.0, y + 27.0)));
                for (double dx : {-9.0, 0.0, 9.0})
                    _canvas.fill(roundedRect(x + dx - 1.5, y - 7.0, x + dx + 1.5, y + 22.0, 1.5), _tone.apply(kEspresso));
                _canvas.fill(roundedRect(x - 25.0, y - 25.0, x + 25.0, y - 17.0, 4.0), _tone.apply(kMocha));
                // The knob ends at y - 24, one pixel below the top of the lid, so the two join.
                _canvas.fill(roundedRect(x - 7.0, y - 31.0, x + 7.0, y - 24.0, 3.0), _tone.apply(kMocha));
                _canvas.fill(roundedRect(x - 23.0, y - 24.0, x + 23.0, y - 21.0, 1.5), _tone.apply(kGloss));
            });
        }

        // A small caramel ring with a cream inside.
        cImage drawSlot()
        {
            cCanvas canvas(40, 40);
            canvas.fill(disc(20.0, 20.0, 18.0), kMocha);
            canvas.fill(disc(20.0, 20.0, 16.0), verticalGradient(kCaramelLight, kCaramel, 4.0, 36.0));
            // Set half a pixel low, the cream leaves 4 pixels of caramel above it and 3 below.
            canvas.fill(disc(20.0, 20.5, 12.5), verticalGradient(kFoam, kCream, 8.0, 32.0));
            return canvas.toImage();
        }

        // A round sign with a cream bar across it, and a second bar for a plus.
        cImage drawSign(const sColour& _light, const sColour& _dark, bool _plus)
        {
            cCanvas canvas(48, 48);
            const tOutline sign = discOutline(24.0, 23.0, 19.0);
            softShadow(canvas, sign, 0.0, 1.5, 2.0, kShadow);
            // The cream disc has to come before the sign: only its outer 1.5 pixels stay visible,
            // as an outline.
            canvas.fill(sign(1.5), kFoam);
            canvas.fill(sign(0.0), _dark);
            canvas.fill(disc(24.0, 22.5, 17.0), verticalGradient(_light, _dark, 6.0, 40.0));
            canvas.fill(roundedRect(13.0, 20.0, 35.0, 26.0, 3.0), kFoam);
            // The second bar is the first one turned about the same centre, (24, 23).
            if (_plus)
                canvas.fill(roundedRect(21.0, 12.0, 27.0, 34.0, 3.0), kFoam);
            return canvas.toImage();
        }
    }

    const std::vector<sUiArtImage>& handArtImages()
    {
        // Built on the first call and kept, so the returned reference stays valid. Painters that
        // need arguments are wrapped in lambdas to fit the table.
        static const std::vector<sUiArtImage> images = {
            {"game/ui/hand_panel.png", drawPanel},
            {"game/ui/hand_finger_drink.png", [] { return drawFinger(cupHint); }},
            {"game/ui/hand_finger_cake.png", [] { return drawFinger(cakeHint); }},
            {"game/ui/hand_finger_icecream.png", [] { return drawFinger(iceCreamHint); }},
            {"game/ui/hand_selected.png", drawSelected},
            {"game/ui/hand_bin.png", drawBin},
            {"game/ui/hand_slot.png", drawSlot},
            {"game/effects/fly_plus.png", [] { return drawSign(kGoldLight, kGold, true); }},
            {"game/effects/fly_minus.png", [] { return drawSign(kCherry, kCherryDark, false); }},
        };
        return images;
    }

    void registerHandArtGenerators(cGeneratorRegistry& _registry)
    {
        // The painter is copied into the entry, which therefore does not depend on the loop's
        // reference.
        for (const sUiArtImage& image : handArtImages())
            _registry.add({"game", image.path, [draw = image.draw] { return encodePng(draw()); }});
    }
}
