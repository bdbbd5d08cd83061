#include "generators/widgetArtGenerator.h"

#include "cCanvas.h"
#include "generators/uiArtKit.h"
#include "generators/uiArtPalette.h"
#include "pngEncoder.h"
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen
{
    using namespace uiart;

    namespace
    {
        const double kPi = 3.14159265358979323846;

        // The look of a price that cannot be paid: grey and a little faded.
        const sTone kGrey = {1.02f, 0.f, 0.8f};

        const uint32_t kFrameSide = 128;
        const uint32_t kIconSide = 64;

        // Pictures of equal width one below the other.
        cImage stacked(const std::vector<cImage>& _rows)
        {
            uint32_t height = 0;
            for (const cImage& row : _rows)
                height += row.height();
            cImage strip(_rows.front().width(), height);
            uint32_t top = 0;
            for (const cImage& row : _rows)
            {
                for (uint32_t y = 0; y < row.height(); ++y)
                    for (uint32_t x = 0; x < row.width(); ++x)
                        strip.setPixel(x, top + y, row.pixel(x, y));
                top += row.height();
            }
            return strip;
        }

        // One of the interface pictures, drawn afresh.
        cImage interfacePicture(const std::string& _path)
        {
            for (const sUiArtImage& image : uiArtImages())
                if (image.path == _path)
                    return image.draw();
            throw std::invalid_argument("no interface picture '" + _path + "'");
        }

        // A triangle grown by _outset on every side (sharp corners).
        tOutline triangleOutline(tPoint _a, tPoint _b, tPoint _c)
        {
            return [=](double _outset) -> tShape {
                return [=](double _x, double _y) {
                    const tPoint corners[3] = {_a, _b, _c};
                    // The corners run clockwise on the screen (y down): inside
                    // is to the right of every edge.
                    for (int i = 0; i < 3; ++i)
                    {
                        const tPoint& p = corners[i];
                        const tPoint& q = corners[(i + 1) % 3];
                        const double ex = q.first - p.first, ey = q.second - p.second;
                        const double length = std::hypot(ex, ey);
                        const double side = (ex * (_y - p.second) - ey * (_x - p.first)) / length;
                        if (side < -_outset)
                            return false;
                    }
                    return true;
                };
            };
        }

        // A thick rounded frame: an espresso rim, a caramel band lit from
        // above and a cream face with a fine stitched line inside the band.
        // Everything but the plain centre lies in the 32-pixel slices.
        cImage drawPanelFrame()
        {
            cCanvas canvas(kFrameSide, kFrameSide);
            const tOutline rim = roundedRectOutline(4.0, 3.0, 124.0, 123.0, 22.0);
            softShadow(canvas, rim, 0.0, 2.0, 3.0, kShadow);
            canvas.fill(rim(0.0), kMocha);
            canvas.fill(roundedRect(7.0, 6.0, 121.0, 120.0, 19.0), verticalGradient(kCaramelLight, kCaramelDark, 6.0, 120.0));
            canvas.fill(roundedRect(10.0, 8.0, 118.0, 22.0, 12.0), verticalGradient(kGloss, kGlossFaded, 8.0, 22.0));
            const tShape face = roundedRect(15.0, 14.0, 113.0, 114.0, 12.0);
            canvas.fill(face, verticalGradient(kFoam, kCream, 14.0, 40.0));
            // The band casts a little shade onto the face's top edge.
            canvas.fill(shapes::subtract(face, shifted(face, 0.0, 2.5)), withAlpha(kEspresso, 0.18f));
            // Stitches: short dashes along a line 5 pixels inside the face.
            const tShape line = shapes::subtract(roundedRect(20.0, 19.0, 108.0, 109.0, 8.0),
                                                 roundedRect(21.2, 20.2, 106.8, 107.8, 6.8));
            const tShape dashes = [](double _x, double _y) {
                return std::fmod(std::floor((_x + _y) / 4.0), 2.0) == 0.0;
            };
            canvas.fill([line, dashes](double _x, double _y) { return line(_x, _y) && dashes(_x, _y); },
                        withAlpha(kCaramel, 0.7f));
            return canvas.toImage();
        }

        // A cream speech bubble with a caramel rim and the pointer _pointer
        // joined to its top or top-left corner.
        cImage drawTipBubble(const tOutline& _pointer)
        {
            cCanvas canvas(128, 96);
            const tOutline body = roundedRectOutline(7.0, 26.0, 121.0, 91.0, 16.0);
            const tOutline bubble = unite(body, _pointer);
            softShadow(canvas, bubble, 0.0, 2.0, 2.5, kShadow);
            canvas.fill(bubble(2.0), kCaramelDark);
            canvas.fill(bubble(0.0), verticalGradient(kFoam, kLatte, 7.0, 91.0));
            canvas.fill(roundedRect(14.0, 30.0, 114.0, 45.0, 8.0), verticalGradient(kGloss, kGlossFaded, 30.0, 45.0));
            return canvas.toImage();
        }

        // A golden coin with a raised rim and a coffee bean struck in its middle.
        cImage drawCoin(const sTone& _tone)
        {
            cCanvas canvas(kIconSide, kIconSide);
            const sColour goldLight = sColour::fromRgb(0xf6d27a);
            const sColour gold = sColour::fromRgb(0xdba23c);
            const sColour goldDark = sColour::fromRgb(0xa8701e);
            const tOutline disc = discOutline(32.0, 31.0, 26.0);
            softShadow(canvas, disc, 0.0, 2.0, 2.5, _tone.apply(kShadow));
            canvas.fill(disc(0.0), _tone.apply(goldDark));
            canvas.fill(shapes::ellipse(32.0, 30.0, 24.0, 24.0), _tone.apply(verticalGradient(goldLight, gold, 6.0, 54.0)));
            canvas.fill(shapes::ellipse(32.0, 31.0, 18.5, 18.5), _tone.apply(verticalGradient(gold, goldLight, 13.0, 49.0)));
            const tShape bean = shapes::subtract(shapes::ellipse(32.0, 31.0, 8.0, 11.5), [](double _x, double _y) {
                return std::fabs(_y - 31.0) <= 9.0 && std::fabs(_x - 32.0 - 2.0 * std::sin((_y - 31.0) * kPi / 10.0)) <= 1.1;
            });
            canvas.fill(shifted(bean, 0.0, 1.0), _tone.apply(withAlpha(kFoam, 0.6f)));
            canvas.fill(bean, _tone.apply(goldDark));
            canvas.fill(shapes::ellipse(24.0, 18.0, 8.0, 4.5), _tone.apply(withAlpha(kFoam, 0.55f)));
            return _tone.faded(canvas.toImage());
        }

        // A faceted sugar crystal in cool blue: a hexagon cut into six facets
        // lit from the top left.
        cImage drawCrystal(const sTone& _tone)
        {
            cCanvas canvas(kIconSide, kIconSide);
            const tPoint centre = {32.0, 31.0};
            std::vector<tPoint> rim;
            for (int i = 0; i < 6; ++i)
            {
                const double angle = kPi / 6.0 + i * kPi / 3.0;
                rim.push_back({32.0 + 24.0 * std::cos(angle), 31.0 + 27.0 * std::sin(angle)});
            }
            tOutline gem = triangleOutline(centre, rim[0], rim[1]);
            for (int i = 1; i < 6; ++i)
                gem = unite(gem, triangleOutline(centre, rim[i], rim[(i + 1) % 6]));
            softShadow(canvas, gem, 0.0, 2.0, 2.5, _tone.apply(kShadow));
            canvas.fill(gem(1.5), _tone.apply(sColour::fromRgb(0x2b5f78)));
            const float light[6] = {0.78f, 0.62f, 0.7f, 0.95f, 1.18f, 1.05f};
            for (int i = 0; i < 6; ++i)
                canvas.fill(triangleOutline(centre, rim[i], rim[(i + 1) % 6])(0.3),
                            _tone.apply(sColour::fromRgb(0x6cc0dc).brightened(light[i])));
            canvas.fill(shapes::ellipse(25.0, 17.0, 5.0, 3.0), _tone.apply(withAlpha(kFoam, 0.7f)));
            return _tone.faded(canvas.toImage());
        }

        // Dark roast over the whole screen, a little deeper towards the edges.
        cImage drawShadow()
        {
            cCanvas canvas(kFrameSide, kFrameSide);
            const sColour roast = sColour::fromRgb(0x1c110a);
            canvas.fill([](double, double) { return true; }, [roast](double _x, double _y) {
                const double dx = (_x - 64.0) / 64.0, dy = (_y - 64.0) / 64.0;
                const double edge = std::min(1.0, (dx * dx + dy * dy) / 2.0);
                return withAlpha(roast, float(0.5 + 0.22 * edge));
            });
            return canvas.toImage();
        }

        // A round caramel button with a cream cross.
        cImage drawCloseButton(const sTone& _tone, bool _pressed)
        {
            cCanvas canvas(32, 32);
            const double sink = _pressed ? 1.0 : 0.0;
            const tOutline disc = discOutline(16.0, 15.0 + sink, 13.0);
            softShadow(canvas, disc, 0.0, 1.5 - sink, 1.5, kShadow);
            canvas.fill(disc(0.0), _tone.apply(kCaramelDark));
            canvas.fill(shapes::ellipse(16.0, 15.0 + sink, 11.5, 11.5),
                        _tone.apply(verticalGradient(kCaramelLight, kCaramel, 4.0, 26.0)));
            canvas.fill(shapes::ellipse(16.0, 9.5 + sink, 7.5, 4.0), kGloss);
            const tShape cross = shapes::unite(polyline({{11.5, 10.5 + sink}, {20.5, 19.5 + sink}}, 1.8),
                                               polyline({{20.5, 10.5 + sink}, {11.5, 19.5 + sink}}, 1.8));
            canvas.fill(shifted(cross, 0.0, 1.0), withAlpha(kEspresso, 0.45f));
            canvas.fill(cross, kFoam);
            return canvas.toImage();
        }
    }

    const std::vector<sUiArtImage>& widgetArtImages()
    {
        static const std::vector<sUiArtImage> images = {
            {"game/ui/panel_frame.png", drawPanelFrame},
            // The pointer at the top centre: a tip below its anchor points up
            // at it, and a tip flipped above its anchor (mirrored) points down.
            {"game/ui/tip_bubble.png",
             [] { return drawTipBubble(triangleOutline({62.0, 7.0}, {76.0, 30.0}, {52.0, 30.0})); }},
            // The pointer at the top-left corner, pointing up and left: a tip
            // hanging from its anchor's bottom-right corner.
            {"game/ui/tip_bubble_corner.png",
             [] { return drawTipBubble(triangleOutline({5.0, 4.0}, {44.0, 30.0}, {10.0, 50.0})); }},
            {"game/ui/coin.png", [] { return sideBySide({drawCoin(kPlain), drawCoin(kGrey)}); }},
            {"game/ui/crystal.png", [] { return sideBySide({drawCrystal(kPlain), drawCrystal(kGrey)}); }},
            {"game/ui/shadow.png", drawShadow},
            {"game/ui/button_frames.png",
             [] {
                 return stacked({interfacePicture("ui/button_normal.png"), interfacePicture("ui/button_hover.png"),
                                 interfacePicture("ui/button_pressed.png"),
                                 interfacePicture("ui/button_disabled.png")});
             }},
            {"game/ui/close_button.png",
             [] {
                 return sideBySide({drawCloseButton(kPlain, false), drawCloseButton(kLighter, false),
                                    drawCloseButton(kDarker, true)});
             }},
        };
        return images;
    }

    void registerWidgetArtGenerators(cGeneratorRegistry& _registry)
    {
        for (const sUiArtImage& image : widgetArtImages())
            _registry.add({"game", image.path, [draw = image.draw] { return encodePng(draw()); }});
    }
}
