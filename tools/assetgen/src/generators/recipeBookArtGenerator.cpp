/*
 * Paints the art of the recipe book and the arranging bar and registers each picture as a PNG of
 * the game pack. Some pictures are drawn as shapes on a canvas, which sized creates for the
 * drawers that only fill one. The group icons and shadows start from a product's portion icon
 * instead and are recoloured and layered pixel by pixel. recipeBookArtImages builds the table of
 * paths and draw functions once, and registerRecipeBookArtGenerators wraps each entry in a job
 * that draws and encodes when it is run, not when it is registered.
 */
#include "generators/recipeBookArtGenerator.h"

#include "cCanvas.h"
#include "generators/devicePortionsGenerator.h"
#include "generators/uiArtKit.h"
#include "generators/uiArtPalette.h"
#include "pngEncoder.h"
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace assetgen
{
    using namespace uiart;

    namespace
    {
        const double kPi = 3.14159265358979323846;
        const sColour kLeather = sColour::fromRgb(0x6b3a22);
        const sColour kLeatherDark = sColour::fromRgb(0x4a2616);
        const sColour kPaper = sColour::fromRgb(0xfbf3e2);
        const sColour kPaperShade = sColour::fromRgb(0xead8b8);
        const sColour kCherry = sColour::fromRgb(0xb8433a);
        const sColour kGold = sColour::fromRgb(0xe9b949);
        const sColour kGoldDark = sColour::fromRgb(0xb7862a);
        // A diameter of the well's inner face: drawEdging halves it and adds four for the rim,
        // which drawWell takes off again. So 76 becomes a radius of 42 outside and 38 inside.
        const double kWell = 76.0;      // the main product's well
        const double kSmallWell = 60.0; // a component's well
        // Also the width drawEdging adds to its canvas for each component, so positions and
        // picture size follow this one number.
        const double kStep = 152.0;     // from one component well to the next

        void drawBook(cCanvas& _c)
        {
            const tOutline cover = roundedRectOutline(10, 10, 758, 500, 34);
            softShadow(_c, cover, 0, 6, 8, kShadow);
            _c.fill(cover(0), kLeatherDark);
            _c.fill(cover(-5), verticalGradient(kLeather, kLeatherDark, 10, 500));
            // A stitched seam along the cover's edge.
            for (double x = 40; x < 730; x += 22)
            {
                // The stitches are 11 pixels long with gaps of 11, and the last runs from 722 to
                // 733. The two rows lie eight pixels inside the cover's top edge at 10 and bottom
                // edge at 500.
                _c.fill(roundedRect(x, 18, x + 11, 21, 1.5), withAlpha(kCaramelLight, 0.7f));
                _c.fill(roundedRect(x, 489, x + 11, 492, 1.5), withAlpha(kCaramelLight, 0.7f));
            }
            for (int side = 0; side < 2; ++side)
            {
                // The pages are mirror images about column 384, the middle of the 768 pixel
                // canvas. The eight pixels between them are covered by the spine, which is painted
                // last and overlaps either page by two.
                const double left = side == 0 ? 34 : 388;
                const double right = side == 0 ? 380 : 734;
                // A translucent copy of the page, moved three pixels right and four down, serves
                // as its shadow and has to be painted before the page.
                _c.fill(roundedRect(left + 3, 34, right + 3, 478, 14), withAlpha(kEspresso, 0.35f));
                const double inner = side == 0 ? right : left;
                const double outer = side == 0 ? left : right;
                _c.fill(roundedRect(left, 30, right, 474, 14), kPaper);
                // The pages darken toward the spine.
                for (int band = 0; band < 12; ++band)
                {
                    // The bands are 36, 33 and so on down to 3 pixels wide and all touch the inner
                    // edge, so they pile up there: the last three pixels beside the spine get
                    // twelve layers, the outermost three only one. That makes a soft slope out of
                    // one faint colour.
                    const double w = 3.0 * (12 - band);
                    const double a = side == 0 ? inner - w : inner;
                    const double b = side == 0 ? inner : inner + w;
                    _c.fill(roundedRect(a, 30, b, 474, 1), withAlpha(kPaperShade, 0.09f));
                }
                (void)outer;
                // A few ruled lines near the top, as in a cook's notebook.
                for (double y = 58; y < 80; y += 10)
                    _c.fill(roundedRect(left + 30, y, right - 30, y + 1.5, 0.7), withAlpha(kCaramel, 0.35f));
            }
            // The spine.
            _c.fill(roundedRect(378, 24, 390, 482, 5), verticalGradient(kMocha, kLeatherDark, 24, 482));
        }

        void drawTabFrame(cCanvas& _c, double _left, bool _active)
        {
            const sColour body = _active ? kCherry : kCaramel;
            const sColour light = _active ? sColour::fromRgb(0xd8675c) : kCaramelLight;
            // The ribbon keeps six pixels clear on either side of its 128 pixel frame, which
            // leaves room for the shadow before the next frame begins.
            const double l = _left + 6, r = _left + 122;
            softShadow(_c, roundedRectOutline(l, 6, r, 58, 12), 0, 2, 3, kShadow);
            _c.fill(roundedRect(l, 6, r, 58, 12), kMocha);
            _c.fill(roundedRect(l + 3, 9, r - 3, 55, 10), verticalGradient(light, body, 9, 55));
            _c.fill(roundedRect(l + 8, 12, r - 8, 24, 6), withAlpha(kFoam, 0.28f));
            // A stitched line along the ribbon.
            for (double x = l + 12; x < r - 14; x += 12)
                _c.fill(roundedRect(x, 48, x + 6, 50, 1), withAlpha(kFoam, 0.55f));
        }

        void drawTab(cCanvas& _c)
        {
            drawTabFrame(_c, 0, false);
            // The offset is the width of one frame, half of the 256 pixels that the image table
            // asks for. Changing one means changing the other.
            drawTabFrame(_c, 128, true);
        }

        void drawCard(cCanvas& _c)
        {
            const tOutline card = roundedRectOutline(6, 6, 506, 120, 18);
            softShadow(_c, card, 0, 3, 4, kShadow);
            _c.fill(card(0), kCaramelDark);
            _c.fill(card(-3), verticalGradient(kFoam, kCream, 9, 117));
            _c.fill(shapes::subtract(disc(440, 64, 40), disc(440, 64, 34)), withAlpha(kCaramel, 0.12f));
            _c.fill(roundedRect(18, 100, 494, 102, 1), withAlpha(kCaramel, 0.3f));
        }

        void drawWell(cCanvas& _c, double _x, double _y, double _radius)
        {
            _c.fill(disc(_x, _y, _radius), withAlpha(kCaramelDark, 0.85f));
            // The face is four pixels smaller than the rim disc and one pixel lower, so the rim is
            // five thick above and three below. _radius has to be larger than four. The gradient
            // starts with latte at the top, unlike the raised faces, which makes the well look
            // hollow.
            _c.fill(disc(_x, _y + 1, _radius - 4), verticalGradient(kLatte, kCream, _y - _radius, _y + _radius));
        }

        void drawSign(cCanvas& _c, double _x, double _y, bool _plus)
        {
            // For a plus this bar is centred on _y and crosses the upright one. For an equals sign
            // it moves up by five, to _y - 7.5 up to _y - 2.5, and the second bar mirrors it
            // below.
            _c.fill(roundedRect(_x - 10, _y - 2.5 - (_plus ? 0 : 5), _x + 10, _y + 2.5 - (_plus ? 0 : 5), 2.5), kMocha);
            if (_plus)
                _c.fill(roundedRect(_x - 2.5, _y - 10, _x + 2.5, _y + 10, 2.5), kMocha);
            else
                _c.fill(roundedRect(_x - 10, _y + 2.5, _x + 10, _y + 7.5, 2.5), kMocha);
        }

        cImage drawEdging(unsigned _components)
        {
            // No components give 112 pixels, three give 568. With none the loop is skipped and the
            // main well stands alone.
            cCanvas canvas(uint32_t(112 + kStep * _components), 96);
            drawWell(canvas, 56, 48, kWell / 2 + 4);
            for (unsigned k = 0; k < _components; ++k)
            {
                // For the first component x is 172: its sign is centred at 114, just right of the
                // main well's edge at 98, and its well at 190. Each further pair lies 152 to the
                // right, and 40 pixels stay free after the last well.
                const double x = 56 + kStep * (k + 0.5) + 40;
                // The first sign separates the product from its parts and is the equals sign; the
                // later ones are pluses.
                drawSign(canvas, x - 58, 48, k > 0);
                drawWell(canvas, x + 18, 48, kSmallWell / 2 + 4);
            }
            return canvas.toImage();
        }

        void padlock(cCanvas& _c, double _x, double _y)
        {
            // The shackle is the upper part of a ring. It is cut at _y - 6, two pixels below the
            // body's top, and the body is painted over the ends so that no gap shows.
            _c.fill(shapes::clipY(shapes::subtract(disc(_x, _y - 8, 10), disc(_x, _y - 8, 6)), _y - 20, _y - 6), kGoldDark);
            _c.fill(roundedRect(_x - 13, _y - 8, _x + 13, _y + 12, 4), verticalGradient(kGold, kGoldDark, _y - 8, _y + 12));
            _c.fill(disc(_x, _y + 1, 3), kEspresso);
        }

        // _source's pixels as a silhouette: its shape in _colour, its alpha
        // times _alpha.
        cImage silhouette(const cImage& _source, const sColour& _colour, float _alpha)
        {
            cImage out(_source.width(), _source.height());
            for (uint32_t y = 0; y < _source.height(); ++y)
                for (uint32_t x = 0; x < _source.width(); ++x)
                {
                    const sRgba8 p = _source.pixel(x, y);
                    // Only the source's alpha is used. The casts cut off fractions, so an opaque
                    // pixel at 0.45 gets 114, and they need _alpha and the colour's parts to lie
                    // between 0 and 1 to fit a byte.
                    out.setPixel(x, y, {uint8_t(_colour.r * 255), uint8_t(_colour.g * 255), uint8_t(_colour.b * 255),
                                        uint8_t(p.a * _alpha)});
                }
            return out;
        }

        cImage greyed(const cImage& _source)
        {
            cImage out(_source.width(), _source.height());
            for (uint32_t y = 0; y < _source.height(); ++y)
                for (uint32_t x = 0; x < _source.width(); ++x)
                {
                    const sRgba8 p = _source.pixel(x, y);
                    // Weighs the channels by how bright they look, then squeezes the result into
                    // 50 to 241, so that black and white both turn into a flat, washed-out grey.
                    // The cap keeps rounding in the sum from passing 255.
                    const uint8_t grey = uint8_t(std::min(255.0, 0.3 * p.r + 0.59 * p.g + 0.11 * p.b) * 0.75 + 50);
                    out.setPixel(x, y, {grey, grey, grey, uint8_t(p.a * 0.8)});
                }
            return out;
        }

        // _top over _bottom at (_left, _top) with alpha blending.
        void paste(cImage& _bottom, const cImage& _over, uint32_t _left, uint32_t _top)
        {
            // _over is the picture laid on top, and _top is just the row where it starts. The
            // loops stop at the edge of either picture, so whatever sticks out to the right or
            // below is dropped.
            for (uint32_t y = 0; y < _over.height() && _top + y < _bottom.height(); ++y)
                for (uint32_t x = 0; x < _over.width() && _left + x < _bottom.width(); ++x)
                {
                    const sRgba8 o = _over.pixel(x, y);
                    const sRgba8 b = _bottom.pixel(_left + x, _top + y);
                    const double a = o.a / 255.0;
                    // The upper pixel covers its share a, and the lower one shows through the
                    // rest. Over an opaque pixel the result is opaque again, whatever a is.
                    const double outA = a + b.a / 255.0 * (1 - a);
                    auto mixc = [&](uint8_t _o, uint8_t _b) {
                        // The stored colours are not multiplied by alpha, so the weighted sum is
                        // divided by the resulting alpha. 200 at alpha 128 over an opaque 100
                        // gives 150. If both pixels are fully transparent there is nothing to
                        // divide by, and the colour becomes 0.
                        return outA <= 0 ? uint8_t(0)
                                         : uint8_t(std::lround((_o * a + _b * (b.a / 255.0) * (1 - a)) / outA));
                    };
                    _bottom.setPixel(_left + x, _top + y,
                                     {mixc(o.r, b.r), mixc(o.g, b.g), mixc(o.b, b.b), uint8_t(std::lround(outA * 255))});
                }
        }

        cImage drawGroupIcon(const std::string& _product)
        {
            const cImage icon = portionIconImage(_product);
            cImage sheet(176, 88);
            // Centres the icon in its 88 pixel frame: one of 88 lands at 0, one of 80 at 4. The
            // icon must not be larger than the frame, because the margin is what remains of 88.
            paste(sheet, icon, (88 - icon.width()) / 2, (88 - icon.height()) / 2);
            paste(sheet, greyed(icon), 88 + (88 - icon.width()) / 2, (88 - icon.height()) / 2);
            // The padlock needs a canvas of its own because the sheet is a plain image. It is
            // pasted after the greyed icon, so it lies on top and keeps its gold.
            cCanvas lock(88, 88);
            padlock(lock, 62, 62);
            paste(sheet, lock.toImage(), 88, 0);
            return sheet;
        }

        void drawOrnament(cCanvas& _c)
        {
            const std::vector<tPoint> ribbon = {{6, 12}, {40, 12}, {30, 26}, {40, 40}, {6, 40}};
            _c.fill(polygon(ribbon), kCaramelDark);
            // The right tail is the left one mirrored within the 320 pixel width given in the
            // image table, so column 6 becomes 314. The number has to follow if that width
            // changes.
            std::vector<tPoint> mirrored;
            for (const tPoint& p : ribbon)
                mirrored.push_back({320 - p.first, p.second});
            _c.fill(polygon(mirrored), kCaramelDark);
            softShadow(_c, roundedRectOutline(30, 6, 290, 46, 10), 0, 2, 3, kShadow);
            _c.fill(roundedRect(30, 6, 290, 46, 10), verticalGradient(kCaramelLight, kCaramel, 6, 46));
            _c.fill(roundedRect(38, 10, 282, 20, 5), withAlpha(kFoam, 0.3f));
            for (double x : {110.0, 160.0, 210.0})
            {
                const double outer = x == 160.0 ? 15 : 11;
                _c.fill(starOutline(x, 27, outer, outer * 0.45)(0), kGold);
                // The same star shrunk by 2.5 pixels in a lighter colour, which leaves the gold
                // one visible as a rim.
                _c.fill(starOutline(x, 27, outer, outer * 0.45)(-2.5), sColour::fromRgb(0xf6d77a));
            }
        }

        void drawSellFrame(cCanvas& _c, double _left, const sTone& _tone, bool _pressed)
        {
            const double x = _left + 64;
            const double y = 62 + (_pressed ? 2 : 0);
            if (!_pressed)
                softShadow(_c, discOutline(x, y, 54), 0, 3, 4, kShadow);
            _c.fill(disc(x, y, 54), _tone.apply(kMocha));
            _c.fill(disc(x, y, 50), _tone.apply(verticalGradient(kCaramelLight, kCaramelDark, y - 54, y + 54)));
            _c.fill(disc(x, y, 43), _tone.apply(kCaramelDark));
            _c.fill(disc(x, y + 1, 42), _tone.apply(verticalGradient(kFoam, kLatte, y - 40, y + 44)));
            // A gold coin with its rim and a stamped star.
            _c.fill(disc(x, y + 2, 27), _tone.apply(kGoldDark));
            // The coin covers the darker disc under it, which is one pixel larger and two lower.
            // Of that disc three pixels show below and nothing at the top, which gives the coin
            // its thickness.
            _c.fill(disc(x, y, 26), _tone.apply(verticalGradient(sColour::fromRgb(0xf6d77a), kGold, y - 26, y + 26)));
            _c.fill(ring(x, y, 20, 17), _tone.apply(kGoldDark));
            _c.fill(starOutline(x, y + 1, 11, 5)(0), _tone.apply(kGoldDark));
            _c.fill(shapes::clipY(disc(x, y, 50), y - 54, y - 22), _tone.apply(verticalGradient(kGloss, kGlossFaded, y - 54, y - 22)));
        }

        cImage drawSellButton()
        {
            cCanvas canvas(512, 128);
            drawSellFrame(canvas, 0, kPlain, false);
            drawSellFrame(canvas, 128, kLighter, false);
            drawSellFrame(canvas, 256, kDarker, true);
            drawSellFrame(canvas, 384, sTone{1.06f, 0.12f, 1.f}, false);
            return canvas.toImage();
        }

        // Turns a drawer that only fills a canvas into a draw function without arguments. The
        // drawer is a template argument, so the returned function has just the size to keep, and
        // it makes a new canvas at each call.
        template <void (*F)(cCanvas&)>
        std::function<cImage()> sized(uint32_t _w, uint32_t _h)
        {
            return [_w, _h] {
                cCanvas canvas(_w, _h);
                F(canvas);
                return canvas.toImage();
            };
        }
    }

    const std::vector<sUiArtImage>& recipeBookArtImages()
    {
        // A lambda called on the spot fills the list, because the loops below could not stand in
        // an initialiser list. It runs once, and later calls return the same vector.
        static const std::vector<sUiArtImage> images = [] {
            std::vector<sUiArtImage> all = {
                {"game/ui/recipe_book.png", sized<drawBook>(768, 512)},
                {"game/ui/recipe_tab.png", sized<drawTab>(256, 64)},
                {"game/ui/recipe_card.png", sized<drawCard>(512, 128)},
                {"game/ui/recipe_ornament.png", sized<drawOrnament>(320, 56)},
                {"game/ui/arrange_sell.png", drawSellButton},
                {"game/ui/recipe_clear.png", [] { return cCanvas(8, 8).toImage(); }},
            };
            // k is captured by value, since the draw functions run long after the loop has ended.
            for (unsigned k = 0; k < 4; ++k)
                all.push_back({"game/ui/recipe_edging" + std::to_string(k) + ".png", [k] { return drawEdging(k); }});
            // The captured pointers lead to string literals, which live as long as the program.
            // The product's name serves both the path and the icon lookup, so it has to be one
            // that portionIconImage knows.
            for (const char* product : {"espresso", "tea", "croissant", "vanilla_icecream"})
                all.push_back({"game/ui/recipe_group_" + std::string(product) + ".png",
                               [product] { return drawGroupIcon(product); }});
            for (const char* product : {"espresso", "tea", "cocoa", "orange_juice", "milk", "cream", "caramel_syrup",
                                        "chocolate_syrup", "croissant", "muffin", "cheesecake", "chocolate_cake",
                                        "lemon_icecream", "vanilla_icecream", "chocolate_icecream"})
                all.push_back({"game/tips/product_" + std::string(product) + "_shadow.png",
                               [product] { return silhouette(portionIconImage(product), kMocha, 0.45f); }});
            return all;
        }();
        return images;
    }

    void registerRecipeBookArtGenerators(cGeneratorRegistry& _registry)
    {
        // Each job takes its own copy of the draw function, so it does not depend on the loop's
        // reference.
        for (const sUiArtImage& image : recipeBookArtImages())
            _registry.add({"game", image.path, [draw = image.draw] { return encodePng(draw()); }});
    }
}
