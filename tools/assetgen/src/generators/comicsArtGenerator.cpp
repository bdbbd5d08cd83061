/*
 * Draws the pictures of the comics from code: five framed panels, two round close-ups, a page
 * background and a black fade tile. Each picture is layered back to front on a canvas, so the
 * order of the calls decides what hides what. Small helpers for outlines, faces, people, cups and
 * awnings scale with the size they are given, while the scenes place them at fixed coordinates, y
 * down. The registered entries look a picture up by name, draw it and encode it as PNG when they
 * are run. Apart from the constant colours and looks nothing is shared between pictures, so they
 * may be made in any order.
 */
#include "generators/comicsArtGenerator.h"

#include "cCanvas.h"
#include "cRandom.h"
#include "generators/uiArtKit.h"
#include "generators/uiArtPalette.h"
#include "pngEncoder.h"
#include "shapes.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace assetgen
{
    using namespace uiart;

    namespace
    {
        const double kPi = 3.14159265358979323846;
        // Held as doubles for the arithmetic of the scenes. Most things in the scenes stand at
        // fixed coordinates, so another panel size moves the floor's lower edge and the frame but
        // doesn't rescale the pictures.
        const double kW = kComicsPanelWidth;
        const double kH = kComicsPanelHeight;
        // The ink of every outline, and its width.
        const sColour kInk = sColour::fromRgb(0x2e1c13);
        const double kLine = 1.6;
        // The thickness of the ink border: panelArea starts this far in from each side, and
        // cobwebs and bunting hang from that inner edge.
        const double kFrame = 5.0;

        const sColour kNight = sColour::fromRgb(0x2f3760);
        const sColour kNightLight = sColour::fromRgb(0x535a8c);
        const sColour kMoon = sColour::fromRgb(0xfff1c4);
        const sColour kSky = sColour::fromRgb(0x8fcbe4);
        const sColour kSkyLight = sColour::fromRgb(0xe3f3f7);
        const sColour kSun = sColour::fromRgb(0xffd66b);
        const sColour kGold = sColour::fromRgb(0xf3b634);
        const sColour kGoldLight = sColour::fromRgb(0xffe08a);
        const sColour kBerry = sColour::fromRgb(0xc8283c);
        const sColour kLeaf = sColour::fromRgb(0x4f7a5a);
        const sColour kCardboard = sColour::fromRgb(0xcf9f63);
        const sColour kCardboardDark = sColour::fromRgb(0xa97a45);
        const sColour kPaving = sColour::fromRgb(0xcdbfae);
        const sColour kSteel = sColour::fromRgb(0xb9c0c4);
        const sColour kWindowGlow = sColour::fromRgb(0xffe3a0);
        const sColour kCheek = sColour::fromRgb(0xe8846f, 0.45f);

        // The looks of the café's figures, as their meshes wear them.
        struct sLook
        {
            // Colours as 0xRRGGBB, turned into sColour by rgb() when drawn. The accent colours the
            // apron of a look that has one, and otherwise the collar.
            uint32_t skin, hair, top, bottom, shoes, accent;
            // Decides both what drawHead puts behind the head and whether the crown is covered:
            // BALDING gets two side tufts in place of the cap of hair.
            enum eHair { SHORT, LONG, BUN, PONYTAIL, BALDING } hairStyle;
            bool apron;
        };
        // The looks are filled by position: skin, hair, top, bottom, shoes, accent, hair style,
        // apron. A field added in the middle of sLook would shift the values of each one.
        const sLook kBarista = {0xF3CBA5, 0xA0522D, 0x3F7F5F, 0x3A2E28, 0x2B211C, 0x7B4A2A, sLook::PONYTAIL, true};
        const sLook kBarista2 = {0xD6A27A, 0x1E1A18, 0xF5F2EA, 0x2E2A28, 0x1E1A18, 0x4A2C1C, sLook::SHORT, true};
        const sLook kWaiter = {0xF2CEAD, 0x5C3A21, 0xFAF8F2, 0x1F1F24, 0x1A1A1A, 0x8E1C2B, sLook::BUN, false};
        const sLook kCourier = {0xE9BE96, 0x6B4226, 0xD9412B, 0x34404F, 0x2B2B2B, 0xD9412B, sLook::SHORT, false};
        const sLook kMusician = {0xCF9A70, 0x2A1D15, 0x6A4C93, 0x2E2E3A, 0x3A2C24, 0x2E2E3A, sLook::SHORT, false};
        const sLook kGirlfriend = {0xF5D2B0, 0xC98A3D, 0xB56FD6, 0x5B3E8A, 0xC2455B, 0xFFFFFF, sLook::LONG, false};
        const sLook kGrandpa = {0xE2B996, 0xE2E2E2, 0x8A9A5B, 0x5E5448, 0x3A2C24, 0x8B5A2B, sLook::BALDING, false};
        const sLook kMother = {0xF0C8A2, 0x8C4A2F, 0x3FA39A, 0x7A5C8E, 0x6B3A2E, 0xF0E6D2, sLook::BUN, false};
        const sLook kTourist = {0xF3C3A0, 0xB0612E, 0xF28C28, 0xD9C8A0, 0x7B5B3A, 0xF2E3B3, sLook::SHORT, false};

        sColour rgb(uint32_t _rgb) { return sColour::fromRgb(_rgb); }

        // A shape with an ink line around it.
        void inked(cCanvas& _canvas, const tOutline& _outline, const sColour& _colour, double _line = kLine)
        {
            // The grown shape is filled with ink first and the shape itself laid over it, so the
            // line lies wholly outside the given size: a disc of radius 20 is inked out to 21.6. A
            // translucent colour would let the ink beneath show through.
            _canvas.fill(_outline(_line), kInk);
            _canvas.fill(_outline(0.0), _colour);
        }

        // The same for a paint such as a gradient. The gradient's own limits are absolute
        // coordinates, so callers repeat the shape's top and bottom in them.
        void inked(cCanvas& _canvas, const tOutline& _outline, const tPaint& _paint, double _line = kLine)
        {
            _canvas.fill(_outline(_line), kInk);
            _canvas.fill(_outline(0.0), _paint);
        }

        // An outline is a function from an outset to a shape. Here the outset is added to both
        // radii, so even a flat saucer gets the full line width at its top and bottom.
        tOutline ellipseOutline(double _x, double _y, double _rx, double _ry)
        {
            return [=](double _outset) { return shapes::ellipse(_x, _y, _rx + _outset, _ry + _outset); };
        }

        // Gives an outline and not yet a shape: pass it to inked(), or call it with 0.0, as in
        // rect(...)(0.0), to fill it without an ink line.
        tOutline rect(double _l, double _t, double _r, double _b, double _radius = 2.0)
        {
            return roundedRectOutline(_l, _t, _r, _b, _radius);
        }

        // The whole panel: its picture clipped to the rounded frame, then the frame.
        tShape panelArea()
        {
            // Used both to clip the picture and as the hole of the frame, so the two meet without
            // a gap.
            return roundedRect(kFrame, kFrame, kW - kFrame, kH - kFrame, 10.0);
        }

        // The ink band between the outer rounded rectangle and panelArea. It has to be drawn last:
        // figures and inked shapes go to the canvas unclipped, and the band covers what they spill
        // into the border.
        void panelFrame(cCanvas& _canvas)
        {
            _canvas.fill(shapes::subtract(roundedRect(0, 0, kW, kH, 14.0), panelArea()), kInk);
        }

        // The result holds its own copies of both shapes, so it stays valid after this call
        // returns. A point belongs to it when it lies in the panel and in the shape.
        tShape clipped(tShape _shape)
        {
            tShape area = panelArea();
            return [_shape, area](double _x, double _y) { return area(_x, _y) && _shape(_x, _y); };
        }

        // Which way a figure holds its arms.
        enum ePose
        {
            POSE_STAND,
            POSE_WAVE,    // the right arm (on the picture's left) raised
            POSE_CHEER,   // both arms up
            POSE_CARRY    // the left arm (on the picture's right) holds a tray at shoulder height
        };

        // Places every feature as a share of the head's radius _r around (_x, _y). The side runs
        // over -1 and 1, so each offset multiplied by it is mirrored.
        void drawFace(cCanvas& _canvas, double _x, double _y, double _r, bool _asleep)
        {
            for (double side : {-1.0, 1.0})
            {
                // Closed eyes are short strokes whose inner ends lie a little lower than the outer
                // ones; open eyes are upright ellipses.
                if (_asleep)
                    _canvas.fill(polyline({{_x + side * 0.55 * _r, _y - 0.02 * _r}, {_x + side * 0.22 * _r, _y + 0.04 * _r}},
                                          0.07 * _r),
                                 kInk);
                else
                    _canvas.fill(shapes::ellipse(_x + side * 0.38 * _r, _y - 0.05 * _r, 0.1 * _r, 0.14 * _r), kInk);
                _canvas.fill(disc(_x + side * 0.58 * _r, _y + 0.3 * _r, 0.16 * _r), kCheek);
            }
            const double smileY = _y + 0.18 * _r;
            // The smile is the lower part of a ring: y grows downwards, so keeping what lies below
            // smileY leaves an upturned curve.
            _canvas.fill(shapes::clipY(ring(_x, smileY, 0.36 * _r, 0.25 * _r), smileY + 0.02 * _r, smileY + _r), kInk);
        }

        void drawHead(cCanvas& _canvas, double _x, double _y, double _r, const sLook& _look, bool _asleep)
        {
            // Long hair, a ponytail and a bun come before the skin disc, which then hides the part
            // of them behind the head. Moved after it, long hair would cover the face.
            const sColour hair = rgb(_look.hair);
            if (_look.hairStyle == sLook::LONG)
                inked(_canvas, rect(_x - 1.1 * _r, _y - 0.4 * _r, _x + 1.1 * _r, _y + 1.35 * _r, 0.6 * _r), hair);
            if (_look.hairStyle == sLook::PONYTAIL)
                inked(_canvas, polylineOutline({{_x + 0.8 * _r, _y - 0.4 * _r}, {_x + 1.35 * _r, _y + 0.5 * _r}}, 0.3 * _r),
                      hair);
            if (_look.hairStyle == sLook::BUN)
                inked(_canvas, discOutline(_x, _y - 1.05 * _r, 0.42 * _r), hair);
            // The bare head; the cap of hair and the face are laid over it.
            inked(_canvas, discOutline(_x, _y, _r), rgb(_look.skin));
            // The hair over the top of the head.
            const tShape cap = shapes::clipY(disc(_x, _y - 0.08 * _r, 1.04 * _r), _y - 2 * _r,
                                             _look.hairStyle == sLook::BALDING ? _y - 0.25 * _r : _y - 0.32 * _r);
            // A balding head keeps its skin on top and gets a tuft at each side, without ink
            // lines.
            if (_look.hairStyle == sLook::BALDING)
            {
                for (double side : {-1.0, 1.0})
                    _canvas.fill(shapes::ellipse(_x + side * 0.9 * _r, _y - 0.25 * _r, 0.22 * _r, 0.35 * _r), hair);
            }
            else
            {
                // The cap is a slightly larger disc cut off above the brow, joined with an
                // off-centre ellipse that makes a fringe on the picture's left. The fringe ends
                // 0.15 _r above the head's middle.
                _canvas.fill(shapes::unite(cap, shapes::ellipse(_x - 0.35 * _r, _y - 0.45 * _r, 0.55 * _r, 0.3 * _r)), hair);
                // Inks just the arc over the crown. Passing the cap to inked() instead would also
                // draw a line across the forehead.
                _canvas.fill(shapes::clipY(ring(_x, _y - 0.08 * _r, 1.04 * _r + kLine, 1.04 * _r),
                                           _y - 2 * _r, _y - 0.32 * _r),
                             kInk);
            }
            // The face sits 0.1 _r below the head's middle, which puts the top of the open eyes at
            // 0.09 _r above it, just clear of the fringe.
            drawFace(_canvas, _x, _y + 0.1 * _r, _r, _asleep);
        }

        // A standing figure of height _h with its feet at (_x, _feet).
        void drawPerson(cCanvas& _canvas, double _x, double _feet, double _h, const sLook& _look, ePose _pose)
        {
            // All measures are shares of the height, counted up from the feet. For _h = 100 the
            // head has radius 13 with its middle 87 above the feet, and the torso runs from 72
            // down to 38 above them. Buns and raised arms reach beyond these proportions.
            const double headR = 0.13 * _h;
            const double headY = _feet - _h + headR;
            const double torsoTop = _feet - 0.72 * _h;
            const double torsoBottom = _feet - 0.38 * _h;
            const double halfTorso = 0.15 * _h;
            const sColour top = rgb(_look.top);
            const sColour skin = rgb(_look.skin);
            // Legs and shoes.
            for (double side : {-1.0, 1.0})
            {
                // Distances from the body's middle line. On the left side the outer edge has the
                // smaller x, which is why the rectangles below sort the two with min and max.
                const double inner = _x + side * 0.02 * _h;
                const double outer = _x + side * 0.12 * _h;
                // The legs start 0.04 _h inside the torso, so the body drawn later hides their
                // upper ends.
                inked(_canvas, rect(std::min(inner, outer), torsoBottom - 0.04 * _h, std::max(inner, outer),
                                    _feet - 0.04 * _h, 0.03 * _h),
                      rgb(_look.bottom));
                // The toes point outwards: for _h = 100 and _x = 0 the right leg spans 2 to 12 and
                // its shoe 1 to 18, and the left one mirrors that.
                inked(_canvas, rect(std::min(inner, outer + side * 0.05 * _h) - 0.01 * _h, _feet - 0.07 * _h,
                                    std::max(inner, outer + side * 0.05 * _h) + 0.01 * _h, _feet, 0.03 * _h),
                      rgb(_look.shoes));
            }
            // Arms behind the body for the hanging ones, hands at their ends.
            struct sArm
            {
                // From the shoulder over the elbow to the hand; the last point is where the hand
                // is drawn.
                std::vector<tPoint> points;
            };
            std::vector<sArm> arms;
            for (double side : {-1.0, 1.0})
            {
                const tPoint shoulder{_x + side * 0.13 * _h, torsoTop + 0.05 * _h};
                // A negative side is the picture's left, so POSE_WAVE raises that arm and leaves
                // the other hanging.
                const bool up = _pose == POSE_CHEER || (_pose == POSE_WAVE && side < 0);
                // The carrying arm dips to the elbow and comes up again, which leaves the hand
                // 0.05 _h above the top of the torso.
                const bool tray = _pose == POSE_CARRY && side > 0;
                // A raised hand ends 0.3 _h above the top of the torso and 0.3 _h to the side.
                // Scenes that put something in a hand work its place out from these shares.
                if (up)
                    arms.push_back({{shoulder, {_x + side * 0.3 * _h, torsoTop - 0.1 * _h},
                                     {_x + side * 0.3 * _h, torsoTop - 0.3 * _h}}});
                else if (tray)
                    arms.push_back({{shoulder, {_x + side * 0.28 * _h, torsoTop + 0.12 * _h},
                                     {_x + side * 0.3 * _h, torsoTop - 0.05 * _h}}});
                else
                    arms.push_back({{shoulder, {_x + side * 0.19 * _h, torsoTop + 0.18 * _h},
                                     {_x + side * 0.2 * _h, torsoBottom + 0.02 * _h}}});
            }
            // Sleeves and hands go on before the body, whose half width of 0.15 _h covers the
            // shoulder points at 0.13 _h.
            for (const sArm& arm : arms)
            {
                inked(_canvas, polylineOutline(arm.points, 0.045 * _h), top);
                inked(_canvas, discOutline(arm.points.back().first, arm.points.back().second, 0.045 * _h), skin);
            }
            // The body, the apron, the collar.
            inked(_canvas, rect(_x - halfTorso, torsoTop, _x + halfTorso, torsoBottom, 0.06 * _h), top);
            // The apron hangs 0.08 _h below the torso and so has to follow the legs. Without an
            // apron a small triangle in the accent colour makes the collar.
            if (_look.apron)
            {
                inked(_canvas, rect(_x - 0.1 * _h, torsoTop + 0.12 * _h, _x + 0.1 * _h, torsoBottom + 0.08 * _h, 0.02 * _h),
                      rgb(_look.accent));
                _canvas.fill(rect(_x - 0.05 * _h, torsoTop + 0.17 * _h, _x + 0.05 * _h, torsoTop + 0.22 * _h)(0.0),
                             withAlpha(kCream, 0.8f));
            }
            else
                _canvas.fill(polygon({{_x - 0.05 * _h, torsoTop + 0.005 * _h}, {_x + 0.05 * _h, torsoTop + 0.005 * _h},
                                      {_x, torsoTop + 0.07 * _h}}),
                             rgb(_look.accent));
            // Comes last so that the head lies over raised arms and collar. Standing figures are
            // drawn awake; the sleeper in dreamPanel calls drawHead itself.
            drawHead(_canvas, _x, headY, headR, _look, false);
        }

        // A guest at a table: the head and shoulders over the table top.
        void drawSeated(cCanvas& _canvas, double _x, double _tableTop, double _h, const sLook& _look)
        {
            // There are no arms or legs here, and the body runs 0.05 _h below the table top. The
            // caller must draw the table afterwards to hide that lower edge.
            const double headR = 0.13 * _h;
            inked(_canvas, rect(_x - 0.15 * _h, _tableTop - 0.34 * _h, _x + 0.15 * _h, _tableTop + 0.05 * _h, 0.06 * _h),
                  rgb(_look.top));
            // The head's middle is 0.85 of its radius above the torso, so the chin overlaps the
            // collar and no gap shows.
            drawHead(_canvas, _x, _tableTop - 0.34 * _h - headR * 0.85, headR, _look, false);
        }

        // A cup of coffee on its saucer, _size wide, standing on (_x, _y).
        void drawCup(cCanvas& _canvas, double _x, double _y, double _size, bool _steam)
        {
            // Built from back to front: saucer, handle, body, coffee, band, steam. Heights count
            // up from _y, with the rim at 0.56 of the size.
            const double s = _size;
            inked(_canvas, ellipseOutline(_x, _y - 0.04 * s, 0.5 * s, 0.1 * s), kCream);
            // The handle comes before the body, which then covers the joints.
            inked(_canvas, polylineOutline({{_x + 0.32 * s, _y - 0.45 * s}, {_x + 0.48 * s, _y - 0.36 * s},
                                            {_x + 0.3 * s, _y - 0.22 * s}},
                                           0.05 * s),
                  kFoam);
            inked(_canvas, convexOutline({{_x - 0.36 * s, _y - 0.56 * s}, {_x + 0.36 * s, _y - 0.56 * s},
                                          {_x + 0.26 * s, _y - 0.1 * s}, {_x - 0.26 * s, _y - 0.1 * s}}),
                  kFoam);
            _canvas.fill(shapes::ellipse(_x, _y - 0.56 * s, 0.33 * s, 0.07 * s), kMocha);
            // The band has square corners and no ink. Its half width of 0.3 s stays inside the
            // tapering body, which is still about 0.31 s at the band's lower edge.
            _canvas.fill(rect(_x - 0.3 * s, _y - 0.42 * s, _x + 0.3 * s, _y - 0.34 * s, 0.0)(0.0), kCaramel);
            if (_steam)
                for (double dx : {-0.15, 0.12})
                {
                    std::vector<tPoint> wisp;
                    // Thirteen points trace one full sine wave while rising from 0.7 s to 1.2 s
                    // above _y. A cup of size 28 thus needs about 34 units of room above its foot
                    // when it steams.
                    for (int i = 0; i <= 12; ++i)
                    {
                        const double t = i / 12.0;
                        wisp.push_back({_x + dx * s + 0.07 * s * std::sin(t * 2 * kPi), _y - 0.7 * s - t * 0.5 * s});
                    }
                    _canvas.fill(polyline(wisp, 0.035 * s), withAlpha(kFoam, 0.85f));
                }
        }

        // Fills wrapped so they stay inside the panel.
        struct sPanel
        {
            // fill() clips to the panel, while drawing on the canvas directly, as inked() and the
            // figures do, does not. Such drawing may overrun into the border band but should stay
            // within the panel's outer edge.
            cCanvas canvas{kComicsPanelWidth, kComicsPanelHeight};
            // Covers the whole picture area, so it has to come before everything else in a scene.
            void background(const tPaint& _paint) { canvas.fill(panelArea(), _paint); }
            void fill(const tShape& _shape, const sColour& _colour) { canvas.fill(clipped(_shape), _colour); }
            void fill(const tShape& _shape, const tPaint& _paint) { canvas.fill(clipped(_shape), _paint); }
            cImage finish()
            {
                // The frame goes over the finished picture; anything drawn after this would lie on
                // top of the border.
                panelFrame(canvas);
                return canvas.toImage();
            }
        };

        // A little shiny star of five points.
        void drawStar(cCanvas& _canvas, double _x, double _y, double _r, const sColour& _colour)
        {
            // The inner corners lie at 0.45 of the outer radius. The pale spot towards the upper
            // left makes the shine.
            inked(_canvas, starOutline(_x, _y, _r, 0.45 * _r), _colour);
            _canvas.fill(disc(_x - 0.2 * _r, _y - 0.2 * _r, 0.12 * _r), withAlpha(kFoam, 0.7f));
        }

        // Scalloped stripes of an awning from _left to _right, _top to _bottom.
        void drawAwning(sPanel& _panel, double _left, double _right, double _top, double _bottom)
        {
            // An odd number, so that the first and the last stripe are both red: even stripes take
            // kBerry.
            const int stripes = 9;
            const double width = (_right - _left) / stripes;
            // One ink backing, 2 units larger on each side, stands in for a line around every
            // stripe.
            _panel.fill(roundedRect(_left - 2, _top - 2, _right + 2, _bottom + 2, 3), kInk);
            for (int i = 0; i < stripes; ++i)
            {
                const double l = _left + i * width;
                const sColour colour = i % 2 ? kCream : kBerry;
                // Each stripe ends in a half disc as wide as itself, so wider stripes hang lower.
                // The 16 unit stripes of the dream café reach 2 below _bottom, the 39 unit ones of
                // the opening scene nearly 14.
                _panel.fill(shapes::unite(roundedRect(l, _top, l + width, _bottom - 6, 0),
                                          shapes::clipY(disc(l + width / 2, _bottom - 6, width / 2), _bottom - 6, _bottom + 20)),
                            colour);
            }
        }

        // A line of little flags along a sagging string.
        void drawBunting(sPanel& _panel, double _left, double _right, double _y, double _sag)
        {
            const sColour colours[] = {kBerry, kGold, kLeaf, sColour::fromRgb(0x3e7cb1)};
            // The string is a parabola: 4t(1 - t) is 0 at both ends and 1 in the middle, so _sag
            // is the drop at the lowest point.
            std::vector<tPoint> string;
            for (int i = 0; i <= 20; ++i)
            {
                const double t = i / 20.0;
                string.push_back({_left + t * (_right - _left), _y + _sag * 4 * t * (1 - t)});
            }
            _panel.fill(polyline(string, 1.0), kInk);
            // Nine flags at the inner tenths of the string, with none at the ends. They repeat the
            // string's formula, and a change to one must be made to the other or the flags come
            // off the line.
            for (int i = 1; i < 10; ++i)
            {
                const double t = i / 10.0;
                const double x = _left + t * (_right - _left);
                const double y = _y + _sag * 4 * t * (1 - t);
                // Does by hand what inked() does, since that would draw past the panel's edge.
                _panel.canvas.fill(clipped(convexOutline({{x - 9, y}, {x + 9, y}, {x, y + 18}})(kLine)), kInk);
                _panel.canvas.fill(clipped(convexOutline({{x - 9, y}, {x + 9, y}, {x, y + 18}})(0.0)), colours[i % 4]);
            }
        }

        cImage dreamPanel()
        {
            sPanel panel;
            panel.background(verticalGradient(kNight, kNightLight, 0, kH));
            // The window with the moon.
            inked(panel.canvas, rect(36, 30, 136, 130, 4), verticalGradient(sColour::fromRgb(0x1d2340), kNight, 30, 130));
            panel.fill(disc(100, 62, 18), kMoon);
            // A disc in the window's dark colour, set off to the upper right, cuts the moon down
            // to a crescent. Its colour lies between the two ends of the window's gradient, so it
            // blends in.
            panel.fill(disc(108, 56, 16), sColour::fromRgb(0x232a4a));
            // The bars come after the moon and pass in front of it.
            panel.fill(rect(84, 30, 88, 130)(0.0), kInk);
            panel.fill(rect(36, 78, 136, 82)(0.0), kInk);
            for (const tPoint& star : std::vector<tPoint>{{52, 44}, {66, 104}, {120, 110}, {180, 40}, {230, 70}})
                panel.fill(starOutline(star.first, star.second, 4, 1.8)(0.0), kMoon);
            // The floor and the bed.
            panel.fill(roundedRect(0, 270, kW, kH, 0), sColour::fromRgb(0x3a2f48));
            inked(panel.canvas, rect(30, 200, 52, 292, 4), kCaramelDark);
            inked(panel.canvas, rect(34, 238, 310, 284, 6), kCaramelDark);
            inked(panel.canvas, rect(40, 214, 120, 246, 14), kCream);
            // The sleeper under the blanket.
            drawHead(panel.canvas, 86, 214, 20, kBarista, true);
            // Drawn after the head, so the blanket covers its lower right edge and the end of the
            // ponytail.
            inked(panel.canvas, rect(96, 222, 300, 262, 16), verticalGradient(kLeaf, sColour::fromRgb(0x365a40), 222, 262));
            for (double x = 120; x < 290; x += 34)
                panel.fill(disc(x, 242, 5), withAlpha(kCream, 0.5f));
            // Zzz.
            for (int i = 0; i < 3; ++i)
            {
                // Each letter stands 20 further right and 22 higher than the last and is larger,
                // with half sizes 6, 8 and 10, leading up to the dream.
                const double x = 128 + i * 20;
                const double y = 196 - i * 22;
                const double s = 6 + i * 2;
                panel.fill(polyline({{x - s, y - s}, {x + s, y - s}, {x - s, y + s}, {x + s, y + s}}, 1.6), kMoon);
            }
            // The dream: a cloud and the café in it.
            for (const tPoint& puff : std::vector<tPoint>{{214, 176}, {246, 152}})
                inked(panel.canvas, discOutline(puff.first, puff.second, puff.first < 230 ? 7 : 11), kFoam);
            // The discs are joined as outlines before any ink is laid, so the line runs around the
            // whole cloud. Inking them one by one would leave lines inside it.
            const tOutline cloud = unite(unite(unite(discOutline(350, 116, 88), discOutline(290, 106, 54)),
                                               unite(discOutline(420, 96, 58), discOutline(360, 56, 56))),
                                         unite(discOutline(300, 150, 40), discOutline(420, 150, 44)));
            // Filled through the panel because the top disc, of radius 56 around y = 56, reaches
            // up into the border.
            panel.fill(cloud(kLine), kInk);
            panel.fill(cloud(0.0), verticalGradient(kFoam, kCream, 20, 200));
            // The little café: its wall, awning, window and door.
            inked(panel.canvas, rect(288, 96, 420, 176, 3), kLatte);
            // After the wall, whose top edge at 96 it hides, and before the star above it.
            drawAwning(panel, 282, 426, 82, 106);
            inked(panel.canvas, rect(300, 118, 360, 166, 3), kWindowGlow);
            drawCup(panel.canvas, 330, 160, 30, false);
            inked(panel.canvas, rect(376, 122, 406, 176, 3), kMocha);
            panel.fill(disc(400, 150, 2.5), kGold);
            drawStar(panel.canvas, 354, 60, 13, kGold);
            return panel.finish();
        }

        cImage emptyPanel()
        {
            sPanel panel;
            panel.background(verticalGradient(kLatte, kCaramelLight, 0, 230));
            // Bare floor boards.
            panel.fill(roundedRect(0, 226, kW, kH, 0), verticalGradient(kCaramel, kCaramelDark, 226, kH));
            for (double y = 246; y < kH; y += 22)
                panel.fill(roundedRect(0, y, kW, y + 2, 0), withAlpha(kEspresso, 0.35f));
            // The ink strip from 224 to 228 covers the seam where wall and floor meet at 226.
            panel.fill(roundedRect(0, 224, kW, 228, 0), kInk);
            // A plain window with the light falling in.
            inked(panel.canvas, rect(300, 40, 420, 150, 3), verticalGradient(kSkyLight, kSky, 40, 150));
            // The bars are 4 wide and centred in the window: 360 lies midway between 300 and 420,
            // 95 between 40 and 150.
            panel.fill(rect(358, 40, 362, 150)(0.0), kInk);
            panel.fill(rect(300, 93, 420, 97)(0.0), kInk);
            // The light starts at the window's lower edge and slants to the left. It comes before
            // the boxes and the barista, so it brightens just the wall and floor behind them.
            panel.fill(polygon({{300, 150}, {420, 150}, {380, 300}, {210, 300}}), withAlpha(kFoam, 0.25f));
            // Cobwebs in the corner and cracks in the wall.
            for (double r : {18.0, 32.0, 46.0})
                panel.fill(shapes::clipX(shapes::clipY(ring(kFrame, kFrame, r + 1, r), 0, 60), 0, 60), withAlpha(kInk, 0.5f));
            // Two threads from the panel's corner cross the arcs centred on the same point.
            panel.fill(polyline({{kFrame, kFrame}, {50, 30}}, 0.8), withAlpha(kInk, 0.5f));
            panel.fill(polyline({{kFrame, kFrame}, {30, 52}}, 0.8), withAlpha(kInk, 0.5f));
            panel.fill(polyline({{180, 60}, {190, 80}, {184, 96}, {196, 118}}, 1.0), withAlpha(kMocha, 0.6f));
            // Moving boxes.
            for (const auto& box : std::vector<std::vector<double>>{{40, 176, 120, 240}, {110, 190, 180, 244}, {56, 122, 116, 178}})
            {
                // Each box is left, top, right, bottom. The third ends at 178, on the top of the
                // first at 176, and so must stay after it in the list.
                inked(panel.canvas, rect(box[0], box[1], box[2], box[3], 2), kCardboard);
                panel.fill(roundedRect((box[0] + box[2]) / 2 - 5, box[1], (box[0] + box[2]) / 2 + 5, box[3], 0),
                           kCardboardDark);
            }
            // The paint bucket.
            inked(panel.canvas, convexOutline({{430, 214}, {470, 214}, {466, 250}, {434, 250}}), kSteel);
            panel.fill(shapes::ellipse(450, 214, 20, 5), kCream);
            panel.fill(roundedRect(434, 226, 466, 232, 0), kCaramel);
            // The barista with the paint roller raised.
            drawPerson(panel.canvas, 262, 286, 170, kBarista, POSE_WAVE);
            // The handle has to meet the raised hand. For the barista at x = 262 with feet at 286
            // and height 170 the hand is at x = 262 - 51 = 211, y = 163.6 - 51 = 112.6. Moving or
            // resizing the figure means moving handle and roller too.
            inked(panel.canvas, polylineOutline({{211, 120}, {206, 70}}, 2.5), kMocha);
            // Laid over the upper end of the handle, which stops at y = 70 inside the roller.
            inked(panel.canvas, rect(176, 56, 240, 74, 6), kFoam);
            // Dust in the light.
            cRandom random(17);
            // The generator starts from a constant, so the specks are not meant to differ from run
            // to run.
            for (int i = 0; i < 26; ++i)
                panel.fill(disc(240 + random.unit() * 160, 160 + random.unit() * 120, 1.2 + random.unit()),
                           withAlpha(kFoam, 0.7f));
            return panel.finish();
        }

        cImage openingPanel()
        {
            sPanel panel;
            panel.background(verticalGradient(kSky, kSkyLight, 0, 200));
            inked(panel.canvas, discOutline(460, 46, 24), kSun);
            for (int i = 0; i < 10; ++i)
            {
                // Ten rays, 36 degrees apart, from 30 to 40 units out, which leaves a gap around
                // the sun's radius of 24.
                const double a = i * kPi / 5;
                panel.fill(polyline({{460 + 30 * std::cos(a), 46 + 30 * std::sin(a)}, {460 + 40 * std::cos(a), 46 + 40 * std::sin(a)}},
                                    2.0),
                           kSun);
            }
            // The street.
            panel.fill(roundedRect(0, 272, kW, kH, 0), kPaving);
            for (double x = 0; x < kW; x += 40)
                panel.fill(roundedRect(x, 272, x + 2, kH, 0), withAlpha(kEspresso, 0.2f));
            // The café's front: wall, sign, awning, window, door.
            inked(panel.canvas, rect(40, 70, 380, 276, 2), verticalGradient(kCream, kLatte, 70, 276));
            inked(panel.canvas, rect(140, 40, 280, 74, 6), kMocha);
            // The cup is painted on the sign: it stands at y = 70, above the sign's lower edge at
            // 74, and its steam rises past the top.
            drawCup(panel.canvas, 210, 70, 28, true);
            drawAwning(panel, 34, 386, 86, 118);
            // Starts at 134, just under the scallops of the awning, which come down to about
            // 131.6.
            inked(panel.canvas, rect(60, 134, 220, 236, 3), verticalGradient(kWindowGlow, kCaramelLight, 134, 236));
            // Gives three cups, at x = 96, 140 and 184; the next step, 212, is past the limit.
            for (double x = 80; x < 210; x += 44)
                drawCup(panel.canvas, x + 16, 228, 22, false);
            inked(panel.canvas, rect(60, 236, 220, 246, 2), kCaramelDark);
            inked(panel.canvas, rect(262, 134, 338, 276, 4), kMocha);
            inked(panel.canvas, rect(272, 146, 328, 196, 3), kWindowGlow);
            panel.fill(disc(320, 226, 3), kGold);
            // Flower pots by the door.
            for (double x : {246.0, 356.0})
            {
                // The pots stand on either side of the door, which spans 262 to 338, and keep
                // clear of it: their rims end at 258 and start at 344.
                inked(panel.canvas, convexOutline({{x - 12, 254}, {x + 12, 254}, {x + 9, 276}, {x - 9, 276}}), kCaramelDark);
                // The red flower in the middle sits 4 lower than the two green tufts beside it.
                for (double dx : {-8.0, 0.0, 8.0})
                    inked(panel.canvas, discOutline(x + dx, 246 - std::fabs(dx) * 0.5, 6), dx == 0 ? kBerry : kLeaf);
            }
            drawBunting(panel, 40, 380, 34, 14);
            // The barista waves the first guests in.
            drawPerson(panel.canvas, 300, 300, 130, kBarista, POSE_WAVE);
            // The people come after the whole front and the bunting, so they stand before the
            // café.
            drawPerson(panel.canvas, 420, 302, 124, kGirlfriend, POSE_STAND);
            drawPerson(panel.canvas, 470, 306, 120, kGrandpa, POSE_WAVE);
            return panel.finish();
        }

        cImage busyPanel()
        {
            sPanel panel;
            panel.background(verticalGradient(kCream, kLatte, 0, 200));
            panel.fill(roundedRect(0, 180, kW, kH, 0), verticalGradient(kCaramel, kCaramelDark, 180, kH));
            panel.fill(roundedRect(0, 176, kW, 182, 0), kMocha);
            // Lamps hanging from the ceiling.
            for (double x : {150.0, 300.0, 440.0})
            {
                // Cord, glow, shade and bulb in that order: the glow is translucent and would tint
                // the shade if it came later.
                panel.fill(roundedRect(x - 1, 0, x + 1, 34, 0), kInk);
                panel.fill(disc(x, 52, 26), withAlpha(kWindowGlow, 0.35f));
                inked(panel.canvas, convexOutline({{x - 6, 34}, {x + 6, 34}, {x + 18, 50}, {x - 18, 50}}), kCaramelDark);
                panel.fill(disc(x, 52, 5), kGoldLight);
            }
            // The counter and its espresso machine.
            drawPerson(panel.canvas, 84, 262, 150, kBarista2, POSE_STAND);
            // The counter comes after the barista and hides the legs; the machine and the cup then
            // stand on its top.
            inked(panel.canvas, rect(14, 200, 132, 296, 4), verticalGradient(kMocha, kEspresso, 200, 296));
            inked(panel.canvas, rect(10, 190, 136, 206, 3), kCaramelDark);
            inked(panel.canvas, rect(18, 150, 52, 192, 5), kSteel);
            inked(panel.canvas, rect(22, 140, 48, 152, 3), kSteel);
            panel.fill(disc(35, 170, 6), kEspresso);
            drawCup(panel.canvas, 116, 192, 20, true);
            // Two tables, every seat taken, cups steaming.
            const struct
            {
                // Just the middle of the table; the guests, cups and leg are placed relative to
                // it. The two looks are held as copies.
                double x;
                sLook left, right;
            } tables[] = {{200, kMother, kTourist}, {370, kGirlfriend, kGrandpa}};
            for (const auto& table : tables)
            {
                // Both guests before the table, whose top then covers the lower edge of their
                // bodies as drawSeated expects.
                drawSeated(panel.canvas, table.x - 40, 222, 120, table.left);
                drawSeated(panel.canvas, table.x + 40, 222, 120, table.right);
                inked(panel.canvas, rect(table.x - 6, 226, table.x + 6, 290, 2), kEspresso);
                // After the leg, whose upper end it hides, and before the cups that stand on it.
                inked(panel.canvas, ellipseOutline(table.x, 226, 60, 12), kFoam);
                drawCup(panel.canvas, table.x - 18, 228, 18, true);
                drawCup(panel.canvas, table.x + 20, 228, 18, false);
            }
            // The waiter brings a cake.
            drawPerson(panel.canvas, 446, 300, 150, kWaiter, POSE_CARRY);
            // The cake and tray are centred on x = 491, where the waiter's hand is: 446 + 0.3 *
            // 150 = 491, at y = 192 - 7.5 = 184.5. They must move along with the figure.
            inked(panel.canvas, rect(478, 154, 504, 174, 4), kCaramelLight);
            panel.fill(roundedRect(478, 152, 504, 160, 4), kFoam);
            panel.fill(disc(491, 150, 4), kBerry);
            inked(panel.canvas, ellipseOutline(491, 177, 24, 4), kSteel);
            // Music notes in the air.
            for (const tPoint& note : std::vector<tPoint>{{250, 90}, {280, 70}, {226, 64}})
            {
                panel.fill(shapes::ellipse(note.first, note.second, 6, 4.5), kEspresso);
                panel.fill(roundedRect(note.first + 4, note.second - 22, note.first + 6.5, note.second, 0), kEspresso);
            }
            return panel.finish();
        }

        cImage partyPanel()
        {
            sPanel panel;
            panel.background(verticalGradient(kGoldLight, kCream, 0, kH));
            // Rays from the star.
            for (int i = 0; i < 16; i += 2)
            {
                // Stepping by two through sixteenths of a turn gives eight wedges of 22.5 degrees
                // with equal gaps between them. Their far corners lie 600 away, and fill() trims
                // what passes the panel's edge.
                const double a0 = i * kPi / 8;
                const double a1 = (i + 1) * kPi / 8;
                panel.fill(polygon({{256, 70}, {256 + 600 * std::cos(a0), 70 + 600 * std::sin(a0)},
                                    {256 + 600 * std::cos(a1), 70 + 600 * std::sin(a1)}}),
                           withAlpha(kFoam, 0.45f));
            }
            // Balloons.
            const sColour balloons[] = {kBerry, sColour::fromRgb(0x3e7cb1), kLeaf, kGold};
            for (int i = 0; i < 4; ++i)
            {
                // The first two hang at the left, x = 40 and 84, the others at the right, 400 and
                // 446; the second of each pair is 26 lower.
                const double x = i < 2 ? 40 + i * 44 : 400 + (i - 2) * 46;
                const double y = 60 + (i % 2) * 26;
                // The string begins at the balloon's lower edge and is drawn first, so the balloon
                // covers the joint.
                panel.fill(polyline({{x, y + 26}, {x + 6, y + 70}, {x - 2, y + 120}}, 0.8), kInk);
                inked(panel.canvas, ellipseOutline(x, y, 20, 26), balloons[i]);
                panel.fill(shapes::ellipse(x - 7, y - 9, 4, 7), withAlpha(kFoam, 0.6f));
            }
            drawBunting(panel, kFrame, kW - kFrame, 14, 22);
            // The staff cheer around the barista, who holds up the golden star.
            drawPerson(panel.canvas, 130, 312, 146, kWaiter, POSE_CHEER);
            drawPerson(panel.canvas, 386, 312, 146, kCourier, POSE_CHEER);
            drawPerson(panel.canvas, 200, 318, 136, kBarista2, POSE_WAVE);
            drawPerson(panel.canvas, 320, 318, 136, kMusician, POSE_WAVE);
            // Drawn after the other staff, so the barista stands in front of them.
            drawPerson(panel.canvas, 258, 318, 170, kBarista, POSE_CHEER);
            // Spans y = 44 to 124, clear of the barista's head, whose top is at 318 - 170 = 148.
            drawStar(panel.canvas, 258, 84, 40, kGold);
            // Confetti.
            cRandom random(7);
            const sColour confetti[] = {kBerry, kGold, kLeaf, sColour::fromRgb(0x3e7cb1), sColour::fromRgb(0xf29bb2)};
            for (int i = 0; i < 70; ++i)
            {
                const double x = kFrame + random.unit() * (kW - 2 * kFrame);
                // Above the heads, so every face shows.
                const double y = 40 + random.unit() * 90;
                // Half a turn is enough, as a strip looks the same turned the other way round.
                const double a = random.unit() * kPi;
                // Half the strip's length along each axis: every piece is 8 long.
                const double dx = 4 * std::cos(a);
                const double dy = 4 * std::sin(a);
                // The five colours take turns, 14 pieces each out of 70.
                panel.fill(polyline({{x - dx, y - dy}, {x + dx, y + dy}}, 1.8), confetti[i % 5]);
            }
            return panel.finish();
        }

        // A round close-up with an ink ring.
        struct sInset
        {
            // There is no clipping here as in sPanel: what goes on this canvas has to keep inside
            // the ring by its own coordinates.
            cCanvas canvas{kComicsInsetSize, kComicsInsetSize};
            // Both the middle and the outer radius of the round picture.
            double c = kComicsInsetSize / 2.0;
            explicit sInset(const sColour& _from, const sColour& _to)
            {
                // The smaller disc laid over the ink one leaves a ring 5 units wide. The corners
                // outside the circle are not painted.
                canvas.fill(disc(c, c, c), kInk);
                canvas.fill(disc(c, c, c - 5), verticalGradient(_from, _to, 0, kComicsInsetSize));
            }
        };

        cImage keyInset()
        {
            sInset inset(kCream, kLatte);
            cCanvas& canvas = inset.canvas;
            // The key lies across the picture, its bow at the upper left.
            inked(canvas, polylineOutline({{62, 62}, {124, 124}}, 6), kGold);
            // The two teeth start on the shaft and stand at right angles to it.
            inked(canvas, polylineOutline({{100, 100}, {88, 112}}, 5), kGold);
            inked(canvas, polylineOutline({{114, 114}, {102, 126}}, 5), kGold);
            // The bow needs its hole kept open, so a wider ink ring goes under the gold one and
            // leaves a line of 2 units on both the outside and the inside. It also covers the
            // start of the shaft at (62, 62), about 14 from the bow's middle.
            canvas.fill(shapes::subtract(disc(52, 52, 26), disc(52, 52, 11)), kInk);
            canvas.fill(shapes::subtract(disc(52, 52, 24), disc(52, 52, 13)), kGold);
            canvas.fill(disc(44, 42, 5), withAlpha(kFoam, 0.7f));
            // A red ribbon through the bow.
            inked(canvas, polylineOutline({{34, 64}, {22, 98}, {32, 104}}, 4), kBerry);
            inked(canvas, polylineOutline({{38, 66}, {44, 104}, {56, 100}}, 4), kBerry);
            drawStar(canvas, 118, 38, 12, kGoldLight);
            return canvas.toImage();
        }

        cImage cupInset()
        {
            sInset inset(kCaramelLight, kCaramel);
            drawCup(inset.canvas, 80, 124, 110, true);
            // A heart in the foam.
            inset.canvas.fill(shapes::unite(disc(74, 64, 6), disc(86, 64, 6)), kFoam);
            // The triangle closes the two discs into a heart with its tip at (80, 76).
            inset.canvas.fill(polygon({{68.5, 66}, {91.5, 66}, {80, 76}}), kFoam);
            return inset.canvas.toImage();
        }
    }

    cImage comicsPanelImage(const std::string& _name)
    {
        // The names have to match those listed in registerComicsArtGenerators. A name added there
        // but not here ends in the exception below once that entry is run.
        if (_name == "dream")
            return dreamPanel();
        if (_name == "empty")
            return emptyPanel();
        if (_name == "opening")
            return openingPanel();
        if (_name == "busy")
            return busyPanel();
        if (_name == "party")
            return partyPanel();
        throw std::invalid_argument("no comics panel \"" + _name + "\"");
    }

    cImage comicsInsetImage(const std::string& _name)
    {
        if (_name == "key")
            return keyInset();
        if (_name == "cup")
            return cupInset();
        // An unknown name throws, so a misspelt one can't pass for a picture.
        throw std::invalid_argument("no comics close-up \"" + _name + "\"");
    }

    cImage comicsPageImage()
    {
        const unsigned size = 64;
        cCanvas canvas(size, size);
        // The shape holds for every point, so the tile is filled to its edges with no frame or
        // rounded corners.
        canvas.fill([](double, double) { return true; }, verticalGradient(kCream, kLatte, 0, size));
        // A faint dot screen, as printed comics have.
        for (double y = 4; y < size; y += 8)
            for (double x = 4; x < size; x += 8)
                canvas.fill(disc(x, y, 1.1), withAlpha(kCaramel, 0.18f));
        return canvas.toImage();
    }

    void registerComicsArtGenerators(cGeneratorRegistry& _registry)
    {
        // Each entry keeps the pointer to its name. The names are string literals, which last for
        // the whole program, so the pointer is still good when the entry runs long after this
        // loop.
        for (const char* name : {"dream", "empty", "opening", "busy", "party"})
            _registry.add({"game", std::string("game/Comics/panel_") + name + ".png",
                           [name] { return encodePng(comicsPanelImage(name)); }});
        for (const char* name : {"key", "cup"})
            _registry.add({"game", std::string("game/Comics/inset_") + name + ".png",
                           [name] { return encodePng(comicsInsetImage(name)); }});
        _registry.add({"game", "game/Comics/page.png", [] { return encodePng(comicsPageImage()); }});
        // A small tile of opaque black, with every pixel set.
        _registry.add({"game", "game/Comics/fade.png", [] {
                           cImage black(8, 8);
                           for (uint32_t y = 0; y < 8; ++y)
                               for (uint32_t x = 0; x < 8; ++x)
                                   black.setPixel(x, y, {0, 0, 0, 255});
                           return encodePng(black);
                       }});
    }
}
