/*
 * Paints the award pictures in code and registers each one as a PNG entry. The drawing functions
 * build shapes, fill them back to front on a canvas of fixed size and return the finished image,
 * so the order of the fills decides what covers what. Cards and medals vary by the metal they are
 * given; icons vary by motif and by a tone that is applied to their paints. A list built once
 * pairs each path with its drawing function, and registration walks that list, so pictures are
 * drawn only when an entry is run.
 */
#include "generators/awardArtGenerator.h"

#include "cCanvas.h"
#include "generators/uiArtKit.h"
#include "generators/uiArtPalette.h"
#include "pngEncoder.h"
#include "shapes.h"

#include <cmath>
#include <string>

namespace assetgen
{
    using namespace uiart;

    namespace
    {
        const double kPi = 3.14159265358979323846;
        // How far, in pixels, the dark edge reaches beyond a shape.
        const double kLine = 1.8;

        const sColour kHoneyLight = sColour::fromRgb(0xffd98a);
        const sColour kHoney = sColour::fromRgb(0xf0a73c);
        const sColour kHoneyDark = sColour::fromRgb(0xc4761c);
        const sColour kSkin = sColour::fromRgb(0xf1c9a5);
        const sColour kBerry = sColour::fromRgb(0xb5473a);
        const sColour kSage = sColour::fromRgb(0x4f7a5a);
        const sColour kCardboard = sColour::fromRgb(0xcf9f63);
        const sColour kPorcelain = sColour::fromRgb(0xfffcf6);
        const sColour kPorcelainShade = sColour::fromRgb(0xe6d8c4);
        const sColour kRose = sColour::fromRgb(0xd9455f);

        // The three metals of the stages, light, middle and dark.
        struct sMetal
        {
            sColour light, middle, dark;
        };
        const sMetal kBronze = {sColour::fromRgb(0xf0b27a), sColour::fromRgb(0xc27a3e), sColour::fromRgb(0x7f4520)};
        const sMetal kSilver = {sColour::fromRgb(0xfafafa), sColour::fromRgb(0xc3c8cf), sColour::fromRgb(0x7d848e)};
        const sMetal kGold = {sColour::fromRgb(0xfff0a0), sColour::fromRgb(0xf2c230), sColour::fromRgb(0xa87410)};
        // Caramel in the form of a metal, so that the tile without a stage, the window and the
        // panel can share the card drawing.
        const sMetal kPlainRim = {kCaramelLight, kCaramel, kCaramelDark};

        // A grey, faded look for what is not reached yet.
        const sTone kUnreached = {1.05f, 0.0f, 1.f};

        // An outline is a function from an offset to a shape. The grown shape goes down first in
        // espresso and the true shape covers its middle, leaving a dark edge 1.8 pixels wide; the
        // other way round the edge would hide the paint.
        void outlined(cCanvas& _canvas, const tOutline& _outline, const tPaint& _paint, const sTone& _tone)
        {
            _canvas.fill(_outline(kLine), _tone.apply(kEspresso));
            _canvas.fill(_outline(0.0), _tone.apply(_paint));
        }

        // Lit from above: brightened by a factor of 1.15 at the top and 0.8 at the bottom.
        tPaint shade(const sColour& _colour, double _top, double _bottom)
        {
            return verticalGradient(_colour.brightened(1.15f), _colour.brightened(0.8f), _top, _bottom);
        }

        // ---- Cards -----------------------------------------------------

        // A card: espresso rim, a frame of _rim, a cream face.
        void drawCard(cCanvas& _canvas, double _left, double _top, double _right, double _bottom, double _frame,
                      double _radius, const sMetal& _rim)
        {
            // Rim, frame and face all come from this one outline at different offsets, which keeps
            // their edges parallel. With a frame of 16, the espresso shows for 2.5 pixels and the
            // metal for the remaining 13.5.
            const tOutline card = roundedRectOutline(_left, _top, _right, _bottom, _radius);
            softShadow(_canvas, card, 0.0, 3.0, 4.0, kShadow);
            _canvas.fill(card(0.0), kEspresso);
            _canvas.fill(card(-2.5), verticalGradient(_rim.light, _rim.dark, _top, _bottom));
            // Painted before the face on purpose: the strip is as high as the frame but starts 4
            // pixels down, so its last 4 rows run under the face and are covered by it.
            _canvas.fill(roundedRect(_left + 8.0, _top + 4.0, _right - 8.0, _top + 4.0 + _frame, _frame / 2),
                         verticalGradient(kGloss, kGlossFaded, _top + 4.0, _top + 4.0 + _frame));
            const tShape face = card(-_frame);
            _canvas.fill(face, verticalGradient(kFoam, kLatte, _top + _frame, _bottom - _frame));
            // The face minus a copy moved 2.5 pixels down leaves a thin sliver along the upper
            // edge, which reads as the frame's shadow on the face.
            _canvas.fill(shapes::subtract(face, shifted(face, 0.0, 2.5)), withAlpha(kMocha, 0.28f));
        }

        // An award's card: the rim in the stage's metal, a round seat for
        // the icon on the left and a corner for the rewards on the right.
        cImage drawTile(const sMetal& _rim)
        {
            // The card stops short of the canvas on all sides, with the widest margin, 7 pixels,
            // below it, where its shadow falls.
            cCanvas canvas(520, 120);
            drawCard(canvas, 6.0, 5.0, 514.0, 113.0, 7.0, 18.0, _rim);
            // Centred on the card's height, (5 + 113) / 2 = 59. The ring around it is the outer 3
            // pixels of the same disc, so the two radii of 47 must change together.
            const tShape seat = disc(62.0, 59.0, 47.0);
            canvas.fill(seat, withAlpha(kCaramelDark, 0.25f));
            canvas.fill(ring(62.0, 59.0, 47.0, 44.0), withAlpha(_rim.dark, 0.6f));
            // The rewards' corner.
            canvas.fill(roundedRect(400.0, 16.0, 504.0, 102.0, 12.0), withAlpha(kCream, 0.8f));
            // The same inner shadow as on the card's face; the three rectangles have to stay equal
            // to the corner's own.
            canvas.fill(shapes::subtract(roundedRect(400.0, 16.0, 504.0, 102.0, 12.0),
                                         shifted(roundedRect(400.0, 16.0, 504.0, 102.0, 12.0), 0.0, 2.0)),
                        withAlpha(kMocha, 0.3f));
            return canvas.toImage();
        }

        // The card starts 44 pixels down to leave space for the ribbon, which is drawn last so
        // that it lies over the card's top edge. The ribbon's ends, 150 and 530, are centred on
        // the canvas at 340.
        cImage drawWindow()
        {
            cCanvas canvas(680, 640);
            drawCard(canvas, 14.0, 44.0, 666.0, 628.0, 16.0, 30.0, kPlainRim);
            drawStitchedRibbon(canvas, 150.0, 530.0, 50.0, 58.0, 28.0, 9.0);
            return canvas.toImage();
        }

        // The rays come after the card and before the ribbon, so they show on the face but never
        // over the title.
        cImage drawPanel()
        {
            cCanvas canvas(600, 440);
            drawCard(canvas, 14.0, 52.0, 586.0, 428.0, 16.0, 30.0, kPlainRim);
            drawSunburst(canvas, 300.0, 220.0, 260.0, 20, 70.0, 410.0);
            drawStitchedRibbon(canvas, 130.0, 470.0, 60.0, 56.0, 28.0, 9.0);
            return canvas.toImage();
        }

        // A hollow is suggested by the dark sliver at the top, 5 pixels deep here, and by a
        // gradient running from latte down to cream.
        cImage drawWell()
        {
            cCanvas canvas(560, 400);
            const tShape well = roundedRect(2.0, 2.0, 558.0, 398.0, 18.0);
            canvas.fill(well, verticalGradient(kLatte, kCream, 2.0, 398.0));
            canvas.fill(shapes::subtract(well, shifted(well, 0.0, 5.0)), withAlpha(kEspresso, 0.25f));
            return canvas.toImage();
        }

        // Serves for both the bar and its track. The alpha applies only to the espresso
        // underneath, which stays visible as a rim 2 pixels wide. The radii, 11 and 9, are half
        // the heights of 22 and 18, so both ends are full half circles.
        cImage drawBar(const sColour& _light, const sColour& _dark, float _alpha)
        {
            cCanvas canvas(256, 24);
            const tShape bar = roundedRect(1.0, 1.0, 255.0, 23.0, 11.0);
            canvas.fill(bar, withAlpha(kEspresso, _alpha));
            canvas.fill(roundedRect(3.0, 3.0, 253.0, 21.0, 9.0), verticalGradient(_light, _dark, 3.0, 21.0));
            canvas.fill(roundedRect(8.0, 5.0, 248.0, 10.0, 3.0), verticalGradient(kGloss, kGlossFaded, 5.0, 10.0));
            return canvas.toImage();
        }

        // ---- Medals ----------------------------------------------------

        cImage drawMedal(const sMetal& _metal)
        {
            cCanvas canvas(48, 60);
            // The ribbon's two tails behind the medal.
            for (const double side : {-1.0, 1.0})
            {
                // The right tail mirrors the left about x 24: the corner at 10 becomes 38. Its
                // corners are listed from a different start so that both tails turn the same way
                // round.
                const tOutline tail = convexOutline(side < 0
                    ? std::vector<tPoint>{{12.0, 2.0}, {24.0, 2.0}, {22.0, 30.0}, {10.0, 26.0}}
                    : std::vector<tPoint>{{24.0, 2.0}, {36.0, 2.0}, {38.0, 26.0}, {26.0, 30.0}});
                canvas.fill(tail(1.2), kEspresso);
                canvas.fill(tail(0.0), side < 0 ? kBerry : kBerry.brightened(0.8f));
            }
            canvas.fill(roundedRect(20.0, 2.0, 28.0, 28.0, 1.0), withAlpha(kCream, 0.8f));
            // The disc reaches up to 39 - 17 = 22 while the tails hang down to 30, so the medal
            // must be drawn after them to hide their ends.
            const tOutline medal = discOutline(24.0, 39.0, 17.0);
            softShadow(canvas, medal, 0.0, 1.5, 2.0, kShadow);
            canvas.fill(medal(kLine), kEspresso);
            canvas.fill(medal(0.0), verticalGradient(_metal.light, _metal.dark, 22.0, 56.0));
            // Runs from middle to light, against the rim's light to dark, which sets the inner
            // face off from the rim.
            canvas.fill(disc(24.0, 39.0, 12.0), verticalGradient(_metal.middle, _metal.light, 27.0, 51.0));
            canvas.fill(starOutline(24.0, 40.0, 8.0, 3.6)(0.0), _metal.dark);
            canvas.fill(shapes::ellipse(18.0, 31.0, 4.0, 2.5), withAlpha(kFoam, 0.7f));
            return canvas.toImage();
        }

        // ---- Award icons -----------------------------------------------

        const double kIconCentre = 48.0;

        // The round plate every award icon sits on.
        cCanvas plate(const sTone& _tone)
        {
            // Returns the canvas rather than an image, because the motif is still to be painted on
            // it. The radii 44, 41 and 35 leave a mocha edge of 3 pixels and a caramel band of 6
            // around the pale face.
            cCanvas canvas(96, 96);
            const tOutline rim = discOutline(kIconCentre, kIconCentre - 1.0, 44.0);
            softShadow(canvas, rim, 0.0, 2.0, 2.5, kShadow);
            canvas.fill(rim(0.0), _tone.apply(kMocha));
            canvas.fill(disc(kIconCentre, kIconCentre - 1.0, 41.0),
                        _tone.apply(verticalGradient(kCaramelLight, kCaramelDark, 6.0, 88.0)));
            canvas.fill(disc(kIconCentre, kIconCentre - 1.0, 35.0), _tone.apply(verticalGradient(kFoam, kLatte, 12.0, 84.0)));
            // The gloss does not go through the tone, so it is the same on coloured and grey
            // plates.
            canvas.fill(shapes::ellipse(kIconCentre, 18.0, 22.0, 7.0), verticalGradient(kGloss, kGlossFaded, 11.0, 25.0));
            return canvas;
        }

        void drawHappy(cCanvas& _canvas, const sTone& _tone)
        {
            outlined(_canvas, discOutline(48.0, 48.0, 24.0), verticalGradient(kHoneyLight, kHoney, 24.0, 72.0), _tone);
            _canvas.fill(shapes::ellipse(39.0, 42.0, 3.2, 4.4), _tone.apply(kEspresso));
            _canvas.fill(shapes::ellipse(57.0, 42.0, 3.2, 4.4), _tone.apply(kEspresso));
            std::vector<tPoint> smile;
            for (int i = 0; i <= 14; ++i)
            {
                // The angle runs from 0.15 to 0.85 of a half turn, 27 to 153 degrees. As y grows
                // downwards, a positive sine lies below the centre, so the arc hangs as a smile;
                // its middle point, at i = 7, is (48, 60).
                const double a = kPi * (0.15 + 0.7 * i / 14.0);
                smile.push_back({48.0 + 13.0 * std::cos(a), 48.0 + 12.0 * std::sin(a)});
            }
            _canvas.fill(polyline(smile, 2.2), _tone.apply(kEspresso));
            _canvas.fill(shapes::ellipse(33.0, 53.0, 4.5, 3.0), _tone.apply(withAlpha(kRose, 0.45f)));
            _canvas.fill(shapes::ellipse(63.0, 53.0, 4.5, 3.0), _tone.apply(withAlpha(kRose, 0.45f)));
        }

        void drawMoney(cCanvas& _canvas, const sTone& _tone)
        {
            for (int i = 0; i < 4; ++i)
            {
                // Coins are stacked from the bottom up, at y 68, 57, 46 and 35, and shifted to x
                // 45 and 51 in turn. Each is 14 high but only 11 above the last, so it has to be
                // drawn later to cover the one beneath.
                const double x = 48.0 + (i % 2 ? 3.0 : -3.0), y = 68.0 - i * 11.0;
                outlined(_canvas, roundedRectOutline(x - 24.0, y - 7.0, x + 24.0, y + 7.0, 7.0),
                         verticalGradient(kHoney, kHoneyDark, y - 7.0, y + 7.0), _tone);
                _canvas.fill(shapes::ellipse(x, y - 5.0, 23.0, 6.0), _tone.apply(verticalGradient(kHoneyLight, kHoney, y - 11.0, y + 1.0)));
            }
            _canvas.fill(shapes::ellipse(48.0, 30.0, 12.0, 3.0), _tone.apply(withAlpha(kHoneyDark, 0.55f)));
        }

        void drawCourier(cCanvas& _canvas, const sTone& _tone)
        {
            // The box starts at 36 and the lid ends at 38, so the lid, drawn second, overlaps it
            // without a gap. The tape follows both because it crosses both. The lines on the left
            // end at x 24 at most, just short of the box.
            outlined(_canvas, convexOutline({{26.0, 36.0}, {70.0, 36.0}, {70.0, 72.0}, {26.0, 72.0}}),
                     shade(kCardboard, 36.0, 72.0), _tone);
            outlined(_canvas, convexOutline({{22.0, 28.0}, {74.0, 28.0}, {74.0, 38.0}, {22.0, 38.0}}),
                     shade(kCardboard.brightened(1.1f), 28.0, 38.0), _tone);
            _canvas.fill(roundedRect(44.0, 28.0, 52.0, 72.0, 1.0), _tone.apply(withAlpha(kBerry, 0.85f)));
            // Speed lines: the parcel is on its way.
            for (int i = 0; i < 3; ++i)
                _canvas.fill(polyline({{8.0 + i * 3.0, 44.0 + i * 9.0}, {18.0 + i * 3.0, 44.0 + i * 9.0}}, 1.6),
                             _tone.apply(kMocha));
        }

        void drawGarbage(cCanvas& _canvas, const sTone& _tone)
        {
            // The motif is an empty, sparkling plate, not litter. The lambda makes an outline of
            // an ellipse by adding the offset to both radii.
            outlined(_canvas, [](double _o) { return shapes::ellipse(46.0, 58.0, 26.0 + _o, 13.0 + _o); },
                     verticalGradient(kPorcelain, kPorcelainShade, 45.0, 71.0), _tone);
            // The inner ellipse sits half a pixel lower, so the groove is 2 pixels thick at the
            // top and 1 at the bottom.
            _canvas.fill(shapes::subtract(shapes::ellipse(46.0, 58.0, 17.0, 8.0), shapes::ellipse(46.0, 58.5, 15.0, 6.5)),
                         _tone.apply(kPorcelainShade.brightened(0.88f)));
            // Two slim diamonds crossed at right angles form a four-pointed sparkle; a size of 10
            // gives points 10 long and 2.8 to each side at the waist.
            auto glint = [&](double _x, double _y, double _size) {
                const tOutline star = unite(
                    convexOutline({{_x, _y - _size}, {_x + _size * 0.28, _y}, {_x, _y + _size}, {_x - _size * 0.28, _y}}),
                    convexOutline({{_x - _size, _y}, {_x, _y - _size * 0.28}, {_x + _size, _y}, {_x, _y + _size * 0.28}}));
                _canvas.fill(star(1.0), _tone.apply(kHoneyDark));
                _canvas.fill(star(0.0), _tone.apply(kHoneyLight));
            };
            glint(66.0, 30.0, 10.0);
            glint(32.0, 28.0, 6.5);
            glint(52.0, 22.0, 5.0);
        }

        void drawDrinks(cCanvas& _canvas, const sTone& _tone)
        {
            // A tall glass of layered coffee under a cap of foam.
            const tOutline glass = convexOutline({{32.0, 22.0}, {64.0, 22.0}, {60.0, 76.0}, {36.0, 76.0}});
            _canvas.fill(glass(kLine), _tone.apply(kEspresso));
            _canvas.fill(glass(0.0), _tone.apply(withAlpha(kPorcelain, 0.9f)));
            // The layers are bands cut from the glass itself, shrunk by 2, so they follow its
            // slanting walls. They meet at y 56 and 40, and those limits have to match to leave no
            // gap; above 26 the glass stays empty.
            _canvas.fill(shapes::clipY(glass(-2.0), 56.0, 76.0), _tone.apply(kMocha));
            _canvas.fill(shapes::clipY(glass(-2.0), 40.0, 56.0), _tone.apply(kCaramelLight));
            _canvas.fill(shapes::clipY(glass(-2.0), 26.0, 40.0), _tone.apply(kFoam));
            _canvas.fill(polyline({{56.0, 30.0}, {68.0, 12.0}}, 2.2), _tone.apply(kBerry));
            _canvas.fill(roundedRect(36.0, 28.0, 40.0, 70.0, 2.0), withAlpha(kFoam, 0.55f));
        }

        // A colleague: head and shoulders in a shirt of _shirt.
        void person(cCanvas& _canvas, double _x, double _y, double _scale, const sColour& _shirt, const sTone& _tone)
        {
            // Shoulders, then head, then hair, each over the one before. The hair is a slice of a
            // disc slightly larger and higher than the head, so it covers the head's upper edge.
            outlined(_canvas,
                     roundedRectOutline(_x - 13 * _scale, _y + 10 * _scale, _x + 13 * _scale, _y + 32 * _scale, 11 * _scale),
                     shade(_shirt, _y + 10 * _scale, _y + 32 * _scale), _tone);
            outlined(_canvas, discOutline(_x, _y, 8.5 * _scale), shade(kSkin, _y - 8 * _scale, _y + 8 * _scale), _tone);
            _canvas.fill(shapes::clipY(disc(_x, _y - 1.0 * _scale, 8.6 * _scale), _y - 9 * _scale, _y - 3 * _scale),
                         _tone.apply(kMocha));
        }

        // The middle figure is lower and larger and comes last, so it stands in front of the other
        // two.
        void drawStaff(cCanvas& _canvas, const sTone& _tone)
        {
            person(_canvas, 34.0, 36.0, 1.0, kSage, _tone);
            person(_canvas, 62.0, 36.0, 1.0, kBerry, _tone);
            person(_canvas, 48.0, 44.0, 1.1, kCaramel, _tone);
        }

        // A plain function pointer, so every motif must take just the canvas and the tone and keep
        // its drawing inside the plate by its own coordinates.
        typedef void (*fMotif)(cCanvas&, const sTone&);

        // Plate and motif receive the same tone, so an icon turns grey as a whole.
        cImage drawAwardIcon(fMotif _motif, const sTone& _tone)
        {
            cCanvas canvas = plate(_tone);
            _motif(canvas, _tone);
            return canvas.toImage();
        }

        struct sAwardMotif
        {
            const char* name;
            fMotif motif;
        };
        // Each row yields two pictures: "happy" becomes happy.png in full colour and
        // happy_none.png in the unreached tone. A new award needs only its motif and a row here.
        const sAwardMotif kAwardMotifs[] = {{"happy", drawHappy},     {"money", drawMoney},   {"courier", drawCourier},
                                            {"garbage", drawGarbage}, {"drinks", drawDrinks}, {"staff", drawStaff}};

        std::string awardPath(const std::string& _name)
        {
            return "game/ui/awards/" + _name + ".png";
        }
    }

    const std::vector<sUiArtImage>& awardArtImages()
    {
        // Built on the first call and kept for the rest of the run, so later calls return the same
        // list and references to it stay valid.
        static const std::vector<sUiArtImage> images = [] {
            std::vector<sUiArtImage> list = {
                {awardPath("tile_none"), [] { return drawTile(kPlainRim); }},
                {awardPath("tile_bronze"), [] { return drawTile(kBronze); }},
                {awardPath("tile_silver"), [] { return drawTile(kSilver); }},
                {awardPath("tile_gold"), [] { return drawTile(kGold); }},
                {awardPath("medal_bronze"), [] { return drawMedal(kBronze); }},
                {awardPath("medal_silver"), [] { return drawMedal(kSilver); }},
                {awardPath("medal_gold"), [] { return drawMedal(kGold); }},
                {awardPath("window"), drawWindow},
                {awardPath("panel"), drawPanel},
                {awardPath("well"), drawWell},
                {awardPath("bar"), [] { return drawBar(kHoneyLight, kHoney, 1.0f); }},
                {awardPath("bar_back"), [] { return drawBar(kCream, kLatte, 0.9f); }},
                {awardPath("clear"), [] { return cCanvas(4, 4).toImage(); }},
            };
            for (const sAwardMotif& award : kAwardMotifs)
            {
                // A copy for the lambdas to capture by value, as they are called long after this
                // loop has ended.
                const fMotif motif = award.motif;
                list.push_back({awardPath(award.name), [motif] { return drawAwardIcon(motif, kPlain); }});
                list.push_back({awardPath(std::string(award.name) + "_none"),
                                [motif] { return drawAwardIcon(motif, kUnreached); }});
            }
            return list;
        }();
        return images;
    }

    void registerAwardArtGenerators(cGeneratorRegistry& _registry)
    {
        // The entry takes its own copy of the drawing function. Drawing and PNG encoding both
        // happen inside it, each time it is called.
        for (const sUiArtImage& image : awardArtImages())
            _registry.add({"game", image.path, [draw = image.draw] { return encodePng(draw()); }});
    }
}
