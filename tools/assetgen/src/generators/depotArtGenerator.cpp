/*
 * Paints a set of interface pictures out of filled shapes and hands them to the registry as PNG
 * generators. Plain pictures are filled on one canvas and turned into an image; the product crates
 * and the strip of slots are then put together pixel by pixel with overlay. What lies in a crate
 * comes from portionIconImage, so a change to a portion's drawing also changes its crate. The list
 * of pictures is built once, on first use, and registration wraps its entries in functions that
 * draw and encode when called.
 */
#include "generators/depotArtGenerator.h"

#include "cCanvas.h"
#include "generators/devicePortionsGenerator.h"
#include "generators/uiArtKit.h"
#include "generators/uiArtPalette.h"
#include "pngEncoder.h"
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace assetgen
{
    using namespace uiart;

    namespace
    {
        const double kPi = 3.14159265358979323846;
        const sColour kPaper = sColour::fromRgb(0xfbf3e2);
        const sColour kPaperShade = sColour::fromRgb(0xead8b8);
        const sColour kCherry = sColour::fromRgb(0xb8433a);
        const sColour kCherryLight = sColour::fromRgb(0xd8675c);
        const sColour kSage = sColour::fromRgb(0x7fa650);
        const sColour kSageDark = sColour::fromRgb(0x557a31);
        const sColour kHoney = sColour::fromRgb(0xe9b949);
        const sColour kHoneyDark = sColour::fromRgb(0xb7862a);
        const sColour kWood = sColour::fromRgb(0xb8844e);
        const sColour kWoodDark = sColour::fromRgb(0x845526);
        const sColour kSeaLight = sColour::fromRgb(0x6cc0dc);
        const sColour kSea = sColour::fromRgb(0x2b5f78);
        const sColour kVelvet = sColour::fromRgb(0x8e2f3c);
        const sTone kGreyed = {0.95f, 0.15f, 1.f};

        // _source laid over _target with its top-left at (_left, _top), scaled
        // by _scale (each target pixel averages the source pixels it covers).
        void overlay(cImage& _target, const cImage& _source, double _left, double _top, double _scale,
                     const sTone& _tone = kPlain)
        {
            // The scaled size in target pixels. The loops start no lower than 0 and stop at the
            // nearer of the target's edge and the source's scaled edge, so whatever hangs outside
            // the target is cut off.
            const double width = _source.width() * _scale, height = _source.height() * _scale;
            for (uint32_t y = uint32_t(std::max(0.0, _top)); y < std::min<double>(_target.height(), _top + height); ++y)
                for (uint32_t x = uint32_t(std::max(0.0, _left)); x < std::min<double>(_target.width(), _left + width);
                     ++x)
                {
                    // One target pixel covers 1 / _scale source pixels on each axis. At a scale of
                    // 1 the inner loops take a single sample; at 84/88 the step is about 1.048, so
                    // they take two on each axis, four in all.
                    const double sx0 = (x - _left) / _scale, sy0 = (y - _top) / _scale;
                    const double step = 1.0 / _scale;
                    float r = 0, g = 0, b = 0, a = 0;
                    int n = 0;
                    for (double sy = sy0; sy < sy0 + step; sy += 1.0)
                        for (double sx = sx0; sx < sx0 + step; sx += 1.0)
                        {
                            // The clamp keeps a sample that runs past the source's edge on its
                            // last column or row.
                            const uint32_t px = std::min<uint32_t>(uint32_t(sx), _source.width() - 1);
                            const uint32_t py = std::min<uint32_t>(uint32_t(sy), _source.height() - 1);
                            const sRgba8 p = _source.pixel(px, py);
                            const float pa = p.a / 255.f;
                            // Colours are summed weighted by their alpha, so transparent source
                            // pixels do not tint the average. One opaque red and one clear sample
                            // give full red at alpha 0.5, not a dark red.
                            r += p.r / 255.f * pa;
                            g += p.g / 255.f * pa;
                            b += p.b / 255.f * pa;
                            a += pa;
                            ++n;
                        }
                    // Nothing visible was sampled: the target keeps its pixel, and the divisions
                    // by a and n below stay defined.
                    if (n == 0 || a <= 0)
                        continue;
                    sColour colour{r / a, g / a, b / a, a / n};
                    colour = _tone.apply(colour);
                    const sRgba8 under = _target.pixel(x, y);
                    const float ua = under.a / 255.f;
                    // The usual "over" blend for colours that are not premultiplied: half opaque
                    // over half opaque gives 0.5 + 0.5 * 0.5 = 0.75, and the mixed channels are
                    // divided by that sum again.
                    const float oa = colour.a + ua * (1 - colour.a);
                    auto mixChannel = [&](float _over, uint8_t _under) {
                        const float value = (_over * colour.a + _under / 255.f * ua * (1 - colour.a)) / oa;
                        return uint8_t(std::clamp(value, 0.f, 1.f) * 255.f + 0.5f);
                    };
                    _target.setPixel(x, y, {mixChannel(colour.r, under.r), mixChannel(colour.g, under.g),
                                            mixChannel(colour.b, under.b), uint8_t(oa * 255.f + 0.5f)});
                }
        }

        // One 320x128 card of a product, drawn at _top.
        void drawCard(cCanvas& _c, double _top, const sTone& _tone, bool _hover)
        {
            // The card takes 114 of its row's 128 pixels, with 6 left above and 8 below, which
            // gives the shadow room before the next row begins.
            const tOutline card = roundedRectOutline(8, _top + 6, 312, _top + 120, 18);
            softShadow(_c, card, 0, 3, 4, _tone.apply(kShadow));
            // The full outline is filled first and the inner one over it, so the first colour
            // stays visible as a rim 4 pixels wide. Hovering changes only this rim and the upper
            // colour of the face, besides the tone.
            _c.fill(card(0), _tone.apply(_hover ? kHoneyDark : kCaramelDark));
            _c.fill(card(-4), _tone.apply(verticalGradient(_hover ? kFoam : kPaper, kPaperShade, _top + 10, _top + 116)));
            _c.fill(roundedRect(16, _top + 12, 304, _top + 30, 9), _tone.apply(withAlpha(kFoam, 0.5f)));
            // The icon's well at the left.
            _c.fill(disc(62, _top + 63, 44), _tone.apply(withAlpha(kCaramel, 0.22f)));
            _c.fill(ring(62, _top + 63, 44, 41), _tone.apply(withAlpha(kCaramelDark, 0.45f)));
            // The fill bar's track along the bottom right.
            _c.fill(roundedRect(118, _top + 84, 296, _top + 106, 11), _tone.apply(withAlpha(kEspresso, 0.55f)));
            // The groove lies 2 pixels inside the darker track on every side, from 120 to 294,
            // which leaves 174 x 18 pixels.
            _c.fill(roundedRect(120, _top + 86, 294, _top + 104, 9), _tone.apply(withAlpha(kEspresso, 0.25f)));
        }

        // The rows lie exactly 128 pixels apart, in the order normal, hover, greyed. Whoever cuts
        // the picture picks a state by its row, so the order and the spacing must stay.
        cImage drawBoxes()
        {
            cCanvas canvas(320, 384);
            drawCard(canvas, 0, kPlain, false);
            drawCard(canvas, 128, kLighter, true);
            drawCard(canvas, 256, kGreyed, false);
            return canvas.toImage();
        }

        // The bars differ only in the two gradient colours. The sheen and the stripes are
        // translucent foam, so they suit whichever colours are passed.
        cImage drawBar(const sColour& _light, const sColour& _dark)
        {
            cCanvas canvas(256, 24);
            canvas.fill(roundedRect(0, 0, 256, 24, 12), verticalGradient(_light, _dark, 0, 24));
            canvas.fill(roundedRect(6, 3, 250, 10, 4), withAlpha(kFoam, 0.45f));
            // Stripes start every 28 pixels from 20 to 244, nine in all, each 8 pixels wide and
            // leaning 10 pixels to the right towards the top.
            for (double x = 20; x < 250; x += 28)
                canvas.fill(polygon({{x, 24}, {x + 10, 0}, {x + 18, 0}, {x + 8, 24}}), withAlpha(kFoam, 0.12f));
            return canvas.toImage();
        }

        cImage drawMarker()
        {
            cCanvas canvas(48, 48);
            const tOutline badge = discOutline(24, 23, 19);
            softShadow(canvas, badge, 0, 2, 2, kShadow);
            canvas.fill(badge(0), kFoam);
            // Painted over the foam disc, this leaves a light rim 3 pixels wide around the badge.
            canvas.fill(badge(-3), verticalGradient(kCherryLight, kCherry, 6, 42));
            canvas.fill(roundedRect(21, 10, 27, 28, 3), kFoam);
            canvas.fill(disc(24, 34, 3.4), kFoam);
            return canvas.toImage();
        }

        // A wooden crate, open at the top, seen a little from above.
        void drawCrate(cCanvas& _c, const sTone& _tone)
        {
            const tOutline crate = roundedRectOutline(14, 58, 114, 120, 6);
            softShadow(_c, crate, 0, 3, 4, _tone.apply(kShadow));
            _c.fill(crate(0), _tone.apply(kWoodDark));
            _c.fill(crate(-3), _tone.apply(verticalGradient(kWood, kWoodDark, 60, 118)));
            for (double y : {78.0, 98.0})
                _c.fill(roundedRect(17, y, 111, y + 2.5, 1), _tone.apply(withAlpha(kEspresso, 0.45f)));
            // The two posts stand 6 pixels in from the crate's sides, at 20 to 26 and at 102 to
            // 108, so moving one means moving the other.
            for (double x : {20.0, 102.0})
                _c.fill(roundedRect(x, 61, x + 6, 117, 2), _tone.apply(withAlpha(kEspresso, 0.35f)));
            _c.fill(roundedRect(17, 61, 111, 66, 2), _tone.apply(withAlpha(kFoam, 0.3f)));
        }

        // Built in three layers: the whole crate, the portion over it, and a front board over
        // both. The first canvas is flattened before the portion is added because overlay works on
        // images, not on canvases.
        cImage drawProductCrate(const std::string& _portion)
        {
            cCanvas canvas(128, 128);
            drawCrate(canvas, kPlain);
            cImage image = canvas.toImage();
            const cImage portion = portionIconImage(_portion);
            // The 88 pixel icon shrinks to 84 and is centred, from 22 to 106. Its portion stands
            // at 82 in the icon, which lands at 6 + 82 * 84/88, about 84.3, right at the upper
            // edge of the front board.
            const double scale = 84.0 / portion.width();
            overlay(image, portion, 64 - portion.width() * scale / 2, 6, scale);
            // The crate's front board stands before the portion's foot.
            cCanvas front(128, 128);
            // The board needs a canvas of its own, since it must cover the lower end of the
            // portion's picture, which reaches down to 90.
            front.fill(roundedRect(14, 84, 114, 120, 6), verticalGradient(kWood, kWoodDark, 84, 118));
            front.fill(roundedRect(17, 98, 111, 100.5, 1), withAlpha(kEspresso, 0.45f));
            front.fill(roundedRect(17, 84, 111, 88, 1), withAlpha(kFoam, 0.35f));
            overlay(image, front.toImage(), 0, 0, 1.0);
            return image;
        }

        cImage drawLockedCrate()
        {
            cCanvas canvas(128, 128);
            // The grey tone goes to the crate alone; the padlock is drawn in its full colours and
            // stands out against it.
            drawCrate(canvas, kGreyed);
            // A padlock over the crate's front.
            canvas.fill(ring(64, 58, 17, 11), kMocha);
            // The lock's body is filled after the ring and hides its lower half, so only the upper
            // half shows as the shackle.
            canvas.fill(roundedRect(44, 58, 84, 92, 6), verticalGradient(kCaramelLight, kCaramelDark, 58, 92));
            canvas.fill(disc(64, 72, 4.5), kEspresso);
            canvas.fill(roundedRect(62, 72, 66, 84, 1.5), kEspresso);
            return canvas.toImage();
        }

        cImage drawSlot(const sTone& _tone, bool _pressed)
        {
            cCanvas canvas(128, 128);
            // A pressed tile moves down by 2 while its shadow's offset shrinks from 3 to 1. The
            // shadow therefore stays where it was and the tile seems to sink towards it.
            const double sink = _pressed ? 2.0 : 0.0;
            const tOutline tile = roundedRectOutline(8, 8 + sink, 120, 120 + sink, 20);
            softShadow(canvas, tile, 0, 3 - sink, 4, _tone.apply(kShadow));
            canvas.fill(tile(0), _tone.apply(kCaramelDark));
            canvas.fill(tile(-4), _tone.apply(verticalGradient(kPaper, kLatte, 12, 116)));
            canvas.fill(roundedRect(16, 14 + sink, 112, 34 + sink, 10), _tone.apply(withAlpha(kFoam, 0.55f)));
            return _tone.faded(canvas.toImage());
        }

        cImage drawSlots()
        {
            // The order is normal, hover, pressed, disabled, one frame every 128 pixels. Only the
            // pressed frame is sunk; the others differ in tone alone.
            const cImage frames[4] = {drawSlot(kPlain, false), drawSlot(kLighter, false), drawSlot(kDarker, true),
                                      drawSlot({1.f, 0.2f, 0.6f}, false)};
            cImage strip(512, 128);
            for (uint32_t k = 0; k < 4; ++k)
                overlay(strip, frames[k], 128.0 * k, 0, 1.0);
            return strip;
        }

        cImage drawGift()
        {
            cCanvas canvas(128, 128);
            const tOutline box = roundedRectOutline(22, 52, 106, 116, 6);
            softShadow(canvas, box, 0, 3, 4, kShadow);
            canvas.fill(box(0), verticalGradient(kCherryLight, kCherry, 52, 116));
            canvas.fill(roundedRect(16, 42, 112, 60, 5), verticalGradient(kCherryLight, kCherry, 42, 60));
            // The ribbon is filled after the box and the lid, so it runs over both without a
            // break.
            canvas.fill(roundedRect(56, 42, 72, 116, 2), kHoney);
            canvas.fill(roundedRect(16, 48, 112, 54, 1), withAlpha(kHoneyDark, 0.6f));
            // The bow.
            for (double side : {-1.0, 1.0})
            {
                // The loops are centred at 47 and 81 with a half-width of 17, so they just meet at
                // 64, where the knot drawn afterwards covers the joint.
                canvas.fill(shapes::ellipse(64 + side * 17, 32, 17, 10), kHoney);
                canvas.fill(shapes::ellipse(64 + side * 17, 32, 9, 4.5), kHoneyDark);
            }
            canvas.fill(disc(64, 36, 8), kHoneyDark);
            canvas.fill(roundedRect(20, 62, 108, 66, 2), withAlpha(kFoam, 0.25f));
            return canvas.toImage();
        }

        // One faceted crystal of radius _r at (_x, _y).
        void drawGem(cCanvas& _c, double _x, double _y, double _r)
        {
            std::vector<tPoint> rim;
            for (int i = 0; i < 6; ++i)
            {
                // The corners start at 30 degrees and follow every 60, which puts one at the very
                // bottom and one at the very top. The factor 1.12 makes the crystal a little
                // taller than it is wide.
                const double angle = kPi / 6.0 + i * kPi / 3.0;
                rim.push_back({_x + _r * std::cos(angle), _y + _r * 1.12 * std::sin(angle)});
            }
            _c.fill(polygon(rim), kSea);
            // One brightness per facet, in the order of the corners. As y grows downwards, facet 0
            // lies at the lower right, the darkest, 1, at the lower left and the brightest, 4, at
            // the upper right. The remainder by 6 below joins the last corner to the first.
            const float light[6] = {0.78f, 0.62f, 0.7f, 0.95f, 1.18f, 1.05f};
            for (int i = 0; i < 6; ++i)
                _c.fill(polygon({{_x, _y}, rim[i], rim[(i + 1) % 6]}), kSeaLight.brightened(light[i]));
            _c.fill(shapes::ellipse(_x - _r * 0.3, _y - _r * 0.5, _r * 0.22, _r * 0.12), withAlpha(kFoam, 0.75f));
        }

        cImage drawOffer()
        {
            cCanvas canvas(256, 256);
            const tOutline cushion = roundedRectOutline(24, 150, 232, 226, 36);
            softShadow(canvas, cushion, 0, 5, 6, kShadow);
            canvas.fill(cushion(0), verticalGradient(kVelvet.brightened(1.25f), kVelvet, 150, 226));
            for (double x : {24.0, 232.0})
                canvas.fill(disc(x, 160, 9), kHoney);
            canvas.fill(roundedRect(44, 158, 212, 168, 5), withAlpha(kFoam, 0.2f));
            // Centre and radius of each crystal, in painting order. Later ones cover earlier ones,
            // so the lower row comes first, with its middle crystal in front of its neighbours,
            // and the single top one last.
            const double heap[][3] = {{84, 142, 30}, {172, 142, 30}, {128, 134, 34}, {104, 96, 28},
                                      {152, 96, 28}, {128, 62, 26}};
            for (const auto& gem : heap)
                drawGem(canvas, gem[0], gem[1], gem[2]);
            return canvas.toImage();
        }

        cImage drawSale()
        {
            cCanvas canvas(96, 96);
            std::vector<tPoint> rosette;
            for (int i = 0; i < 24; ++i)
            {
                // The 24 points lie 15 degrees apart and alternate between the radii 44 and 38,
                // which gives twelve teeth.
                const double angle = i * kPi / 12.0;
                const double r = i % 2 ? 38.0 : 44.0;
                rosette.push_back({48 + r * std::cos(angle), 47 + r * std::sin(angle)});
            }
            // The shadow is cast by a plain square of 76 pixels; the rosette's own rim is notched
            // and so not convex.
            softShadow(canvas, convexOutline({{10, 10}, {86, 10}, {86, 86}, {10, 86}}), 0, 2, 2,
                       withAlpha(kEspresso, 0.15f));
            canvas.fill(polygon(rosette), kCherry);
            canvas.fill(disc(48, 47, 33), verticalGradient(kCherryLight, kCherry, 14, 80));
            canvas.fill(ring(48, 47, 33, 30), withAlpha(kFoam, 0.6f));
            // A "%" sign.
            canvas.fill(ring(36, 35, 8, 4), kFoam);
            canvas.fill(ring(60, 59, 8, 4), kFoam);
            canvas.fill(polygon({{58, 24}, {64, 27}, {38, 70}, {32, 67}}), kFoam);
            return canvas.toImage();
        }
    }

    const std::vector<sUiArtImage>& depotArtImages()
    {
        // Built on the first call and kept for the program's life, so the returned reference stays
        // valid and later calls cost nothing.
        static const std::vector<sUiArtImage> images = [] {
            std::vector<sUiArtImage> all = {
                {"game/ui/depot_box.png", drawBoxes},
                {"game/ui/depot_bar_full.png", [] { return drawBar(kSage.brightened(1.2f), kSageDark); }},
                {"game/ui/depot_bar_middle.png", [] { return drawBar(kHoney.brightened(1.1f), kHoneyDark); }},
                {"game/ui/depot_bar_low.png", [] { return drawBar(kCherryLight, kCherry); }},
                {"game/ui/depot_marker.png", drawMarker},
                {"game/ui/depot_locked.png", drawLockedCrate},
                {"game/ui/inventory_slot.png", drawSlots},
                {"game/ui/inventory_gift.png", drawGift},
                {"game/ui/crystal_offer.png", drawOffer},
                {"game/ui/crystal_sale.png", drawSale},
            };
            // Each depot product is paired with the portion shown in its crate. The second name
            // must have an entry in the portion table: portionIconImage throws
            // std::invalid_argument for an unknown one, and only when the picture is drawn, not
            // when it is listed.
            const std::pair<const char*, const char*> products[] = {
                {"coffee_beans", "espresso"}, {"milk_can", "milk"},       {"tea_leaves", "tea"},
                {"cocoa_powder", "cocoa"},    {"oranges", "orange_juice"}, {"flour_sack", "croissant"},
                {"icecream_tub", "vanilla_icecream"}, {"syrup_bottles", "caramel_syrup"}};
            // The function owns its copy of the portion's name, because it runs long after this
            // loop's variables are gone.
            for (const auto& [product, portion] : products)
                all.push_back({"game/ui/depot_" + std::string(product) + ".png",
                               [portion = std::string(portion)] { return drawProductCrate(portion); }});
            return all;
        }();
        return images;
    }

    void registerDepotArtGenerators(cGeneratorRegistry& _registry)
    {
        // The drawing function is copied into the entry, so the entry does not depend on the loop
        // variable.
        for (const sUiArtImage& image : depotArtImages())
            _registry.add({"game", image.path, [draw = image.draw] { return encodePng(draw()); }});
    }
}
