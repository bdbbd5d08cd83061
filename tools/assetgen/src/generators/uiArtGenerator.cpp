/*
 * Paints the widgets of the interface, from buttons and panels to icons and the backdrop, and
 * registers each as a PNG. Small helpers do the shared work: drawRaised and drawInnerShadow for
 * surfaces, drawLightMark and drawIcon for marks, and glyph functions that return an outline able
 * to grow. States of one widget come from one draw function with another tone or flag, except for
 * the list rows, which have a function each. The table at the end names every picture, and the
 * registry gets a closure that draws and encodes it.
 */
#include "generators/uiArtGenerator.h"

#include "cCanvas.h"
#include "cRandom.h"
#include "generators/uiArtKit.h"
#include "generators/uiArtPalette.h"
#include "pngEncoder.h"
#include "shapes.h"

#include <cmath>

namespace assetgen
{
    using uiart::polyline;
    using uiart::polylineOutline;
    using uiart::roundedRect;
    using uiart::roundedRectOutline;
    using uiart::tOutline;
    using uiart::shifted;
    using uiart::softShadow;
    using uiart::sTone;
    using uiart::verticalGradient;
    using namespace uiart;

    namespace
    {
        const double kPi = 3.14159265358979323846;

        const sTone kGreyedOut = {1.08f, 0.f, 0.55f};

        const uint32_t kWideWidth = 256;
        const uint32_t kButtonHeight = 64;
        const uint32_t kRowHeight = 32;
        const uint32_t kTrackHeight = 16;
        const uint32_t kSmallSide = 32;
        const uint32_t kPanelSide = 64;
        const uint32_t kBackdropSide = 256;

        // A surface of the interface: its outline and its face, lit from above.
        void drawRaised(cCanvas& _canvas, const tShape& _outline, const tShape& _face, const tPaint& _facePaint,
                        const sTone& _tone)
        {
            // The outline has to be filled first: the smaller face then covers its middle, and
            // what remains visible is the rim.
            _canvas.fill(_outline, _tone.apply(kCaramelDark));
            _canvas.fill(_face, _tone.apply(_facePaint));
        }

        // A shape sunk into the surface: shaded along its top edge inside.
        void drawInnerShadow(cCanvas& _canvas, const tShape& _hollow, double _depth)
        {
            // The two strips overlap, so the edge is darkest where both lie. For a depth of 3 the
            // top 1.5 pixels are shaded twice and the next 1.5 once.
            _canvas.fill(shapes::subtract(_hollow, shifted(_hollow, 0.0, _depth)), kShadow);
            _canvas.fill(shapes::subtract(_hollow, shifted(_hollow, 0.0, _depth / 2.0)), kShadow);
        }

        // _pressed sinks the pill by a pixel and shortens its shadow.
        cImage drawButton(const sTone& _tone, bool _pressed)
        {
            cCanvas canvas(kWideWidth, kButtonHeight);
            // Top and bottom move together, so the pill stays 56 pixels high and the radius of 28
            // always gives it half-round ends. Pressed, the shadow's two sizes drop from 3 to 2,
            // as the pill has moved 1 pixel towards the ground.
            const double sink = _pressed ? 1.0 : 0.0;
            const double top = 2.0 + sink;
            const double bottom = 58.0 + sink;
            const tOutline pill = roundedRectOutline(2.0, top, 254.0, bottom, 28.0);
            softShadow(canvas, pill, 0.0, 3.0 - sink, 3.0 - sink, _tone.apply(kShadow));
            drawRaised(canvas, pill(0.0), roundedRect(4.0, top + 2.0, 252.0, bottom - 2.0, 26.0),
                       verticalGradient(kCaramelLight, kCaramel, top, bottom), _tone);
            canvas.fill(roundedRect(16.0, top + 4.0, 240.0, top + 24.0, 10.0),
                        _tone.apply(verticalGradient(kGloss, kGlossFaded, top + 4.0, top + 24.0)));
            // Fading is done on the finished image rather than on each paint, so the overlapping
            // layers fade as one picture.
            return _tone.faded(canvas.toImage());
        }

        // A 3-pixel rounded frame round a plain cream centre, with a fine
        // caramel line inside the border; everything but the centre lies in
        // the 16-pixel slices.
        cImage drawPanel()
        {
            cCanvas canvas(kPanelSide, kPanelSide);
            // The frame begins at 2 and its corners have a radius of 12, so they end at pixel 14,
            // as do those of the fine line (8 + 6). Both must stay below 16, or the curve would
            // reach into the parts that are stretched.
            const tOutline frame = roundedRectOutline(2.0, 2.0, 62.0, 62.0, 12.0);
            softShadow(canvas, frame, 0.0, 1.0, 2.0, kShadow);
            canvas.fill(frame(0.0), kMocha);
            canvas.fill(roundedRect(5.0, 5.0, 59.0, 59.0, 9.0), kCream);
            // Subtracting a rectangle one pixel smaller on every side leaves a line one pixel
            // wide.
            canvas.fill(shapes::subtract(roundedRect(8.0, 8.0, 56.0, 56.0, 6.0), roundedRect(9.0, 9.0, 55.0, 55.0, 5.0)),
                        withAlpha(kCaramel, 0.45f));
            return canvas.toImage();
        }

        // A light hollow with a rim darker at the top than at the bottom.
        cImage drawSunken(uint32_t _height, double _radius, const sColour& _inside)
        {
            cCanvas canvas(kWideWidth, _height);
            const double height = _height;
            canvas.fill(roundedRect(0.0, 0.0, kWideWidth, height, _radius),
                        verticalGradient(kCaramelDark, kLatte, 0.0, height));
            // The radius shrinks by the same 1.5 pixels as the sides, which keeps the rim equally
            // wide round the corners. _radius must therefore be more than 1.5. The track, 16
            // pixels high with a radius of 8, gets half-round ends.
            const tShape hollow = roundedRect(1.5, 1.5, kWideWidth - 1.5, height - 1.5, _radius - 1.5);
            canvas.fill(hollow, _inside);
            drawInnerShadow(canvas, hollow, 3.0);
            return canvas.toImage();
        }

        cImage drawListRow()
        {
            cCanvas canvas(kWideWidth, kRowHeight);
            // Both fills are partly transparent, so the ground behind the list shows through a
            // resting row. The line in the last painted pixel row parts it from the row below.
            canvas.fill(roundedRect(1.0, 1.0, 255.0, 31.0, 6.0), withAlpha(kCream, 0.55f));
            canvas.fill(roundedRect(10.0, 30.0, 246.0, 31.0, 0.5), withAlpha(kCaramel, 0.35f));
            return canvas.toImage();
        }

        cImage drawListRowHover()
        {
            cCanvas canvas(kWideWidth, kRowHeight);
            canvas.fill(roundedRect(1.0, 1.0, 255.0, 31.0, 6.0), withAlpha(kCaramel, 0.7f));
            // Inset by one pixel from the fill before, so that the caramel remains as a thin
            // border. This cover has opaque colours at its base and hides the rest of the caramel.
            canvas.fill(roundedRect(2.0, 2.0, 254.0, 30.0, 5.0), verticalGradient(kFoam, kLatte, 2.0, 30.0));
            return canvas.toImage();
        }

        cImage drawListRowSelected()
        {
            cCanvas canvas(kWideWidth, kRowHeight);
            drawRaised(canvas, roundedRect(1.0, 1.0, 255.0, 31.0, 6.0), roundedRect(2.5, 2.5, 253.5, 29.5, 4.5),
                       verticalGradient(kCaramelLight, kCaramel, 2.0, 30.0), kPlain);
            canvas.fill(roundedRect(8.0, 4.0, 248.0, 14.0, 4.0), verticalGradient(kGloss, kGlossFaded, 4.0, 14.0));
            return canvas.toImage();
        }

        // A cream mark with a faint shadow below it, legible on caramel.
        void drawLightMark(cCanvas& _canvas, const tShape& _mark)
        {
            // The shadow is the mark itself moved down by a pixel; it is filled first so that the
            // mark covers all but its lower edge.
            _canvas.fill(shifted(_mark, 0.0, 1.0), withAlpha(kEspresso, 0.45f));
            _canvas.fill(_mark, kFoam);
        }

        // A round caramel button with a chevron pointing up or down.
        cImage drawArrow(bool _up, const sTone& _tone)
        {
            cCanvas canvas(kSmallSide, kSmallSide);
            const tOutline disc = uiart::discOutline(16.0, 15.0, 13.0);
            softShadow(canvas, disc, 0.0, 1.5, 1.5, kShadow);
            drawRaised(canvas, disc(0.0), shapes::ellipse(16.0, 15.0, 11.5, 11.5),
                       verticalGradient(kCaramelLight, kCaramel, 4.0, 26.0), _tone);
            canvas.fill(shapes::ellipse(16.0, 9.5, 7.5, 4.0), kGloss);
            // Rows count downwards, so the upward chevron has its tip at 11.5 above its ends at
            // 18, and the downward one its tip at 18.5 below its ends at 12.
            const double tip = _up ? 11.5 : 18.5;
            const double ends = _up ? 18.0 : 12.0;
            drawLightMark(canvas, polyline({{10.5, ends}, {16.0, tip}, {21.5, ends}}, 2.0));
            return canvas.toImage();
        }

        cImage drawKnob()
        {
            cCanvas canvas(kSmallSide, kSmallSide);
            const tOutline disc = uiart::discOutline(16.0, 15.0, 12.5);
            softShadow(canvas, disc, 0.0, 1.5, 1.5, kShadow);
            canvas.fill(disc(0.0), kMocha);
            canvas.fill(shapes::ellipse(16.0, 15.0, 10.5, 10.5), verticalGradient(kFoam, kLatte, 5.0, 25.0));
            // The gradient runs the other way from the one around it, darker at the top, which
            // makes the centre look like a dent in the knob.
            canvas.fill(shapes::ellipse(16.0, 15.0, 4.5, 4.5), verticalGradient(kCaramel, kCaramelLight, 11.0, 19.0));
            return canvas.toImage();
        }

        cImage drawCheck(bool _on)
        {
            cCanvas canvas(kSmallSide, kSmallSide);
            const tOutline box = roundedRectOutline(4.0, 4.0, 28.0, 28.0, 6.0);
            const tShape hollow = roundedRect(6.0, 6.0, 26.0, 26.0, 4.0);
            // Shadow and box are drawn before the two states part, so the box sits at the same
            // place in both pictures and does not jump when it is ticked.
            softShadow(canvas, box, 0.0, 1.0, 1.5, kShadow);
            canvas.fill(box(0.0), kCaramelDark);
            if (!_on)
            {
                canvas.fill(hollow, kFoam);
                drawInnerShadow(canvas, hollow, 2.0);
                return canvas.toImage();
            }
            canvas.fill(hollow, verticalGradient(kCaramelLight, kCaramel, 6.0, 26.0));
            drawLightMark(canvas, polyline({{10.0, 16.5}, {14.5, 21.0}, {22.5, 11.0}}, 2.2));
            return canvas.toImage();
        }

        // A coloured glyph on a cream halo that keeps it legible on any ground.
        cImage drawIcon(const tOutline& _glyph, const sColour& _colour)
        {
            constexpr double kHaloWidth = 1.6;
            cCanvas canvas(kSmallSide, kSmallSide);
            // The shadow belongs to the halo and not to the bare glyph, so every outset it asks
            // for is counted from the halo's edge. The glyph is used at two sizes, which is why it
            // comes as an outline and not as a fixed shape.
            softShadow(canvas, [&_glyph](double _outset) { return _glyph(kHaloWidth + _outset); }, 0.0, 1.0, 1.0,
                       withAlpha(kEspresso, 0.3f));
            canvas.fill(_glyph(kHaloWidth), withAlpha(kFoam, 0.92f));
            canvas.fill(_glyph(0.0), _colour);
            return canvas.toImage();
        }

        const double kStroke = 2.6;

        tOutline tickGlyph()
        {
            return polylineOutline({{7.0, 17.0}, {13.0, 23.0}, {25.0, 9.0}}, kStroke);
        }

        tOutline crossGlyph()
        {
            // Uniting the outlines rather than finished shapes lets both strokes grow together
            // when drawIcon asks for the halo.
            return uiart::unite(polylineOutline({{9.0, 9.0}, {23.0, 23.0}}, kStroke),
                                polylineOutline({{23.0, 9.0}, {9.0, 23.0}}, kStroke));
        }

        tOutline plusGlyph()
        {
            return uiart::unite(polylineOutline({{16.0, 7.0}, {16.0, 25.0}}, kStroke),
                                polylineOutline({{7.0, 16.0}, {25.0, 16.0}}, kStroke));
        }

        // A waste bin: a lid with a handle over a slotted can. Growing it
        // closes the handle's eye and the slots.
        tOutline binGlyph()
        {
            return [](double _outset) {
                // Outer edges move out by d and the edges of holes move in by d. A slot is 1.6
                // wide: at d = 0.5 the first spans 12.7 to 13.3, and at 0.8 its sides meet. The
                // halo's 1.6 is beyond that and relies on crossed sides covering nothing.
                const double d = _outset;
                const tShape handle = shapes::subtract(roundedRect(12.5 - d, 4.0 - d, 19.5 + d, 9.0 + d, 1.5 + d),
                                                       roundedRect(14.5 + d, 6.0 + d, 17.5 - d, 9.0, 0.5));
                // The lid's bar starts at 7.5 and covers the lower part of the handle's eye,
                // leaving an opening from 6 to 7.5 in the plain glyph.
                const tShape lid = shapes::unite(handle, roundedRect(7.0 - d, 7.5 - d, 25.0 + d, 10.5 + d, 1.2 + d));
                tShape can = roundedRect(9.0 - d, 12.0 - d, 23.0 + d, 26.5 + d, 2.0 + d);
                for (double slot : {12.2, 15.2, 18.2})
                    can = shapes::subtract(can, roundedRect(slot + d, 14.5 + d, slot + 1.6 - d, 24.0 - d, 0.8));
                return shapes::unite(lid, can);
            };
        }

        // The backdrop's motifs, drawn around their own origin.
        tShape beanMotif()
        {
            // The crease is a band 1.5 wide round a sine curve: at y = 3.5 its middle is at x =
            // 1.3, at y = -3.5 at -1.3. It stops at 6 of the bean's 8, so the tips stay whole and
            // the bean is not split in two.
            const tShape crease = [](double _x, double _y) {
                return std::fabs(_y) <= 6.0 && std::fabs(_x - 1.3 * std::sin(_y * kPi / 7.0)) <= 0.75;
            };
            return shapes::subtract(shapes::ellipse(0.0, 0.0, 5.5, 8.0), crease);
        }

        tShape cupMotif()
        {
            // Only the part below the ellipse's middle is kept: the cut at -6 gives a flat rim at
            // its widest, 16 across, and the cut at 4.5 a base of nearly 8.
            const tShape body = shapes::clipY(shapes::ellipse(0.0, -6.0, 8.0, 12.0), -6.0, 4.5);
            const tShape handle = shapes::clipX(
                shapes::subtract(shapes::ellipse(7.0, -1.5, 4.5, 3.8), shapes::ellipse(7.0, -1.5, 2.3, 1.8)),
                6.0, 20.0);
            const tShape saucer = shapes::ellipse(0.0, 5.5, 12.0, 2.2);
            tShape cup = shapes::unite(shapes::unite(body, handle), saucer);
            for (double x : {-3.0, 3.0})
            {
                // x also shifts the phase, so the two wisps of steam do not sway alike. It is
                // captured by value because the finished shape is evaluated after the loop
                // variable is gone.
                auto curve = [x](double _y) { return x + 1.3 * std::sin(_y * 0.7 + x); };
                // The sine is zero at y = -17 and y = -8, the ends of the stroke, and greatest at
                // -12.5, so each wisp tapers to a point at both ends.
                auto halfWidth = [](double _y) { return 0.8 * std::sin(kPi * (_y + 17.0) / 9.0); };
                cup = shapes::unite(cup, shapes::verticalStroke(curve, halfWidth, -17.0, -8.0));
            }
            return cup;
        }

        // A latte-coloured tile scattered with beans and cups a shade darker,
        // laid out on a 4x4 grid (cups and bean pairs alternating, single
        // beans between them) with some jitter. Motifs crossing an edge carry
        // on at the opposite edge, so the tile repeats without a seam.
        cImage drawBackdrop()
        {
            const double side = kBackdropSide;
            const double cell = side / 4.0;
            cCanvas canvas(kBackdropSide, kBackdropSide);
            canvas.fill([](double, double) { return true; }, sColour::fromRgb(0xeddcc4));
            const sColour ink = sColour::fromRgb(0xdcc5a5);
            // The fixed seed makes the tile the same on every run. Each motif takes its numbers in
            // turn, so an added or moved call to random shifts every motif after it.
            cRandom random(0x7e2ca5e1u);
            for (int row = 0; row < 4; ++row)
                for (int column = 0; column < 4; ++column)
                {
                    // Motifs stand round the corners of the 64-pixel cells, those of row and
                    // column 0 on the tile's very edge; onTile carries them over to the other
                    // side.
                    const double x = column * cell + 6.0 * random.signedUnit();
                    const double y = row * cell + 6.0 * random.signedUnit();
                    // Gives 8 cups and 8 pairs of beans. The alternation also holds across the
                    // seam because the grid has an even number of cells: column 3 is followed by
                    // column 0 of the next tile, which is of the other kind.
                    if ((row + column) % 2 == 0)
                        canvas.fill(uiart::onTile(cupMotif(), x, y, 0.15 * random.signedUnit(), side), ink);
                    else
                        for (double offset : {-6.0, 6.0})
                            canvas.fill(uiart::onTile(beanMotif(), x + offset, y + offset / 2.0,
                                                      kPi * random.signedUnit(), side),
                                        ink);
                    // Half a cell, 32 pixels, further in both directions puts the single bean
                    // between four neighbours; it reuses the jitter of its cell and draws only a
                    // new angle.
                    canvas.fill(uiart::onTile(beanMotif(), x + cell / 2.0, y + cell / 2.0, kPi * random.signedUnit(), side),
                                ink);
                }
            return canvas.toImage();
        }
    }

    const std::vector<sUiArtImage>& uiArtImages()
    {
        // Functions without parameters are listed as they are; those with parameters are wrapped
        // in a lambda that fixes the state, since every entry must be callable with no arguments.
        static const std::vector<sUiArtImage> images = {
            {"ui/button_normal.png", [] { return drawButton(kPlain, false); }},
            {"ui/button_hover.png", [] { return drawButton(kLighter, false); }},
            {"ui/button_pressed.png", [] { return drawButton(kDarker, true); }},
            {"ui/button_disabled.png", [] { return drawButton(kGreyedOut, false); }},
            {"ui/panel.png", drawPanel},
            {"ui/backdrop.png", drawBackdrop},
            {"ui/field.png", [] { return drawSunken(kRowHeight, 7.0, kFoam); }},
            {"ui/list_row.png", drawListRow},
            {"ui/list_row_hover.png", drawListRowHover},
            {"ui/list_row_selected.png", drawListRowSelected},
            {"ui/arrow_up.png", [] { return drawArrow(true, kPlain); }},
            {"ui/arrow_up_hover.png", [] { return drawArrow(true, kLighter); }},
            {"ui/arrow_down.png", [] { return drawArrow(false, kPlain); }},
            {"ui/arrow_down_hover.png", [] { return drawArrow(false, kLighter); }},
            {"ui/knob.png", drawKnob},
            {"ui/track.png", [] { return drawSunken(kTrackHeight, 8.0, kLatte); }},
            {"ui/check_off.png", [] { return drawCheck(false); }},
            {"ui/check_on.png", [] { return drawCheck(true); }},
            {"ui/icon_ok.png", [] { return drawIcon(tickGlyph(), sColour::fromRgb(0x5f8a3a)); }},
            {"ui/icon_cancel.png", [] { return drawIcon(crossGlyph(), sColour::fromRgb(0xb5462f)); }},
            {"ui/icon_delete.png", [] { return drawIcon(binGlyph(), sColour::fromRgb(0x6e4630)); }},
            {"ui/icon_new.png", [] { return drawIcon(plusGlyph(), sColour::fromRgb(0xa8692f)); }},
        };
        return images;
    }

    void registerUiArtGenerators(cGeneratorRegistry& _registry)
    {
        // Nothing is drawn here: each closure holds its own copy of the draw function and paints
        // and encodes when it is called.
        for (const sUiArtImage& image : uiArtImages())
            _registry.add({"game", image.path, [draw = image.draw] { return encodePng(draw()); }});
    }
}
