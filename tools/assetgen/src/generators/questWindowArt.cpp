/*
 * Paints the pictures of the quest windows from simple shapes and lists them by path in one table.
 * A draw function makes its own canvas, fills shapes from back to front so that later fills cover
 * earlier ones, and returns the canvas as an image. Controls go through strip, which calls one
 * frame drawer four times with a new left edge, tone and pressed flag; the other pictures are a
 * single frame without a tone. The functions share nothing but constants, so they can run in any
 * order, and no picture is painted until its table entry is called.
 */
#include "generators/questWindowArt.h"

#include "cCanvas.h"
#include "generators/uiArtKit.h"
#include "generators/uiArtPalette.h"
#include "shapes.h"

#include <cmath>
#include <functional>

namespace assetgen
{
    using namespace uiart;

    namespace
    {
        const double kPi = 3.14159265358979323846;
        // The tone of the fourth frame. drawSellButton in the recipe book's art writes out the
        // same three numbers for its own last frame, so change both together if the greyed looks
        // should keep matching.
        const sTone kDisabled = {1.06f, 0.12f, 1.f};
        const sColour kHoneyLight = sColour::fromRgb(0xffd98a);
        const sColour kHoney = sColour::fromRgb(0xf0a73c);
        const sColour kHoneyDark = sColour::fromRgb(0xc4761c);
        const sColour kTealLight = sColour::fromRgb(0x6fb7c4);
        const sColour kTeal = sColour::fromRgb(0x2f7f91);
        const sColour kTealDark = sColour::fromRgb(0x1f5563);

        // One frame of a control, drawn at _left in the look of _tone;
        // pressed frames sink by two pixels.
        typedef std::function<void(cCanvas& _canvas, double _left, const sTone& _tone, bool _pressed)> tFrame;

        // Four frames side by side: normal, hover, pressed, disabled.
        cImage strip(uint32_t _width, uint32_t _height, const tFrame& _frame)
        {
            // The frames share one canvas and strip clips nothing between them. A frame drawer has
            // to stay between _left and _left + _width, shadow included, or it paints into its
            // neighbour. With a width of 96 the frames start at 0, 96, 192 and 288.
            cCanvas canvas(4 * _width, _height);
            _frame(canvas, 0.0 * _width, kPlain, false);
            _frame(canvas, 1.0 * _width, kLighter, false);
            _frame(canvas, 2.0 * _width, kDarker, true);
            _frame(canvas, 3.0 * _width, kDisabled, false);
            return canvas.toImage();
        }

        // A round badge: espresso rim, a ring in _light.._dark, cream face.
        void drawBadge(cCanvas& _canvas, double _x, double _y, double _radius, const sTone& _tone, bool _pressed,
                       const sColour& _light, const sColour& _dark)
        {
            // Every shape below is placed from this y, so the badge sinks as one piece. Callers
            // pass the resting centre and leave the sink to this function.
            const double y = _y + (_pressed ? 2.0 : 0.0);
            // The shadow goes first so that the badge covers its middle. A pressed badge has none,
            // which makes it look pushed down onto the page. The shadow takes no tone and is the
            // same in the other three frames.
            if (!_pressed)
                softShadow(_canvas, discOutline(_x, y, _radius), 0.0, 3.0, 4.0, kShadow);
            _canvas.fill(disc(_x, y, _radius), _tone.apply(kEspresso));
            // The discs shrink as they are painted, and each leaves a ring of the one before. A
            // radius of 42 gives a rim from 42 to 39, the coloured ring down to 32, then a dark
            // line around the face.
            _canvas.fill(disc(_x, y, _radius - 3.0),
                         _tone.apply(verticalGradient(_light, _dark, y - _radius, y + _radius)));
            _canvas.fill(disc(_x, y, _radius - 10.0), _tone.apply(_dark));
            // The face lies one pixel lower than the dark disc and is one pixel smaller, so the
            // dark line is two pixels thick at the top and runs out at the bottom, as if the face
            // were set into the ring.
            _canvas.fill(disc(_x, y + 1.0, _radius - 11.0),
                         _tone.apply(verticalGradient(kFoam, kLatte, y - _radius, y + _radius)));
            // The gloss is the top cap of a slightly smaller disc. At radius 42 the cut lies 18.9
            // pixels above the centre, where the gradient has just reached its faded end, so no
            // hard edge shows.
            _canvas.fill(shapes::clipY(disc(_x, y, _radius - 5.0), y - _radius, y - _radius * 0.45),
                         _tone.apply(verticalGradient(kGloss, kGlossFaded, y - _radius, y - _radius * 0.45)));
        }

        cImage drawQuestButton()
        {
            return strip(96, 96, [](cCanvas& _c, double _left, const sTone& _tone, bool _pressed) {
                // The resting badge covers rows 5 to 89 of 96, and the pressed one 7 to 91. The
                // space below is kept for the sink and the shadow.
                drawBadge(_c, _left + 48.0, 47.0, 42.0, _tone, _pressed, kCaramelLight, kCaramelDark);
            });
        }

        cImage drawStoryButton()
        {
            return strip(96, 96, [](cCanvas& _c, double _left, const sTone& _tone, bool _pressed) {
                // This y already holds the sink because the star is drawn here. drawBadge gets the
                // resting 49.0 and adds the two pixels itself; handing it y would sink the badge
                // by four.
                const double x = _left + 48.0, y = 49.0 + (_pressed ? 2.0 : 0.0);
                drawBadge(_c, x, 49.0, 40.0, _tone, _pressed, kHoneyLight, kHoneyDark);
                // At rest the star is centred on row 11 and reaches from 2 to 20, while the badge
                // begins at row 9, so the star's tip stands out above it. Calling the outline with
                // 1.5 gives the widened shape for the dark border.
                const tOutline star = starOutline(x, y - 38.0, 9.0, 4.0);
                _c.fill(star(1.5), _tone.apply(kEspresso));
                _c.fill(star(0.0), _tone.apply(verticalGradient(kHoneyLight, kHoney, y - 47.0, y - 29.0)));
            });
        }

        cImage drawPart(int _notches)
        {
            cCanvas canvas(32, 32);
            softShadow(canvas, discOutline(16.0, 16.0, 13.0), 0.0, 1.5, 2.0, kShadow);
            canvas.fill(disc(16.0, 16.0, 13.5), kEspresso);
            canvas.fill(disc(16.0, 16.0, 12.0), verticalGradient(kHoneyLight, kHoney, 4.0, 28.0));
            for (int i = 0; i < _notches; ++i)
            {
                // Centres the notches on column 16, seven pixels apart: one notch lies at 16, two
                // lie at 12.5 and 19.5. Four would reach from 3.3 to 28.7, past the honey disc's 4
                // to 28.
                const double x = 16.0 + (i - (_notches - 1) / 2.0) * 7.0;
                canvas.fill(roundedRect(x - 2.2, 9.0, x + 2.2, 23.0, 2.0), kEspresso);
            }
            return canvas.toImage();
        }

        cImage drawTimer()
        {
            cCanvas canvas(32, 32);
            softShadow(canvas, discOutline(16.0, 17.0, 12.0), 0.0, 1.5, 2.0, kShadow);
            // The knob is painted before the clock's body, which starts at row 4 and hides the
            // knob's lower end, so the two look joined.
            canvas.fill(roundedRect(13.0, 1.5, 19.0, 6.0, 1.5), kEspresso);
            canvas.fill(disc(16.0, 17.0, 13.0), kEspresso);
            canvas.fill(disc(16.0, 17.0, 11.0), verticalGradient(kFoam, kLatte, 6.0, 28.0));
            // Both hands start at the centre, and the hub painted last covers the joint. Rows
            // count downward, so this hand points straight up and the next one to the right and
            // slightly down.
            canvas.fill(polyline({{16.0, 17.0}, {16.0, 9.5}}, 1.4), kEspresso);
            canvas.fill(polyline({{16.0, 17.0}, {21.5, 19.5}}, 1.4), kCaramelDark);
            canvas.fill(disc(16.0, 17.0, 2.0), kEspresso);
            return canvas.toImage();
        }

        cImage drawColumn()
        {
            cCanvas canvas(104, 368);
            // Inside this function the name strip means this outline and hides the frame function
            // above. Calling it with a negative number shrinks the shape, so the outer three
            // pixels show mocha alone and the rest shows both translucent layers.
            const tOutline strip = roundedRectOutline(6.0, 4.0, 98.0, 364.0, 40.0);
            canvas.fill(strip(0.0), withAlpha(kMocha, 0.28f));
            canvas.fill(strip(-3.0), withAlpha(kLatte, 0.42f));
            return canvas.toImage();
        }

        cImage drawScroll(bool _up)
        {
            return strip(52, 36, [_up](cCanvas& _c, double _left, const sTone& _tone, bool _pressed) {
                const double y = 17.0 + (_pressed ? 2.0 : 0.0);
                const tOutline tab = roundedRectOutline(_left + 4.0, y - 13.0, _left + 48.0, y + 13.0, 12.0);
                if (!_pressed)
                    softShadow(_c, tab, 0.0, 2.0, 2.5, kShadow);
                _c.fill(tab(0.0), _tone.apply(kEspresso));
                _c.fill(tab(-2.5), _tone.apply(verticalGradient(kCaramelLight, kCaramelDark, y - 13.0, y + 13.0)));
                // Rows grow downward, so the upward arrow has the smaller tip row. At rest its tip
                // is at 11 and its base at 22; the downward arrow has them at 23 and 12.
                const double tip = _up ? y - 6.0 : y + 6.0, base = _up ? y + 5.0 : y - 5.0;
                _c.fill(polyline({{_left + 17.0, base}, {_left + 26.0, tip}, {_left + 35.0, base}}, 2.6),
                        _tone.apply(kCream));
            });
        }

        cImage drawDialog()
        {
            const double w = 560.0, h = 640.0;
            // The braces matter: with round brackets this line would declare a function with two
            // parameters instead of a canvas.
            cCanvas canvas{uint32_t(w), uint32_t(h)};
            const tOutline card = roundedRectOutline(6.0, 6.0, w - 6.0, h - 8.0, 34.0);
            softShadow(canvas, card, 0.0, 4.0, 6.0, kShadow);
            canvas.fill(card(0.0), kEspresso);
            canvas.fill(card(-3.0), verticalGradient(kCaramelLight, kCaramelDark, 6.0, h - 8.0));
            // This gloss belongs to the caramel frame. The face painted next starts at row 22 and
            // covers the rest of it, so only rows 12 to 22 stay visible.
            canvas.fill(roundedRect(16.0, 12.0, w - 16.0, 30.0, 10.0), verticalGradient(kGloss, kGlossFaded, 12.0, 30.0));
            const tShape face = card(-16.0);
            canvas.fill(face, verticalGradient(kFoam, kLatte, 22.0, h - 24.0));
            // Taking the face, moved down by three pixels, away from itself leaves a thin sliver
            // along its top edge. Darkened, it reads as the frame's shadow on the paper.
            canvas.fill(shapes::subtract(face, shifted(face, 0.0, 3.0)), withAlpha(kMocha, 0.3f));
            // Faint coffee rings on the paper.
            canvas.fill(ring(w - 92.0, h - 120.0, 34.0, 31.5), withAlpha(kCaramel, 0.12f));
            canvas.fill(ring(86.0, 300.0, 26.0, 24.0), withAlpha(kCaramel, 0.08f));
            return canvas.toImage();
        }

        cImage drawRibbon()
        {
            const double w = 300.0, h = 48.0;
            cCanvas canvas{uint32_t(w), uint32_t(h)};
            for (const double side : {-1.0, 1.0})
            {
                // side is -1 on the left and 1 on the right and mirrors the tail. The tail's inner
                // edge at 30 lies under the band, which starts at 22, so the tails have to be
                // painted before the band.
                const double edge = side < 0 ? 30.0 : w - 30.0, outer = side < 0 ? 2.0 : w - 2.0;
                // The third point cuts the swallowtail notch twelve pixels inward on either side:
                // from 2 to 14 on the left, from 298 to 286 on the right.
                canvas.fill(polygon({{edge, 14.0}, {outer, 14.0}, {outer - side * 12.0, 29.0}, {outer, 44.0},
                                     {edge, 44.0}}),
                            verticalGradient(kCaramel, kCaramelDark, 14.0, 44.0));
            }
            const tOutline band = roundedRectOutline(22.0, 4.0, w - 22.0, 38.0, 6.0);
            softShadow(canvas, band, 0.0, 2.0, 3.0, kShadow);
            canvas.fill(band(0.0), kEspresso);
            canvas.fill(band(-2.5), verticalGradient(kMocha.brightened(1.25f), kMocha, 4.0, 38.0));
            canvas.fill(roundedRect(30.0, 8.0, w - 30.0, 18.0, 4.0), verticalGradient(kGloss, kGlossFaded, 8.0, 18.0));
            return canvas.toImage();
        }

        cImage drawNote()
        {
            cCanvas canvas(336, 92);
            const tOutline note = roundedRectOutline(3.0, 3.0, 333.0, 89.0, 12.0);
            canvas.fill(note(0.0), withAlpha(kCaramel, 0.55f));
            canvas.fill(note(-2.0), verticalGradient(kCream, kFoam, 3.0, 89.0));
            // Gives four ruled lines, at rows 24, 41, 58 and 75. The next would be 92, below the
            // note's edge at 89.
            for (double y = 24.0; y < 86.0; y += 17.0)
                canvas.fill(roundedRect(14.0, y, 322.0, y + 1.0, 0.5), withAlpha(kCaramelLight, 0.35f));
            return canvas.toImage();
        }

        cImage drawDivider()
        {
            cCanvas canvas(480, 14);
            canvas.fill(roundedRect(4.0, 4.0, 476.0, 10.0, 3.0), verticalGradient(kCaramelLight, kCaramelDark, 4.0, 10.0));
            // Stitches of six pixels with gaps of six, the last one from 458 to 464. The button in
            // the middle is painted afterwards and hides parts of the two stitches nearest to it.
            for (double x = 14.0; x < 466.0; x += 12.0)
                canvas.fill(roundedRect(x, 6.5, x + 6.0, 7.5, 0.5), withAlpha(kCream, 0.8f));
            canvas.fill(disc(240.0, 7.0, 6.0), kEspresso);
            canvas.fill(disc(240.0, 7.0, 4.5), kHoney);
            return canvas.toImage();
        }

        // The latte strip of a row, with the soft disc a task's icon sits on
        // at its left where _iconPlace.
        cImage drawRow(bool _iconPlace)
        {
            cCanvas canvas(480, 68);
            const tOutline row = roundedRectOutline(3.0, 3.0, 477.0, 65.0, 16.0);
            softShadow(canvas, row, 0.0, 1.5, 2.0, withAlpha(kEspresso, 0.2f));
            canvas.fill(row(0.0), withAlpha(kCaramelDark, 0.7f));
            canvas.fill(row(-2.0), verticalGradient(kCream, kLatte, 3.0, 65.0));
            // The disc spans rows 5 to 63, exactly the height of the inner strip, so making it
            // larger would spill over the rim.
            if (_iconPlace)
                canvas.fill(disc(40.0, 34.0, 29.0), withAlpha(kCaramelLight, 0.45f));
            return canvas.toImage();
        }

        cImage drawTaskRow()
        {
            return drawRow(true);
        }

        cImage drawRewardRow()
        {
            return drawRow(false);
        }

        cImage drawHelp()
        {
            return strip(40, 40, [](cCanvas& _c, double _left, const sTone& _tone, bool _pressed) {
                const double x = _left + 20.0, y = 19.0 + (_pressed ? 2.0 : 0.0);
                if (!_pressed)
                    softShadow(_c, discOutline(x, y, 16.0), 0.0, 2.0, 2.5, kShadow);
                _c.fill(disc(x, y, 17.0), _tone.apply(kEspresso));
                _c.fill(disc(x, y, 15.0), _tone.apply(verticalGradient(kHoneyLight, kHoneyDark, y - 15.0, y + 15.0)));
                std::vector<tPoint> hook;
                for (int i = 0; i <= 12; ++i)
                {
                    // The question mark's bow is an arc of 13 points from 198 degrees over the top
                    // to -45 degrees. The sine is subtracted because rows grow downward. The arc
                    // starts at the left, peaks 10.5 above y and ends at the lower right.
                    const double a = kPi * (1.1 - 1.35 * i / 12.0);
                    hook.push_back({x + 5.5 * std::cos(a), y - 5.0 - 5.5 * std::sin(a)});
                }
                // Leads the bow back to the middle as the stem, ending at y + 3. The dot's top is
                // at y + 6.1, which leaves the gap between them.
                hook.push_back({x, y + 3.0});
                _c.fill(polyline(hook, 2.2), _tone.apply(kEspresso));
                _c.fill(disc(x, y + 8.5, 2.4), _tone.apply(kEspresso));
            });
        }

        cImage drawBuy()
        {
            return strip(76, 40, [](cCanvas& _c, double _left, const sTone& _tone, bool _pressed) {
                const double y = 19.0 + (_pressed ? 2.0 : 0.0);
                const tOutline plaque = roundedRectOutline(_left + 4.0, y - 15.0, _left + 72.0, y + 15.0, 14.0);
                if (!_pressed)
                    softShadow(_c, plaque, 0.0, 2.0, 2.5, kShadow);
                _c.fill(plaque(0.0), _tone.apply(kTealDark));
                _c.fill(plaque(-2.5), _tone.apply(verticalGradient(kTealLight, kTeal, y - 15.0, y + 15.0)));
                _c.fill(roundedRect(_left + 12.0, y - 11.0, _left + 64.0, y - 4.0, 3.5),
                        _tone.apply(verticalGradient(kGloss, kGlossFaded, y - 11.0, y - 4.0)));
            });
        }

        cImage drawDone()
        {
            cCanvas canvas(40, 40);
            softShadow(canvas, discOutline(20.0, 20.0, 16.0), 0.0, 2.0, 2.5, kShadow);
            canvas.fill(disc(20.0, 20.0, 17.0), kEspresso);
            canvas.fill(disc(20.0, 20.0, 15.0), verticalGradient(kHoneyLight, kHoney, 5.0, 35.0));
            // The same three points are stroked twice, wide and dark, then narrow and light, so
            // the check keeps a dark border. Both lists have to change together.
            canvas.fill(polyline({{12.0, 20.5}, {18.0, 26.5}, {28.5, 13.5}}, 3.4), kEspresso);
            canvas.fill(polyline({{12.0, 20.5}, {18.0, 26.5}, {28.5, 13.5}}, 1.8), kFoam);
            return canvas.toImage();
        }
    }

    const std::vector<sUiArtImage>& questWindowImages()
    {
        // Built on the first call and kept until the program ends, so the returned reference stays
        // valid. The small lambdas bind an argument where a draw function takes one, since an
        // entry's function is called without any.
        static const std::vector<sUiArtImage> images = {
            {"game/ui/quest_button.png", drawQuestButton},
            {"game/ui/quest_button_story.png", drawStoryButton},
            {"game/ui/quest_part1.png", [] { return drawPart(1); }},
            {"game/ui/quest_part2.png", [] { return drawPart(2); }},
            {"game/ui/quest_timer.png", drawTimer},
            {"game/ui/quest_column.png", drawColumn},
            {"game/ui/quest_scroll_up.png", [] { return drawScroll(true); }},
            {"game/ui/quest_scroll_down.png", [] { return drawScroll(false); }},
            {"game/ui/quest_dialog.png", drawDialog},
            {"game/ui/quest_ribbon.png", drawRibbon},
            {"game/ui/quest_note.png", drawNote},
            {"game/ui/quest_divider.png", drawDivider},
            {"game/ui/quest_task_row.png", drawTaskRow},
            {"game/ui/quest_reward_row.png", drawRewardRow},
            {"game/ui/quest_help.png", drawHelp},
            {"game/ui/quest_buy.png", drawBuy},
            {"game/ui/quest_done.png", drawDone},
        };
        return images;
    }
}
