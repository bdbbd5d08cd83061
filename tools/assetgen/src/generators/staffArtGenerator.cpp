/*
 * Draws the tabs, page, buttons, stars, slider, ribbon and shop portraits of the staff window in
 * code and registers them as PNG files. Each draw function paints one canvas from back to front,
 * so the order of the fills decides what covers what. Sprite sheets stack their states as rows of
 * equal height, and small helpers paint one row from its top edge, its colours and a tone.
 * staffArtImages pairs every path with its draw function, adding one portrait per entry of
 * SHOP_LOOKS, and registration wraps each pair in a callback that draws and encodes.
 */
#include "generators/staffArtGenerator.h"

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
        const sColour kGold = sColour::fromRgb(0xf2c14e);
        const sColour kGoldLight = sColour::fromRgb(0xffe49a);
        const sColour kGoldDark = sColour::fromRgb(0xb07a1e);
        const sColour kBrick = sColour::fromRgb(0xc0503a);
        const sColour kBrickLight = sColour::fromRgb(0xe07a5c);
        const sColour kBrickDark = sColour::fromRgb(0x7e2a1e);
        const sColour kLockGrey = sColour::fromRgb(0x8a8178);

        // The tones of the tab rows: normal, hover, pressed, disabled.
        const sTone kTabTones[] = {kPlain, kLighter, kDarker, sTone{0.95f, 0.2f, 1.f}};

        // A folder tab in the row starting at _top (64 rows tall): rounded on
        // top, straight at the bottom where it meets the page.
        void drawTab(cCanvas& _canvas, double _top, const sColour& _light, const sColour& _dark, const sTone& _tone)
        {
            // The outline runs on to _top + 76, past the 64-tall row, so that its bottom corners
            // only start to curve at _top + 60. The clip at _top + 62 then leaves nearly straight
            // sides and keeps the tab out of the next row.
            const tOutline tab = roundedRectOutline(8.0, _top + 6.0, 248.0, _top + 76.0, 16.0);
            const auto clipped = [&tab, _top](double _outset) { return shapes::clipY(tab(_outset), _top, _top + 62.0); };
            _canvas.fill(clipped(0.0), _tone.apply(kEspresso));
            // Rim and face are cut at the same height, so the dark rim shows at the top and sides
            // but not along the bottom, which stays open towards the page.
            _canvas.fill(clipped(-2.5), _tone.apply(verticalGradient(_light, _dark, _top + 8.0, _top + 62.0)));
            // The gloss doesn't pass through _tone, so it is equally strong in every row.
            _canvas.fill(roundedRect(20.0, _top + 11.0, 236.0, _top + 24.0, 6.0),
                         verticalGradient(kGloss, kGlossFaded, _top + 11.0, _top + 24.0));
        }

        cImage drawTabs()
        {
            cCanvas canvas(256, 320);
            // The row number is also the index into kTabTones, so the order of that array is the
            // order of the states in the picture. Row 2, for example, starts at 128 and uses
            // kDarker.
            for (int row = 0; row < 4; ++row)
                drawTab(canvas, 64.0 * row, kCaramelLight, kCaramel, kTabTones[row]);
            // The fifth row differs by its colours rather than by a tone. It has no entry in
            // kTabTones, which is why it stands outside the loop.
            drawTab(canvas, 256.0, kFoam, kCream, kPlain);
            return canvas.toImage();
        }

        // A small padlock centred on (_x, _y).
        void drawPadlock(cCanvas& _canvas, double _x, double _y)
        {
            // The shackle is a full oval ring reaching from _y - 15 to _y + 3. The body painted
            // next starts at _y - 3 and hides its lower end, so the shackle has to come first.
            _canvas.fill(shapes::subtract(shapes::ellipse(_x, _y - 6.0, 8.0, 9.0), shapes::ellipse(_x, _y - 6.0, 4.5, 5.5)),
                         kEspresso);
            _canvas.fill(roundedRect(_x - 11.0, _y - 3.0, _x + 11.0, _y + 13.0, 3.0), kEspresso);
            // Two units smaller than the body on each side, which leaves the dark body visible as
            // a rim.
            _canvas.fill(roundedRect(_x - 9.0, _y - 1.0, _x + 9.0, _y + 11.0, 2.0),
                         verticalGradient(kGoldLight, kGoldDark, _y - 1.0, _y + 11.0));
            _canvas.fill(disc(_x, _y + 4.0, 2.0), kEspresso);
        }

        cImage drawLockedTabs()
        {
            cCanvas canvas(256, 320);
            const sTone grey{0.9f, 0.15f, 1.f};
            // All five rows are the same picture, so a locked tab looks alike whichever state's
            // row is shown. The sheet keeps the size and row layout of drawTabs.
            for (int row = 0; row < 5; ++row)
            {
                drawTab(canvas, 64.0 * row, kLatte, kLockGrey, grey);
                // The padlock spans 22 by 28 units round this point: x from 211 to 233 and, within
                // the row, y from 17 to 45. That keeps it inside the tab's right end. It is drawn
                // after the tab and without the grey tone, so it keeps its gold.
                drawPadlock(canvas, 222.0, 64.0 * row + 32.0);
            }
            return canvas.toImage();
        }

        cImage drawPage()
        {
            cCanvas canvas(720, 360);
            const tOutline page = roundedRectOutline(4.0, 4.0, 716.0, 356.0, 18.0);
            canvas.fill(page(0.0), kCaramelDark);
            canvas.fill(page(-3.0), verticalGradient(kFoam, kCream, 8.0, 352.0));
            // Taking away the same shape moved down by 4 leaves a thin sliver under the top edge,
            // which reads as the frame's shadow falling on the page. drawLevelSocket uses the same
            // trick.
            canvas.fill(shapes::subtract(page(-3.0), shifted(page(-3.0), 0.0, 4.0)), withAlpha(kMocha, 0.25f));
            // The divider between the portrait and the member's column.
            canvas.fill(roundedRect(314.0, 24.0, 320.0, 336.0, 3.0), withAlpha(kLatte, 1.0f));
            // Dots along the bottom edge like a doily.
            for (double x = 36.0; x < 700.0; x += 24.0)
                canvas.fill(disc(x, 344.0, 3.0), withAlpha(kCaramelLight, 0.6f));
            return canvas.toImage();
        }

        // A coin centred on (_x, _y).
        void drawCoin(cCanvas& _canvas, double _x, double _y, double _r, const sTone& _tone)
        {
            // Dark rim, lighter face, then an engraved ring, each inside the one before. With _r =
            // 11 the radii are 11 for the rim, 9 for the face and 7 to 5.5 for the ring, so _r has
            // to stay above 5.5.
            _canvas.fill(disc(_x, _y, _r), _tone.apply(kGoldDark));
            _canvas.fill(disc(_x, _y, _r - 2.0), _tone.apply(verticalGradient(kGoldLight, kGold, _y - _r, _y + _r)));
            _canvas.fill(ring(_x, _y, _r - 4.0, _r - 5.5), withAlpha(_tone.apply(kGoldDark), 0.7f));
        }

        // A pill in the row starting at _top (_rowHeight tall).
        void drawPill(cCanvas& _canvas, double _width, double _top, double _rowHeight, const sColour& _rim,
                      const sColour& _light, const sColour& _dark, const sTone& _tone, bool _pressed)
        {
            // A pressed pill moves down by 2 and loses its shadow, so it seems pushed into the
            // surface.
            const double sink = _pressed ? 2.0 : 0.0;
            const double margin = 5.0, bottom = _top + _rowHeight - 6.0;
            // The corner radius is half the pill's height, which makes the ends full half circles.
            // In a 48-tall row the pill runs from 4 to 42, so it is 38 tall with a radius of 19;
            // pressed, it ends at 44 and still fits the row.
            const tOutline pill =
                roundedRectOutline(margin, _top + 4.0 + sink, _width - margin, bottom + sink, (_rowHeight - 10.0) / 2);
            if (!_pressed)
                softShadow(_canvas, pill, 0.0, 2.0, 2.0, kShadow);
            _canvas.fill(pill(0.0), _tone.apply(_rim));
            _canvas.fill(pill(-2.5), _tone.apply(verticalGradient(_light, _dark, _top + 6.0, bottom)));
            _canvas.fill(roundedRect(margin + 8.0, _top + 8.0 + sink, _width - margin - 8.0, _top + 18.0 + sink, 5.0),
                         verticalGradient(kGloss, kGlossFaded, _top + 8.0, _top + 18.0));
        }

        // Indexed by row like kTabTones. Row 2 is the pressed one, and the button functions also
        // pass row == 2 as _pressed, so moving an entry here means changing those tests too.
        const sTone kButtonTones[] = {kPlain, kLighter, kDarker, sTone{0.95f, 0.2f, 1.f}};

        cImage drawLevelButtons()
        {
            cCanvas canvas(128, 192);
            for (int row = 0; row < 4; ++row)
            {
                drawPill(canvas, 128.0, 48.0 * row, 48.0, kMocha, kCream, kLatte, kButtonTones[row], row == 2);
                // The coin has to follow the pill down when pressed, so the 2.0 here must match
                // the sink in drawPill. In row 2 its centre lands at 96 + 21 + 2 = 119.
                drawCoin(canvas, 26.0, 48.0 * row + 21.0 + (row == 2 ? 2.0 : 0.0), 11.0, kButtonTones[row]);
            }
            return canvas.toImage();
        }

        cImage drawFireButtons()
        {
            cCanvas canvas(160, 192);
            // The pills are left blank, with no label or icon in the picture.
            for (int row = 0; row < 4; ++row)
                drawPill(canvas, 160.0, 48.0 * row, 48.0, kBrickDark, kBrickLight, kBrick, kButtonTones[row], row == 2);
            return canvas.toImage();
        }

        cImage drawLevelStar()
        {
            cCanvas canvas(64, 64);
            // drawLevelSocket uses the same canvas size and outline numbers, so a star laid over a
            // socket covers it exactly. Change both together.
            const tOutline star = starOutline(32.0, 34.0, 29.0, 13.0);
            softShadow(canvas, star, 0.0, 2.0, 2.0, kShadow);
            canvas.fill(star(0.0), kGoldDark);
            canvas.fill(star(-2.5), verticalGradient(kGoldLight, kGold, 6.0, 60.0));
            canvas.fill(shapes::ellipse(27.0, 24.0, 6.0, 3.5), withAlpha(kFoam, 0.55f));
            return canvas.toImage();
        }

        // The empty place of a level not reached yet: the star's outline
        // pressed into the card.
        cImage drawLevelSocket()
        {
            cCanvas canvas(64, 64);
            const tOutline star = starOutline(32.0, 34.0, 29.0, 13.0);
            canvas.fill(star(0.0), withAlpha(kCaramelDark, 0.55f));
            canvas.fill(star(-2.5), verticalGradient(kLatte, kCream, 6.0, 60.0));
            // The sliver left under the upper edges darkens them, so the star shape looks sunk in
            // rather than raised.
            canvas.fill(shapes::subtract(star(-2.5), shifted(star(-2.5), 0.0, 2.0)), withAlpha(kMocha, 0.3f));
            return canvas.toImage();
        }

        cImage drawSliderTrack()
        {
            cCanvas canvas(400, 36);
            // A frame 6 units thick with its middle cut out. The opening from 8 to 392 across and
            // 8 to 28 down isn't filled, so a bar placed behind the picture shows through.
            const tShape rim = shapes::subtract(roundedRect(2.0, 2.0, 398.0, 34.0, 15.0), roundedRect(8.0, 8.0, 392.0, 28.0, 10.0));
            canvas.fill(rim, verticalGradient(kCaramelLight, kCaramelDark, 2.0, 34.0));
            // The same opening minus a copy whose top is 2 lower leaves a narrow strip along the
            // upper edge, a shadow that the frame casts into the groove.
            canvas.fill(shapes::subtract(roundedRect(8.0, 8.0, 392.0, 28.0, 10.0), roundedRect(8.0, 10.0, 392.0, 28.0, 10.0)),
                        withAlpha(kEspresso, 0.35f));
            return canvas.toImage();
        }

        cImage drawSliderKnob()
        {
            cCanvas canvas(32, 48);
            const tOutline knob = roundedRectOutline(4.0, 3.0, 28.0, 45.0, 9.0);
            softShadow(canvas, knob, 0.0, 2.0, 2.0, kShadow);
            canvas.fill(knob(0.0), kEspresso);
            canvas.fill(knob(-2.0), verticalGradient(kCaramelLight, kCaramelDark, 5.0, 43.0));
            // Three grip lines, 6 apart, with the middle one at 24, halfway down the knob, which
            // runs from 3 to 45.
            for (const double y : {18.0, 24.0, 30.0})
                canvas.fill(roundedRect(10.0, y - 1.0, 22.0, y + 1.0, 1.0), withAlpha(kEspresso, 0.55f));
            canvas.fill(roundedRect(8.0, 6.0, 24.0, 12.0, 3.0), withAlpha(kFoam, 0.35f));
            return canvas.toImage();
        }

        cImage drawFiredRibbon()
        {
            cCanvas canvas(160, 40);
            const tOutline band = roundedRectOutline(6.0, 6.0, 154.0, 34.0, 4.0);
            softShadow(canvas, band, 0.0, 2.0, 2.0, kShadow);
            canvas.fill(band(0.0), kBrickDark);
            canvas.fill(band(-2.0), verticalGradient(kBrickLight, kBrick, 6.0, 34.0));
            // Stitches 5 long with gaps of 5, in two rows 4 in from the band's edges. The last one
            // starts at 142 and ends at 147, short of the band's end at 154.
            for (double x = 12.0; x < 148.0; x += 10.0)
                for (const double y : {10.0, 30.0})
                    canvas.fill(roundedRect(x, y - 0.8, x + 5.0, y + 0.8, 0.8), withAlpha(kCream, 0.6f));
            return canvas.toImage();
        }

        // How a staff member looks on its shop portrait.
        struct sShopLook
        {
            // Becomes part of the portrait's file name and is what staffShopPortraitIds returns.
            // The entries are plain string literals, so copies of this struct can share the
            // pointer.
            const char* id;
            // Colours as 0xRRGGBB. The rows of SHOP_LOOKS fill the fields by position, so
            // reordering these names would silently swap colours.
            uint32_t skin, hair, shirt, accent, background;
            bool longHair;
            int uniform; // 0 apron, 1 bow tie and waistcoat, 2 cap and jacket, 3 beret and scarf
        };

        // One portrait per row. Adding a row is enough to get a new id and a new picture, and the
        // order here is the order of both lists.
        const std::vector<sShopLook> SHOP_LOOKS = {
            {"barista1", 0xF3CBA5, 0xA0522D, 0x3F7F5F, 0x7B4A2A, 0xF6D9A8, true, 0},
            {"barista2", 0xD6A27A, 0x1E1A18, 0xF5F2EA, 0x4A2C1C, 0xEFCF9C, false, 0},
            {"waiter1", 0xF2CEAD, 0x5C3A21, 0xFAF8F2, 0x8E1C2B, 0xF3D2B4, true, 1},
            {"waiter2", 0xE6B58E, 0x3B2A1E, 0xFAF8F2, 0x1F1F24, 0xE8CDB0, false, 1},
            {"courier1", 0xE9BE96, 0x6B4226, 0xD9412B, 0xD9412B, 0xF7D6A6, false, 2},
            {"musician1", 0xCF9A70, 0x2A1D15, 0x6A4C93, 0x2E2E3A, 0xE9CFE0, false, 3},
        };

        cImage drawShopPortrait(const sShopLook& _look)
        {
            cCanvas canvas(192, 192);
            const tOutline card = roundedRectOutline(6.0, 6.0, 186.0, 186.0, 28.0);
            softShadow(canvas, card, 0.0, 3.0, 4.0, kShadow);
            canvas.fill(card(0.0), kEspresso);
            // The card is nested: a dark rim 3 wide, a caramel frame 7 wide, then the picture
            // area, which runs from 16 to 176 both ways.
            canvas.fill(card(-3.0), verticalGradient(kCaramelLight, kCaramelDark, 9.0, 183.0));
            const tShape inside = card(-10.0);
            const sColour back = sColour::fromRgb(_look.background);
            canvas.fill(inside, verticalGradient(back.brightened(1.08f), back.brightened(0.9f), 16.0, 176.0));
            // Limits a shape to the picture area, so that hair, shoulders and clothes can be drawn
            // larger than the card and get cut at its frame. The returned function holds its own
            // copies of both shapes.
            const auto within = [&inside](const tShape& _shape) {
                return [inside, _shape](double _x, double _y) { return inside(_x, _y) && _shape(_x, _y); };
            };
            // Rays behind the head.
            canvas.fill(within([](double _x, double _y) {
                            // The angle round (96, 80) is scaled to 16 units per full turn, and
                            // the first half of each unit is painted, giving 16 rays of 11.25
                            // degrees with equal gaps. floor keeps the fraction between 0 and 1
                            // for negative angles too: -0.3 becomes 0.7, a gap. The count must be
                            // whole, or a ray would break where atan2 jumps from pi to -pi.
                            const double turn = std::atan2(_y - 80.0, _x - 96.0) / (2 * 3.14159265358979) * 16.0;
                            return turn - std::floor(turn) < 0.5;
                        }),
                        withAlpha(kFoam, 0.18f));
            const sColour skin = sColour::fromRgb(_look.skin), hair = sColour::fromRgb(_look.hair);
            const sColour shirt = sColour::fromRgb(_look.shirt), accent = sColour::fromRgb(_look.accent);
            // Long hair goes on before shoulders and head, so it falls behind both and shows only
            // at the sides.
            if (_look.longHair)
                canvas.fill(within(roundedRect(52.0, 56.0, 140.0, 140.0, 30.0)), hair);
            // Shoulders and shirt.
            canvas.fill(within(shapes::ellipse(96.0, 196.0, 70.0, 56.0)), shirt);
            // Darkens just the part of the shirt below y = 170; above that the paint is fully
            // transparent. As the picture area ends at 176, this is a thin band along the bottom.
            canvas.fill(within(shapes::ellipse(96.0, 196.0, 70.0, 56.0)),
                        [&](double, double _y) { return withAlpha(kEspresso, _y > 170.0 ? 0.08f : 0.0f); });
            switch (_look.uniform)
            {
            case 0: // apron with its bib and straps
                canvas.fill(within(roundedRect(70.0, 150.0, 122.0, 200.0, 8.0)), accent);
                canvas.fill(within(polyline({{72.0, 152.0}, {62.0, 138.0}}, 3.0)), accent);
                canvas.fill(within(polyline({{120.0, 152.0}, {130.0, 138.0}}, 3.0)), accent);
                canvas.fill(within(disc(96.0, 170.0, 5.0)), withAlpha(kCream, 0.8f));
                break;
            case 1: // waistcoat and bow tie
                // The triangle cut from the waistcoat leaves a V through which the shirt painted
                // earlier shows.
                canvas.fill(within(shapes::subtract(shapes::ellipse(96.0, 200.0, 62.0, 50.0),
                                                    polygon({{80.0, 140.0}, {112.0, 140.0}, {96.0, 190.0}}))),
                            accent);
                // Two triangles meet at (96, 142), and the disc after them covers the joint as the
                // knot.
                canvas.fill(polygon({{82.0, 136.0}, {96.0, 142.0}, {82.0, 148.0}}), kEspresso);
                canvas.fill(polygon({{110.0, 136.0}, {96.0, 142.0}, {110.0, 148.0}}), kEspresso);
                canvas.fill(disc(96.0, 142.0, 3.5), kEspresso);
                break;
            case 2: // jacket zip
                canvas.fill(within(roundedRect(94.0, 146.0, 98.0, 200.0, 1.0)), withAlpha(kFoam, 0.8f));
                canvas.fill(within(roundedRect(60.0, 160.0, 76.0, 166.0, 2.0)), withAlpha(kFoam, 0.8f));
                break;
            // Any value other than 0, 1 or 2 gets the scarf, but the beret further down needs
            // exactly 3. A new uniform needs a case in both places.
            default: // scarf
                canvas.fill(within(roundedRect(72.0, 134.0, 120.0, 150.0, 8.0)), sColour::fromRgb(0xE0A040));
                canvas.fill(within(roundedRect(100.0, 140.0, 114.0, 180.0, 6.0)), sColour::fromRgb(0xD08A30));
                break;
            }
            // Neck, head, ears.
            canvas.fill(roundedRect(84.0, 112.0, 108.0, 142.0, 8.0), skin.brightened(0.9f));
            // The ears are centred on the left and right edges of the head, at 66 and 126, so the
            // head painted after them hides their inner halves.
            canvas.fill(shapes::ellipse(66.0, 92.0, 6.0, 9.0), skin.brightened(0.95f));
            canvas.fill(shapes::ellipse(126.0, 92.0, 6.0, 9.0), skin.brightened(0.95f));
            canvas.fill(shapes::ellipse(96.0, 88.0, 30.0, 34.0), skin);
            // Hair and headwear.
            if (_look.uniform == 2)
            {
                // Only the upper half of the oval is kept, as a dome with a flat lower edge at y =
                // 72. No hair is drawn on top in this branch, so with short hair the hair colour
                // appears only in the eyebrows.
                canvas.fill(shapes::clipY(shapes::ellipse(96.0, 72.0, 33.0, 26.0), 40.0, 72.0), accent);
                canvas.fill(roundedRect(96.0, 66.0, 140.0, 74.0, 4.0), accent.brightened(0.8f));
                canvas.fill(shapes::clipY(shapes::ellipse(96.0, 72.0, 31.0, 24.0), 48.0, 56.0), withAlpha(kFoam, 0.3f));
            }
            else if (_look.uniform == 3)
            {
                // The hair goes first because the beret, set 6 units left of the head's centre,
                // has to cover its crown and leave just the lower part visible.
                canvas.fill(shapes::clipY(shapes::ellipse(96.0, 76.0, 32.0, 28.0), 48.0, 76.0), hair);
                canvas.fill(shapes::ellipse(90.0, 56.0, 34.0, 12.0), accent);
                canvas.fill(disc(90.0, 44.0, 4.0), accent);
            }
            else
                canvas.fill(shapes::clipY(shapes::ellipse(96.0, 78.0, 33.0, 30.0), 44.0, 78.0), hair);
            // Face.
            canvas.fill(shapes::ellipse(85.0, 92.0, 3.2, 4.2), kEspresso);
            canvas.fill(shapes::ellipse(107.0, 92.0, 3.2, 4.2), kEspresso);
            // Both glints sit 1 right of and 1.5 above the eye's centre, so the eyes seem lit from
            // the same side.
            canvas.fill(disc(86.0, 90.5, 1.1), withAlpha(kFoam, 0.9f));
            canvas.fill(disc(108.0, 90.5, 1.1), withAlpha(kFoam, 0.9f));
            canvas.fill(polyline({{80.0, 83.0}, {89.0, 81.0}}, 1.3), hair.brightened(1.2f));
            canvas.fill(polyline({{103.0, 81.0}, {112.0, 83.0}}, 1.3), hair.brightened(1.2f));
            canvas.fill(polyline({{88.0, 106.0}, {96.0, 111.0}, {104.0, 106.0}}, 1.8), sColour::fromRgb(0x8e3b2f));
            canvas.fill(shapes::ellipse(78.0, 102.0, 5.0, 3.0), withAlpha(sColour::fromRgb(0xe0786a), 0.4f));
            canvas.fill(shapes::ellipse(114.0, 102.0, 5.0, 3.0), withAlpha(sColour::fromRgb(0xe0786a), 0.4f));
            canvas.fill(polyline({{96.0, 94.0}, {94.0, 100.0}}, 1.0), withAlpha(kMocha, 0.5f));
            // Gloss on the card's top.
            canvas.fill(roundedRect(24.0, 14.0, 168.0, 26.0, 6.0), verticalGradient(kGloss, kGlossFaded, 14.0, 26.0));
            return canvas.toImage();
        }
    }

    const std::vector<std::string>& staffShopPortraitIds()
    {
        // Built once on the first call, and the reference stays good for the rest of the run.
        // SHOP_LOOKS is a global filled at start-up, so the first call has to come after that; the
        // same holds for staffArtImages.
        static const std::vector<std::string> ids = [] {
            std::vector<std::string> all;
            for (const sShopLook& look : SHOP_LOOKS)
                all.push_back(look.id);
            return all;
        }();
        return ids;
    }

    const std::vector<sUiArtImage>& staffArtImages()
    {
        static const std::vector<sUiArtImage> images = [] {
            std::vector<sUiArtImage> all = {
                {"game/ui/staff_tab.png", drawTabs},
                {"game/ui/staff_tab_locked.png", drawLockedTabs},
                {"game/ui/staff_page.png", drawPage},
                {"game/ui/staff_level_button.png", drawLevelButtons},
                {"game/ui/staff_fire_button.png", drawFireButtons},
                {"game/ui/staff_level_star.png", drawLevelStar},
                {"game/ui/staff_level_socket.png", drawLevelSocket},
                {"game/ui/staff_slider_track.png", drawSliderTrack},
                {"game/ui/staff_slider_knob.png", drawSliderKnob},
                {"game/ui/staff_fired_ribbon.png", drawFiredRibbon},
            };
            // Each entry keeps its own copy of the look, because the picture is drawn later, when
            // the loop's reference is gone. The id barista1 gives game/ui/staff/shop_barista1.png.
            for (const sShopLook& look : SHOP_LOOKS)
                all.push_back({"game/ui/staff/shop_" + std::string(look.id) + ".png", [look] { return drawShopPortrait(look); }});
            return all;
        }();
        return images;
    }

    void registerStaffArtGenerators(cGeneratorRegistry& _registry)
    {
        // Nothing is drawn here: the registry gets a callback that draws and encodes when it is
        // run. The callback owns a copy of the draw function, so it doesn't refer back to the
        // list.
        for (const sUiArtImage& image : staffArtImages())
            _registry.add({"game", image.path, [draw = image.draw] { return encodePng(draw()); }});
    }
}
