/*
 * Paints the splash, loading, volume, face and main menu pictures in code and hands them to the
 * registry as PNG producers. Each picture function opens a canvas, fills shapes from back to front
 * so that later fills cover earlier ones, and returns the finished image. A shape is a yes-or-no
 * test on a point, so text, rims, beans and cups are built by wrapping one test in another. The
 * only state shared between the pictures is the constants and the list of paths and drawing
 * functions, which registration walks through. Drawing starts when a registered callback runs, not
 * at registration.
 */
#include "generators/frontEndArtGenerator.h"

#include "cCanvas.h"
#include "cFontFace.h"
#include "generators/uiArtKit.h"
#include "generators/uiArtPalette.h"
#include "pngEncoder.h"
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace assetgen
{
    using namespace uiart;

    namespace
    {
        const double kPi = 3.14159265358979323846;
        // Absolute paths, so these two files have to exist on the machine that runs the tool, and
        // the lettering's pixels depend on the faces installed there.
        const char* const kTitleFace = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
        const char* const kLabelFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

        const sColour kHoneyLight = sColour::fromRgb(0xf6b756);
        const sColour kHoney = sColour::fromRgb(0xe08a2e);
        const sColour kHoneyDark = sColour::fromRgb(0xa85a1c);
        const sColour kDuskTop = sColour::fromRgb(0x3b2a4a);
        const sColour kDuskLow = sColour::fromRgb(0xd9825a);
        const sColour kGlow = sColour::fromRgb(0xffd58a);
        const sColour kBrick = sColour::fromRgb(0x8a4a34);
        const sColour kBrickDark = sColour::fromRgb(0x6a3626);
        const sColour kAwningRed = sColour::fromRgb(0xb8432f);
        const sColour kLeaf = sColour::fromRgb(0x5d8a3c);

        // A line of text as a shape: the glyphs' coverage, sampled between
        // pixels, inside where it reaches one half. (_x, _baseline) is where
        // the line starts; _centred puts its middle there instead.
        struct sTextLine
        {
            // One bitmap for each byte of the text, in step with pens: entry i of both lists
            // belongs to the same letter.
            std::vector<sGlyphBitmap> glyphs;
            // Distance in pixels from the line's start to each letter's pen position, before the
            // glyph's own left offset is added.
            std::vector<int> pens;
            // Sum of all advances, which is what centring uses; it is not the width of the inked
            // pixels.
            int width = 0;
        };

        // Sets the letters side by side by their advances alone, without kerning. Each byte is
        // taken as one character code, so the text has to be plain ASCII; a UTF-8 letter of
        // several bytes would become several glyphs.
        sTextLine layOut(const cFontFace& _face, const std::string& _text)
        {
            sTextLine line;
            int pen = 0;
            for (const char letter : _text)
            {
                // The step through unsigned char keeps a byte above 127 from turning negative and
                // then into a huge character code.
                line.glyphs.push_back(_face.render(uint32_t(static_cast<unsigned char>(letter))));
                line.pens.push_back(pen);
                pen += line.glyphs.back().advance;
            }
            line.width = pen;
            return line;
        }

        // Renders every glyph up front and returns a test that only reads the bitmaps. The layout
        // sits behind a shared pointer because shapes get wrapped and copied, as in grown(), and
        // each copy can then use the same glyphs. The face itself is needed only until the layout
        // is done.
        tShape textShape(const char* _font, uint32_t _size, const std::string& _text, double _x, double _baseline,
                         bool _centred)
        {
            const cFontFace face(_font, _size);
            auto line = std::make_shared<sTextLine>(layOut(face, _text));
            const double left = _centred ? _x - line->width / 2.0 : _x;
            return [line, left, _baseline](double _px, double _py) {
                for (size_t i = 0; i < line->glyphs.size(); ++i)
                {
                    const sGlyphBitmap& glyph = line->glyphs[i];
                    // Turns the point into glyph samples. The half pixel is taken off because a
                    // coverage value belongs to the middle of its pixel: a point 0.5 inside the
                    // bitmap's left edge gives gx 0, exactly on the first column.
                    const double gx = _px - (left + line->pens[i] + glyph.left) - 0.5;
                    const double gy = _py - (_baseline - glyph.top) - 0.5;
                    // The margin of one pixel before the bitmap is kept because blending reaches
                    // from the first sample to the empty one beside it.
                    if (gx < -1 || gy < -1 || gx > glyph.width || gy > glyph.rows)
                        continue;
                    // Reads outside the bitmap count as empty, so the four neighbours below can be
                    // fetched at the edges without further checks. A blank glyph, such as a space,
                    // is empty everywhere.
                    const auto at = [&](int _cx, int _cy) -> double {
                        if (_cx < 0 || _cy < 0 || _cx >= int(glyph.width) || _cy >= int(glyph.rows))
                            return 0.0;
                        return glyph.coverage[size_t(_cy) * glyph.width + size_t(_cx)] / 255.0;
                    };
                    // floor rather than a plain cast, which rounds towards zero: gx -0.3 must give
                    // column -1 with fx 0.7, not column 0 with a negative fraction.
                    const int x0 = int(std::floor(gx)), y0 = int(std::floor(gy));
                    const double fx = gx - x0, fy = gy - y0;
                    // Weighs the four surrounding samples by nearness. Halfway between a full
                    // sample (255) and an empty one the value is 0.5, which still counts as
                    // inside, so the letter's edge runs midway between them.
                    const double value = at(x0, y0) * (1 - fx) * (1 - fy) + at(x0 + 1, y0) * fx * (1 - fy) +
                                         at(x0, y0 + 1) * (1 - fx) * fy + at(x0 + 1, y0 + 1) * fx * fy;
                    // Each glyph is judged alone; the faint edges of two neighbouring letters do
                    // not add up to a hit.
                    if (value >= 0.5)
                        return true;
                }
                return false;
            };
        }

        // _shape grown by about _radius pixels: the shape or any of its
        // copies moved round a circle of that radius.
        tShape grown(const tShape& _shape, double _radius)
        {
            // The shape is captured by value, so the result may outlive the argument. A test
            // outside the grown shape costs thirteen calls of the inner one. The radius should
            // stay small against the shape's strokes, or gaps could open between the copies.
            return [=](double _x, double _y) {
                if (_shape(_x, _y))
                    return true;
                for (int i = 0; i < 12; ++i)
                {
                    // Twelve steps of 30 degrees. At a radius of 2.5 neighbouring copies lie about
                    // 1.3 pixels apart, close enough for a smooth rim.
                    const double angle = i * kPi / 6;
                    if (_shape(_x + _radius * std::cos(angle), _y + _radius * std::sin(angle)))
                        return true;
                }
                return false;
            };
        }

        // Lettering in the café's style: an espresso rim, a drop shadow and
        // a face shaded from _top to _bottom colour.
        void drawLettering(cCanvas& _canvas, const tShape& _text, double _top, double _bottom, const sColour& _light,
                           const sColour& _dark, double _rim)
        {
            // The shadow is made from the grown text, not the bare text, so that it shows below
            // the rim as well. _top and _bottom only set where the face's gradient begins and
            // ends; the position is already fixed in _text.
            _canvas.fill(shifted(grown(_text, _rim), 0.0, 3.0), kShadow);
            _canvas.fill(grown(_text, _rim), kEspresso);
            _canvas.fill(_text, verticalGradient(_light, _dark, _top, _bottom));
        }

        // A roasted coffee bean around (_x, _y), its long axis tilted by
        // _angle: a brown oval split by its curved crease.
        void drawBean(cCanvas& _canvas, double _x, double _y, double _radius, double _angle, float _alpha)
        {
            // All parts are tested in the bean's own axes, so one ellipse and one sine curve serve
            // for every tilt. _alpha scales each fill, which lets the loading screen strew faint
            // beans with the same code as the solid one in the logo.
            const double c = std::cos(_angle), s = std::sin(_angle);
            // Rotates the offset from the centre back by _angle: first runs along the long axis,
            // second across it.
            const auto local = [=](double _px, double _py) {
                const double dx = _px - _x, dy = _py - _y;
                return std::make_pair(dx * c + dy * s, -dx * s + dy * c);
            };
            const tShape bean = [=](double _px, double _py) {
                const auto p = local(_px, _py);
                return (p.first * p.first) / (_radius * _radius) + (p.second * p.second) / (0.7 * 0.7 * _radius * _radius) <= 1.0;
            };
            // One full sine wave along the bean, swinging 0.16 of the radius to either side. The
            // half thickness never drops below 1.2 pixels: radius 14 would give 1.12 and is
            // raised, radius 44 gives 3.52. Stopping at 0.82 of the radius keeps the crease inside
            // the oval.
            const tShape crease = [=](double _px, double _py) {
                const auto p = local(_px, _py);
                const double wave = 0.16 * _radius * std::sin(p.first / _radius * kPi);
                return std::fabs(p.second - wave) < std::max(1.2, _radius * 0.08) && std::fabs(p.first) < _radius * 0.82;
            };
            // The bean, its crease and its gloss lie within its long radius.
            const cCanvas::sArea area{_x - _radius - 2, _y - _radius - 2, _x + _radius + 2, _y + _radius + 2};
            _canvas.fill(bean, withAlpha(kMocha, _alpha), area);
            // Taking away the bean moved two pixels right and down leaves a thin dark crescent on
            // the upper left edge, whatever the tilt.
            _canvas.fill(shapes::subtract(bean, [=](double _px, double _py) { return bean(_px - 2, _py - 2); }),
                         withAlpha(kEspresso, _alpha), area);
            _canvas.fill(crease, withAlpha(kEspresso, _alpha), area);
            // The gloss is not tilted with the bean. It stays above the centre and changes sides
            // when the cosine of the angle is negative.
            _canvas.fill(shapes::ellipse(_x - _radius * 0.3 * c, _y - _radius * 0.3, _radius * 0.22, _radius * 0.12),
                         withAlpha(kFoam, 0.25f * _alpha), area);
        }

        // A cup seen from the side: its bowl between _left and _right, the rim
        // at _top, with a handle on the right and a saucer below.
        void drawCup(cCanvas& _canvas, double _left, double _top, double _right, double _bottom)
        {
            // Most parts are sized from the width, so the same code draws the logo's cup and the
            // small faces. The rim's ellipse is centred on _top and rises 0.08 of the width above
            // it, and the saucer reaches below _bottom, so callers must leave room at both ends.
            const double width = _right - _left, middle = (_left + _right) / 2;
            const tShape saucer = shapes::ellipse(middle, _bottom + 2, width * 0.72, width * 0.09);
            _canvas.fill(shifted(saucer, 0, 4), kShadow);
            _canvas.fill(saucer, verticalGradient(kFoam, kLatte, _bottom - 8, _bottom + 12));
            // A whole ring centred on the right edge; the bowl is painted after it and hides the
            // inner half, leaving a handle.
            const tShape handle = ring(_right, (_top + _bottom) / 2 - 4, width * 0.2, width * 0.11);
            _canvas.fill(handle, verticalGradient(kFoam, kLatte, _top, _bottom));
            const tShape bowl = [=](double _x, double _y) {
                if (_y < _top || _y > _bottom)
                    return false;
                const double t = (_y - _top) / (_bottom - _top);
                // The square of t makes the sides narrow slowly at first: full width at the rim,
                // 0.955 of it halfway down, 0.82 at the bottom.
                const double half = width / 2 * (1.0 - 0.18 * t * t);
                return std::fabs(_x - middle) <= half;
            };
            // Lightest at 0.35 of the width, as if lit from the left. The left edge reaches 0.56
            // of the way to the darker colour, the right edge 1.04, which the clamp holds at 1.
            _canvas.fill(bowl, [=](double _x, double) {
                const double t = (_x - _left) / width;
                return mix(kFoam, kLatte, std::clamp(std::fabs(t - 0.35) * 1.6, 0.0, 1.0));
            });
            _canvas.fill(shapes::ellipse(middle, _top, width / 2, width * 0.08), kMocha);
            // Five pixels narrower on each side than the ellipse beneath, so a darker ring stays
            // visible around the drink.
            _canvas.fill(shapes::ellipse(middle, _top + 1, width / 2 - 5, width * 0.06), kCaramel);
        }

        // Three curls of steam rising from (_x, _y).
        void drawSteam(cCanvas& _canvas, double _x, double _y, double _height)
        {
            // The curls stand 18 pixels apart, and adding i to the phase shifts each wave by one
            // radian so that they do not run parallel. Heights are subtracted because y grows
            // downwards.
            for (int i = -1; i <= 1; ++i)
            {
                std::vector<tPoint> points;
                for (int k = 0; k <= 16; ++k)
                {
                    const double t = k / 16.0;
                    points.push_back({_x + i * 18 + 8 * std::sin(t * 2 * kPi + i), _y - t * _height});
                }
                _canvas.fill(polyline(points, 3.0), withAlpha(kFoam, 0.55f));
            }
        }

        cImage drawStudioLogo()
        {
            cCanvas canvas(512, 256);
            const tOutline medal = discOutline(110.0, 128.0, 78.0);
            softShadow(canvas, medal, 0.0, 4.0, 6.0, kShadow);
            canvas.fill(medal(0.0), kEspresso);
            // An outline called with a negative number is drawn that much smaller, so four pixels
            // of the espresso disc remain as a rim. The gradient spans the full disc, 128 minus
            // and plus 78.
            canvas.fill(medal(-4.0), verticalGradient(kHoneyLight, kHoneyDark, 50.0, 206.0));
            canvas.fill(ring(110.0, 128.0, 66.0, 62.0), withAlpha(kEspresso, 0.35f));
            drawBean(canvas, 110.0, 128.0, 44.0, -0.6, 1.0f);
            const tShape name = textShape(kTitleFace, 64, "Talvory", 206.0, 138.0, false);
            drawLettering(canvas, name, 80.0, 140.0, kFoam, kLatte, 2.5);
            // The spaces in the string do the letter spacing, since layOut() has no setting for
            // it.
            const tShape studio = textShape(kLabelFace, 20, "S T U D I O", 210.0, 176.0, false);
            canvas.fill(studio, kHoneyLight);
            canvas.fill(roundedRect(208.0, 150.0, 470.0, 154.0, 2.0), withAlpha(kHoney, 0.8f));
            return canvas.toImage();
        }

        cImage drawGameLogo()
        {
            cCanvas canvas(640, 320);
            // Steam comes before the cup: it starts at 96, inside the rim's ellipse (about 91 to
            // 109), so the cup covers its lower ends.
            drawSteam(canvas, 320.0, 96.0, 70.0);
            drawCup(canvas, 262.0, 100.0, 378.0, 176.0);
            // The ribbon the name is written on.
            const double top = 188.0, bottom = 262.0;
            for (const double side : {-1.0, 1.0})
            {
                // The left tail runs from 70 out to 20, the right one from 570 to 620. min and max
                // below put the corners in order for both, and the triangle cuts a notch 22 pixels
                // deep into the outer end. The tails hang 14 pixels lower and are filled before
                // the band, so they seem to pass behind it.
                const double edge = side < 0 ? 70.0 : 570.0, outer = edge + side * 50.0;
                const tShape tail = shapes::subtract(
                    roundedRect(std::min(edge, outer), top + 14, std::max(edge, outer), bottom + 14, 2.0),
                    polygon({{outer, top + 14}, {outer - side * 22, (top + bottom) / 2 + 14}, {outer, bottom + 14}}));
                canvas.fill(tail, verticalGradient(kHoney, kHoneyDark, top, bottom + 14));
            }
            const tOutline band = roundedRectOutline(70.0, top, 570.0, bottom, 8.0);
            softShadow(canvas, band, 0.0, 3.0, 4.0, kShadow);
            canvas.fill(band(0.0), kHoneyDark);
            canvas.fill(band(-3.0), verticalGradient(kHoneyLight, kHoney, top, bottom));
            canvas.fill(roundedRect(78.0, top + 5, 562.0, top + 22, 6.0),
                        verticalGradient(kGloss, kGlossFaded, top + 5, top + 22));
            const tShape name = textShape(kTitleFace, 46, "Glimmerbrookly", 320.0, 242.0, true);
            drawLettering(canvas, name, 200.0, 246.0, kFoam, kCream, 2.0);
            // Sparkles: the glimmer of the name.
            for (const tPoint& sparkle : std::vector<tPoint>{{188, 92}, {454, 110}, {520, 170}, {120, 170}})
                canvas.fill(starOutline(sparkle.first, sparkle.second, 11.0, 4.0)(0.0), kHoneyLight);
            return canvas.toImage();
        }

        // A backdrop's surface: the 1024x768 layout drawn in its middle, the
        // scene going on kBackdropSide pixels either side.
        cCanvas backdropCanvas()
        {
            cCanvas canvas(1024 + 2 * kBackdropSide, 768);
            // Layout x 0 falls on pixel 176, so the drawable range is -176 to 1200. Whatever
            // should fill the whole width has to reach both limits.
            canvas.setOrigin(kBackdropSide, 0);
            return canvas;
        }

        cImage drawPreloadBack()
        {
            cCanvas canvas = backdropCanvas();
            canvas.fill([](double, double) { return true; }, verticalGradient(kMocha, kEspresso, 0.0, 768.0));
            // Beans strewn over the backdrop, the same every run, and over
            // the sides beyond it as densely.
            for (int i = 0; i < 62; ++i)
            {
                // Fixed steps wrapped into the layout's width scatter the beans without a random
                // generator: i = 5 gives 1093.85, which wraps to 69.85.
                double x = std::fmod(i * 211.37 + 37.0, 1024.0);
                // The first 46 beans fall within the 1024 pixels of the layout and the last 16
                // within the 352 of the two sides, about 0.045 per pixel of width in both. A
                // change to kBackdropSide calls for a new count.
                if (i >= 46)
                {
                    x = std::fmod(i * 211.37 + 37.0, 2.0 * kBackdropSide);
                    // Splits one range of 0 to 352 over both sides. Bean 46 lands on 256.02 and
                    // moves to 1104.02 on the right; bean 47 lands on 115.39 and moves to -60.61
                    // on the left.
                    x = x < kBackdropSide ? x - kBackdropSide : x + 1024.0 - kBackdropSide;
                }
                const double y = std::fmod(i * 137.91 + 23.0, 768.0);
                drawBean(canvas, x, y, 14.0 + (i % 4) * 3, i * 0.9, 0.35f);
            }
            // The hint card.
            const tOutline card = roundedRectOutline(212.0, 246.0, 812.0, 500.0, 28.0);
            softShadow(canvas, card, 0.0, 6.0, 10.0, kShadow);
            canvas.fill(card(0.0), kEspresso);
            canvas.fill(card(-4.0), verticalGradient(kCaramelLight, kCaramelDark, 246.0, 500.0));
            canvas.fill(card(-16.0), verticalGradient(kFoam, kLatte, 262.0, 484.0));
            canvas.fill(disc(300.0, 340.0, 66.0), withAlpha(kCaramelLight, 0.45f));
            drawSteam(canvas, 512.0, 200.0, 50.0);
            return canvas.toImage();
        }

        cImage drawBarBack()
        {
            cCanvas canvas(512, 32);
            const tOutline groove = roundedRectOutline(2.0, 2.0, 510.0, 30.0, 13.0);
            canvas.fill(groove(0.0), kEspresso);
            // Darker at the top than at the bottom, the reverse of the filling's gradient, which
            // makes the groove look sunken.
            canvas.fill(groove(-3.0), verticalGradient(kEspresso, kMocha, 4.0, 28.0));
            return canvas.toImage();
        }

        cImage drawBarFill(uint32_t _width, uint32_t _height)
        {
            // Everything follows from the size, so both bars share one look. The gloss runs from 2
            // to 0.45 of the height, 14.4 for the 32 pixel bar and 7.2 for the 16 pixel one; a
            // height below 5 would leave it no room.
            cCanvas canvas(_width, _height);
            const double w = _width, h = _height;
            canvas.fill(roundedRect(0.0, 0.0, w, h, h / 2), verticalGradient(kHoneyLight, kHoneyDark, 0.0, h));
            canvas.fill(roundedRect(4.0, 2.0, w - 4.0, h * 0.45, h / 4), verticalGradient(kGloss, kGlossFaded, 2.0, h * 0.45));
            return canvas.toImage();
        }

        // A cup's face: _mood -1 frowning, 0 calm, 1 smiling.
        cImage drawFace(int _mood)
        {
            cCanvas canvas(128, 128);
            drawCup(canvas, 22.0, 34.0, 100.0, 108.0);
            // The eyes lie 13 pixels either side of 61, the middle of the bowl between 22 and 100.
            for (const double eye : {48.0, 74.0})
            {
                canvas.fill(shapes::ellipse(eye, 62.0, 5.0, 7.0), kEspresso);
                canvas.fill(disc(eye + 1.5, 59.5, 1.8), kFoam);
            }
            std::vector<tPoint> mouth;
            for (int k = 0; k <= 12; ++k)
            {
                const double t = k / 12.0 * 2 - 1;
                mouth.push_back({61.0 + t * 14, 84.0 - _mood * 7 * (1 - t * t)});
            }
            canvas.fill(polyline(mouth, 2.6), kEspresso);
            if (_mood > 0)
                for (const double cheek : {38.0, 84.0})
                    canvas.fill(shapes::ellipse(cheek, 76.0, 6.0, 4.0), withAlpha(kAwningRed, 0.35f));
            if (_mood < 0)
                canvas.fill(shapes::ellipse(86.0, 52.0, 3.0, 5.0), withAlpha(sColour::fromRgb(0x7fb7e0), 0.8f));
            return canvas.toImage();
        }

        cImage drawMenuBack()
        {
            cCanvas canvas = backdropCanvas();
            // Dusk sky and the brick front.
            canvas.fill([](double, double) { return true; }, verticalGradient(kDuskTop, kDuskLow, 0.0, 300.0));
            canvas.fill(shapes::clipY([](double, double) { return true; }, 90.0, 640.0),
                        verticalGradient(kBrick, kBrickDark, 90.0, 640.0));
            // Courses of 20 pixels. The last one starts at 630 and its upright joints run to 650;
            // the pavement, painted later, covers what passes 640.
            for (int row = 0; row < 28; ++row)
            {
                const double y = 90.0 + row * 20.0;
                canvas.fill(shapes::clipY([](double, double) { return true; }, y, y + 2.0), withAlpha(kEspresso, 0.35f),
                            {-kBackdropSide, y, 1024.0 + kBackdropSide, y + 2.0});
                // Columns -5 to 25 span -250 to 1250, enough for both sides of the backdrop even
                // in odd rows, which are moved by half a brick.
                for (int col = -5; col < 26; ++col)
                {
                    const double x = col * 50.0 + (row % 2) * 25.0;
                    canvas.fill(roundedRect(x, y, x + 2.0, y + 20.0, 0.5), withAlpha(kEspresso, 0.3f),
                                {x, y, x + 2.0, y + 20.0});
                }
            }
            // The big window with the warm room behind it.
            const tOutline window = roundedRectOutline(70.0, 250.0, 560.0, 600.0, 10.0);
            // Frames are painted from the outside in: each smaller outline leaves four pixels of
            // the one before it visible.
            canvas.fill(window(8.0), kEspresso);
            canvas.fill(window(4.0), kCaramelDark);
            canvas.fill(window(0.0), verticalGradient(kGlow, kCaramel, 250.0, 600.0));
            // The lights and tables of the room are painted before the window bars, so that the
            // bars cross in front of them.
            for (const double x : {120.0, 250.0, 380.0, 500.0})
            {
                canvas.fill(disc(x, 420.0, 34.0), withAlpha(kGlow, 0.5f));
                canvas.fill(shapes::ellipse(x, 540.0, 44.0, 10.0), withAlpha(kMocha, 0.8f));
                canvas.fill(roundedRect(x - 4.0, 540.0, x + 4.0, 600.0, 2.0), withAlpha(kMocha, 0.8f));
            }
            canvas.fill(roundedRect(310.0, 250.0, 320.0, 600.0, 2.0), kCaramelDark);
            canvas.fill(roundedRect(70.0, 420.0, 560.0, 428.0, 2.0), kCaramelDark);
            canvas.fill(roundedRect(80.0, 262.0, 300.0, 300.0, 8.0), withAlpha(kFoam, 0.25f));
            // The awning over the window: red and cream stripes with a scalloped hem.
            const double awningTop = 160.0, awningBottom = 236.0;
            // A trapezium with a wavy hem. The inset shrinks from 20 at the top to 0 at 236, so
            // the awning spans 60 to 570 there and 40 to 590 at the hem. Below 236 the inset turns
            // negative, and the first check is what keeps the sides straight.
            const tShape awning = [=](double _x, double _y) {
                if (_x < 40.0 || _x > 590.0 || _y < awningTop)
                    return false;
                const double t = (_y - awningTop) / (awningBottom - awningTop);
                const double inset = (1 - t) * 20.0;
                if (_x < 40.0 + inset || _x > 590.0 - inset)
                    return false;
                // Half a sine wave every 55 pixels, hanging up to 10 below the hem line: ten
                // scallops over the 550 pixels.
                const double scallop = awningBottom + 10.0 * std::sin(std::fmod(_x - 40.0, 55.0) / 55.0 * kPi);
                return _y <= scallop;
            };
            canvas.fill(shifted(awning, 0.0, 6.0), kShadow);
            // The stripes use the same start of 40 and step of 55 as the scallops, so each scallop
            // has one colour; change them together.
            canvas.fill(awning, [](double _x, double) {
                return int(std::floor((_x - 40.0) / 55.0)) % 2 == 0 ? kAwningRed : kCream;
            });
            canvas.fill(shapes::clipY(awning, awningTop, awningTop + 14.0), withAlpha(kFoam, 0.25f));
            // A lamp on its arm each side of the window.
            for (const double x : {30.0, 600.0})
            {
                // Halo, arm, light, then cap: the cap goes last to cover the arm's end and the top
                // of the light.
                canvas.fill(disc(x, 290.0, 60.0), withAlpha(kGlow, 0.18f));
                canvas.fill(roundedRect(x - 3.0, 250.0, x + 3.0, 276.0, 2.0), kEspresso);
                canvas.fill(shapes::ellipse(x, 290.0, 14.0, 18.0), kGlow);
                canvas.fill(roundedRect(x - 16.0, 270.0, x + 16.0, 278.0, 3.0), kEspresso);
            }
            // Flower boxes under the window.
            canvas.fill(roundedRect(60.0, 604.0, 570.0, 632.0, 6.0), verticalGradient(kCaramel, kMocha, 604.0, 632.0));
            // Leaf heights repeat every three plants and flowers every two, so the pattern as a
            // whole repeats only after six.
            for (int i = 0; i < 22; ++i)
            {
                const double x = 74.0 + i * 22.5;
                const double leafY = 598.0 - (i % 3) * 3, flowerY = 592.0 - (i % 2) * 4;
                canvas.fill(disc(x, leafY, 10.0), kLeaf, {x - 10.0, leafY - 10.0, x + 10.0, leafY + 10.0});
                canvas.fill(disc(x + 4, flowerY, 5.0), i % 2 ? kHoneyLight : kFoam,
                            {x - 1.0, flowerY - 5.0, x + 9.0, flowerY + 5.0});
            }
            // The pavement.
            canvas.fill(shapes::clipY([](double, double) { return true; }, 640.0, 768.0),
                        verticalGradient(sColour::fromRgb(0x8c7a6a), sColour::fromRgb(0x5e5046), 640.0, 768.0));
            for (int i = -2; i < 14; ++i)
                canvas.fill(roundedRect(i * 96.0, 690.0, i * 96.0 + 2.0, 768.0, 1.0), withAlpha(kEspresso, 0.3f),
                            {i * 96.0, 690.0, i * 96.0 + 2.0, 768.0});
            // A dark strip on the first eight pixels of the pavement, where it meets the wall.
            canvas.fill(shapes::clipY([](double, double) { return true; }, 640.0, 648.0), withAlpha(kEspresso, 0.5f));
            return canvas.toImage();
        }

        cImage drawMenuTitle()
        {
            cCanvas canvas(512, 160);
            const tOutline board = roundedRectOutline(12.0, 30.0, 500.0, 146.0, 22.0);
            softShadow(canvas, board, 0.0, 4.0, 6.0, kShadow);
            canvas.fill(board(0.0), kEspresso);
            canvas.fill(board(-4.0), verticalGradient(kCaramel, kMocha, 30.0, 146.0));
            for (int i = 0; i < 4; ++i)
                canvas.fill(roundedRect(24.0, 52.0 + i * 24.0, 488.0, 53.5 + i * 24.0, 0.5), withAlpha(kEspresso, 0.25f));
            for (const double x : {34.0, 478.0})
                canvas.fill(disc(x, 88.0, 5.0), kHoneyLight);
            // The hooks it hangs from.
            for (const double x : {110.0, 402.0})
                canvas.fill(polyline({{x, 0.0}, {x, 32.0}}, 2.5), kEspresso);
            const tShape name = textShape(kTitleFace, 48, "Glimmerbrookly", 256.0, 106.0, true);
            drawLettering(canvas, name, 64.0, 110.0, kFoam, kHoneyLight, 2.0);
            return canvas.toImage();
        }
    }

    const std::vector<sUiArtImage>& frontEndArtImages()
    {
        // Built on the first call and kept until the program ends, so the returned reference stays
        // valid. It holds functions, not images; the bars and faces are wrapped in lambdas because
        // their functions take arguments.
        static const std::vector<sUiArtImage> images = {
            {"splash/logo_studio.png", drawStudioLogo},
            {"splash/logo_game.png", drawGameLogo},
            {"common/preload_back.png", drawPreloadBack},
            {"common/preload_bar_back.png", drawBarBack},
            {"common/preload_bar.png", [] { return drawBarFill(512, 32); }},
            {"common/volume_bar.png", [] { return drawBarFill(256, 16); }},
            {"common/face_bad.png", [] { return drawFace(-1); }},
            {"common/face_neutral.png", [] { return drawFace(0); }},
            {"common/face_good.png", [] { return drawFace(1); }},
            {"mainmenu/menu_back.png", drawMenuBack},
            {"mainmenu/menu_title.png", drawMenuTitle},
        };
        return images;
    }

    void registerFrontEndArtGenerators(cGeneratorRegistry& _registry)
    {
        // Each callback keeps its own copy of the drawing function, and draws and encodes anew
        // whenever it is called.
        for (const sUiArtImage& image : frontEndArtImages())
            _registry.add({"game", image.path, [draw = image.draw] { return encodePng(draw()); }});
    }
}
