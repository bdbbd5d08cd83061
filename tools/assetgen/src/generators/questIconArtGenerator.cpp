/*
 * Paints the quest pictures as layered vector shapes and hands them to the registry as PNG
 * generators. Nearly every draw function starts from the shared badge, lays its motif on it from
 * back to front and converts the canvas to an image; recipe icons are blended on as pixels
 * instead, and the count arrow has no badge. Shapes that need a border are outlines, functions
 * from an outset to a shape, so one definition gives both the dark line and the paint inside it.
 * All coordinates are absolute positions on the 64 pixel canvas, with y growing downwards. A
 * static table pairs each path with its draw function, and registration walks that table and the
 * quest windows' one.
 */
#include "generators/questIconArtGenerator.h"

#include "cCanvas.h"
#include "generators/questWindowArt.h"
#include "generators/recipeIconArt.h"
#include "generators/uiArtKit.h"
#include "generators/uiArtPalette.h"
#include "pngEncoder.h"
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace assetgen
{
    using namespace uiart;

    namespace
    {
        const double kPi = 3.14159265358979323846;
        const double kCentre = kQuestIconSize / 2.0;
        // Width of the espresso line around every motif.
        const double kLine = 1.6;

        const sColour kHoneyLight = sColour::fromRgb(0xffd98a);
        const sColour kHoney = sColour::fromRgb(0xf0a73c);
        const sColour kHoneyDark = sColour::fromRgb(0xc4761c);
        const sColour kPorcelain = sColour::fromRgb(0xfffcf6);
        const sColour kPorcelainShade = sColour::fromRgb(0xe6d8c4);
        const sColour kSkin = sColour::fromRgb(0xf1c9a5);
        const sColour kBerry = sColour::fromRgb(0xb5473a);
        const sColour kSage = sColour::fromRgb(0x4f7a5a);
        const sColour kCardboard = sColour::fromRgb(0xcf9f63);
        const sColour kGlass = sColour::fromRgb(0xcfe3ea);
        const sColour kFrost = sColour::fromRgb(0x4f8fbf);
        const sColour kPetal = sColour::fromRgb(0xf29bb2);
        const sColour kRose = sColour::fromRgb(0xd9455f);
        const sColour kLeafLight = sColour::fromRgb(0xeb8a3a);
        const sColour kLeafDark = sColour::fromRgb(0xa8401e);

        // Adds the outset to both radii, so the border is exactly that wide at the ends of the
        // axes and a trifle narrower between them.
        tOutline ellipseOutline(double _x, double _y, double _radiusX, double _radiusY)
        {
            return [=](double _outset) { return shapes::ellipse(_x, _y, _radiusX + _outset, _radiusY + _outset); };
        }

        // A heart whose lobes' centres lie _size / 2 either side of (_x, _y).
        tOutline heartOutline(double _x, double _y, double _size)
        {
            // The lobes' radius is a little over half the distance between their centres, so they
            // overlap at the middle. At 0.2 of _size below the centres a lobe is 0.48 of _size
            // wide to each side, which puts its outer edge at 0.98: the triangle's upper corners
            // sit right on it and the sides run on without a step.
            const double lobe = _size * 0.52;
            const tOutline lobes = unite(discOutline(_x - _size / 2, _y, lobe), discOutline(_x + _size / 2, _y, lobe));
            return unite(lobes, convexOutline({{_x - _size * 0.98, _y + _size * 0.2},
                                               {_x + _size * 0.98, _y + _size * 0.2},
                                               {_x, _y + _size * 1.45}}));
        }

        // The motif: an espresso line around it, then its paint.
        void outlined(cCanvas& _canvas, const tOutline& _outline, const tPaint& _paint)
        {
            // The order matters: the grown shape goes down first and the paint covers all but its
            // outer kLine. A translucent paint would let the espresso show through the whole
            // motif.
            _canvas.fill(_outline(kLine), kEspresso);
            _canvas.fill(_outline(0.0), _paint);
        }

        void outlined(cCanvas& _canvas, const tOutline& _outline, const sColour& _colour)
        {
            // Wraps the colour in a paint that ignores the position, captured by value so that the
            // paint doesn't depend on the caller's reference.
            outlined(_canvas, _outline, [_colour](double, double) { return _colour; });
        }

        // Runs from a lighter to a darker tone of one colour. _top and _bottom are canvas heights,
        // not relative to the shape, so a motif that is moved needs its gradient moved as well.
        tPaint shade(const sColour& _colour, double _top, double _bottom)
        {
            return verticalGradient(_colour.brightened(1.15f), _colour.brightened(0.8f), _top, _bottom);
        }

        // The badge every icon sits on: a cream disc in a caramel ring with
        // an espresso rim, a soft shadow and a gloss at the top.
        cCanvas badge()
        {
            cCanvas canvas(kQuestIconSize, kQuestIconSize);
            // Centred at y = 31, one pixel above the middle, the plate spans 2 to 60 and leaves
            // more clear space below it than above for the shadow. The discs of radius 29, 27 and
            // 23.5 are stacked, so what stays visible is a rim 2 wide, a ring 3.5 wide and the
            // cream face.
            const tOutline plate = discOutline(kCentre, kCentre - 1.0, 29.0);
            softShadow(canvas, plate, 0.0, 1.5, 2.0, kShadow);
            canvas.fill(plate(0.0), kMocha);
            canvas.fill(disc(kCentre, kCentre - 1.0, 27.0), verticalGradient(kCaramelLight, kCaramelDark, 4.0, 58.0));
            canvas.fill(disc(kCentre, kCentre - 1.0, 23.5), verticalGradient(kFoam, kLatte, 8.0, 56.0));
            canvas.fill(shapes::ellipse(kCentre, 12.0, 15.0, 5.0), verticalGradient(kGloss, kGlossFaded, 7.0, 17.0));
            return canvas;
        }

        // _top laid over _base with its top-left corner at (_x, _y).
        void overlay(cImage& _base, const cImage& _top, uint32_t _x, uint32_t _y)
        {
            // The bounds checks in the loop heads cut off whatever would fall past the right or
            // bottom edge of _base. The offsets are unsigned, so _top can't start left of or above
            // it.
            for (uint32_t row = 0; row < _top.height() && _y + row < _base.height(); ++row)
                for (uint32_t column = 0; column < _top.width() && _x + column < _base.width(); ++column)
                {
                    const sRgba8 over = _top.pixel(column, row);
                    const sRgba8 under = _base.pixel(_x + column, _y + row);
                    // Blends colours that aren't premultiplied: each is weighted by its share of
                    // the coverage and the sum divided by the total. With alpha 51 on both sides,
                    // a = 0.2, b = 0.2 * 0.8 = 0.16 and out = 0.36, so 200 over 20 gives 43.2 /
                    // 0.36 = 120 and the alpha becomes 92.
                    const float a = over.a / 255.f, b = under.a / 255.f * (1.f - a);
                    const float out = a + b;
                    auto channel = [&](uint8_t _over, uint8_t _under) {
                        // Where both pixels are fully clear out is 0; the test avoids the division
                        // and stores 0.
                        return static_cast<uint8_t>(std::lround(out > 0.f ? (_over * a + _under * b) / out : 0.f));
                    };
                    _base.setPixel(_x + column, _y + row,
                                   {channel(over.r, under.r), channel(over.g, under.g), channel(over.b, under.b),
                                    static_cast<uint8_t>(std::lround(out * 255.f))});
                }
        }

        // A recipe's own icon standing on the badge.
        cImage recipeBadge(const std::string& _recipe)
        {
            const uint32_t side = 44;
            cImage image = badge().toImage();
            // The icon's corner comes to (10, 9), which puts its middle at (32, 31), the centre of
            // the raised badge; the extra -1 follows the badge's own shift and has to change with
            // it.
            overlay(image, drawRecipeIcon(_recipe, side), (kQuestIconSize - side) / 2, (kQuestIconSize - side) / 2 - 1);
            return image;
        }

        // A porcelain cup with its handle on the right.
        void cup(cCanvas& _canvas, double _left, double _top, double _right, double _bottom)
        {
            const double handleY = (_top + _bottom) / 2 - 1.0;
            const double handle = (_bottom - _top) * 0.28;
            // The handle is a ring centred on the cup's right edge and drawn before the body,
            // which then hides its left half. The espresso ring is kLine larger outside and kLine
            // smaller inside, since a ring needs a line along both edges. For a cup 14 high the
            // handle's radius is 3.92.
            _canvas.fill(ring(_right, handleY, handle + kLine, handle - 2.2 - kLine), kEspresso);
            _canvas.fill(ring(_right, handleY, handle, handle - 2.2), kPorcelainShade);
            outlined(_canvas, roundedRectOutline(_left, _top, _right, _bottom, 4.0),
                     verticalGradient(kPorcelain, kPorcelainShade, _top, _bottom));
            _canvas.fill(shapes::ellipse((_left + _right) / 2, _top + 2.2, (_right - _left) / 2 - 2.0, 1.8), kMocha);
        }

        // A guest or colleague: head and shoulders in a shirt of _shirt.
        void person(cCanvas& _canvas, double _x, double _y, double _scale, const sColour& _shirt)
        {
            // The shirt goes down before the head. At scale 1 the head ends 7.5 below _y and the
            // shirt starts at 9; the two lines, 1.6 each and not scaled, close that gap of 1.5.
            outlined(_canvas, roundedRectOutline(_x - 12 * _scale, _y + 9 * _scale, _x + 12 * _scale, _y + 30 * _scale, 10 * _scale),
                     shade(_shirt, _y + 9 * _scale, _y + 30 * _scale));
            outlined(_canvas, discOutline(_x, _y, 7.5 * _scale), shade(kSkin, _y - 7 * _scale, _y + 7 * _scale));
            // The hair is a disc slightly larger than the head, cut to a band so that it ends
            // above the face. The cut at 8 above _y keeps it within the head's line, which reaches
            // 9.1 at scale 1.
            _canvas.fill(shapes::clipY(disc(_x, _y - 1.0 * _scale, 7.6 * _scale), _y - 8 * _scale, _y - 2.5 * _scale), kMocha);
        }

        cImage drawServe()
        {
            cCanvas canvas = badge();
            canvas.fill(polyline({{27.0, 22.0}, {25.5, 18.0}, {27.5, 14.0}}, 1.3), kCaramel);
            canvas.fill(polyline({{33.0, 22.0}, {31.5, 18.0}, {33.5, 14.0}}, 1.3), kCaramel);
            // The cup comes before the tray, whose line then crosses the cup's foot and makes it
            // stand on the far side of the surface.
            cup(canvas, 22.0, 24.0, 38.0, 38.0);
            outlined(canvas, ellipseOutline(32.0, 42.0, 19.0, 3.5), shade(kCaramelLight, 38.0, 46.0));
            canvas.fill(roundedRect(28.0, 45.0, 36.0, 51.0, 2.0), kEspresso);
            canvas.fill(roundedRect(29.5, 45.5, 34.5, 50.0, 1.5), kSkin);
            return canvas.toImage();
        }

        cImage drawHappy()
        {
            cCanvas canvas = badge();
            outlined(canvas, discOutline(32.0, 31.0, 16.0), verticalGradient(kHoneyLight, kHoney, 15.0, 47.0));
            canvas.fill(shapes::ellipse(26.0, 27.0, 2.2, 3.0), kEspresso);
            canvas.fill(shapes::ellipse(38.0, 27.0, 2.2, 3.0), kEspresso);
            std::vector<tPoint> smile;
            for (int i = 0; i <= 12; ++i)
            {
                // Sweeps from 27 to 153 degrees. As y grows downwards, positive sines lie below
                // the centre, so the curve sags: it starts near (40.0, 34.6), is lowest at (32,
                // 39) for i = 6 and ends mirrored on the left.
                const double a = kPi * (0.15 + 0.7 * i / 12.0);
                smile.push_back({32.0 + 9.0 * std::cos(a), 31.0 + 8.0 * std::sin(a)});
            }
            canvas.fill(polyline(smile, 1.6), kEspresso);
            canvas.fill(shapes::ellipse(22.5, 34.0, 3.0, 2.0), withAlpha(kRose, 0.45f));
            canvas.fill(shapes::ellipse(41.5, 34.0, 3.0, 2.0), withAlpha(kRose, 0.45f));
            return canvas.toImage();
        }

        // Two little sparkles: four-pointed glints.
        void glint(cCanvas& _canvas, double _x, double _y, double _size)
        {
            // Two crossed slim rhombs joined into one outline, so the border runs round the star
            // and not across its middle. It is 0.8 wide instead of kLine, which would swamp glints
            // this small.
            const tOutline star = unite(convexOutline({{_x, _y - _size}, {_x + _size * 0.28, _y}, {_x, _y + _size}, {_x - _size * 0.28, _y}}),
                                        convexOutline({{_x - _size, _y}, {_x, _y - _size * 0.28}, {_x + _size, _y}, {_x, _y + _size * 0.28}}));
            _canvas.fill(star(0.8), kHoneyDark);
            _canvas.fill(star(0.0), kHoneyLight);
        }

        cImage drawClean()
        {
            cCanvas canvas = badge();
            outlined(canvas, ellipseOutline(30.0, 38.0, 17.0, 9.0), verticalGradient(kPorcelain, kPorcelainShade, 29.0, 47.0));
            // The cut-out ellipse sits half a pixel lower than the outer one, so the groove is 1.6
            // thick at the top and 0.6 at the bottom, giving the plate some depth.
            canvas.fill(shapes::subtract(shapes::ellipse(30.0, 38.0, 11.0, 5.5), shapes::ellipse(30.0, 38.5, 9.5, 4.4)),
                        kPorcelainShade.brightened(0.9f));
            glint(canvas, 44.0, 22.0, 7.0);
            glint(canvas, 22.0, 20.0, 4.5);
            glint(canvas, 36.0, 15.0, 3.5);
            return canvas.toImage();
        }

        cImage drawHands()
        {
            cCanvas canvas = badge();
            outlined(canvas, ellipseOutline(32.0, 43.0, 20.0, 3.0), shade(kPorcelainShade, 40.0, 46.0));
            // The cups stand 20 apart, leaving room for the left one's handle: it reaches x =
            // 30.92, just short of the right cup's line at 31.4.
            cup(canvas, 13.0, 27.0, 27.0, 41.0);
            cup(canvas, 33.0, 27.0, 47.0, 41.0);
            canvas.fill(polyline({{20.0, 24.0}, {19.0, 20.0}, {20.5, 16.0}}, 1.2), kCaramel);
            canvas.fill(polyline({{40.0, 24.0}, {39.0, 20.0}, {40.5, 16.0}}, 1.2), kCaramel);
            return canvas.toImage();
        }

        // A honey roundel with a cream plus.
        void plusBadge(cCanvas& _canvas, double _x, double _y)
        {
            outlined(_canvas, discOutline(_x, _y, 7.5), verticalGradient(kHoneyLight, kHoneyDark, _y - 7.5, _y + 7.5));
            // Two bars 9 long and 2.6 thick cross at the centre; being the same colour, they merge
            // into a plus.
            _canvas.fill(roundedRect(_x - 4.5, _y - 1.3, _x + 4.5, _y + 1.3, 1.0), kFoam);
            _canvas.fill(roundedRect(_x - 1.3, _y - 4.5, _x + 1.3, _y + 4.5, 1.0), kFoam);
        }

        cImage drawHire()
        {
            cCanvas canvas = badge();
            person(canvas, 28.0, 24.0, 1.0, kCaramel);
            // Drawn last, because the roundel overlaps the figure's shoulder: it starts at x =
            // 35.5 while the shirt reaches 40.
            plusBadge(canvas, 43.0, 39.0);
            return canvas.toImage();
        }

        cImage drawTrain()
        {
            cCanvas canvas = badge();
            person(canvas, 25.0, 25.0, 0.95, kSage);
            for (int i = 0; i < 2; ++i)
            {
                // The chevrons' bends lie at y = 29 and 37. Each is stroked twice, the wider
                // espresso stroke first, which leaves a line round the honey one.
                const double y = 30.0 + i * 8.0;
                canvas.fill(polyline({{37.0, y + 5.0}, {43.0, y - 1.0}, {49.0, y + 5.0}}, 2.2 + kLine), kEspresso);
                canvas.fill(polyline({{37.0, y + 5.0}, {43.0, y - 1.0}, {49.0, y + 5.0}}, 2.2), kHoney);
            }
            return canvas.toImage();
        }

        cImage drawBuy()
        {
            cCanvas canvas = badge();
            std::vector<tPoint> handle;
            for (int i = 0; i <= 12; ++i)
            {
                // Angles from 180 to 360 degrees have negative sines, so the handle arches upwards
                // from (25, 27) over (32, 18) to (39, 27). It is painted before the bag, whose top
                // at y = 26 covers its ends.
                const double a = kPi + kPi * i / 12.0;
                handle.push_back({32.0 + 7.0 * std::cos(a), 27.0 + 9.0 * std::sin(a)});
            }
            canvas.fill(polyline(handle, 1.8), kEspresso);
            outlined(canvas, convexOutline({{18.0, 26.0}, {46.0, 26.0}, {48.0, 49.0}, {16.0, 49.0}}), shade(kCaramel, 26.0, 49.0));
            canvas.fill(roundedRect(18.0, 26.0, 46.0, 30.0, 0.5), withAlpha(kEspresso, 0.25f));
            outlined(canvas, heartOutline(32.0, 36.0, 4.0), kFoam);
            return canvas.toImage();
        }

        cImage drawUpgrade()
        {
            cCanvas canvas = badge();
            // Head and shaft overlap between y = 28 and 30 and are united before outlining;
            // outlined one by one they would show an espresso seam where they meet.
            const tOutline arrow = unite(convexOutline({{32.0, 11.0}, {49.0, 30.0}, {15.0, 30.0}}),
                                         roundedRectOutline(24.5, 28.0, 39.5, 48.0, 2.5));
            outlined(canvas, arrow, verticalGradient(kHoneyLight, kHoneyDark, 11.0, 48.0));
            canvas.fill(roundedRect(27.0, 27.0, 30.0, 45.0, 1.5), withAlpha(kFoam, 0.55f));
            canvas.fill(roundedRect(17.0, 50.0, 47.0, 53.0, 1.5), kMocha);
            return canvas.toImage();
        }

        // A small triangle pointing along _direction (-1 left, 1 right).
        void sideArrow(cCanvas& _canvas, double _x, double _y, double _direction)
        {
            // _x is the arrow's flat side and the tip lies 6 beyond it. The left arrow lists its
            // corners in another order so that both run clockwise on screen, like the other convex
            // outlines here. A _direction of 0 counts as left.
            const tOutline arrow = _direction > 0 ? convexOutline({{_x, _y - 5.0}, {_x + 6.0, _y}, {_x, _y + 5.0}})
                                                  : convexOutline({{_x, _y - 5.0}, {_x, _y + 5.0}, {_x - 6.0, _y}});
            outlined(_canvas, arrow, kHoney);
        }

        cImage drawExpand()
        {
            cCanvas canvas = badge();
            outlined(canvas, roundedRectOutline(19.0, 29.0, 45.0, 49.0, 1.5), shade(kLatte, 29.0, 49.0));
            // The roof follows the wall because its lower edge at y = 31 has to hide the wall's
            // top at 29.
            outlined(canvas, convexOutline({{32.0, 15.0}, {48.0, 31.0}, {16.0, 31.0}}), shade(kBerry, 15.0, 31.0));
            canvas.fill(roundedRect(28.5, 37.0, 35.5, 49.0, 1.5), kMocha);
            canvas.fill(roundedRect(21.5, 34.0, 26.5, 39.0, 1.0), kGlass);
            canvas.fill(roundedRect(37.5, 34.0, 42.5, 39.0, 1.0), kGlass);
            sideArrow(canvas, 13.0, 40.0, -1.0);
            sideArrow(canvas, 51.0, 40.0, 1.0);
            return canvas.toImage();
        }

        cImage drawDeliver()
        {
            cCanvas canvas = badge();
            for (int i = 0; i < 3; ++i)
            {
                const double y = 28.0 + i * 7.0;
                // The streaks share their right end at x = 20, short of the parcel's line at 21.4,
                // and start at 11, 13 and 15, so they get shorter downwards.
                canvas.fill(polyline({{11.0 + i * 2.0, y}, {20.0, y}}, 1.5), kCaramel);
            }
            outlined(canvas, roundedRectOutline(23.0, 22.0, 49.0, 46.0, 2.0), shade(kCardboard, 22.0, 46.0));
            canvas.fill(roundedRect(33.5, 22.0, 38.5, 46.0, 0.5), withAlpha(kEspresso, 0.3f));
            canvas.fill(roundedRect(23.0, 22.0, 49.0, 26.0, 0.5), withAlpha(kFoam, 0.3f));
            return canvas.toImage();
        }

        cImage drawMusic()
        {
            cCanvas canvas = badge();
            // Note head, stem and flag become one outline, so a single line surrounds the note.
            // The head's right edge, 27 + 6.5 = 33.5, matches the stem's, and the flag starts
            // inside the stem.
            const tOutline note = unite(unite(ellipseOutline(27.0, 42.0, 6.5, 5.0), roundedRectOutline(30.0, 15.0, 33.5, 42.0, 1.0)),
                                        polylineOutline({{32.0, 16.0}, {38.0, 20.0}, {42.0, 26.0}, {41.0, 31.0}}, 2.0));
            outlined(canvas, note, verticalGradient(kMocha, kEspresso, 15.0, 47.0));
            glint(canvas, 44.0, 40.0, 4.0);
            return canvas.toImage();
        }

        cImage drawGroup()
        {
            cCanvas canvas = badge();
            // The two at the back come first; the larger figure in front stands 4 lower and covers
            // the inner shoulders of both.
            person(canvas, 21.0, 25.0, 0.78, kSage);
            person(canvas, 43.0, 25.0, 0.78, kBerry);
            person(canvas, 32.0, 29.0, 0.9, kCaramel);
            return canvas.toImage();
        }

        cImage drawBarista()
        {
            cCanvas canvas = badge();
            outlined(canvas, ellipseOutline(32.0, 32.0, 12.0, 16.0), shade(kMocha, 16.0, 48.0));
            std::vector<tPoint> crease;
            for (int i = 0; i <= 12; ++i)
            {
                const double t = i / 12.0;
                // One full sine wave down the bean: it swings to x = 35.5 at y = 25, back through
                // the middle at y = 32 and to 28.5 at y = 39. Running from y = 18 to 46, it stays
                // 2 pixels inside the bean's ends.
                crease.push_back({32.0 + 3.5 * std::sin(t * 2 * kPi), 18.0 + 28.0 * t});
            }
            canvas.fill(polyline(crease, 1.4), kEspresso);
            canvas.fill(shapes::ellipse(27.0, 24.0, 2.5, 5.0), withAlpha(kFoam, 0.3f));
            return canvas.toImage();
        }

        cImage drawTray()
        {
            cCanvas canvas = badge();
            // Legs, table top, cups: the top covers the legs' upper ends, and the cups' lower
            // lines then lie over the top's edge.
            outlined(canvas, roundedRectOutline(18.0, 38.0, 21.5, 52.0, 1.0), kMocha);
            outlined(canvas, roundedRectOutline(42.5, 38.0, 46.0, 52.0, 1.0), kMocha);
            outlined(canvas, roundedRectOutline(12.0, 34.0, 52.0, 39.0, 1.5), shade(kCaramel, 34.0, 39.0));
            cup(canvas, 15.0, 24.0, 23.0, 33.0);
            cup(canvas, 28.0, 22.0, 36.0, 33.0);
            cup(canvas, 41.0, 24.0, 49.0, 33.0);
            return canvas.toImage();
        }

        cImage drawExterior()
        {
            cCanvas canvas = badge();
            outlined(canvas, roundedRectOutline(18.0, 33.0, 46.0, 50.0, 1.5), kGlass);
            canvas.fill(roundedRect(31.0, 33.0, 33.0, 50.0, 0.5), kEspresso);
            canvas.fill(shapes::clipY(disc(24.0, 40.0, 10.0), 33.0, 37.0), withAlpha(kFoam, 0.6f));
            // The stripes must fill the awning exactly: 8 of width 5 make the 40 between left and
            // right, so the count in the loop has to change along with any of these.
            const double left = 12.0, right = 52.0, stripe = 5.0;
            canvas.fill(roundedRect(left - kLine, 16.0 - kLine, right + kLine, 30.0, 2.0), kEspresso);
            for (int i = 0; i < 8; ++i)
            {
                const double x = left + i * stripe;
                const sColour colour = i % 2 == 0 ? kBerry : kCream;
                // Each stripe ends in a half-round scallop, its dark disc laid first and larger by
                // kLine. That disc also reaches 1.6 into the stripe to the left, which is already
                // painted, so drawing from left to right leaves a dark notch between neighbours.
                canvas.fill(disc(x + stripe / 2, 30.0, stripe / 2 + kLine), kEspresso);
                canvas.fill(roundedRect(x, 16.0, x + stripe, 30.0, 0.0), colour);
                canvas.fill(disc(x + stripe / 2, 30.0, stripe / 2), colour);
            }
            canvas.fill(roundedRect(left, 16.0, right, 19.0, 1.0), withAlpha(kFoam, 0.35f));
            return canvas.toImage();
        }

        cImage drawSnowflake()
        {
            cCanvas canvas = badge();
            // The whole flake is drawn in the wide light stroke, 2.86, before any of it in the
            // narrow blue one. Finishing arm by arm would lay light borders over blue strokes
            // where they cross. The second width is the same literal as in the comparison below,
            // so that test tells the passes apart exactly.
            for (const double width : {1.9 + kLine * 0.6, 1.9})
            {
                const sColour colour = width > 1.9 ? kFoam : kFrost;
                for (int i = 0; i < 3; ++i)
                {
                    // Each stroke runs right through the centre, so three of them at 90, 150 and
                    // 210 degrees make six arms.
                    const double a = kPi / 2 + i * kPi / 3;
                    const double dx = std::cos(a), dy = std::sin(a);
                    canvas.fill(polyline({{32.0 - 17.0 * dx, 32.0 - 17.0 * dy}, {32.0 + 17.0 * dx, 32.0 + 17.0 * dy}}, width),
                                colour);
                    for (const double end : {-1.0, 1.0})
                    {
                        const double bx = 32.0 + end * 10.0 * dx, by = 32.0 + end * 10.0 * dy;
                        for (const double side : {-1.0, 1.0})
                        {
                            // A branch leaves its arm 10 from the centre, 45 degrees to either
                            // side of the outward direction; the added half turn keeps it pointing
                            // outwards on the arm's other end. For i = 0, end = 1 and side = -1 it
                            // runs from (32, 42) to about (36.2, 46.2).
                            const double b = a + (end > 0 ? 0.0 : kPi) + side * kPi / 4;
                            canvas.fill(polyline({{bx, by}, {bx + 6.0 * std::cos(b), by + 6.0 * std::sin(b)}}, width), colour);
                        }
                    }
                }
            }
            canvas.fill(disc(32.0, 32.0, 3.0), kFrost);
            return canvas.toImage();
        }

        cImage drawBlossom()
        {
            cCanvas canvas = badge();
            tOutline petals = discOutline(32.0, 22.0, 7.0);
            for (int i = 1; i < 5; ++i)
            {
                // The first petal, made before the loop, points straight up; the others follow in
                // steps of 72 degrees, i = 1 at about (41.5, 28.9). Neighbouring centres are 11.8
                // apart, less than two radii of 7, so the petals join into one outline.
                const double a = -kPi / 2 + i * 2 * kPi / 5;
                petals = unite(petals, discOutline(32.0 + 10.0 * std::cos(a), 32.0 + 10.0 * std::sin(a), 7.0));
            }
            outlined(canvas, petals, verticalGradient(kPetal.brightened(1.1f), kPetal.brightened(0.85f), 14.0, 48.0));
            // The petals don't meet in the middle: the hole between them reaches about 4.3 from
            // the centre, and this disc of radius 5 covers it.
            outlined(canvas, discOutline(32.0, 32.0, 5.0), verticalGradient(kHoneyLight, kHoney, 27.0, 37.0));
            return canvas.toImage();
        }

        cImage drawSun()
        {
            cCanvas canvas = badge();
            for (int i = 0; i < 8; ++i)
            {
                // The eighth of pi turns the rays by 22.5 degrees, so none points straight up or
                // sideways. The first runs from about (44.0, 37.0) to (50.5, 39.7).
                const double a = i * kPi / 4 + kPi / 8;
                const tPoint inner{32.0 + 13.0 * std::cos(a), 32.0 + 13.0 * std::sin(a)};
                const tPoint outer{32.0 + 20.0 * std::cos(a), 32.0 + 20.0 * std::sin(a)};
                canvas.fill(polyline({inner, outer}, 2.2 + kLine), kEspresso);
                canvas.fill(polyline({inner, outer}, 2.2), kHoney);
            }
            outlined(canvas, discOutline(32.0, 32.0, 11.0), verticalGradient(kHoneyLight, kHoney, 21.0, 43.0));
            canvas.fill(shapes::ellipse(28.0, 28.0, 3.5, 2.5), withAlpha(kFoam, 0.6f));
            return canvas.toImage();
        }

        cImage drawLeaf()
        {
            cCanvas canvas = badge();
            // The stalk starts at y = 44, inside the leaf, and is painted first so that the leaf's
            // tip at 47 covers the join.
            canvas.fill(polyline({{32.0, 44.0}, {30.0, 52.0}}, 1.5), kMocha);
            outlined(canvas, convexOutline({{32.0, 11.0}, {44.0, 22.0}, {46.0, 33.0}, {32.0, 47.0}, {18.0, 33.0}, {20.0, 22.0}}),
                     verticalGradient(kLeafLight, kLeafDark, 11.0, 47.0));
            canvas.fill(polyline({{32.0, 15.0}, {32.0, 45.0}}, 1.0), kLeafDark.brightened(0.7f));
            for (const double y : {23.0, 31.0})
            {
                // Each pair of side veins leaves the midrib 6 below its outer ends, so the veins
                // slope up towards the leaf's point.
                canvas.fill(polyline({{32.0, y + 6.0}, {40.0, y}}, 0.9), kLeafDark.brightened(0.7f));
                canvas.fill(polyline({{32.0, y + 6.0}, {24.0, y}}, 0.9), kLeafDark.brightened(0.7f));
            }
            return canvas.toImage();
        }

        cImage drawHearts()
        {
            cCanvas canvas = badge();
            // The gradients are set to the hearts' heights: the tips lie 1.45 sizes below the
            // centres, at about 37.3 and 43.4, just above the lower ends at 38 and 44.
            outlined(canvas, heartOutline(26.0, 25.0, 8.5), verticalGradient(kRose.brightened(1.15f), kRose.brightened(0.8f), 16.0, 38.0));
            outlined(canvas, heartOutline(40.0, 34.0, 6.5), verticalGradient(kPetal.brightened(1.1f), kPetal.brightened(0.85f), 27.0, 44.0));
            canvas.fill(shapes::ellipse(21.0, 22.0, 2.5, 1.8), withAlpha(kFoam, 0.6f));
            return canvas.toImage();
        }

        // The arrow that counts a quest's finished tasks: a cream plaque
        // centred on the picture, where the count is written, on a honey
        // arrow head pointing down at the quest's button.
        cImage drawCountArrow()
        {
            cCanvas canvas(kQuestIconSize, kQuestIconSize);
            const tOutline head = convexOutline({{14.0, 40.0}, {50.0, 40.0}, {32.0, 62.0}});
            const tOutline plaque = roundedRectOutline(10.0, 15.0, 54.0, 49.0, 13.0);
            // The shadow is cast by both shapes united, before either is painted, so the plaque
            // throws none on the head.
            softShadow(canvas, unite(head, plaque), 0.0, 1.5, 2.0, kShadow);
            // The head reaches up to y = 40 behind the plaque, which ends at 49 and is painted
            // over it; only the part below shows.
            outlined(canvas, head, verticalGradient(kHoneyLight, kHoneyDark, 40.0, 62.0));
            outlined(canvas, plaque, verticalGradient(kHoneyLight, kHoney, 15.0, 49.0));
            // Inset by 4 on every side, which leaves a honey frame of that width. Like the plaque
            // it is centred on (32, 32), where the count goes.
            canvas.fill(roundedRect(14.0, 19.0, 50.0, 45.0, 10.0), verticalGradient(kFoam, kCream, 19.0, 45.0));
            return canvas.toImage();
        }

        std::string questIconPath(const std::string& _kind)
        {
            return "icons/quests/" + _kind + ".png";
        }
    }

    const std::vector<sUiArtImage>& questIconImages()
    {
        // Built on the first call and kept for the rest of the run, so the returned reference
        // stays valid. The entries hold functions, and filling the table draws nothing; the recipe
        // entries are lambdas because recipeBadge takes an argument.
        static const std::vector<sUiArtImage> images = {
            {questIconPath("serve"), drawServe},
            {questIconPath("happy"), drawHappy},
            {questIconPath("drink"), [] { return recipeBadge("cappuccino"); }},
            {questIconPath("cake"), [] { return recipeBadge("cheesecake"); }},
            {questIconPath("icecream"), [] { return recipeBadge("sundae"); }},
            {questIconPath("clean"), drawClean},
            {questIconPath("hands"), drawHands},
            {questIconPath("hire"), drawHire},
            {questIconPath("train"), drawTrain},
            {questIconPath("buy"), drawBuy},
            {questIconPath("upgrade"), drawUpgrade},
            {questIconPath("expand"), drawExpand},
            {questIconPath("deliver"), drawDeliver},
            {questIconPath("music"), drawMusic},
            {questIconPath("group"), drawGroup},
            {questIconPath("barista"), drawBarista},
            {questIconPath("tray"), drawTray},
            {questIconPath("exterior"), drawExterior},
            {questIconPath("holiday_winter"), drawSnowflake},
            {questIconPath("holiday_spring"), drawBlossom},
            {questIconPath("holiday_summer"), drawSun},
            {questIconPath("holiday_autumn"), drawLeaf},
            {questIconPath("holiday_hearts"), drawHearts},
            {"game/effects/count_arrow.png", drawCountArrow},
        };
        return images;
    }

    void registerQuestIconGenerators(cGeneratorRegistry& _registry)
    {
        // Walks both tables through pointers, so neither vector is copied. Each generator keeps
        // its own copy of the draw function and paints and encodes only when it is called.
        for (const std::vector<sUiArtImage>* images : {&questIconImages(), &questWindowImages()})
            for (const sUiArtImage& image : *images)
                _registry.add({"game", image.path, [draw = image.draw] { return encodePng(draw()); }});
    }
}
