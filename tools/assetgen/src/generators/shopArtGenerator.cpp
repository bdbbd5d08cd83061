/*
 * Draws the shop's interface pictures and registers each as a PNG of the game pack. Pictures with
 * several states are sheets: one canvas holds equal cells, and a helper paints the same shape in
 * each with another tone or flag. Fixed pictures have a plain drawing function, while tabs and buy
 * buttons come from factories that return a drawing callback bound to a motif or to colours. Both
 * kinds meet in the table of shopArtImages, which registration walks. Within a picture later fills
 * cover earlier ones, so the order of the fills matters.
 */
#include "generators/shopArtGenerator.h"

#include "cCanvas.h"
#include "generators/uiArtKit.h"
#include "generators/uiArtPalette.h"
#include "pngEncoder.h"
#include "shapes.h"

#include <cmath>
#include <functional>

namespace assetgen
{
    using namespace uiart;

    namespace
    {
        // These belong to this file alone: the reward icons define their own kHoney and kHoneyDark
        // with other values, so a change here does not reach them.
        const sColour kHoney = sColour::fromRgb(0xf2b84b);
        const sColour kHoneyDark = sColour::fromRgb(0xc98a22);
        const sColour kSea = sColour::fromRgb(0x4e9fbf);
        const sColour kSeaDark = sColour::fromRgb(0x2b5f78);
        const sColour kSeaLight = sColour::fromRgb(0x9fd3e6);
        const sColour kLeaf = sColour::fromRgb(0x6f9a4a);
        const sColour kRose = sColour::fromRgb(0xd0564a);

        cImage drawStrip()
        {
            cCanvas canvas(1024, 240);
            // Reaches past the canvas on the left, right and bottom, so the rounded corners there
            // fall outside the 1024x240 picture and only the top edge shows. The shadow is
            // therefore offset upwards.
            const tOutline strip = roundedRectOutline(-40.0, 6.0, 1064.0, 260.0, 24.0);
            softShadow(canvas, strip, 0.0, -2.0, 5.0, kShadow);
            canvas.fill(strip(0.0), kEspresso);
            canvas.fill(strip(-3.0), verticalGradient(kCaramelLight, kCaramelDark, 6.0, 240.0));
            const tShape face = roundedRect(-20.0, 22.0, 1044.0, 224.0, 16.0);
            canvas.fill(face, verticalGradient(kFoam, kLatte, 22.0, 224.0));
            // Taking away the same face moved 3 pixels down leaves a thin band along its top edge,
            // which reads as an inner shadow.
            canvas.fill(shapes::subtract(face, shifted(face, 0.0, 3.0)), withAlpha(kMocha, 0.3f));
            // The honey trim along the top and its stitching.
            canvas.fill(roundedRect(-10.0, 9.0, 1034.0, 19.0, 5.0), verticalGradient(kHoney, kHoneyDark, 9.0, 19.0));
            // Stitches are 8 pixels long with 8 pixel gaps. The last starts at 1014 and ends at
            // 1022, so two strips side by side keep the rhythm: 2 pixels there plus 6 at the next
            // start make a full gap.
            for (double x = 6.0; x < 1024.0; x += 16.0)
                canvas.fill(roundedRect(x, 13.0, x + 8.0, 15.0, 1.0), withAlpha(kCream, 0.75f));
            // The shelf board the boxes stand on.
            canvas.fill(roundedRect(-10.0, 212.0, 1034.0, 226.0, 4.0),
                        verticalGradient(kCaramel, kCaramelDark, 212.0, 226.0));
            canvas.fill(roundedRect(-10.0, 212.0, 1034.0, 215.0, 2.0), withAlpha(kFoam, 0.35f));
            return canvas.toImage();
        }

        cImage drawShadow()
        {
            cCanvas canvas(48, 240);
            for (int x = 0; x < 48; ++x)
            {
                // Fades with the square of the distance from the left edge: 0.32 at x = 0, 0.08 at
                // x = 24, almost nothing at x = 47. Each pass fills one pixel column, cut out of a
                // shape that covers everything.
                const float alpha = 0.32f * float(1.0 - x / 48.0) * float(1.0 - x / 48.0);
                canvas.fill(shapes::clipY(shapes::clipX([](double, double) { return true; }, x, x + 1), 20.0, 228.0),
                            withAlpha(kEspresso, alpha));
            }
            return canvas.toImage();
        }

        // The motif of a tab, drawn around (_x, _y) in a 32 pixel square.
        typedef std::function<void(cCanvas&, double, double, const sTone&)> tMotif;

        // Like the other motifs, passes its body colours through _tone so that the picture follows
        // the state of its tab; the steam stays plain foam in every state.
        void cupMotif(cCanvas& _canvas, double _x, double _y, const sTone& _tone)
        {
            _canvas.fill(roundedRect(_x - 11.0, _y - 2.0, _x + 7.0, _y + 12.0, 5.0), _tone.apply(kCream));
            _canvas.fill(ring(_x + 8.0, _y + 4.0, 5.5, 3.0), _tone.apply(kCream));
            _canvas.fill(roundedRect(_x - 14.0, _y + 12.0, _x + 12.0, _y + 15.0, 1.5), _tone.apply(kMocha));
            for (const double dx : {-6.0, 0.0})
                _canvas.fill(polyline({{_x + dx, _y - 5.0}, {_x + dx + 3.0, _y - 10.0}, {_x + dx, _y - 15.0}}, 1.3),
                             withAlpha(kFoam, 0.9f));
        }

        void chairMotif(cCanvas& _canvas, double _x, double _y, const sTone& _tone)
        {
            const sColour wood = _tone.apply(kMocha);
            _canvas.fill(roundedRect(_x - 8.0, _y - 15.0, _x - 4.0, _y + 14.0, 1.5), wood);
            _canvas.fill(roundedRect(_x - 8.0, _y + 1.0, _x + 10.0, _y + 5.0, 1.5), wood);
            _canvas.fill(roundedRect(_x + 6.0, _y + 1.0, _x + 10.0, _y + 14.0, 1.5), wood);
            // The back cushion comes last, since it has to cover part of the rear post.
            _canvas.fill(roundedRect(_x - 8.0, _y - 13.0, _x + 2.0, _y - 3.0, 3.0), _tone.apply(kRose));
        }

        void vaseMotif(cCanvas& _canvas, double _x, double _y, const sTone& _tone)
        {
            // The stems start at _y + 2, just inside the vase, which is painted last from _y + 1
            // down and hides their lower ends. The blooms in turn cover the tips.
            _canvas.fill(polyline({{_x, _y + 2.0}, {_x, _y - 8.0}}, 1.2), _tone.apply(kLeaf));
            _canvas.fill(polyline({{_x, _y + 2.0}, {_x - 7.0, _y - 5.0}}, 1.2), _tone.apply(kLeaf));
            _canvas.fill(polyline({{_x, _y + 2.0}, {_x + 7.0, _y - 5.0}}, 1.2), _tone.apply(kLeaf));
            for (const tPoint& bloom : {tPoint{_x, _y - 11.0}, tPoint{_x - 8.0, _y - 7.0}, tPoint{_x + 8.0, _y - 7.0}})
            {
                _canvas.fill(disc(bloom.first, bloom.second, 4.5), _tone.apply(kRose));
                _canvas.fill(disc(bloom.first, bloom.second, 1.8), _tone.apply(kHoney));
            }
            _canvas.fill(roundedRect(_x - 7.0, _y + 1.0, _x + 7.0, _y + 15.0, 5.0), _tone.apply(kSea));
        }

        void awningMotif(cCanvas& _canvas, double _x, double _y, const sTone& _tone)
        {
            // Five stripes of 6 pixels run from _x - 15 to _x + 15; the even ones are rose, so
            // both ends match. A disc as wide as its stripe rounds each lower end into a scallop,
            // and the rail drawn afterwards covers the upper ends.
            for (int stripe = 0; stripe < 5; ++stripe)
            {
                const double left = _x - 15.0 + stripe * 6.0;
                const sColour colour = _tone.apply(stripe % 2 == 0 ? kRose : kCream);
                _canvas.fill(roundedRect(left, _y - 10.0, left + 6.0, _y + 2.0, 0.5), colour);
                _canvas.fill(disc(left + 3.0, _y + 2.0, 3.0), colour);
            }
            _canvas.fill(roundedRect(_x - 16.0, _y - 13.0, _x + 16.0, _y - 9.0, 1.5), _tone.apply(kMocha));
            _canvas.fill(roundedRect(_x - 10.0, _y + 7.0, _x + 10.0, _y + 15.0, 1.5), _tone.apply(kCaramelDark));
        }

        // A folder tab in the row starting at _top (48 rows tall): a rounded
        // top, open at the bottom where it meets the strip.
        void drawTab(cCanvas& _canvas, double _top, const sTone& _tone, bool _active, const tMotif& _motif)
        {
            // The outline runs 12 pixels past the row and is cut at _top + 48. This keeps the
            // bottom open, with no dark line across it, and stops the tab from painting into the
            // next row of the sheet.
            const tOutline tab = roundedRectOutline(6.0, _top + 4.0, 154.0, _top + 60.0, 16.0);
            _canvas.fill(shapes::clipY(tab(0.0), _top, _top + 48.0), _tone.apply(kEspresso));
            const sColour top = _active ? kFoam : kCaramelLight;
            const sColour bottom = _active ? kLatte : kCaramel;
            _canvas.fill(shapes::clipY(tab(-3.0), _top, _top + 48.0),
                         _tone.apply(verticalGradient(top, bottom, _top + 6.0, _top + 48.0)));
            _canvas.fill(roundedRect(14.0, _top + 8.0, 146.0, _top + 18.0, 5.0),
                         verticalGradient(kGloss, kGlossFaded, _top + 8.0, _top + 18.0));
            _canvas.fill(disc(30.0, _top + 26.0, 17.0), withAlpha(_tone.apply(kCream), _active ? 0.9f : 0.6f));
            _motif(_canvas, 30.0, _top + 26.0, _tone);
        }

        // Only binds the motif; the drawing happens when the returned callback runs. The callback
        // holds its own copy of _motif, as the parameter is gone by then. The four rows of 48
        // pixels are plain, lighter, darker and active, and fill the height of 192.
        std::function<cImage()> tabImage(tMotif _motif)
        {
            return [_motif] {
                cCanvas canvas(160, 192);
                drawTab(canvas, 0.0, kPlain, false, _motif);
                drawTab(canvas, 48.0, kLighter, false, _motif);
                drawTab(canvas, 96.0, kDarker, false, _motif);
                drawTab(canvas, 144.0, kPlain, true, _motif);
                return canvas.toImage();
            };
        }

        void drawBox(cCanvas& _canvas, double _top, bool _hover)
        {
            const tOutline card = roundedRectOutline(6.0, _top + 6.0, 138.0, _top + 196.0, 16.0);
            softShadow(_canvas, card, 0.0, 3.0, 4.0, kShadow);
            // The honey glow has no offset, so it spreads evenly around the card. It must precede
            // the card fills, which cover its middle.
            if (_hover)
                softShadow(_canvas, card, 0.0, 0.0, 6.0, withAlpha(kHoney, 0.9f));
            _canvas.fill(card(0.0), kMocha);
            _canvas.fill(card(-2.5), verticalGradient(_hover ? kHoney : kCaramelLight, kCaramel, _top, _top + 196.0));
            // The three fills of one outline nest into a 2.5 pixel mocha edge, a 4.5 pixel band
            // and the face. The face's gradient follows the inset: the card spans rows 6 to 196,
            // so 7 pixels in gives 13 to 189.
            const tShape face = card(-7.0);
            _canvas.fill(face, verticalGradient(kFoam, kCream, _top + 13.0, _top + 189.0));
            // The window the item stands in.
            const tShape well = roundedRect(18.0, _top + 40.0, 126.0, _top + 134.0, 12.0);
            _canvas.fill(well, verticalGradient(kCream, kLatte, _top + 40.0, _top + 134.0));
            _canvas.fill(shapes::subtract(well, shifted(well, 0.0, 3.0)), withAlpha(kMocha, 0.25f));
            _canvas.fill(shapes::ellipse(72.0, _top + 124.0, 42.0, 6.0), withAlpha(kCaramelDark, 0.25f));
        }

        cImage drawBoxes()
        {
            // Two cells of 200 rows, the normal box above the hovered one; the height and the
            // second offset have to change together.
            cCanvas canvas(144, 400);
            drawBox(canvas, 0.0, false);
            drawBox(canvas, 200.0, true);
            return canvas.toImage();
        }

        cImage drawLock()
        {
            cCanvas canvas(48, 56);
            // The shackle is a full ring whose lower half the body, painted later from row 22
            // down, covers. The highlight is a narrower ring inside the same band, clipped at row
            // 22 to stay on the visible arc.
            canvas.fill(ring(24.0, 22.0, 13.0, 8.0), kMocha);
            canvas.fill(shapes::clipY(ring(24.0, 22.0, 11.5, 9.5), 0.0, 22.0), withAlpha(kFoam, 0.35f));
            const tOutline body = roundedRectOutline(7.0, 22.0, 41.0, 52.0, 6.0);
            softShadow(canvas, body, 0.0, 2.0, 2.0, kShadow);
            canvas.fill(body(0.0), kEspresso);
            canvas.fill(body(-2.0), verticalGradient(kHoney, kHoneyDark, 22.0, 52.0));
            canvas.fill(disc(24.0, 34.0, 4.0), kEspresso);
            canvas.fill(roundedRect(22.5, 34.0, 25.5, 44.0, 1.5), kEspresso);
            return canvas.toImage();
        }

        cImage drawInfo()
        {
            cCanvas canvas(96, 32);
            const sTone tones[3] = {kPlain, kLighter, kDarker};
            // Cells are 32 pixels wide, with centres at 16, 48 and 80. Only the badge takes the
            // tone; the dot and stem of the letter stay foam in each state.
            for (int column = 0; column < 3; ++column)
            {
                const double x = 16.0 + column * 32.0;
                canvas.fill(disc(x, 16.0, 14.0), tones[column].apply(kMocha));
                canvas.fill(disc(x, 16.0, 12.0), tones[column].apply(verticalGradient(kSeaLight, kSea, 4.0, 28.0)));
                canvas.fill(disc(x, 9.5, 2.2), kFoam);
                canvas.fill(roundedRect(x - 1.8, 13.5, x + 1.8, 23.5, 1.5), kFoam);
            }
            return canvas.toImage();
        }

        std::function<cImage()> buyButtonImage(sColour _light, sColour _main, sColour _dark)
        {
            // Captures the colours by value, because the callback outlives this call.
            return [=] {
                cCanvas canvas(128, 160);
                const sTone tones[4] = {kPlain, kLighter, kDarker, sTone{0.95f, 0.2f, 1.f}};
                for (int row = 0; row < 4; ++row)
                {
                    const double top = row * 40.0;
                    // The third row, the darker one, moves 1.5 pixels down and loses its shadow,
                    // so the button looks pushed in. For that row top is 80 and the pill spans
                    // rows 85.5 to 117.5, still inside its 40 pixel cell.
                    const double sink = row == 2 ? 1.5 : 0.0;
                    const tOutline pill = roundedRectOutline(4.0, top + 4.0 + sink, 124.0, top + 36.0 + sink, 15.0);
                    if (row != 2)
                        softShadow(canvas, pill, 0.0, 1.5, 2.0, kShadow);
                    canvas.fill(pill(0.0), tones[row].apply(_dark));
                    canvas.fill(pill(-2.0), tones[row].apply(verticalGradient(_light, _main, top + 6.0, top + 34.0)));
                    canvas.fill(roundedRect(10.0, top + 7.0 + sink, 118.0, top + 17.0 + sink, 5.0),
                                verticalGradient(kGloss, kGlossFaded, top + 7.0, top + 17.0));
                }
                return canvas.toImage();
            };
        }

        cImage drawEmpty()
        {
            cCanvas canvas(96, 96);
            const tOutline cup = roundedRectOutline(28.0, 30.0, 68.0, 70.0, 10.0);
            softShadow(canvas, cup, 0.0, 2.0, 3.0, kShadow);
            canvas.fill(cup(0.0), kMocha);
            canvas.fill(cup(-2.5), verticalGradient(kFoam, kLatte, 30.0, 70.0));
            // The rim is wider than the cup and overlaps its top edge, so it has to follow the cup
            // fills.
            canvas.fill(roundedRect(24.0, 26.0, 72.0, 34.0, 3.0), kMocha);
            canvas.fill(ring(72.0, 50.0, 9.0, 5.0), kMocha);
            canvas.fill(roundedRect(8.0, 72.0, 88.0, 82.0, 3.0), verticalGradient(kCaramel, kCaramelDark, 72.0, 82.0));
            return canvas.toImage();
        }

        cImage drawScrollTrack()
        {
            cCanvas canvas(256, 16);
            // Both fills are translucent, letting the background show through; the darker line
            // near the top makes the track look sunken.
            canvas.fill(roundedRect(2.0, 4.0, 254.0, 12.0, 4.0), withAlpha(kMocha, 0.55f));
            canvas.fill(roundedRect(4.0, 5.0, 252.0, 7.0, 1.0), withAlpha(kEspresso, 0.4f));
            return canvas.toImage();
        }

        cImage drawScrollKnob()
        {
            cCanvas canvas(48, 20);
            const tOutline knob = roundedRectOutline(2.0, 2.0, 46.0, 18.0, 8.0);
            canvas.fill(knob(0.0), kEspresso);
            canvas.fill(knob(-2.0), verticalGradient(kHoney, kHoneyDark, 2.0, 18.0));
            canvas.fill(roundedRect(8.0, 4.0, 40.0, 8.0, 2.0), withAlpha(kFoam, 0.4f));
            return canvas.toImage();
        }
    }

    const std::vector<sUiArtImage>& shopArtImages()
    {
        // Built once, on the first call. Entries with a factory call it at that moment, which
        // yields a callback and draws nothing yet.
        static const std::vector<sUiArtImage> images = {
            {"game/ui/shop_strip.png", drawStrip},
            {"game/ui/shop_shadow.png", drawShadow},
            {"game/ui/shop_tab_machines.png", tabImage(cupMotif)},
            {"game/ui/shop_tab_furniture.png", tabImage(chairMotif)},
            {"game/ui/shop_tab_decor.png", tabImage(vaseMotif)},
            {"game/ui/shop_tab_exterior.png", tabImage(awningMotif)},
            {"game/ui/shop_box.png", drawBoxes},
            {"game/ui/shop_lock.png", drawLock},
            {"game/ui/shop_info.png", drawInfo},
            {"game/ui/shop_buy_money.png", buyButtonImage(kCaramelLight, kCaramel, kMocha)},
            {"game/ui/shop_buy_crystal.png", buyButtonImage(kSeaLight, kSea, kSeaDark)},
            {"game/ui/shop_empty.png", drawEmpty},
            {"game/ui/shop_scroll_track.png", drawScrollTrack},
            {"game/ui/shop_scroll_knob.png", drawScrollKnob},
        };
        return images;
    }

    void registerShopArtGenerators(cGeneratorRegistry& _registry)
    {
        // Each callback keeps its own copy of draw, so a picture can be produced without going
        // back to the table.
        for (const sUiArtImage& image : shopArtImages())
            _registry.add({"game", image.path, [draw = image.draw] { return encodePng(draw()); }});
    }
}
