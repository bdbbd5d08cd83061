/*
 * Paints each HUD button as a strip of four frames from a single icon function. drawButton runs
 * that function four times through drawMedallion, which lays down the round base in the tone of
 * the state and hands the icon its centre and two toned colours, so an icon holds no state logic
 * of its own. Shapes are painted in order and later fills cover earlier ones, so the order of the
 * fill calls is part of each picture. The image list pairs a pack path with a drawing function,
 * and registration wraps each pair in a task that draws and encodes only when it is called.
 */
#include "generators/hudButtonArtGenerator.h"

#include "cCanvas.h"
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
        // Held as a double so that positions can fall between pixels; drawButton casts back to
        // whole pixels for the canvas size.
        const double kFrame = kHudButtonFrame;
        const double kCentre = kFrame / 2;
        // With the centre at 64 the disc spans 10 to 118 across, which leaves 10 pixels on either
        // side. The four frames share one canvas, so paint that went past this margin and the
        // frame's edge would land in the neighbouring frame.
        const double kRadius = 54.0;

        // The disabled look: nearly grey and a little lighter.
        const sTone kDisabled = {1.06f, 0.12f, 1.f};

        // An icon drawn around the frame's centre: it paints with _ink (the
        // espresso of the state) and _light (the face colour, for cut-outs).
        typedef std::function<void(cCanvas& _canvas, double _x, double _y, const sColour& _ink,
                                   const sColour& _light)>
            tIcon;

        tShape disc(double _x, double _y, double _r)
        {
            return shapes::ellipse(_x, _y, _r, _r);
        }

        tShape ring(double _x, double _y, double _outer, double _inner)
        {
            // _inner has to be smaller than _outer, or nothing is left of the ring.
            return shapes::subtract(disc(_x, _y, _outer), disc(_x, _y, _inner));
        }

        tShape box(double _x, double _y, double _left, double _top, double _right, double _bottom, double _round)
        {
            // The edges are offsets from the icon's centre (_x, _y), not a position and a size, so
            // box(_x, _y, -22, -5, 22, 5, 5) is 44 wide and 10 high.
            return roundedRect(_x + _left, _y + _top, _x + _right, _y + _bottom, _round);
        }

        tShape stroke(double _x, double _y, std::vector<tPoint> _points, double _halfWidth)
        {
            // The points arrive as offsets from the centre and are moved in place. The list is
            // taken by value, so the caller's own points stay as they were.
            for (tPoint& point : _points)
                point = {_x + point.first, _y + point.second};
            return polyline(_points, _halfWidth);
        }

        // One medallion frame with its left edge at _left; pressed frames
        // sink by two pixels.
        void drawMedallion(cCanvas& _canvas, double _left, const sTone& _tone, bool _pressed, const tIcon& _icon)
        {
            const double x = _left + kCentre;
            // Raised frames centre the disc on row 62 and the pressed one on row 64. All later
            // rows derive from y, so face, gloss and icon sink together.
            const double y = kCentre - 2 + (_pressed ? 2 : 0);
            // A pressed button lies flat, so it casts no shadow. The shadow has to come first so
            // that the disc covers its middle.
            if (!_pressed)
                softShadow(_canvas, discOutline(x, y, kRadius), 0.0, 3.0, 4.0, kShadow);
            _canvas.fill(disc(x, y, kRadius), _tone.apply(kMocha));
            _canvas.fill(disc(x, y, kRadius - 4),
                         _tone.apply(verticalGradient(kCaramelLight, kCaramelDark, y - kRadius, y + kRadius)));
            // The dark disc is one pixel larger than the face, and the face is centred one pixel
            // lower. The dark edge is therefore 2 pixels thick at the top and vanishes at the
            // bottom, which makes the face look sunk into the caramel.
            _canvas.fill(disc(x, y, kRadius - 11), _tone.apply(kCaramelDark));
            _canvas.fill(disc(x, y + 1, kRadius - 12), _tone.apply(verticalGradient(kFoam, kLatte, y - 40, y + 44)));
            // The gloss is the top of a disc of radius 48, cut off 22 rows above the centre. It
            // crosses both the caramel ring and the upper face, and it is painted before the icon
            // so that it does not veil the ink.
            _canvas.fill(shapes::clipY(disc(x, y, kRadius - 6), y - kRadius, y - 22),
                         _tone.apply(verticalGradient(kGloss, kGlossFaded, y - kRadius, y - 22)));
            // The icon is centred on the face, hence the same y + 1. Its colours go through the
            // tone as well, so a disabled button fades as a whole.
            _icon(_canvas, x, y + 1, _tone.apply(kEspresso), _tone.apply(kCream));
        }

        // The strip of four frames: normal, hover, pressed, disabled.
        cImage drawButton(const tIcon& _icon)
        {
            // The frame order, normal, hover, pressed, disabled, is fixed by the multiples of
            // kFrame below; the canvas comes to 512x128.
            cCanvas canvas(uint32_t(4 * kFrame), uint32_t(kFrame));
            drawMedallion(canvas, 0 * kFrame, kPlain, false, _icon);
            drawMedallion(canvas, 1 * kFrame, kLighter, false, _icon);
            drawMedallion(canvas, 2 * kFrame, kDarker, true, _icon);
            drawMedallion(canvas, 3 * kFrame, kDisabled, false, _icon);
            return canvas.toImage();
        }

        void menuIcon(cCanvas& _c, double _x, double _y, const sColour& _ink, const sColour&)
        {
            // Bars 10 high at a pitch of 16 leave gaps of 6. The rounding of 5 is half the height,
            // so the ends are full half circles.
            for (double row : {-16.0, 0.0, 16.0})
                _c.fill(box(_x, _y, -22, row - 5, 22, row + 5, 5), _ink);
        }

        void recipesIcon(cCanvas& _c, double _x, double _y, const sColour& _ink, const sColour& _light)
        {
            // Two pages fanning out from the spine, with lines of writing.
            _c.fill(box(_x, _y, -30, -20, 30, 22, 6), _ink);
            // The pages stop 2 units short of the centre on each side, so a strip of the ink cover
            // 4 wide stays visible as the spine.
            _c.fill(box(_x, _y, -26, -17, -2, 17, 4), _light);
            _c.fill(box(_x, _y, 2, -17, 26, 17, 4), _light);
            for (double line : {-9.0, -1.0, 7.0})
            {
                _c.fill(box(_x, _y, -22, line - 1.5, -6, line + 1.5, 1.5), _ink);
                _c.fill(box(_x, _y, 6, line - 1.5, 22, line + 1.5, 1.5), _ink);
            }
        }

        void shopIcon(cCanvas& _c, double _x, double _y, const sColour& _ink, const sColour& _light)
        {
            // The handle is the upper part of a ring. It is cut at _y - 8, two units below the
            // bag's top edge at _y - 10, so the two overlap and no gap shows.
            _c.fill(shapes::clipY(ring(_x, _y - 12, 13, 8), _y - 30, _y - 8), _ink);
            _c.fill(box(_x, _y, -24, -10, 24, 28, 6), _ink);
            _c.fill(disc(_x - 11, _y - 3, 3), _light);
            _c.fill(disc(_x + 11, _y - 3, 3), _light);
            _c.fill(box(_x, _y, -14, 10, 14, 14, 2), _light);
        }

        void photoIcon(cCanvas& _c, double _x, double _y, const sColour& _ink, const sColour& _light)
        {
            _c.fill(box(_x, _y, -12, -25, 8, -12, 4), _ink);
            _c.fill(box(_x, _y, -30, -17, 30, 23, 8), _ink);
            // The lens is built from the outside in: a light disc, a smaller ink disc that leaves
            // a light ring 5 wide, then a glint set off to the upper left.
            _c.fill(disc(_x, _y + 3, 14), _light);
            _c.fill(disc(_x, _y + 3, 9), _ink);
            _c.fill(disc(_x - 3, _y, 3), _light);
            _c.fill(disc(_x + 21, _y - 9, 3), _light);
        }

        void inventoryIcon(cCanvas& _c, double _x, double _y, const sColour& _ink, const sColour& _light)
        {
            _c.fill(box(_x, _y, -28, -22, 28, 24, 6), _ink);
            // The light panels end at -6 and start again at 0, which leaves an ink band 6 high as
            // the seam of the lid. The clasp drawn next reaches from -8 to 6 and so bridges the
            // seam.
            _c.fill(box(_x, _y, -23, -17, 23, -6, 3), _light);
            _c.fill(box(_x, _y, -23, 0, 23, 19, 3), _light);
            _c.fill(box(_x, _y, -6, -8, 6, 6, 2), _ink);
            _c.fill(disc(_x, _y - 1, 2.5), _light);
        }

        void lotteryIcon(cCanvas& _c, double _x, double _y, const sColour& _ink, const sColour& _light)
        {
            // A ticket with round notches in its sides and a star on it.
            tShape ticket = box(_x, _y, -30, -18, 30, 18, 4);
            // Each notch is centred on a side edge, so half of its disc bites into the ticket.
            // Subtracting it before the fill lets the medallion's shaded face show through, where
            // a light disc painted on top would show as a flat patch.
            ticket = shapes::subtract(ticket, disc(_x - 30, _y, 7));
            ticket = shapes::subtract(ticket, disc(_x + 30, _y, 7));
            _c.fill(ticket, _ink);
            std::vector<tPoint> star;
            for (int i = 0; i < 10; ++i)
            {
                // Ten points, 36 degrees apart, alternate between radius 12 for the tips and 5 for
                // the inner corners. Rows grow downwards, so starting at -90 degrees puts the
                // first tip at the top: i = 0 gives (0, -11) and i = 1 about (2.9, -3.1), both
                // with the shift of 1 included.
                const double angle = -kPi / 2 + i * kPi / 5;
                const double r = i % 2 ? 5.0 : 12.0;
                star.push_back({r * std::cos(angle), r * std::sin(angle) + 1});
            }
            // The first point is repeated so that the stroke also covers the edge from the tenth
            // point back to the first.
            star.push_back(star.front());
            _c.fill(stroke(_x, _y, star, 2.6), _light);
            // The stroke paints only a band along the outline; this disc, on the same centre as
            // the star, fills the middle.
            _c.fill(disc(_x, _y + 1, 5.5), _light);
        }

        void personnelIcon(cCanvas& _c, double _x, double _y, const sColour& _ink, const sColour& _light)
        {
            // The ellipse alone would begin at _y + 4 and run down to _y + 56, past the face. The
            // clip keeps a flat base at _y + 30 and starts the shoulders at _y + 6, four units
            // below the head, which ends at _y + 2.
            _c.fill(shapes::clipY(shapes::ellipse(_x, _y + 30, 28, 26), _y + 6, _y + 30), _ink);
            _c.fill(disc(_x, _y - 12, 14), _ink);
            // The waiter's bow tie.
            _c.fill(stroke(_x, _y, {{-7, 12}, {7, 18}, {7, 12}, {-7, 18}, {-7, 12}}, 2.2), _light);
        }

        void exteriorIcon(cCanvas& _c, double _x, double _y, const sColour& _ink, const sColour& _light)
        {
            _c.fill(box(_x, _y, -26, -4, 26, 26, 3), _ink);
            _c.fill(box(_x, _y, -18, 4, -2, 26, 2), _light);
            _c.fill(box(_x, _y, 5, 4, 19, 15, 2), _light);
            // The awning: a band with a scalloped edge, light stripes on it.
            _c.fill(box(_x, _y, -31, -24, 31, -10, 3), _ink);
            for (int i = 0; i < 5; ++i)
            {
                // Five scallops of radius 6.2 at a pitch of 12.4 sit side by side and span -31 to
                // 31, exactly the width of the band above. Radius, pitch and first centre have to
                // change together.
                const double sx = _x - 24.8 + i * 12.4;
                _c.fill(disc(sx, _y - 10, 6.2), _ink);
                // Only the second and fourth scallops carry a light stripe. Its rounded end has
                // radius 4.2 against 6.2, so an ink edge 2 wide remains below it.
                if (i % 2)
                    _c.fill(shapes::unite(box(sx, _y, -6.2, -22, 6.2, -10, 0), disc(sx, _y - 10, 4.2)), _light);
            }
        }

        void depotIcon(cCanvas& _c, double _x, double _y, const sColour& _ink, const sColour& _light)
        {
            _c.fill(box(_x, _y, -26, -24, 26, 26, 4), _ink);
            _c.fill(box(_x, _y, -20, -18, 20, 20, 2), _light);
            _c.fill(stroke(_x, _y, {{-18, -16}, {18, 18}}, 4.5), _ink);
            // The plank ends at 22 on either side, inside the frame that begins at 20, so no light
            // seam shows between them.
            _c.fill(box(_x, _y, -22, -3, 22, 3, 0), _ink);
        }

        // The café growing: a shop front with its door and window, and an
        // arrow either side pushing its walls outwards.
        void expandIcon(cCanvas& _c, double _x, double _y, const sColour& _ink, const sColour& _light)
        {
            _c.fill(box(_x, _y, -15, -8, 15, 22, 2), _ink);
            // Unlike stroke, polygon takes positions on the canvas, so the centre is added by
            // hand. The eaves at _y - 7 lie one unit below the top of the walls, which joins roof
            // and walls.
            _c.fill(polygon({{_x - 19, _y - 7}, {_x, _y - 24}, {_x + 19, _y - 7}}), _ink);
            _c.fill(box(_x, _y, -10, 6, -1, 22, 1.5), _light);
            _c.fill(box(_x, _y, 3, 0, 11, 9, 1.5), _light);
            for (double side : {-1.0, 1.0})
            {
                // side mirrors the arrow, so one set of offsets serves both. The tip at 34 plus
                // the half width of 3.2 still lies within the face's radius of 42.
                _c.fill(stroke(_x, _y, {{side * 21, 8}, {side * 33, 8}}, 3.2), _ink);
                _c.fill(stroke(_x, _y, {{side * 27, 1}, {side * 34, 8}, {side * 27, 15}}, 3.2), _ink);
            }
        }

        void moveIcon(cCanvas& _c, double _x, double _y, const sColour& _ink, const sColour&)
        {
            _c.fill(stroke(_x, _y, {{-26, 0}, {26, 0}}, 4), _ink);
            _c.fill(stroke(_x, _y, {{0, -26}, {0, 26}}, 4), _ink);
            // The arms of each head start 10 units back from the shaft's end and 10 to the side.
            // For the left arrow that is (-16, -10) to the tip (-27, 0) to (-16, 10).
            const double h = 10;
            _c.fill(stroke(_x, _y, {{-26 + h, -h}, {-27, 0}, {-26 + h, h}}, 4), _ink);
            _c.fill(stroke(_x, _y, {{26 - h, -h}, {27, 0}, {26 - h, h}}, 4), _ink);
            _c.fill(stroke(_x, _y, {{-h, -26 + h}, {0, -27}, {h, -26 + h}}, 4), _ink);
            _c.fill(stroke(_x, _y, {{-h, 26 - h}, {0, 27}, {h, 26 - h}}, 4), _ink);
        }

        // A double chevron pointing right (_direction 1) or left (-1).
        tIcon chevronIcon(double _direction)
        {
            // _direction is captured by value because the returned function outlives this call.
            return [_direction](cCanvas& _c, double _x, double _y, const sColour& _ink, const sColour&) {
                for (double offset : {-9.0, 9.0})
                {
                    // The tips fall at 0 and 18 when pointing right and at 0 and -18 when pointing
                    // left. The open ends lie 13 behind each tip, so the left version is an exact
                    // mirror of the right one.
                    const double tip = _direction * (offset + 9);
                    _c.fill(stroke(_x, _y, {{tip - _direction * 13, -16}, {tip, 0}, {tip - _direction * 13, 16}}, 5),
                            _ink);
                }
            };
        }

        // The plaque the depot button stands on: a rounded caramel tile with
        // an espresso rim and a shelf line.
        cImage drawDepotBack()
        {
            cCanvas canvas(160, 160);
            const tOutline plate = roundedRectOutline(8.0, 8.0, 152.0, 150.0, 30.0);
            softShadow(canvas, plate, 0.0, 3.0, 4.0, kShadow);
            canvas.fill(plate(0.0), kMocha);
            // A negative argument draws the outline inwards: 4 units in from the plate's rows 8 to
            // 150 gives 12 to 146, the range the gradient covers. The mocha left uncovered is the
            // rim.
            canvas.fill(plate(-4.0), verticalGradient(kCaramelLight, kCaramelDark, 12.0, 146.0));
            canvas.fill(roundedRect(16.0, 14.0, 144.0, 40.0, 14.0), verticalGradient(kGloss, kGlossFaded, 14.0, 40.0));
            canvas.fill(roundedRect(22.0, 128.0, 138.0, 136.0, 4.0), withAlpha(kEspresso, 0.45f));
            return canvas.toImage();
        }
    }

    const std::vector<sUiArtImage>& hudButtonArtImages()
    {
        // Built once, on the first call, and kept until the program ends, so the returned
        // reference stays valid. Icons that need drawButton are wrapped in a lambda, while
        // drawDepotBack already has the right form.
        static const std::vector<sUiArtImage> images = {
            {"game/ui/hud_menu.png", [] { return drawButton(menuIcon); }},
            {"game/ui/hud_recipes.png", [] { return drawButton(recipesIcon); }},
            {"game/ui/hud_shop.png", [] { return drawButton(shopIcon); }},
            {"game/ui/hud_photo.png", [] { return drawButton(photoIcon); }},
            {"game/ui/hud_inventory.png", [] { return drawButton(inventoryIcon); }},
            {"game/ui/hud_lottery.png", [] { return drawButton(lotteryIcon); }},
            {"game/ui/hud_personnel.png", [] { return drawButton(personnelIcon); }},
            {"game/ui/hud_exterior.png", [] { return drawButton(exteriorIcon); }},
            {"game/ui/hud_depot.png", [] { return drawButton(depotIcon); }},
            {"game/ui/hud_move.png", [] { return drawButton(moveIcon); }},
            {"game/ui/expansion_buy.png", [] { return drawButton(expandIcon); }},
            {"game/ui/hud_hide.png", [] { return drawButton(chevronIcon(1)); }},
            {"game/ui/hud_expand.png", [] { return drawButton(chevronIcon(-1)); }},
            {"game/ui/hud_depot_back.png", drawDepotBack},
        };
        return images;
    }

    void registerHudButtonArtGenerators(cGeneratorRegistry& _registry)
    {
        // Nothing is drawn here. Each task keeps its own copy of the drawing function and produces
        // the PNG bytes when it is called.
        for (const sUiArtImage& image : hudButtonArtImages())
            _registry.add({"game", image.path, [draw = image.draw] { return encodePng(draw()); }});
    }
}
