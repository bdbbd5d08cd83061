/*
 * Draws the food and drink portions seen on devices, plus the animated overlays of working
 * machines, and derives further files from the same drawings. One table ties a product's name to
 * its sheet layout and its drawing function; sheet, click mask and icon all look the product up
 * there, so they cannot drift apart. The drawing functions share one convention: a foot point and
 * a scale, with shapes filled from back to front. The naming functions serve both the registry
 * entries and the material script, which keeps the files and the references to them in step.
 */
#include "generators/devicePortionsGenerator.h"

#include "cCanvas.h"
#include "generators/clickMaskGenerator.h"
#include "generators/overlayMaterial.h"
#include "generators/uiArtKit.h"
#include "generators/uiArtPalette.h"
#include "pngEncoder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace assetgen
{
    namespace
    {
        using uiart::disc;
        using uiart::polygon;
        using uiart::polyline;
        using uiart::roundedRect;

        const double kPi = 3.14159265358979323846;
        // A counter's frame holds three portions that overlap a little, so
        // each is drawn large enough to tell at the café's zoom; a machine's
        // frame holds its one portion.
        const uint32_t kRowFrameWidth = 192;
        const uint32_t kRowFrameHeight = 112;
        // At this scale a portion of the full plain size is 56 * 1.45 = 81.2 wide and 72 * 1.45 =
        // 104.4 high. Standing 4 pixels above the bottom of a 112 pixel frame, it clears the top
        // by 3.6.
        const double kRowScale = 1.45;
        // Places as shares of the frame's width: about 52, 96 and 140 pixels. They are 44 apart,
        // so neighbours of up to 81 pixels overlap.
        const double kSlotCentres[] = {0.27, 0.5, 0.73};
        const uint32_t kCupFrame = 128;
        // The tallest portion allowed, 72, becomes 122.4 pixels and just fits above the foot at
        // 124 in a frame of 128.
        const double kCupScale = 1.7;
        const uint32_t kWorkFrame = 128;
        const uint32_t kIconSide = 88;

        const sColour kCrema = sColour::fromRgb(0xc68a4e);
        const sColour kTea = sColour::fromRgb(0xc8742a);
        const sColour kCocoaMug = sColour::fromRgb(0xb8453a);
        const sColour kChocolate = sColour::fromRgb(0x5a3220);
        const sColour kChocolateDark = sColour::fromRgb(0x3a1e12);
        const sColour kOrange = sColour::fromRgb(0xf39c32);
        const sColour kOrangeLight = sColour::fromRgb(0xf8c25c);
        const sColour kPastry = sColour::fromRgb(0xe0a040);
        const sColour kPastryDark = sColour::fromRgb(0xb8732c);
        const sColour kPaper = sColour::fromRgb(0xd98c5f);
        const sColour kCheese = sColour::fromRgb(0xf7e7b8);
        const sColour kBerry = sColour::fromRgb(0xc8283c);
        const sColour kLemon = sColour::fromRgb(0xf7e36b);
        const sColour kVanilla = sColour::fromRgb(0xf6ebc8);
        const sColour kChocolateIce = sColour::fromRgb(0x7a4a2e);
        const sColour kWafer = sColour::fromRgb(0xd9a066);
        const sColour kMilkBlue = sColour::fromRgb(0x4a7fa8);
        // Translucent, so whatever was painted before it shows through.
        const sColour kGlass = uiart::withAlpha(sColour::fromRgb(0xdff0f2), 0.55f);
        const sColour kCaramelSyrup = sColour::fromRgb(0xc68e3a);
        const sColour kMetal = sColour::fromRgb(0x3a3a40);

        // One portion drawn standing on (_x, _base), _s times its plain size:
        // at most 56 x 72 pixels at scale 1.
        typedef std::function<void(cCanvas&, double _x, double _base, double _s)> tPortion;

        // The ellipse is centred 3 above the foot with a half-height of 4, so it reaches one unit
        // below the foot. Frames must leave at least that much room under the base line.
        void shadowUnder(cCanvas& _c, double _x, double _base, double _halfWidth, double _s)
        {
            _c.fill(shapes::ellipse(_x, _base - 3 * _s, _halfWidth, 4 * _s), uiart::kShadow);
        }

        // A saucer and a cup on it, filled to the brim with _drink.
        void cup(cCanvas& _c, double _x, double _b, double _s, double _halfWidth, double _height,
                 const sColour& _body, const sColour& _drink)
        {
            shadowUnder(_c, _x, _b, 27 * _s, _s);
            _c.fill(shapes::ellipse(_x, _b - 6 * _s, 26 * _s, 6 * _s), uiart::kLatte);
            _c.fill(shapes::ellipse(_x, _b - 7.5 * _s, 24 * _s, 5 * _s), uiart::kFoam);
            // The brim lies at the saucer's 8 plus the cup's height above the foot. Callers that
            // add something over the drink repeat that sum: 32 for the espresso, 26 for the tea,
            // 38 for the cocoa.
            const double top = _b - 8 * _s - _height * _s;
            const double w = _halfWidth * _s;
            // The handle is a ring painted before the body, which covers its inner part. It
            // reaches 9 units beyond the cup's side: at the tea cup's half-width of 19 that makes
            // 28, exactly half of the 56 a portion may take.
            _c.fill(uiart::ring(_x + w + 2 * _s, top + _height * _s * 0.45, 7 * _s, 3.5 * _s), _body.brightened(0.9f));
            // The body narrows to three quarters of its width at the foot, and the ellipse joined
            // to it rounds the lower edge.
            _c.fill(shapes::unite(polygon({{_x - w, top}, {_x + w, top}, {_x + w * 0.75, _b - 9 * _s},
                                           {_x - w * 0.75, _b - 9 * _s}}),
                                  shapes::ellipse(_x, _b - 9 * _s, w * 0.75, 3 * _s)),
                    _body);
            _c.fill(polygon({{_x + w * 0.35, top}, {_x + w, top}, {_x + w * 0.75, _b - 9 * _s},
                             {_x + w * 0.3, _b - 9 * _s}}),
                    uiart::withAlpha(uiart::kEspresso, 0.12f));
            _c.fill(shapes::ellipse(_x, top, w, 3.5 * _s), _body.brightened(0.85f));
            // The drink is 2 units narrower than the brim and a little lower, so a ring of the
            // darker brim remains visible around it.
            _c.fill(shapes::ellipse(_x, top + 0.8 * _s, w - 2 * _s, 2.6 * _s), _drink);
            _c.fill(shapes::ellipse(_x - w * 0.35, top + 0.2 * _s, w * 0.3, 1.0 * _s), uiart::kGloss);
        }

        void espresso(cCanvas& _c, double _x, double _b, double _s)
        {
            cup(_c, _x, _b, _s, 15, 24, uiart::kFoam, kCrema);
            // A curl of steam over the cup.
            _c.fill(polyline({{_x - 3 * _s, _b - 38 * _s}, {_x + 3 * _s, _b - 46 * _s}, {_x - 2 * _s, _b - 54 * _s}},
                             1.6 * _s),
                    uiart::withAlpha(uiart::kFoam, 0.7f));
        }

        void tea(cCanvas& _c, double _x, double _b, double _s)
        {
            // A height of 18 puts the brim 26 above the foot, which is where the string starts.
            cup(_c, _x, _b, _s, 19, 18, uiart::kCream, kTea);
            // The tea bag's string and tag.
            _c.fill(polyline({{_x - 4 * _s, _b - 26 * _s}, {_x - 14 * _s, _b - 34 * _s}}, 0.8 * _s), uiart::kMocha);
            _c.fill(roundedRect(_x - 20 * _s, _b - 40 * _s, _x - 10 * _s, _b - 31 * _s, 1.5 * _s), sColour::fromRgb(0x6cae4a));
        }

        void cocoa(cCanvas& _c, double _x, double _b, double _s)
        {
            // The brim is 8 + 30 = 38 above the foot; the cream and the drizzle are placed from
            // that number, so it must follow the height passed here.
            cup(_c, _x, _b, _s, 14, 30, kCocoaMug, kChocolate);
            // Whipped cream piled over the brim and a drizzle of chocolate.
            const double top = _b - 38 * _s;
            // Three ellipses with half-widths of 13, 9 and 5, each 5 higher than the last, form
            // the pile. Its tip ends 19 above the brim, 57 above the foot.
            for (int i = 0; i < 3; ++i)
                _c.fill(shapes::ellipse(_x, top - 4 * _s - i * 5 * _s, (13 - i * 4) * _s, 5 * _s),
                        i % 2 ? uiart::kCream : uiart::kFoam);
            _c.fill(polyline({{_x - 8 * _s, top - 6 * _s}, {_x, top - 9 * _s}, {_x + 7 * _s, top - 5 * _s}}, 1.2 * _s),
                    kChocolate);
        }

        void juice(cCanvas& _c, double _x, double _b, double _s)
        {
            shadowUnder(_c, _x, _b, 16 * _s, _s);
            const double top = _b - 48 * _s;
            const auto glass = polygon({{_x - 13 * _s, top}, {_x + 13 * _s, top}, {_x + 10 * _s, _b - 2 * _s},
                                        {_x - 10 * _s, _b - 2 * _s}});
            _c.fill(glass, kGlass);
            // The juice starts 6 below the glass's rim and stays a little inside its walls, so a
            // border of glass remains around it.
            _c.fill(polygon({{_x - 12 * _s, top + 6 * _s}, {_x + 12 * _s, top + 6 * _s}, {_x + 9.5 * _s, _b - 4 * _s},
                             {_x - 9.5 * _s, _b - 4 * _s}}),
                    kOrange);
            _c.fill(shapes::ellipse(_x, top + 6 * _s, 12 * _s, 2.5 * _s), kOrangeLight);
            _c.fill(polygon({{_x - 9 * _s, top + 8 * _s}, {_x - 5 * _s, top + 8 * _s}, {_x - 4 * _s, _b - 8 * _s},
                             {_x - 7 * _s, _b - 8 * _s}}),
                    uiart::kGloss);
            // A straw and a slice of orange on the rim.
            _c.fill(polyline({{_x + 3 * _s, top + 10 * _s}, {_x + 9 * _s, top - 12 * _s}}, 1.6 * _s), kBerry);
            _c.fill(disc(_x - 12 * _s, top + 1 * _s, 8 * _s), kOrange);
            _c.fill(disc(_x - 12 * _s, top + 1 * _s, 6 * _s), kOrangeLight);
            // Six spokes, 60 degrees apart, divide the slice into segments. They are as long as
            // the light disc's radius of 6 and leave the peel's ring of 2 free.
            for (int i = 0; i < 6; ++i)
            {
                const double a = kPi * i / 3.0;
                _c.fill(polyline({{_x - 12 * _s, top + 1 * _s},
                                  {_x - 12 * _s + 6 * _s * std::cos(a), top + 1 * _s + 6 * _s * std::sin(a)}},
                                 0.5 * _s),
                        kOrange);
            }
        }

        void croissant(cCanvas& _c, double _x, double _b, double _s)
        {
            shadowUnder(_c, _x, _b, 26 * _s, _s);
            const double y = _b - 12 * _s;
            // The lobes are painted in pairs from the tips inwards and the middle one last, so
            // each overlaps its outer neighbour like rolled dough.
            for (double side : {-1.0, 1.0})
                _c.fill(shapes::ellipse(_x + side * 17 * _s, y + 3 * _s, 9 * _s, 7 * _s), kPastryDark);
            for (double side : {-1.0, 1.0})
                _c.fill(shapes::ellipse(_x + side * 9 * _s, y - 1 * _s, 10 * _s, 9 * _s), kPastry.brightened(0.95f));
            _c.fill(shapes::ellipse(_x, y - 3 * _s, 10 * _s, 11 * _s), kPastry);
            for (double dx : {-9.0, 0.0, 9.0})
                _c.fill(polyline({{_x + dx * _s - 2 * _s, y - 10 * _s}, {_x + dx * _s + 2 * _s, y + 5 * _s}}, 0.9 * _s),
                        kPastryDark);
            _c.fill(shapes::ellipse(_x - 3 * _s, y - 9 * _s, 5 * _s, 2 * _s), uiart::kGloss);
        }

        void muffin(cCanvas& _c, double _x, double _b, double _s)
        {
            shadowUnder(_c, _x, _b, 18 * _s, _s);
            const double rim = _b - 20 * _s;
            _c.fill(polygon({{_x - 17 * _s, rim}, {_x + 17 * _s, rim}, {_x + 12 * _s, _b - 2 * _s},
                             {_x - 12 * _s, _b - 2 * _s}}),
                    kPaper);
            // Five pleats from -12 to 12. Their upper ends are spread by 1.35, so the outermost
            // runs from 16.2 at the rim to 12 at the foot and follows the slope of the paper.
            for (double dx = -12; dx <= 12; dx += 6)
                _c.fill(polyline({{_x + dx * 1.35 * _s, rim + 1 * _s}, {_x + dx * _s, _b - 3 * _s}}, 0.8 * _s),
                        kPaper.brightened(0.8f));
            // The dome reaches 9 units below the rim and hides the upper ends of the pleats, so it
            // has to be filled after them.
            _c.fill(shapes::ellipse(_x, rim - 4 * _s, 21 * _s, 13 * _s), sColour::fromRgb(0x8b4a2b));
            _c.fill(shapes::ellipse(_x - 5 * _s, rim - 10 * _s, 9 * _s, 4 * _s), sColour::fromRgb(0xa8613a));
            for (const auto& chip : {std::pair{-9.0, -6.0}, std::pair{4.0, -11.0}, std::pair{10.0, -3.0},
                                     std::pair{-2.0, -1.0}})
                _c.fill(disc(_x + chip.first * _s, rim + chip.second * _s, 2 * _s), kChocolateDark);
        }

        // A slice of cake on a small plate: its cut face towards the viewer,
        // _layers from the bottom up, each as a share of the height.
        void slice(cCanvas& _c, double _x, double _b, double _s, const std::vector<std::pair<sColour, double>>& _layers,
                   const sColour& _top)
        {
            shadowUnder(_c, _x, _b, 26 * _s, _s);
            _c.fill(shapes::ellipse(_x, _b - 5 * _s, 26 * _s, 5 * _s), uiart::kFoam);
            // The cut face is 30 high and stands 6 above the foot, on the plate. The shares of
            // _layers should add up to 1: the side face always has the full height, while the top
            // is placed where the layers end.
            const double height = 30 * _s, bottom = _b - 6 * _s;
            const double left = _x - 20 * _s, right = _x + 14 * _s, back = _x + 22 * _s;
            // The side going back, then the cut face.
            _c.fill(polygon({{right, bottom - height}, {back, bottom - height - 6 * _s}, {back, bottom - 6 * _s},
                             {right, bottom}}),
                    _layers.back().first.brightened(0.75f));
            // y climbs from the plate as layers are stacked. The cheesecake's shares of 0.2 and
            // 0.8 give bands of 6 and 24 units, and y ends at the upper edge of the cut face, 36
            // above the foot.
            double y = bottom;
            for (const auto& layer : _layers)
            {
                const double top = y - layer.second * height;
                _c.fill(polygon({{left, top}, {right, top}, {right, y}, {left, y}}), layer.first);
                y = top;
            }
            _c.fill(polygon({{left, y}, {right, y}, {back, y - 6 * _s}, {left + 10 * _s, y - 6 * _s}}), _top);
            // A strip of the topping hangs 2.5 over the cut face, darker than the surface so that
            // the edge can be seen.
            _c.fill(polygon({{left, y}, {right, y}, {right, y + 2.5 * _s}, {left, y + 2.5 * _s}}),
                    _top.brightened(0.85f));
        }

        void cheesecake(cCanvas& _c, double _x, double _b, double _s)
        {
            // The base comes first because the layers are listed from the bottom up.
            slice(_c, _x, _b, _s, {{sColour::fromRgb(0xc98a4a), 0.2}, {kCheese, 0.8}}, kBerry);
            _c.fill(disc(_x + 2 * _s, _b - 44 * _s, 4 * _s), kBerry.brightened(1.2f));
        }

        void chocolateCake(cCanvas& _c, double _x, double _b, double _s)
        {
            // The five shares add up to 1: three of chocolate at 0.3, 0.3 and 0.16, and two of
            // cream at 0.12.
            slice(_c, _x, _b, _s,
                  {{kChocolate, 0.3}, {uiart::kCream, 0.12}, {kChocolate, 0.3}, {uiart::kCream, 0.12}, {kChocolate, 0.16}},
                  kChocolateDark);
            _c.fill(disc(_x + 2 * _s, _b - 45 * _s, 4 * _s), kBerry);
            _c.fill(polyline({{_x + 2 * _s, _b - 48 * _s}, {_x + 6 * _s, _b - 54 * _s}}, 0.7 * _s), uiart::kMocha);
        }

        // A scoop of ice cream in a small glass cup, with a wafer.
        void scoop(cCanvas& _c, double _x, double _b, double _s, const sColour& _flavour)
        {
            shadowUnder(_c, _x, _b, 14 * _s, _s);
            _c.fill(polygon({{_x - 3 * _s, _b - 14 * _s}, {_x + 3 * _s, _b - 14 * _s}, {_x + 3 * _s, _b - 4 * _s},
                             {_x - 3 * _s, _b - 4 * _s}}),
                    kGlass);
            _c.fill(shapes::ellipse(_x, _b - 3 * _s, 11 * _s, 3 * _s), kGlass);
            // Only the lower half of the ellipse is kept, which makes a bowl with a flat upper
            // edge 24 above the foot.
            _c.fill(shapes::clipY(shapes::ellipse(_x, _b - 24 * _s, 18 * _s, 12 * _s), _b - 24 * _s, _b),
                    sColour::fromRgb(0xdff0f2));
            // The wafer is filled before the scoop, so the ice cream covers its lower part and it
            // seems to be stuck in from behind.
            _c.fill(polygon({{_x + 6 * _s, _b - 46 * _s}, {_x + 12 * _s, _b - 48 * _s}, {_x + 16 * _s, _b - 26 * _s},
                             {_x + 10 * _s, _b - 24 * _s}}),
                    kWafer);
            _c.fill(disc(_x, _b - 32 * _s, 15 * _s), _flavour);
            // A flat ellipse in a darker shade spreads the scoop over the bowl's edge and hides
            // the straight cut there.
            _c.fill(shapes::ellipse(_x, _b - 22 * _s, 17 * _s, 4 * _s), _flavour.brightened(0.88f));
            _c.fill(shapes::ellipse(_x - 6 * _s, _b - 39 * _s, 5 * _s, 3 * _s), uiart::kGloss);
        }

        // A jug with a blue band: milk, or a bowl of whipped cream.
        void milk(cCanvas& _c, double _x, double _b, double _s)
        {
            shadowUnder(_c, _x, _b, 18 * _s, _s);
            const double top = _b - 44 * _s;
            // Painted before the jug, whose body hides the inner part of the ring and leaves a
            // handle.
            _c.fill(uiart::ring(_x + 15 * _s, _b - 24 * _s, 9 * _s, 5 * _s), uiart::kFoam.brightened(0.9f));
            _c.fill(polygon({{_x - 12 * _s, top}, {_x + 10 * _s, top}, {_x + 15 * _s, _b - 2 * _s},
                             {_x - 15 * _s, _b - 2 * _s}}),
                    uiart::kFoam);
            _c.fill(polygon({{_x - 12 * _s, top}, {_x - 19 * _s, top - 4 * _s}, {_x - 11 * _s, top + 5 * _s}}),
                    uiart::kFoam);
            // The band widens from 13.5 to 14.2 on its way down, in keeping with the jug's sloping
            // sides. Changing the slope means changing these numbers too.
            _c.fill(polygon({{_x - 13.5 * _s, _b - 16 * _s}, {_x + 13.5 * _s, _b - 16 * _s},
                             {_x + 14.2 * _s, _b - 10 * _s}, {_x - 14.2 * _s, _b - 10 * _s}}),
                    kMilkBlue);
            _c.fill(shapes::ellipse(_x - 1 * _s, top, 11 * _s, 3 * _s), sColour::fromRgb(0xffffff));
            _c.fill(polygon({{_x + 4 * _s, top + 4 * _s}, {_x + 9 * _s, top + 4 * _s}, {_x + 13 * _s, _b - 4 * _s},
                             {_x + 8 * _s, _b - 4 * _s}}),
                    uiart::withAlpha(uiart::kEspresso, 0.1f));
        }

        void cream(cCanvas& _c, double _x, double _b, double _s)
        {
            shadowUnder(_c, _x, _b, 22 * _s, _s);
            // The lower half of an ellipse serves as the bowl; the lighter ellipse after it closes
            // the cut with an opening seen from above.
            _c.fill(shapes::clipY(shapes::ellipse(_x, _b - 18 * _s, 22 * _s, 16 * _s), _b - 18 * _s, _b),
                    kMilkBlue);
            _c.fill(shapes::ellipse(_x, _b - 18 * _s, 22 * _s, 4 * _s), kMilkBlue.brightened(1.2f));
            // Four dollops with half-widths of 18, 13.5, 9 and 4.5 rise by 6 each, shifted 2 to
            // the left and right by turns. The last one ends 44 above the foot, where the small
            // peak drawn afterwards takes over.
            for (int i = 0; i < 4; ++i)
                _c.fill(shapes::ellipse(_x + (i % 2 ? 2 : -2) * _s, _b - 21 * _s - i * 6 * _s, (18 - i * 4.5) * _s,
                                        5 * _s),
                        i % 2 ? uiart::kCream : uiart::kFoam);
            _c.fill(polyline({{_x, _b - 42 * _s}, {_x + 2 * _s, _b - 46 * _s}}, 1.5 * _s), uiart::kFoam);
        }

        // A syrup bottle with a pump and a cream label.
        void bottle(cCanvas& _c, double _x, double _b, double _s, const sColour& _syrup)
        {
            // The bottle uses the whole height a portion may have: its pump ends 72 above the
            // foot. Anything added on top would leave the frames sized for that limit.
            shadowUnder(_c, _x, _b, 14 * _s, _s);
            _c.fill(roundedRect(_x - 12 * _s, _b - 52 * _s, _x + 12 * _s, _b - 1 * _s, 4 * _s), _syrup);
            // The shoulder begins 2 units inside the body, and the collar above overlaps it by 1,
            // so no gap opens between the parts at any scale.
            _c.fill(polygon({{_x - 12 * _s, _b - 50 * _s}, {_x + 12 * _s, _b - 50 * _s}, {_x + 5 * _s, _b - 62 * _s},
                             {_x - 5 * _s, _b - 62 * _s}}),
                    _syrup);
            _c.fill(roundedRect(_x - 4 * _s, _b - 69 * _s, _x + 4 * _s, _b - 61 * _s, 1 * _s), kMetal);
            _c.fill(roundedRect(_x - 3 * _s, _b - 72 * _s, _x + 14 * _s, _b - 69 * _s, 1 * _s), kMetal);
            _c.fill(roundedRect(_x - 10 * _s, _b - 36 * _s, _x + 10 * _s, _b - 16 * _s, 2 * _s), uiart::kCream);
            _c.fill(disc(_x, _b - 26 * _s, 5 * _s), _syrup);
            _c.fill(roundedRect(_x - 9 * _s, _b - 49 * _s, _x - 5 * _s, _b - 39 * _s, 2 * _s), uiart::kGloss);
        }

        // One product's entry: the layout other code may see and the function that paints a single
        // portion.
        struct sPortionArt
        {
            sPortionSheet sheet;
            tPortion draw;
        };

        // Machines brew one portion a batch; the counters hold up to three.
        const std::vector<sPortionArt>& portionArt()
        {
            // Adding a product here is enough to give it a sheet, a mask, an icon and a material.
            // The number of portions must be 1, 2 or 3, as portionSheetImage has places for no
            // more.
            static const std::vector<sPortionArt> table = {
                {{"espresso", 1, kCupFrame, kCupFrame}, espresso},
                {{"tea", 1, kCupFrame, kCupFrame}, tea},
                {{"cocoa", 1, kCupFrame, kCupFrame}, cocoa},
                {{"orange_juice", 1, kCupFrame, kCupFrame}, juice},
                {{"croissant", 3, kRowFrameWidth, kRowFrameHeight}, croissant},
                {{"muffin", 3, kRowFrameWidth, kRowFrameHeight}, muffin},
                {{"cheesecake", 3, kRowFrameWidth, kRowFrameHeight}, cheesecake},
                {{"chocolate_cake", 3, kRowFrameWidth, kRowFrameHeight}, chocolateCake},
                {{"lemon_icecream", 3, kRowFrameWidth, kRowFrameHeight},
                 [](cCanvas& _c, double _x, double _b, double _s) { scoop(_c, _x, _b, _s, kLemon); }},
                {{"vanilla_icecream", 3, kRowFrameWidth, kRowFrameHeight},
                 [](cCanvas& _c, double _x, double _b, double _s) { scoop(_c, _x, _b, _s, kVanilla); }},
                {{"chocolate_icecream", 3, kRowFrameWidth, kRowFrameHeight},
                 [](cCanvas& _c, double _x, double _b, double _s) { scoop(_c, _x, _b, _s, kChocolateIce); }},
                {{"milk", 3, kRowFrameWidth, kRowFrameHeight}, milk},
                {{"cream", 3, kRowFrameWidth, kRowFrameHeight}, cream},
                {{"chocolate_syrup", 3, kRowFrameWidth, kRowFrameHeight},
                 [](cCanvas& _c, double _x, double _b, double _s) { bottle(_c, _x, _b, _s, kChocolate); }},
                {{"caramel_syrup", 3, kRowFrameWidth, kRowFrameHeight},
                 [](cCanvas& _c, double _x, double _b, double _s) { bottle(_c, _x, _b, _s, kCaramelSyrup); }},
            };
            return table;
        }

        // The reference points into the static table and stays valid. An unknown name throws
        // instead of giving an empty picture.
        const sPortionArt& findArt(const std::string& _product)
        {
            for (const sPortionArt& art : portionArt())
                if (art.sheet.product == _product)
                    return art;
            throw std::invalid_argument("no portion art for the product " + _product);
        }

        // Eases from 0 to 1 with a flat start and end, and clamps input outside that range: 0.25
        // gives 0.0625 * 2.5, about 0.156, and 0.5 stays 0.5.
        double smooth(double _t)
        {
            const double t = std::clamp(_t, 0.0, 1.0);
            return t * t * (3.0 - 2.0 * t);
        }

        // A work sheet: frame 0 empty, then _frame(canvas, left, top, strength
        // from 1/7 to 1, phase) for the others.
        cImage workSheet(const std::function<void(cCanvas&, double, double, double, double)>& _frame)
        {
            cCanvas canvas(kWorkFrame * kWorkColumns, kWorkFrame * kWorkRows);
            const uint32_t frames = kWorkColumns * kWorkRows;
            // Strength is divided by the last frame's number and so reaches 1 there; phase is
            // divided by the count and stays below 1, since a phase of 1 would repeat phase 0.
            // With eight frames, frame 7 gets strength 1 and phase 0.875.
            for (uint32_t f = 1; f < frames; ++f)
                _frame(canvas, (f % kWorkColumns) * double(kWorkFrame), (f / kWorkColumns) * double(kWorkFrame),
                       double(f) / (frames - 1), double(f) / frames);
            return canvas.toImage();
        }
    }

    const std::vector<sPortionSheet>& portionSheets()
    {
        // Copies the layouts out of the private table once, in the table's order, which is also
        // the order of registration and of the material script.
        static const std::vector<sPortionSheet> sheets = [] {
            std::vector<sPortionSheet> all;
            for (const sPortionArt& art : portionArt())
                all.push_back(art.sheet);
            return all;
        }();
        return sheets;
    }

    // The registry entry and the material script both take the path from here, so a change reaches
    // both.
    std::string portionTexture(const std::string& _product)
    {
        return "models/devices/portions/" + _product + ".png";
    }

    std::string portionMaterial(const std::string& _product)
    {
        return "portion_" + _product;
    }

    cImage portionSheetImage(const std::string& _product)
    {
        const sPortionArt& art = findArt(_product);
        const sPortionSheet& sheet = art.sheet;
        // One frame more than there are portions: frame 0 stays clear for an empty device, and
        // frame n shows n portions. A counter's sheet is 4 * 192 = 768 pixels wide, a machine's 2
        // * 128 = 256.
        cCanvas canvas(sheet.frameWidth * (sheet.portions + 1), sheet.frameHeight);
        // The middle place fills first, then the left and the right one; the
        // middle portion is drawn last, in front of its neighbours.
        static const int kPlacesDrawn[3][3] = {{1}, {0, 1}, {0, 2, 1}};
        for (uint32_t frame = 1; frame <= sheet.portions; ++frame)
        {
            const double left = double(frame) * sheet.frameWidth;
            // The 4 pixels below the foot leave room for the shadow, which reaches at most 1.7
            // pixels under it at the larger scale.
            const double base = sheet.frameHeight - 4.0;
            if (sheet.portions == 1)
            {
                art.draw(canvas, left + sheet.frameWidth * 0.5, base, kCupScale);
                continue;
            }
            // Frame 2 starts at 384 and draws place 0 at about 436, then place 1 at 480. Going
            // from one frame to the next adds a place and keeps the earlier ones where they were.
            for (uint32_t i = 0; i < frame; ++i)
                art.draw(canvas, left + kSlotCentres[kPlacesDrawn[frame - 1][i]] * sheet.frameWidth,
                         base, kRowScale);
        }
        return canvas.toImage();
    }

    std::string portionMask(const std::string& _product)
    {
        return "models/devices/portions/" + _product + ".mask";
    }

    tBytes portionMaskFile(const cImage& _sheet)
    {
        // The mask covers the whole sheet, all its frames side by side, with one flag per pixel
        // stored row by row.
        sClickMaskArt mask;
        mask.columns = _sheet.width();
        mask.rows = _sheet.height();
        mask.views = 1;
        mask.bits.reserve(size_t(mask.columns) * mask.rows);
        for (uint32_t y = 0; y < mask.rows; ++y)
            for (uint32_t x = 0; x < mask.columns; ++x)
                mask.bits.push_back(_sheet.pixel(x, y).a > 0);
        return maskFile(mask);
    }

    std::string portionIcon(const std::string& _product)
    {
        return "game/tips/product_" + _product + "_small.png";
    }

    cImage portionIconImage(const std::string& _product)
    {
        const sPortionArt& art = findArt(_product);
        cCanvas canvas(kIconSide, kIconSide);
        // The foot stands at 82, so a drawing may be 82 / 1.1, about 74, units high for counters
        // but only 82 / 1.25, about 65, for machines. The tallest machine drawing, the juice with
        // its straw, needs just over 60. The crates of the depot art rely on this foot line as
        // well.
        art.draw(canvas, kIconSide * 0.5, kIconSide - 6.0, art.sheet.portions == 1 ? 1.25 : 1.1);
        return canvas.toImage();
    }

    cImage workSteamImage()
    {
        return workSheet([](cCanvas& _c, double _left, double _top, double _strength, double _phase) {
            // Four puffs share one path, a quarter of it apart. When a puff reaches the top its
            // rise wraps to 0 and it starts again at the bottom, so the cycle has no jump in
            // position.
            for (int puff = 0; puff < 4; ++puff)
            {
                const double rise = std::fmod(_phase + puff / 4.0, 1.0);
                const double x = _left + 64 + 12 * std::sin(2 * kPi * (rise + puff * 0.3));
                // A puff climbs from 112 to 22 while its radius grows from 9 to 23. Even at the
                // top it stays inside its frame of 128, so it does not spill into the neighbouring
                // one.
                const double y = _top + 112 - 90 * rise;
                const double radius = 9 + 14 * rise;
                // The sine fades a puff in and out along its path. The minimum of 0.08 keeps a new
                // puff faintly visible, at about a quarter of the peak, where it would otherwise
                // vanish.
                const float alpha = float(0.75 * _strength * std::sin(kPi * std::max(rise, 0.08)));
                _c.fill(shapes::ellipse(x, y, radius, radius * 0.8), uiart::withAlpha(uiart::kFoam, alpha));
                _c.fill(shapes::ellipse(x - radius * 0.3, y - radius * 0.3, radius * 0.5, radius * 0.35),
                        uiart::withAlpha(sColour::fromRgb(0xffffff), alpha * 0.6f));
            }
        });
    }

    cImage workJuiceImage()
    {
        return workSheet([](cCanvas& _c, double _left, double _top, double _strength, double _phase) {
            // A stream from the spout, as thick as the press runs, and drops
            // falling beside it.
            const double half = 1.5 + 4.5 * smooth(_strength);
            _c.fill(roundedRect(_left + 64 - half, _top + 8, _left + 64 + half, _top + 124, half), kOrange);
            _c.fill(roundedRect(_left + 64 - half * 0.4, _top + 10, _left + 64, _top + 120, half * 0.3),
                    kOrangeLight);
            for (int drop = 0; drop < 3; ++drop)
            {
                // The three drops are a third of the fall apart and wrap from 116 back to 20. They
                // fall at 50, 64 and 78, the middle one in front of the stream.
                const double fall = std::fmod(_phase + drop / 3.0, 1.0);
                const double x = _left + 64 + (drop - 1) * 14;
                const double y = _top + 20 + 96 * fall;
                // Disc and tip are joined into one shape before filling, so the translucent colour
                // is not laid twice where they overlap.
                _c.fill(shapes::unite(disc(x, y, 4), polygon({{x - 3.4, y - 2}, {x + 3.4, y - 2}, {x, y - 10}})),
                        uiart::withAlpha(kOrange, float(_strength)));
            }
        });
    }

    cImage workRingImage()
    {
        cCanvas canvas(kWorkFrame * kWorkColumns, kWorkFrame * kWorkRows);
        const uint32_t frames = kWorkColumns * kWorkRows;
        const sColour wave = sColour::fromRgb(0xc8413a);
        // Unlike the sheets made by workSheet, this one also draws frame 0, and its strength does
        // not build up; that is why it runs its own loop.
        for (uint32_t f = 0; f < frames; ++f)
        {
            const double left = (f % kWorkColumns) * double(kWorkFrame);
            const double top = (f / kWorkColumns) * double(kWorkFrame);
            const double phase = double(f) / frames;
            // Three arcs a side, each growing from the handset and fading as it spreads.
            for (int ring = 0; ring < 3; ++ring)
            {
                // The arcs follow each other a third of a cycle apart, their radius growing from
                // 16 to 46. The widest ends at 110 across, still inside the frame.
                const double grow = std::fmod(phase + ring / 3.0, 1.0);
                const double radius = 16 + 30 * grow;
                // The minimum of 0.06 keeps a newborn arc at an alpha of about 0.18 instead of 0.
                const float alpha = float(0.95 * std::sin(kPi * std::max(grow, 0.06)));
                for (int side = -1; side <= 1; side += 2)
                {
                    std::vector<std::pair<double, double>> arc;
                    // Nine points from -0.52 to 0.52 radians, about 30 degrees up and down,
                    // approximate the arc; side mirrors it to the left or the right.
                    for (int step = -4; step <= 4; ++step)
                    {
                        const double angle = step * 0.13;
                        arc.push_back({left + 64 + side * radius * std::cos(angle), top + 100 + radius * std::sin(angle)});
                    }
                    canvas.fill(polyline(arc, 3.4 + 1.6 * (1.0 - grow)), uiart::withAlpha(wave, alpha));
                }
            }
            // The handset hops on its cradle, left and right by turns.
            const double hop = (f % 2 ? 1.0 : -1.0) * 3.0;
            canvas.fill(polyline({{left + 50 + hop, top + 100}, {left + 55 + hop, top + 94}, {left + 73 + hop, top + 94},
                                  {left + 78 + hop, top + 100}},
                                 3.5),
                        uiart::withAlpha(sColour::fromRgb(0x8e2a20), 0.9f));
        }
        return canvas.toImage();
    }

    cImage phonePadImage()
    {
        cCanvas canvas(64, 64);
        const sColour paper = sColour::fromRgb(0xfffaf0);
        canvas.fill(roundedRect(10, 14, 48, 58, 3), uiart::kMocha);
        canvas.fill(roundedRect(12, 16, 46, 56, 2), paper);
        // Five ruled lines, from 26 to 50 in steps of 6.
        for (double y = 26; y < 54; y += 6)
            canvas.fill(roundedRect(16, y, 42, y + 1.2, 0.5), uiart::withAlpha(uiart::kLatte, 1.0f));
        canvas.fill(roundedRect(12, 12, 46, 18, 2), sColour::fromRgb(0xc8413a));
        // A pencil across the pad.
        canvas.fill(polyline({{20, 50}, {54, 20}}, 2.2), sColour::fromRgb(0xf4c542));
        // The tip's base is centred on the pencil's lower end at (20, 50), so both have to be
        // moved together.
        canvas.fill(polygon({{18.2, 48.2}, {21.8, 51.8}, {15, 55}}), uiart::kEspresso);
        return canvas.toImage();
    }

    std::string devicePortionsMaterialScript()
    {
        std::string script;
        // Each portion's material joins the name from portionMaterial to the path under which its
        // sheet is registered. The four fixed materials follow with their names written out here.
        for (const sPortionSheet& sheet : portionSheets())
            script += overlayMaterialScript("Ready portions of " + sheet.product + " on a device.",
                                            portionMaterial(sheet.product), portionTexture(sheet.product)) +
                      "\n";
        return script + overlayMaterialScript("Steam over a brewing machine.", "work_steam", kWorkSteamTexture) + "\n" +
               overlayMaterialScript("Juice running from a working press.", "work_juice", kWorkJuiceTexture) + "\n" +
               overlayMaterialScript("A ringing phone's sound waves.", "work_ring", kWorkRingTexture) + "\n" +
               overlayMaterialScript("The order pad beside the phone.", "phone_pad", kPhonePadTexture);
    }

    void registerDevicePortionsGenerators(cGeneratorRegistry& _registry)
    {
        for (const sPortionSheet& sheet : portionSheets())
            _registry.add({"game", portionTexture(sheet.product),
                           [product = sheet.product] { return encodePng(portionSheetImage(product)); }});
        for (const sPortionSheet& sheet : portionSheets())
            _registry.add({"game", portionMask(sheet.product), [product = sheet.product] {
                               // The sheet is drawn afresh for its mask. As both entries use the
                               // same function, the flags match the texture pixel for pixel.
                               return portionMaskFile(portionSheetImage(product));
                           }});
        for (const sPortionSheet& sheet : portionSheets())
            _registry.add({"game", portionIcon(sheet.product),
                           [product = sheet.product] { return encodePng(portionIconImage(product)); }});
        _registry.add({"game", kWorkSteamTexture, [] { return encodePng(workSteamImage()); }});
        _registry.add({"game", kWorkJuiceTexture, [] { return encodePng(workJuiceImage()); }});
        _registry.add({"game", kWorkRingTexture, [] { return encodePng(workRingImage()); }});
        _registry.add({"game", kPhonePadTexture, [] { return encodePng(phonePadImage()); }});
        _registry.add({"game", kDevicePortionsMaterialFile, [] {
                           // The text is built when the entry runs and copied byte for byte,
                           // without a terminating zero.
                           const std::string script = devicePortionsMaterialScript();
                           return tBytes(script.begin(), script.end());
                       }});
    }
}
