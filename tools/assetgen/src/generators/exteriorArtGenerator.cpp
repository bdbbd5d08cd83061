/*
 * Draws the café's outside view as PNG art for the game: a facade card and, from one table of
 * exterior elements, a full-size picture and a round shop icon of each. A table row pairs an
 * element's place with a draw function that works in the element's own coordinates through a pen.
 * The pen shifts, scales and clips those shapes onto its canvas, so one function serves both
 * picture and icon. Drawings are built back to front, with later fills covering earlier ones, so
 * the order of the calls is part of the result. Lookups by id, the public element list and the
 * registered generators all read the same static table.
 */
#include "generators/exteriorArtGenerator.h"

#include "cCanvas.h"
#include "generators/uiArtKit.h"
#include "generators/uiArtPalette.h"
#include "pngEncoder.h"
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace assetgen
{
    using namespace uiart;

    namespace
    {
        const sColour kFacadeRose = sColour::fromRgb(0xc9574a);
        const sColour kFacadeRoseDark = sColour::fromRgb(0x9a3b33);
        const sColour kFacadeHoney = sColour::fromRgb(0xf2b84b);
        const sColour kFacadeHoneyDark = sColour::fromRgb(0xc98a22);
        const sColour kFacadeLeaf = sColour::fromRgb(0x6f9a4a);
        const sColour kFacadeLeafDark = sColour::fromRgb(0x4a6e31);
        const sColour kFacadeGlass = sColour::fromRgb(0x8fb8c4);
        const sColour kFacadeGlassDark = sColour::fromRgb(0x4f7684);
        const sColour kFacadeStone = sColour::fromRgb(0xb9ab98);
        const sColour kFacadeStoneDark = sColour::fromRgb(0x8e8070);
        const sColour kFacadeSlate = sColour::fromRgb(0x3b3a38);
        const sColour kFacadeIron = sColour::fromRgb(0x454545);
        const sColour kFacadeTeal = sColour::fromRgb(0x3f7f7a);

        // The canvas size follows these constants, but drawFacade() places the windows, door and
        // pavement at fixed coordinates that mirror around x = 360. A new size therefore needs new
        // positions there too.
        constexpr uint32_t kFacadeWidth = kExteriorFacadeWidth;
        constexpr uint32_t kFacadeHeight = kExteriorFacadeHeight;
        // drawIcon() derives its medallion from this size, while its limits of 76 and 84 for the
        // element are plain numbers chosen to fit within 100.
        constexpr uint32_t kIconSize = 100;

        // Draws on a canvas in an element's own coordinates, moved by
        // (ox, oy) and scaled by s.
        struct sPen
        {
            // Borrowed, not owned: the canvas must outlive the pen. Being a reference, it can be
            // painted on through the const fill methods.
            cCanvas& canvas;
            double ox = 0, oy = 0, s = 1;
            // Canvas points outside it stay untouched; none without one.
            tShape clip;

            // Works backwards: a canvas point is turned into the element's coordinates and the
            // shape is asked there. With ox = 10 and s = 0.5, canvas x = 40 asks the shape at (40
            // - 10) / 0.5 = 60. The scale must not be zero. The clip is asked with the untouched
            // canvas point, so it has to be given in canvas coordinates.
            tShape map(tShape _shape) const
            {
                // The values are copied into the lambda instead of capturing the pen, so the
                // resulting shape does not depend on how long the pen lives; drawElement() and
                // drawIcon() pass temporary ones.
                const double x0 = ox, y0 = oy, k = s;
                const tShape inside = clip;
                return [_shape, x0, y0, k, inside](double _x, double _y) {
                    return (!inside || inside(_x, _y)) && _shape((_x - x0) / k, (_y - y0) / k);
                };
            }
            void fill(const tShape& _shape, const sColour& _colour) const { canvas.fill(map(_shape), _colour); }
            void fill(const tShape& _shape, const tPaint& _paint) const
            {
                // The paint gets the same backward step as the shape. Without it a gradient given
                // in element units, say from 12 to 58, would be read in canvas pixels and slip off
                // its shape in a shifted or scaled icon.
                const double x0 = ox, y0 = oy, k = s;
                canvas.fill(map(_shape),
                            tPaint([_paint, x0, y0, k](double _x, double _y) { return _paint((_x - x0) / k, (_y - y0) / k); }));
            }
        };

        // The width and height are the element's own, also when the pen shrinks it for an icon, so
        // draw functions need not know the scale.
        typedef std::function<void(const sPen&, double _w, double _h)> tElementDraw;

        // ---- Awnings ----------------------------------------------------

        // A sloped awning of _stripes stripes across (0.._w), from the rail at
        // _railY down to the hem at _hemY, its hem scalloped when _scallop.
        void awning(const sPen& _pen, double _w, double _railY, double _hemY, int _stripes, const sColour& _a,
                    const sColour& _b, bool _scallop, double _inset)
        {
            // For the striped awning this is (600 - 2 * 26) / 16 = 34.25.
            const double stripe = (_w - 2 * _inset) / _stripes;
            // The shade it throws on the wall.
            _pen.fill(polygon({{_inset + 6, _hemY}, {_w - _inset - 6, _hemY}, {_w - _inset - 20, _hemY + 16},
                               {_inset + 20, _hemY + 16}}),
                      withAlpha(kEspresso, 0.22f));
            for (int i = 0; i < _stripes; ++i)
            {
                const double left = _inset + i * stripe;
                const sColour colour = i % 2 == 0 ? _a : _b;
                // The rail end of a stripe edge moves 6% of its distance from the middle towards
                // the middle, which narrows the awning at the top. With a width of 600 the edge at
                // 26 moves to 26 + 274 * 0.06 = 42.44. The right edge uses the formula the next
                // stripe uses for its left one, so neighbours meet without a gap.
                const double topLeft = left + (left - _w / 2) * -0.06;
                const double topRight = left + stripe + (left + stripe - _w / 2) * -0.06;
                _pen.fill(polygon({{topLeft, _railY}, {topRight, _railY}, {left + stripe, _hemY}, {left, _hemY}}),
                          verticalGradient(mix(colour, kFoam, 0.18), colour, _railY, _hemY));
                // Half a disc hangs below the hem, reaching down half a stripe. The clip drops its
                // upper half, which would otherwise cover the stripe's gradient.
                if (_scallop)
                    _pen.fill(shapes::clipY(disc(left + stripe / 2, _hemY, stripe / 2), _hemY, _hemY + stripe),
                              mix(colour, kEspresso, 0.08));
            }
            // The hem's fold and the rail.
            _pen.fill(roundedRect(_inset - 2, _hemY - 5, _w - _inset + 2, _hemY + 1, 2), withAlpha(kEspresso, 0.18f));
            // Drawn after the stripes to hide their top edges. It starts 7 above _railY and
            // reaches 8 past the inset on both sides, so a smaller rail height or inset would push
            // it out of the element.
            _pen.fill(roundedRect(_inset - 8, _railY - 7, _w - _inset + 8, _railY + 3, 4),
                      verticalGradient(kCaramel, kMocha, _railY - 7, _railY + 3));
        }

        void drawAwningStriped(const sPen& _pen, double _w, double _h)
        {
            // The hem stays 22 above the bottom to leave room for the wall shadow, which is 16
            // deep: at height 80 the hem is at 58 and the shadow ends at 74.
            awning(_pen, _w, 12, _h - 22, 16, kFacadeRose, kCream, false, 26);
        }

        void drawAwningScalloped(const sPen& _pen, double _w, double _h)
        {
            // The scallops need more room than the shadow: half a stripe is (600 - 44) / 14 / 2,
            // about 19.9, so from a hem at 62 they reach about 82 of the 96 available.
            awning(_pen, _w, 12, _h - 34, 14, kFacadeTeal, kCream, true, 22);
        }

        void drawAwningCanopy(const sPen& _pen, double _w, double _h)
        {
            // With an inset of 8 the rail runs exactly from 0 to _w. The valance is painted
            // afterwards and covers most of it.
            awning(_pen, _w, 16, _h - 40, 18, kFacadeRoseDark, kFacadeHoney, true, 8);
            // The gilded valance and the brackets that carry it.
            _pen.fill(roundedRect(4, 4, _w - 4, 18, 6), verticalGradient(kFacadeHoney, kFacadeHoneyDark, 4, 18));
            for (double x = 18; x < _w - 10; x += 22)
                _pen.fill(disc(x, 11, 3), withAlpha(kFoam, 0.7f));
            for (const double x : {14.0, _w - 14.0})
                _pen.fill(polyline({{x, 18}, {x, _h - 20}}, 3), kEspresso);
        }

        // ---- Signs -------------------------------------------------------

        void drawChalkBoard(const sPen& _pen, double _w, double _h)
        {
            // An A-frame on the pavement.
            _pen.fill(polygon({{10, _h - 2}, {18, _h - 2}, {_w / 2 - 2, 6}, {_w / 2 - 10, 6}}), kMocha);
            _pen.fill(polygon({{_w - 10, _h - 2}, {_w - 18, _h - 2}, {_w / 2 + 2, 6}, {_w / 2 + 10, 6}}), kMocha);
            _pen.fill(shapes::ellipse(_w / 2, _h - 2, _w / 2 - 2, 4), withAlpha(kEspresso, 0.3f));
            // An outline yields a shape for an offset: 0 is the edge as given, a negative value
            // lies inside it. Filling offset 0 and then -4 leaves a frame 4 wide, a pattern used
            // for the other framed pieces as well. The board also hides the middle of the legs
            // drawn before it.
            const tOutline board = roundedRectOutline(8, 8, _w - 8, _h - 22, 5);
            _pen.fill(board(0), kCaramelDark);
            _pen.fill(board(-4), verticalGradient(kFacadeSlate, mix(kFacadeSlate, kEspresso, 0.4), 12, _h - 26));
            // Chalk: a cup and a few lines of the day's specials.
            const double cx = _w / 2;
            _pen.fill(ring(cx, 30, 9, 7.5), withAlpha(kFoam, 0.85f));
            _pen.fill(shapes::clipY(disc(cx, 30, 9), 28, 40), withAlpha(kFoam, 0.85f));
            for (int line = 0; line < 4; ++line)
            {
                const double y = 50 + line * 9;
                _pen.fill(polyline({{16, y}, {_w - 16 - (line % 2) * 12, y}}, 1.1),
                          withAlpha(line == 0 ? kFacadeHoney : kFoam, 0.7f));
            }
        }

        void drawPaintedSign(const sPen& _pen, double _w, double _h)
        {
            const tOutline sign = roundedRectOutline(6, 8, _w - 6, _h - 6, 14);
            // softShadow() takes the canvas itself and bypasses the pen, so the outline is mapped
            // by hand. Otherwise the icon's shadow would fall where the unscaled sign would be.
            softShadow(_pen.canvas, [&](double _o) { return _pen.map(sign(_o)); }, 0, 3, 3, kShadow);
            _pen.fill(sign(0), kEspresso);
            _pen.fill(sign(-3), verticalGradient(kFacadeHoney, kFacadeHoneyDark, 8, _h - 6));
            // The offsets 0, -3 and -9 leave a dark rim 3 wide and a gilded band 6 wide around the
            // teal field.
            _pen.fill(sign(-9), verticalGradient(mix(kFacadeTeal, kFoam, 0.1), kFacadeTeal, 14, _h - 12));
            // The emblem: a steaming cup between gilded flourishes.
            const double cx = _w / 2, cy = _h / 2 + 4;
            // The emblem's centre lies 4 below the middle to make room for the steam: at height 76
            // it is at 42, the steam's lines end at 18 and the teal field begins at 17.
            _pen.fill(roundedRect(cx - 14, cy - 8, cx + 10, cy + 10, 7), kCream);
            _pen.fill(ring(cx + 12, cy, 6, 3.5), kCream);
            _pen.fill(roundedRect(cx - 20, cy + 10, cx + 16, cy + 14, 2), kFacadeHoney);
            for (const double dx : {-7.0, 1.0})
                _pen.fill(polyline({{cx + dx, cy - 12}, {cx + dx + 4, cy - 18}, {cx + dx, cy - 24}}, 1.4), kFoam);
            for (const double side : {-1.0, 1.0})
            {
                const double x0 = cx + side * 32;
                std::vector<tPoint> curl;
                for (int i = 0; i <= 24; ++i)
                {
                    // A curl is one full sine wave, as 6.28 is about two pi, so it ends back at
                    // height cy, where the closing disc sits. At width 260 it runs 130 - 60 = 70
                    // outwards from x0; a width under 120 would turn it inwards.
                    const double t = i / 24.0;
                    curl.push_back({x0 + side * t * (_w / 2 - 60), cy + std::sin(t * 6.28) * 6});
                }
                _pen.fill(polyline(curl, 2.2), kFacadeHoney);
                _pen.fill(disc(x0 + side * (_w / 2 - 60), cy, 4), kFacadeHoney);
            }
            // The hanging chains.
            for (const double x : {40.0, _w - 40.0})
                _pen.fill(polyline({{x, 0}, {x, 10}}, 1.5), kFacadeIron);
        }

        // ---- Plants and lights ---------------------------------------------

        void flowerBox(const sPen& _pen, double _left, double _right, double _top, double _bottom)
        {
            // Leaves and geraniums above the box.
            for (double x = _left + 8; x < _right - 6; x += 11)
            {
                // The scatter is computed from x rather than drawn at random, so the picture comes
                // out the same on each run. For x = 14, 102.2 modulo 5 leaves 2.2 and lifts the
                // leaf by 1.1.
                const double wobble = std::fmod(x * 7.3, 5.0);
                _pen.fill(shapes::ellipse(x, _top - 2 - wobble * 0.5, 8, 6), x == _left + 8 ? kFacadeLeafDark : kFacadeLeaf);
            }
            for (double x = _left + 14; x < _right - 10; x += 17)
            {
                // A bloom's centre sits between 9 and 15 above the box. With its radius of 5.5 it
                // can reach 20.5 above _top, which the callers' value of 24 leaves room for.
                const double y = _top - 9 - std::fmod(x * 3.1, 6.0);
                _pen.fill(disc(x, y, 5.5), kFacadeRose);
                _pen.fill(disc(x - 1, y - 1, 2.6), mix(kFacadeRose, kFoam, 0.4));
            }
            // The box comes after the plants, so it covers the lower edges of the leaves and they
            // seem to grow out of it.
            const tOutline box = roundedRectOutline(_left, _top, _right, _bottom, 3);
            _pen.fill(box(0), kEspresso);
            _pen.fill(box(-2), verticalGradient(kCaramelLight, kCaramelDark, _top, _bottom));
            for (double x = _left + 16; x < _right - 8; x += 22)
                _pen.fill(polyline({{x, _top + 4}, {x, _bottom - 4}}, 0.8), withAlpha(kEspresso, 0.3f));
        }

        void drawFlowerBoxes(const sPen& _pen, double _w, double _h)
        {
            // The two boxes match the shop windows of the facade: with the element placed at x =
            // 72 they span 78 to 278 and 442 to 642, around windows at 80 to 270 and 450 to 640.
            flowerBox(_pen, 6, 206, 24, _h - 4);
            flowerBox(_pen, _w - 206, _w - 6, 24, _h - 4);
        }

        // The wire follows half a sine wave, 8 from the top at both ends and lowest in the middle.
        // The 40 taken off the height is that 8 plus the 14 a lantern hangs below the wire and the
        // 18 of its glow, so the lowest glow ends exactly at the bottom edge: at height 64, 32 +
        // 14 + 18 = 64.
        void drawLanterns(const sPen& _pen, double _w, double _h)
        {
            // A sagging wire with paper lanterns in three warm colours.
            const auto sag = [_w, _h](double _x) { return 8 + (_h - 40) * std::sin(3.14159 * _x / _w); };
            std::vector<tPoint> wire;
            // The wire reaches the right edge because the width of 672 is a multiple of 8; another
            // width could leave it a few pixels short.
            for (double x = 0; x <= _w; x += 8)
                wire.push_back({x, sag(x)});
            _pen.fill(polyline(wire, 1.2), kEspresso);
            const sColour colours[] = {kFacadeHoney, kFacadeRose, kCream};
            int i = 0;
            for (double x = 30; x < _w - 20; x += 48, ++i)
            {
                const double y = sag(x) + 14;
                // The translucent glow goes first so that it lies behind the lantern instead of
                // tinting it.
                _pen.fill(disc(x, y, 18), withAlpha(kFacadeHoney, 0.22f));
                _pen.fill(polyline({{x, sag(x)}, {x, y - 9}}, 0.8), kEspresso);
                _pen.fill(shapes::ellipse(x, y, 9, 11), colours[i % 3]);
                _pen.fill(shapes::ellipse(x - 3, y - 3, 3, 4), withAlpha(kFoam, 0.6f));
                _pen.fill(roundedRect(x - 5, y - 12, x + 5, y - 9, 1), kMocha);
                _pen.fill(roundedRect(x - 5, y + 9, x + 5, y + 12, 1), kMocha);
            }
        }

        // ---- Street furniture ----------------------------------------------

        void drawBench(const sPen& _pen, double _w, double _h)
        {
            _pen.fill(shapes::ellipse(_w / 2, _h - 3, _w / 2 - 4, 4), withAlpha(kEspresso, 0.3f));
            // Cast-iron ends.
            for (const double x : {14.0, _w - 14.0})
            {
                _pen.fill(polyline({{x, 6}, {x, _h - 4}}, 3), kFacadeIron);
                _pen.fill(polyline({{x - 6, _h - 4}, {x + 6, _h - 4}}, 2), kFacadeIron);
                _pen.fill(ring(x, _h / 2 + 8, 7, 4.5), kFacadeIron);
            }
            // Back slats and seat.
            for (int slat = 0; slat < 3; ++slat)
            {
                // Slats sit at fixed heights of 8, 17 and 26, while the seat follows the element's
                // height. At height 60 the seat starts at 28 and overlaps the last slat, so it is
                // painted after them.
                const double y = 8 + slat * 9;
                _pen.fill(roundedRect(6, y, _w - 6, y + 6, 2), verticalGradient(kCaramel, kCaramelDark, y, y + 6));
            }
            _pen.fill(roundedRect(2, _h / 2 - 2, _w - 2, _h / 2 + 6, 2), verticalGradient(kCaramelLight, kMocha,
                                                                                            _h / 2 - 2, _h / 2 + 6));
        }

        void drawBicycleRack(const sPen& _pen, double _w, double _h)
        {
            _pen.fill(shapes::ellipse(_w / 2, _h - 3, _w / 2 - 4, 4), withAlpha(kEspresso, 0.3f));
            // The hoops.
            for (double x = 14; x < _w - 10; x += 26)
                _pen.fill(shapes::clipY(ring(x + 9, 24, 12, 9), 0, 24), kFacadeIron);
            for (double x = 14; x < _w - 10; x += 26)
            {
                // The legs continue the half hoop above: its band between radii 9 and 12 has its
                // middle at 10.5, and around the centre x + 9 that gives x - 1.5 and x + 19.5. A
                // change to the ring's centre or radii must be carried over here.
                _pen.fill(polyline({{x - 1.5, 24}, {x - 1.5, _h - 4}}, 1.5), kFacadeIron);
                _pen.fill(polyline({{x + 19.5, 24}, {x + 19.5, _h - 4}}, 1.5), kFacadeIron);
            }
            _pen.fill(roundedRect(4, _h - 7, _w - 4, _h - 3, 2), kFacadeIron);
            // A bicycle leaning in: two wheels, the frame and a basket.
            const double wy = _h - 18;
            // Positions along the bicycle are shares of the width, but wheel radius and heights
            // are fixed, so a wider element stretches the frame and leaves the wheels as they are.
            for (const double x : {_w * 0.32, _w * 0.72})
            {
                _pen.fill(ring(x, wy, 14, 12), kEspresso);
                _pen.fill(disc(x, wy, 2), kEspresso);
            }
            // The frame's lines meet at repeated points: (0.48, wy - 16) returns in the second
            // line and (0.66, wy - 16) in the third. Move such a point in both places or the frame
            // comes apart.
            _pen.fill(polyline({{_w * 0.32, wy}, {_w * 0.48, wy - 16}, {_w * 0.66, wy - 16}, {_w * 0.72, wy}}, 2),
                      kFacadeTeal);
            _pen.fill(polyline({{_w * 0.48, wy - 16}, {_w * 0.52, wy}, {_w * 0.32, wy}}, 2), kFacadeTeal);
            _pen.fill(polyline({{_w * 0.66, wy - 16}, {_w * 0.70, wy - 26}}, 1.6), kFacadeTeal);
            _pen.fill(roundedRect(_w * 0.70, wy - 34, _w * 0.86, wy - 22, 2), kCaramel);
            _pen.fill(roundedRect(_w * 0.44, wy - 22, _w * 0.54, wy - 18, 2), kEspresso);
        }

        // ---- The facade ------------------------------------------------------

        void shopWindow(cCanvas& _canvas, double _left, double _top, double _right, double _bottom)
        {
            const tOutline frame = roundedRectOutline(_left, _top, _right, _bottom, 6);
            _canvas.fill(frame(2), withAlpha(kEspresso, 0.25f));
            _canvas.fill(frame(0), verticalGradient(kMocha, kEspresso, _top, _bottom));
            // The offset of -8 is the width of the wooden frame that stays visible around the
            // pane.
            _canvas.fill(frame(-8), verticalGradient(kFacadeGlass, kFacadeGlassDark, _top, _bottom));
            // The warm room behind the glass: a lamp's glow and table tops.
            const double cx = (_left + _right) / 2;
            _canvas.fill(shapes::ellipse(cx, _top + 40, 60, 34), withAlpha(kFacadeHoney, 0.35f));
            _canvas.fill(roundedRect(_left + 24, _bottom - 40, _left + 74, _bottom - 34, 2), withAlpha(kEspresso, 0.5f));
            _canvas.fill(roundedRect(_right - 74, _bottom - 46, _right - 24, _bottom - 40, 2), withAlpha(kEspresso, 0.5f));
            // Mullion, transom and the glass's shine.
            _canvas.fill(roundedRect(cx - 3, _top + 6, cx + 3, _bottom - 6, 1), kMocha);
            _canvas.fill(roundedRect(_left + 6, _top + 34, _right - 6, _top + 40, 1), kMocha);
            // The shine stays inside the lower left pane: it starts 4 below the transom, and its
            // right end at _left + 84 stops short of the mullion, which for a window 190 wide
            // begins at _left + 92.
            _canvas.fill(polygon({{_left + 20, _bottom - 14}, {_left + 44, _bottom - 14}, {_left + 84, _top + 44},
                                  {_left + 60, _top + 44}}),
                         withAlpha(kFoam, 0.22f));
            // The sill.
            _canvas.fill(roundedRect(_left - 8, _bottom, _right + 8, _bottom + 8, 2),
                         verticalGradient(kLatte, kFacadeStoneDark, _bottom, _bottom + 8));
        }

        // Paints from back to front: shadow and card, then sky, wall, cornice, windows, door and
        // pavement. Heights 44 and 388 are the shared borders of sky, wall and pavement, so moving
        // one means changing the band on either side of it and its gradient.
        cImage drawFacade()
        {
            cCanvas canvas(kFacadeWidth, kFacadeHeight);
            const double w = kFacadeWidth, h = kFacadeHeight;
            const tOutline card = roundedRectOutline(6, 6, w - 6, h - 6, 22);
            softShadow(canvas, card, 0, 3, 5, kShadow);
            canvas.fill(card(0), kEspresso);
            canvas.fill(card(-4), verticalGradient(kCaramelLight, kCaramelDark, 6, h - 6));
            // The bands of sky, wall and pavement are slices of this one shape. That gives them
            // the card's rounded corners and keeps them off the border, 12 wide in all.
            const tShape inside = card(-12);
            // Evening sky over the roofline, plaster below.
            canvas.fill(shapes::clipY(inside, 0, 44), verticalGradient(sColour::fromRgb(0xf3c58e), kCream, 14, 44));
            canvas.fill(shapes::clipY(inside, 44, 388), verticalGradient(kCream, kLatte, 44, 388));
            // Plaster courses.
            for (double y = 70; y < 380; y += 26)
                canvas.fill(shapes::clipY(inside, y, y + 1.2), withAlpha(kCaramel, 0.18f));
            // The cornice.
            canvas.fill(shapes::clipY(inside, 40, 58), verticalGradient(kCaramelLight, kCaramel, 40, 58));
            canvas.fill(shapes::clipY(inside, 58, 64), kMocha);
            for (double x = 24; x < w - 20; x += 24)
                canvas.fill(roundedRect(x, 58, x + 10, 70, 2), kCaramelDark);
            // Windows and the door.
            shopWindow(canvas, 80, 230, 270, 350);
            shopWindow(canvas, 450, 230, 640, 350);
            const tOutline door = roundedRectOutline(315, 212, 405, 388, 8);
            canvas.fill(door(3), withAlpha(kEspresso, 0.25f));
            canvas.fill(door(0), verticalGradient(kCaramelDark, kMocha, 212, 388));
            canvas.fill(roundedRect(327, 226, 393, 300, 5), verticalGradient(kFacadeGlass, kFacadeGlassDark, 226, 300));
            canvas.fill(shapes::ellipse(360, 250, 26, 16), withAlpha(kFacadeHoney, 0.35f));
            canvas.fill(roundedRect(327, 310, 393, 378, 4), withAlpha(kEspresso, 0.25f));
            canvas.fill(disc(392, 312, 4), kFacadeHoney);
            // The step and the pavement.
            canvas.fill(roundedRect(300, 384, 420, 394, 2), kFacadeStone);
            canvas.fill(shapes::clipY(inside, 388, h), verticalGradient(kFacadeStone, kFacadeStoneDark, 388, h - 12));
            // A joint is the inner card cut to a strip 1.5 wide, so near the rounded corners it
            // ends with the card instead of crossing the border. It starts at 392, just under the
            // dark line along the wall.
            for (double x = 10; x < w; x += 46)
                canvas.fill(shapes::clipY(shapes::clipX(inside, x, x + 1.5), 392, h), withAlpha(kEspresso, 0.2f));
            canvas.fill(shapes::clipY(inside, 388, 391), withAlpha(kEspresso, 0.25f));
            return canvas.toImage();
        }

        struct sElementArt
        {
            // Its width and height size the picture and are handed to the draw function, and
            // exteriorElements() gives out the same values, so art and layout cannot drift apart.
            sExteriorElement place;
            tElementDraw draw;
            // The share of the width the icon centres on.
            double iconFocus = 0.5;
        };

        // Built on the first call and unchanged afterwards, so references to its rows stay valid
        // until the program ends. The registered generators rely on that.
        const std::vector<sElementArt>& elementArt()
        {
            // Ids serve as lookup keys and file names and must be unique, as a search stops at the
            // first match. Rows without a last number centre their icon at 0.5. The flower boxes
            // use 0.18, as 576 * 0.18 is about 104, near the middle of the left box; the lanterns
            // use 0.4, about 269, next to the lantern hanging at 270.
            static const std::vector<sElementArt> art = {
                {{"awning0", 60, 148, 600, 80}, drawAwningStriped},
                {{"awning1", 60, 144, 600, 96}, drawAwningScalloped},
                {{"awning2", 40, 136, 640, 108}, drawAwningCanopy},
                {{"signboard0", 280, 340, 62, 92}, drawChalkBoard},
                {{"signboard1", 230, 68, 260, 76}, drawPaintedSign},
                {{"flower_boxes", 72, 318, 576, 48}, drawFlowerBoxes, 0.18},
                {{"lanterns", 24, 96, 672, 64}, drawLanterns, 0.4},
                {{"bench", 478, 356, 136, 60}, drawBench},
                {{"bicycle_rack", 66, 346, 140, 72}, drawBicycleRack},
            };
            return art;
        }

        cImage drawElement(const sElementArt& _art)
        {
            // The casts drop fractions and would turn a negative size into a huge one, so table
            // sizes need to be positive whole numbers.
            cCanvas canvas(uint32_t(_art.place.width), uint32_t(_art.place.height));
            // With no offset, scale 1 and no clip, element coordinates are the picture's pixels.
            _art.draw(sPen{canvas, 0, 0, 1, nullptr}, _art.place.width, _art.place.height);
            return canvas.toImage();
        }

        cImage drawIcon(const sElementArt& _art)
        {
            cCanvas canvas(kIconSize, kIconSize);
            const double size = kIconSize;
            const tOutline medallion = discOutline(size / 2, size / 2, size / 2 - 4);
            softShadow(canvas, medallion, 0, 2, 3, kShadow);
            canvas.fill(medallion(0), kCaramel);
            canvas.fill(medallion(-3), verticalGradient(kFoam, kLatte, 4, size - 4));
            // A wide element shows its part around the focus, cut by the
            // medallion's rim.
            const bool wide = _art.place.width > 4 * _art.place.height;
            // For a wide element only a stretch 1.6 times its height has to fit, otherwise its
            // whole width would shrink it to a thin line. An awning of 600 by 80 counts as wide,
            // as 600 > 320, and shows 128 of its width; the painted sign, 260 by 76, is shown
            // whole.
            const double shown = wide ? 1.6 * _art.place.height : _art.place.width;
            // The tighter limit wins. The awning gets min(76 / 80, 84 / 128) = 0.656, the chalk
            // board of 62 by 92 gets min(76 / 92, 84 / 62) = 0.826.
            const double k = std::min(76.0 / _art.place.height, 84.0 / shown);
            // Puts the focus at the icon's middle. For the flower boxes the scale is 84 / 76.8 =
            // 1.094 and ox = 50 - 103.7 * 1.094, about -63; a negative offset just moves the left
            // part out of view.
            const double ox = size / 2 - _art.place.width * _art.iconFocus * k;
            const double oy = (size - _art.place.height * k) / 2;
            // The clip is the medallion's inner disc in canvas coordinates, as the pen expects, so
            // the parts of a wide element beyond the rim are not painted.
            _art.draw(sPen{canvas, ox, oy, k, medallion(-3)}, _art.place.width, _art.place.height);
            return canvas.toImage();
        }
    }

    const std::vector<sExteriorElement>& exteriorElements()
    {
        // The list is copied from the table once, in table order, and callers get a reference to
        // that one copy.
        static const std::vector<sExteriorElement> elements = [] {
            std::vector<sExteriorElement> list;
            for (const sElementArt& art : elementArt())
                list.push_back(art.place);
            return list;
        }();
        return elements;
    }

    cImage drawExteriorFacade()
    {
        return drawFacade();
    }

    // Draws afresh on each call; an id that is not in the table ends in std::invalid_argument.
    cImage drawExteriorElement(const std::string& _id)
    {
        for (const sElementArt& art : elementArt())
            if (art.place.id == _id)
                return drawElement(art);
        throw std::invalid_argument("no exterior element '" + _id + "'");
    }

    cImage drawExteriorIcon(const std::string& _id)
    {
        for (const sElementArt& art : elementArt())
            if (art.place.id == _id)
                return drawIcon(art);
        throw std::invalid_argument("no exterior element '" + _id + "'");
    }

    // Nothing is drawn here: the lambdas draw and encode when they are called. An element gets two
    // entries, such as "game/ui/Exterior/bench.png" for the picture and
    // "game/shop/exterior/bench.png" for the icon.
    void registerExteriorArtGenerators(cGeneratorRegistry& _registry)
    {
        _registry.add({"game", "game/ui/Exterior/facade.png", [] { return encodePng(drawFacade()); }});
        for (const sElementArt& art : elementArt())
        {
            // Capturing the row by reference works because it lives in the static table and not in
            // this loop; a copied list of rows would leave the lambda with a dangling reference.
            _registry.add({"game", "game/ui/Exterior/" + art.place.id + ".png",
                           [&art] { return encodePng(drawElement(art)); }});
            _registry.add({"game", "game/shop/exterior/" + art.place.id + ".png",
                           [&art] { return encodePng(drawIcon(art)); }});
        }
    }
}
