/*
 * Paints the bubbles, markers, mood faces, portraits and small gauges as vector shapes on canvases
 * and hands them to the registry as PNG generators for the game pack. Each draw function makes its
 * own canvas, fills shapes from back to front (shadow, dark rim, lighter face, gloss, then
 * details) and returns the image, so the order of fills decides what stays visible. The list of
 * images pairs a path with a draw function, and nothing is painted until such a function is
 * called. Registration walks that list and wraps each entry in a PNG encoder. The portrait table
 * feeds both the staff ids and the portrait entries, so the two cannot drift apart.
 */
#include "generators/bubbleArtGenerator.h"

#include "cCanvas.h"
#include "generators/recipeIconArt.h"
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

        // A speech bubble of _width x _height: a rounded cream body with an
        // espresso rim and a gloss, its pointer at the bottom centre.
        cImage drawBubble(uint32_t _width, uint32_t _height)
        {
            // The body stops 16 pixels above the canvas edge to leave room for the pointer and the
            // shadow. At a height of 78 the body ends at 62, the pointer's tip is at 74, and the
            // rim around it reaches 76.
            cCanvas canvas(_width, _height);
            const double w = _width, h = _height, bottom = h - 16;
            // The outline is a function of its outset, so one description serves the shadow, the
            // rim and the face. The corner radius grows with the outset, which keeps the rim
            // equally thick round the corners. The pointer's base starts 6 pixels inside the body,
            // so the union has no seam.
            const tOutline body = [w, bottom](double _outset) {
                return shapes::unite(roundedRect(5 - _outset, 4 - _outset, w - 5 + _outset, bottom + _outset, 18 + _outset),
                                     polygon({{w / 2 - 13 - _outset, bottom - 6}, {w / 2 + 13 + _outset, bottom - 6},
                                              {w / 2, bottom + 12 + _outset}}));
            };
            // The shadow goes down first, then the body grown by 2 pixels in the rim colour. The
            // plain body covers all of that but a 2-pixel edge.
            softShadow(canvas, body, 0.0, 2.0, 2.5, kShadow);
            canvas.fill(body(2.0), kMocha);
            canvas.fill(body(0.0), verticalGradient(kFoam, kCream, 4.0, bottom));
            // The gloss fades out from y 8 to 18, so it melts into the cream instead of ending in
            // a hard line.
            canvas.fill(roundedRect(14, 8, w - 14, 18, 6), verticalGradient(withAlpha(kFoam, 0.9f), kGlossFaded, 8.0, 18.0));
            // Subtracting the body moved up by 3 pixels from the body itself leaves a thin
            // crescent along the bottom edge, which shades the underside and follows the rounded
            // corners.
            canvas.fill(shapes::subtract(roundedRect(5, 4, w - 5, bottom, 18), roundedRect(5, 2, w - 5, bottom - 3, 18)),
                        withAlpha(kLatte, 0.9f));
            return canvas.toImage();
        }

        // Two nested pills make the rim: the inner one is inset by 2 pixels and its corner radius
        // drops from 13 to 11, so the rim keeps its width round the ends. The translucent strip on
        // top is the gloss.
        cImage drawBubbleHead()
        {
            cCanvas canvas(220, 30);
            canvas.fill(roundedRect(2, 2, 218, 28, 13), kMocha);
            canvas.fill(roundedRect(4, 4, 216, 26, 11), verticalGradient(kCaramelLight, kCaramel, 4.0, 26.0));
            canvas.fill(roundedRect(10, 5, 210, 12, 4), withAlpha(kFoam, 0.35f));
            return canvas.toImage();
        }

        // A dark green disc shows as a 2-pixel rim round the lighter one. The tick is one line
        // through three points, so its corner is joined, and it comes last to lie on top.
        cImage drawDoneTick()
        {
            cCanvas canvas(32, 32);
            canvas.fill(disc(16, 16, 15), sColour::fromRgb(0x2f6b3a));
            canvas.fill(disc(16, 16, 13), verticalGradient(sColour::fromRgb(0x8fd16a), sColour::fromRgb(0x4e9a3c), 3, 29));
            canvas.fill(polyline({{9, 16.5}, {14, 21.5}, {23.5, 10.5}}, 2.4), kFoam);
            return canvas.toImage();
        }

        // Everything outside the ring and its bar stays transparent, so whatever lies beneath the
        // sign remains visible.
        cImage drawNoProduct()
        {
            cCanvas canvas(64, 64);
            const sColour red = sColour::fromRgb(0xd9473f);
            canvas.fill(ring(32, 32, 29, 23), red);
            // The inner subtraction makes everything beyond radius 24, and taking that off the
            // diagonal clips it to a disc of radius 24. Its ends lie about 26.9 from the centre,
            // so they are cut to a curve that overlaps the ring's inner edge at 23 by one pixel,
            // leaving no gap.
            canvas.fill(shapes::subtract(polyline({{13, 13}, {51, 51}}, 3.2), shapes::subtract(disc(32, 32, 64), disc(32, 32, 24))),
                        red);
            return canvas.toImage();
        }

        // A round caramel badge with a rim, what every marker's sign stands on.
        void markerBadge(cCanvas& _canvas)
        {
            // The badge must be painted before the sign, as its discs are opaque. Its radius of 28
            // leaves 4 pixels of the 64-pixel canvas on each side for the shadow.
            softShadow(_canvas, discOutline(32, 33, 27), 0.0, 2.0, 2.5, kShadow);
            _canvas.fill(disc(32, 32, 28), kEspresso);
            _canvas.fill(disc(32, 32, 25.5), verticalGradient(sColour::fromRgb(0xffd98a), sColour::fromRgb(0xe0902c), 6, 58));
            _canvas.fill(shapes::ellipse(26, 18, 13, 6), withAlpha(kFoam, 0.45f));
        }

        // Draws the same arc and arrowhead twice, half a turn apart, over the shared badge.
        cImage drawReloadMarker()
        {
            cCanvas canvas(64, 64);
            markerBadge(canvas);
            // Two arrows chasing each other round the centre.
            for (int half = 0; half < 2; ++half)
            {
                std::vector<tPoint> arc;
                // Each arc sweeps pi - 0.9, about 2.24 radians. The first runs from 0.35 to 2.59
                // and the second from 3.49 to 5.73, so 0.9 radians stay free between one arc's end
                // and the next one's start for the arrowhead.
                const double start = half * kPi + 0.35;
                for (int i = 0; i <= 10; ++i)
                {
                    // Ten equal steps give eleven points, enough for the joined segments to look
                    // round at a radius of 14.
                    const double a = start + i * (kPi - 0.9) / 10;
                    arc.push_back({32 + 14 * std::cos(a), 32 + 14 * std::sin(a)});
                }
                canvas.fill(polyline(arc, 2.6), kEspresso);
                // The angle of the arc's last point, which must match the loop above, or the
                // arrowhead comes off its line.
                const double end = start + kPi - 0.9;
                const tPoint tip{32 + 14 * std::cos(end), 32 + 14 * std::sin(end)};
                // The tangent at the arc's end, in the direction of growing angle. With y pointing
                // down, the arrows turn clockwise on screen.
                const double tx = -std::sin(end), ty = std::cos(end);
                // The triangle's base lies across the arc, 6 pixels to either side along the
                // radius, and its point is 7 pixels ahead along the tangent. The gap of 0.9
                // radians is about 12.6 pixels long at this radius, so the point stops short of
                // the next arc.
                canvas.fill(polygon({{tip.first + 6 * std::cos(end), tip.second + 6 * std::sin(end)},
                                     {tip.first - 6 * std::cos(end), tip.second - 6 * std::sin(end)},
                                     {tip.first + 7 * tx, tip.second + 7 * ty}}),
                            kEspresso);
            }
            return canvas.toImage();
        }

        // The coin is a disc of radius 12 on a darker one of radius 14, which leaves a 2-pixel
        // rim. The currency sign is drawn as lines, an angular S and a vertical stroke through it,
        // so no font is needed.
        cImage drawMoneyMarker()
        {
            cCanvas canvas(64, 64);
            markerBadge(canvas);
            canvas.fill(disc(32, 32, 14), sColour::fromRgb(0xa8701e));
            canvas.fill(disc(32, 32, 12), verticalGradient(sColour::fromRgb(0xfbe08e), sColour::fromRgb(0xe5ac3e), 20, 44));
            canvas.fill(polyline({{36, 25}, {29, 25}, {28, 31}, {35, 32}, {35, 38}, {27, 38}}, 1.8), sColour::fromRgb(0x8a5a18));
            canvas.fill(polyline({{32, 22}, {32, 42}}, 1.3), sColour::fromRgb(0x8a5a18));
            return canvas.toImage();
        }

        // The handset is a bent thick line above a rounded body with a cream dial. The dial
        // follows the body because it would otherwise be hidden by it.
        cImage drawPhoneMarker()
        {
            cCanvas canvas(64, 64);
            markerBadge(canvas);
            const sColour red = sColour::fromRgb(0xc8413a);
            canvas.fill(polyline({{20, 30}, {26, 24}, {38, 24}, {44, 30}}, 4.0), red);
            canvas.fill(roundedRect(22, 32, 42, 46, 4), red);
            canvas.fill(disc(32, 39, 4), kCream);
            for (int side = -1; side <= 1; side += 2)
                canvas.fill(polyline({{32 + side * 17.0, 16}, {32 + side * 20.0, 12}}, 1.4), kEspresso);
            // The middle of the three ringing strokes. The loop above mirrors the outer two about
            // x 32 with side -1 and 1.
            canvas.fill(polyline({{32, 13}, {32, 9}}, 1.4), kEspresso);
            return canvas.toImage();
        }

        // A face from angry (_mood 1) to happy (_mood 6).
        cImage drawMood(int _mood)
        {
            // Face colours indexed by _mood - 1, so _mood has to be 1 to 6. There is no check, and
            // another value would read outside the table.
            static const uint32_t colours[6] = {0xe0533d, 0xf08a3c, 0xf4b942, 0xf7d154, 0xcfd95a, 0x9bd36a};
            const sColour face = sColour::fromRgb(colours[_mood - 1]);
            cCanvas canvas(64, 64);
            softShadow(canvas, discOutline(32, 33, 28), 0.0, 1.5, 2.0, kShadow);
            canvas.fill(disc(32, 32, 29), kEspresso);
            canvas.fill(disc(32, 32, 27), verticalGradient(face.brightened(1.18f), face.brightened(0.86f), 6, 58));
            canvas.fill(shapes::ellipse(24, 17, 10, 5), withAlpha(kFoam, 0.4f));
            canvas.fill(shapes::ellipse(23, 28, 3.2, 4.2), kEspresso);
            canvas.fill(shapes::ellipse(41, 28, 3.2, 4.2), kEspresso);
            // Brows slant down towards the middle on the angry faces.
            if (_mood <= 2)
            {
                // How far the inner ends of the brows drop below the outer ones at y 19: to 24 for
                // mood 1 and to 22 for mood 2. From mood 3 on there are no brows.
                const double slant = _mood == 1 ? 5 : 3;
                canvas.fill(polyline({{17, 19}, {28, 19 + slant}}, 1.8), kEspresso);
                canvas.fill(polyline({{47, 19}, {36, 19 + slant}}, 1.8), kEspresso);
            }
            // The mouth bends from a frown to a smile.
            const double bend = (_mood - 3.5) * 3.0;
            // The mouth is a parabola sampled at nine points. Since y grows downwards, a negative
            // bend lifts the middle into a frown and a positive one lowers it into a smile.
            std::vector<tPoint> mouth;
            for (int i = 0; i <= 8; ++i)
            {
                // The position along the mouth, from -0.5 to 0.5. At both ends 0.25 - t * t is
                // zero, so the corners stay at y 44 for every mood. In the middle the shift is
                // half the bend: mood 1 has a bend of -7.5 and its middle rises to 40.25, mood 5
                // has 4.5 and sinks to 46.25.
                const double t = i / 8.0 - 0.5;
                mouth.push_back({32 + t * 22, 44 + bend * (0.25 - t * t) * 2});
            }
            // The happiest face gets an open mouth instead of a line: the lower half of an
            // ellipse, cut flat at its centre line y 41.
            if (_mood == 6)
                canvas.fill(shapes::clipY(shapes::ellipse(32, 41, 11, 9), 41, 52), kEspresso);
            else
                canvas.fill(polyline(mouth, 1.9), kEspresso);
            return canvas.toImage();
        }

        // The dark groove starts at x 52, which keeps the left part of the plaque free.
        cImage drawMoodBack()
        {
            cCanvas canvas(128, 48);
            const tOutline plate = roundedRectOutline(4, 5, 124, 43, 18);
            softShadow(canvas, plate, 0.0, 2.0, 2.5, kShadow);
            canvas.fill(plate(0.0), kMocha);
            canvas.fill(roundedRect(6, 7, 122, 41, 16), verticalGradient(kCream, kLatte, 7, 41));
            canvas.fill(roundedRect(52, 17, 118, 31, 7), verticalGradient(kEspresso, kMocha, 17, 31));
            return canvas.toImage();
        }

        // Row 0 belongs to mood 1, the angriest, and row 5 to mood 6. These colours are a table of
        // their own, apart from the face colours, so a change to one does not reach the other.
        cImage drawMoodBar()
        {
            static const uint32_t colours[6] = {0xd9473f, 0xe8793a, 0xf0a73c, 0xe9cf4a, 0xb5d45a, 0x6fc25a};
            cCanvas canvas(64, 96);
            for (int row = 0; row < 6; ++row)
            {
                // Each pill keeps 2 pixels free above and below within its 16-pixel row, so a row
                // can be cut out without touching its neighbours. Row 2, for mood 3, spans y 32 to
                // 48 and its pill 34 to 46.
                const double top = row * 16.0;
                const sColour colour = sColour::fromRgb(colours[row]);
                canvas.fill(roundedRect(1, top + 2, 63, top + 14, 6),
                            verticalGradient(colour.brightened(1.2f), colour.brightened(0.85f), top + 2, top + 14));
                canvas.fill(roundedRect(4, top + 3, 60, top + 7, 2), withAlpha(kFoam, 0.4f));
            }
            return canvas.toImage();
        }

        // What tells one staff member's portrait from another's. The colours are 0xRRGGBB, and the
        // id becomes part of the file name.
        struct sPortrait
        {
            const char* id;
            uint32_t skin, hair, shirt, accent;
            bool longHair;
        };

        // The order here is the order of both the staff ids and the registered portraits. Each id
        // must be unique, since it makes the picture's path.
        const std::vector<sPortrait> PORTRAITS = {
            {"barista1", 0xF3CBA5, 0xA0522D, 0x3F7F5F, 0x7B4A2A, true},
            {"barista2", 0xD6A27A, 0x1E1A18, 0xF5F2EA, 0x4A2C1C, false},
            {"waiter1", 0xF2CEAD, 0x5C3A21, 0xFAF8F2, 0x8E1C2B, true},
            {"waiter2", 0xE6B58E, 0x3B2A1E, 0xFAF8F2, 0x1F1F24, false},
            {"courier1", 0xE9BE96, 0x6B4226, 0xD9412B, 0xD9412B, false},
            {"musician1", 0xCF9A70, 0x2A1D15, 0x6A4C93, 0x2E2E3A, false},
        };

        // A staff member in a round caramel frame: hair, face, shirt and
        // the accent of its job (apron, bow tie, cap, beret).
        cImage drawPortrait(const sPortrait& _look)
        {
            // Painted back to front: frame, background, long hair, shirt, accent, neck, face,
            // fringe, features. Moving a step changes what covers what; long hair, for example,
            // has to precede the face to show only beside it.
            cCanvas canvas(64, 64);
            const tShape frame = disc(32, 32, 30);
            canvas.fill(frame, kEspresso);
            canvas.fill(disc(32, 32, 28), verticalGradient(kCaramelLight, kCaramel, 4, 60));
            const tShape inside = disc(32, 32, 25);
            canvas.fill(inside, verticalGradient(kCream, kLatte, 8, 56));
            // Limits a shape to the inner disc, for parts that would run over the frame: the
            // shirt's ellipse reaches down to y 84, but the disc ends at 57. The returned shape
            // holds copies of both shapes, so it does not depend on the references passed in.
            auto within = [&inside](const tShape& _shape) {
                return [inside, _shape](double _x, double _y) { return inside(_x, _y) && _shape(_x, _y); };
            };
            const sColour skin = sColour::fromRgb(_look.skin), hair = sColour::fromRgb(_look.hair);
            if (_look.longHair)
                canvas.fill(within(roundedRect(17, 18, 47, 46, 10)), hair);
            canvas.fill(within(shapes::ellipse(32, 66, 22, 18)), sColour::fromRgb(_look.shirt));
            canvas.fill(within(shapes::ellipse(32, 62, 8, 10)), sColour::fromRgb(_look.accent));
            // The neck is a darker skin tone and comes before the face, whose chin at y 44 covers
            // its upper part.
            canvas.fill(roundedRect(28, 38, 36, 48, 3), skin.brightened(0.9f));
            canvas.fill(shapes::ellipse(32, 30, 12, 14), skin);
            // Cutting the hair off at y 25 keeps it above the eyes, which are centred on y 31.
            canvas.fill(shapes::clipY(shapes::ellipse(32, 26, 13.5, 12), 10, 25), hair);
            canvas.fill(shapes::ellipse(27.5, 31, 1.6, 2.0), kEspresso);
            canvas.fill(shapes::ellipse(36.5, 31, 1.6, 2.0), kEspresso);
            canvas.fill(polyline({{28.5, 37}, {32, 39}, {35.5, 37}}, 0.9), sColour::fromRgb(0x8e3b2f));
            canvas.fill(shapes::ellipse(25, 35, 2.4, 1.5), withAlpha(sColour::fromRgb(0xe0786a), 0.4f));
            canvas.fill(shapes::ellipse(39, 35, 2.4, 1.5), withAlpha(sColour::fromRgb(0xe0786a), 0.4f));
            // The caramel ring between radius 25 and 28 is painted again at the end, so the frame
            // lies over the edges of the clipped parts.
            canvas.fill(shapes::subtract(disc(32, 32, 28), disc(32, 32, 25)), verticalGradient(kCaramelLight, kCaramelDark, 4, 60));
            return canvas.toImage();
        }

        // The order dialog: a cream card with a caramel rim and a band at the
        // top where a ringing phone sits.
        cImage drawPhoneBubble()
        {
            // Nested rectangles form the layers: a 4-pixel dark rim, the caramel card, and the
            // cream panel from y 50 on, which leaves the caramel band from 12 to 50 above it. The
            // thin line at y 212 divides the panel into an upper and a lower part.
            cCanvas canvas(440, 320);
            const tOutline card = roundedRectOutline(8, 8, 432, 312, 26);
            softShadow(canvas, card, 0.0, 3.0, 5.0, kShadow);
            canvas.fill(card(0.0), kMocha);
            canvas.fill(roundedRect(12, 12, 428, 308, 22), verticalGradient(kCaramelLight, kCaramel, 12, 308));
            canvas.fill(roundedRect(22, 50, 418, 298, 16), verticalGradient(kFoam, kCream, 50, 298));
            canvas.fill(roundedRect(24, 16, 416, 30, 8), withAlpha(kFoam, 0.3f));
            canvas.fill(roundedRect(40, 212, 400, 214, 1), withAlpha(kLatte, 1.0f));
            // A small handset on the band.
            const sColour red = sColour::fromRgb(0xc8413a);
            // The handset repeats the shape and colour of the phone marker in a smaller size and
            // without the dial.
            canvas.fill(polyline({{24, 34}, {30, 26}, {44, 26}, {50, 34}}, 3.5), red);
            canvas.fill(roundedRect(27, 34, 47, 46, 4), red);
            return canvas.toImage();
        }

        // The hands are 9 and about 6.7 pixels long and show roughly four o'clock. The red hub
        // comes last to cover the point where they meet.
        cImage drawClock()
        {
            cCanvas canvas(32, 32);
            canvas.fill(disc(16, 16, 15), kEspresso);
            canvas.fill(disc(16, 16, 13), verticalGradient(kFoam, kLatte, 3, 29));
            canvas.fill(polyline({{16, 16}, {16, 7}}, 1.4), kEspresso);
            canvas.fill(polyline({{16, 16}, {22, 19}}, 1.4), kEspresso);
            canvas.fill(disc(16, 16, 1.8), sColour::fromRgb(0xc8413a));
            return canvas.toImage();
        }

        // The plate under a time left: a caramel pill with an espresso rim.
        cImage drawTimerPlate()
        {
            // The plate starts 4 pixels in from each edge, which leaves room for the 1.5-pixel rim
            // and the soft shadow.
            cCanvas canvas(120, 40);
            const tOutline plate = roundedRectOutline(4, 4, 116, 36, 16);
            softShadow(canvas, plate, 0.0, 1.5, 2.0, kShadow);
            canvas.fill(plate(1.5), kMocha);
            canvas.fill(plate(0.0), verticalGradient(kFoam, kLatte, 4.0, 36.0));
            canvas.fill(roundedRect(12, 7, 108, 14, 4), withAlpha(kFoam, 0.6f));
            return canvas.toImage();
        }

        // The groove inside the rim is 74x14, one pixel larger on every side than the 72x12
        // filling when that is centred in it. A change to either size has to keep this fit.
        cImage drawReloadBack()
        {
            cCanvas canvas(80, 20);
            canvas.fill(roundedRect(1, 1, 79, 19, 9), kMocha);
            canvas.fill(roundedRect(3, 3, 77, 17, 7), verticalGradient(kEspresso, kMocha, 3, 17));
            return canvas.toImage();
        }

        // Filled right to the canvas edges, with no margin of its own, so the picture's width is
        // the bar's width.
        cImage drawReloadBar()
        {
            cCanvas canvas(72, 12);
            canvas.fill(roundedRect(0, 0, 72, 12, 5), verticalGradient(sColour::fromRgb(0xb5e27a), sColour::fromRgb(0x5fa83c), 0, 12));
            canvas.fill(roundedRect(3, 1.5, 69, 5, 2), withAlpha(kFoam, 0.45f));
            return canvas.toImage();
        }

    }

    const std::vector<std::string>& portraitStaffIds()
    {
        // Built on the first call and kept until the program ends, so the returned reference stays
        // valid. It reads the portrait table, so the first call must not come before this file's
        // globals are initialised.
        static const std::vector<std::string> ids = [] {
            std::vector<std::string> all;
            for (const sPortrait& portrait : PORTRAITS)
                all.push_back(portrait.id);
            return all;
        }();
        return ids;
    }

    const std::vector<sUiArtImage>& bubbleArtImages()
    {
        static const std::vector<sUiArtImage> images = [] {
            // Speech bubbles grow by 40 pixels in height for each listed recipe (78, 118, 158),
            // order bubbles by 64 in width for each icon (84, 148, 212).
            std::vector<sUiArtImage> all = {
                {"game/tips/bubble_1.png", [] { return drawBubble(340, 78); }},
                {"game/tips/bubble_2.png", [] { return drawBubble(340, 118); }},
                {"game/tips/bubble_3.png", [] { return drawBubble(340, 158); }},
                {"game/tips/bubble_head.png", drawBubbleHead},
                {"game/tips/order_1.png", [] { return drawBubble(84, 76); }},
                {"game/tips/order_2.png", [] { return drawBubble(148, 76); }},
                {"game/tips/order_3.png", [] { return drawBubble(212, 76); }},
                {"game/tips/done_tick.png", drawDoneTick},
                {"game/tips/no_product.png", drawNoProduct},
                {"game/tips/marker_reload.png", drawReloadMarker},
                {"game/tips/marker_money.png", drawMoneyMarker},
                {"game/tips/marker_phone.png", drawPhoneMarker},
                {"game/tips/mood_back.png", drawMoodBack},
                {"game/tips/mood_bar.png", drawMoodBar},
                {"game/tips/phone_bubble.png", drawPhoneBubble},
                {"game/tips/clock.png", drawClock},
                {"game/tips/timer_plate.png", drawTimerPlate},
                {"game/tips/reload_back.png", drawReloadBack},
                {"game/tips/reload_bar.png", drawReloadBar},
            };
            // The loop variables are captured by value here and below, because the functions are
            // kept in the list and run long after the loops have ended.
            for (int mood = 1; mood <= 6; ++mood)
                all.push_back({"game/tips/mood" + std::to_string(mood) + ".png", [mood] { return drawMood(mood); }});
            for (const sPortrait& portrait : PORTRAITS)
                all.push_back({"game/tips/portrait_" + std::string(portrait.id) + ".png",
                               [portrait] { return drawPortrait(portrait); }});
            for (const std::string& id : recipeIconIds())
            {
                // Each recipe icon is drawn anew at 96 and at 44 pixels rather than scaled down
                // from one picture. A recipe added to the icon ids gets both files without a
                // change here.
                all.push_back({"game/tips/recipe_" + id + ".png", [id] { return drawRecipeIcon(id, 96); }});
                all.push_back({"game/tips/recipe_" + id + "_small.png", [id] { return drawRecipeIcon(id, 44); }});
            }
            return all;
        }();
        return images;
    }

    void registerBubbleArtGenerators(cGeneratorRegistry& _registry)
    {
        // Each generator takes its own copy of the draw function and paints only when the
        // registry's user runs it. Registering is therefore cheap and holds no images in memory.
        for (const sUiArtImage& image : bubbleArtImages())
            _registry.add({"game", image.path, [draw = image.draw] { return encodePng(draw()); }});
    }
}
