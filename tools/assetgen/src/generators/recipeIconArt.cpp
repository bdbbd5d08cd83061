/*
 * Draws a recipe's icon at any square size from its look, which names a vessel, a body colour and
 * a set of topping bits. drawRecipeIcon finds the look, wraps a new canvas in a cPainter and hands
 * both to the drawer for that vessel. The drawers work in a fixed 96-unit square, and the painter
 * converts each shape and paint to the canvas's pixels. They paint from back to front and mostly
 * leave cream and sauces to the shared toppings function near the end.
 */
#include "generators/recipeIconArt.h"

#include "generators/recipeLooks.h"

#include "cCanvas.h"
#include "generators/uiArtKit.h"
#include "generators/uiArtPalette.h"
#include "shapes.h"

#include <cmath>
#include <stdexcept>

namespace assetgen
{
    using namespace uiart;
    using namespace recipeLook;

    namespace
    {
        const sColour kRim = sColour::fromRgb(0x4b2e1f);
        const sColour kChocolateSauce = sColour::fromRgb(0x4a2412);
        const sColour kCaramelSauce = sColour::fromRgb(0xd98b2b);
        const sColour kWhipped = sColour::fromRgb(0xfffaf1);
        const sColour kPorcelain = sColour::fromRgb(0xfdf8ef);
        const sColour kPorcelainShade = sColour::fromRgb(0xe3d6c2);

        // Drawing in a 96-unit square whatever the picture's size: shapes and
        // paints are scaled to the canvas as they are filled.
        class cPainter
        {
        public:
            // Keeps a reference, so the canvas has to outlive the painter. _scale is pixels per
            // unit: a 192 pixel picture has 2.
            cPainter(cCanvas& _canvas, double _scale) : mCanvas(_canvas), mScale(_scale) {}

            void fill(const tShape& _shape, const sColour& _colour) { mCanvas.fill(scaled(_shape), _colour); }
            // A paint depends on the position just as a shape does, so it has to be scaled too;
            // otherwise a gradient from 40 to 80 units would stay at those pixel rows while the
            // shape grew.
            void fill(const tShape& _shape, const tPaint& _paint)
            {
                // The local copy lets the lambda hold the number itself instead of the painter's
                // address.
                const double s = mScale;
                mCanvas.fill(scaled(_shape), [_paint, s](double _x, double _y) { return _paint(_x / s, _y / s); });
            }
            // _shape with an espresso rim of _rim units around it.
            void outlined(const tShape& _shape, const tPaint& _paint, double _rim = 2.0)
            {
                // The widened shape is filled completely and then covered, which leaves the rim.
                // Under a translucent paint, such as the glass, the rim's brown therefore shines
                // through the whole shape.
                fill(grown(_shape, _rim), kRim);
                fill(_shape, _paint);
            }
            void outlined(const tShape& _shape, const sColour& _colour, double _rim = 2.0)
            {
                // Wraps the colour as a paint that ignores the position, so both overloads share
                // the order of fills above.
                outlined(_shape, [_colour](double, double) { return _colour; }, _rim);
            }

        private:
            tShape scaled(const tShape& _shape) const
            {
                const double s = mScale;
                // A shape answers whether a point lies inside it, so scaling works backwards: the
                // pixel is divided down to units. At scale 2, pixel (100, 60) asks the shape about
                // (50, 30).
                return [_shape, s](double _x, double _y) { return _shape(_x / s, _y / s); };
            }
            // The shape widened by about _by in every direction.
            static tShape grown(const tShape& _shape, double _by)
            {
                return [_shape, _by](double _x, double _y) {
                    // A point belongs to the widened shape if it lies inside or if one of twelve
                    // points around it, 30 degrees apart at the distance _by, does. Details much
                    // smaller than _by can slip between those samples. A point outside costs 13
                    // tests, and nesting multiplies that.
                    for (int i = 0; i < 12; ++i)
                    {
                        const double a = i * 3.14159265358979 / 6;
                        if (_shape(_x + _by * std::cos(a), _y + _by * std::sin(a)))
                            return true;
                    }
                    return _shape(_x, _y);
                };
            }

            cCanvas& mCanvas;
            double mScale;
        };

        // A gradient from a lighter to a darker version of one colour, which makes a flat ellipse
        // look like a curved plate.
        tPaint shade(const sColour& _colour, double _top, double _bottom)
        {
            return verticalGradient(_colour.brightened(1.15f), _colour.brightened(0.82f), _top, _bottom);
        }

        void cream(cPainter& _p, double _x, double _y, double _size)
        {
            // Two discs at the sides, a larger one between them and a small tip above, slightly
            // off centre. At size 12 the dollop reaches from 12 above _y to 8.4 below and 12.6 to
            // either side.
            const tShape dollop = shapes::unite(
                shapes::unite(disc(_x - _size * 0.55, _y + _size * 0.2, _size * 0.5),
                              disc(_x + _size * 0.55, _y + _size * 0.2, _size * 0.5)),
                shapes::unite(disc(_x, _y - _size * 0.1, _size * 0.6), disc(_x + _size * 0.1, _y - _size * 0.7, _size * 0.3)));
            _p.outlined(dollop, verticalGradient(kWhipped, kPorcelainShade, _y - _size, _y + _size * 0.8), 1.5);
        }

        // A zigzag of sauce across (_left.._right) around row _y.
        void drizzle(cPainter& _p, double _left, double _right, double _y, const sColour& _colour)
        {
            std::vector<tPoint> points;
            // Five steps make six points, the even ones four units above the row and the odd ones
            // four below. The sauce thus starts high at the left and ends low at the right.
            const int steps = 5;
            for (int i = 0; i <= steps; ++i)
                points.push_back({_left + (_right - _left) * i / steps, _y + (i % 2 ? 4.0 : -4.0)});
            _p.fill(polyline(points, 2.2), _colour);
        }

        // Drizzles and cream over a top spanning _left.._right at row _y.
        void toppings(cPainter& _p, unsigned _toppings, double _left, double _right, double _y)
        {
            // Only the middle of the span counts, as cream and sauces have fixed widths. The cup's
            // 24 to 68 puts them around 46.
            const double middle = (_left + _right) / 2;
            if (_toppings & CREAM)
                cream(_p, middle, _y - 6, 12);
            // With cream the sauces move up by eight to run across the dollop instead of the
            // drink. For the cup's row 40 the cream is centred at 34, the chocolate at 30 and the
            // caramel at 35.
            const double sauceY = _toppings & CREAM ? _y - 8 : _y;
            if (_toppings & CHOCOLATE)
                drizzle(_p, middle - 12, middle + 12, sauceY - 2, kChocolateSauce);
            // Caramel lies five units lower than chocolate and two further right, so both can be
            // seen when a look has both.
            if (_toppings & CARAMEL)
                drizzle(_p, middle - 10, middle + 14, sauceY + 3, kCaramelSauce);
        }

        void drawCup(cPainter& _p, const sRecipeLook& _look)
        {
            _p.outlined(shapes::ellipse(46, 80, 40, 9), shade(kPorcelain, 72, 88));
            // The handle is a full ring painted before the bowl, which covers its inner part and
            // leaves the loop at the right.
            _p.outlined(ring(74, 56, 11, 6), kPorcelain);
            // The bowl is the lower half of an ellipse with a flat ellipse over its cut edge,
            // which forms the round opening at row 44.
            const tShape bowl = shapes::unite(shapes::clipY(shapes::ellipse(46, 44, 30, 34), 44, 80),
                                              shapes::ellipse(46, 44, 30, 8));
            _p.outlined(bowl, verticalGradient(kPorcelain, kPorcelainShade, 40, 80));
            const sColour drink = sColour::fromRgb(_look.body);
            const bool milky = _look.toppings & MILK;
            // With milk the surface gets a fixed light brown, and the look's body colour is not
            // used. Without milk the body colour fills the opening.
            _p.fill(shapes::ellipse(46, 44, 26, 6), milky ? sColour::fromRgb(0xc8925e) : drink);
            if (milky)
            {
                // Foam with a heart of latte art.
                _p.fill(shapes::ellipse(46, 44, 21, 4.5), sColour::fromRgb(0xf3e2c8));
                _p.fill(shapes::unite(disc(43, 43, 2.2), disc(49, 43, 2.2)), sColour::fromRgb(0xb07a48));
                _p.fill(polygon({{41, 44}, {51, 44}, {46, 48}}), sColour::fromRgb(0xb07a48));
            }
            else
                _p.fill(shapes::ellipse(40, 43, 8, 1.8), withAlpha(sColour::fromRgb(0xc08552), 0.8f));
            _p.fill(shapes::ellipse(30, 58, 3.5, 10), withAlpha(kFoam, 0.6f));
            // Milk has already been shown by the foam, so only the other toppings are passed on.
            toppings(_p, _look.toppings & ~MILK, 24, 68, 40);
        }

        void drawTeaCup(cPainter& _p, const sRecipeLook& _look)
        {
            _p.outlined(shapes::ellipse(48, 80, 42, 9), shade(kPorcelain, 72, 88));
            _p.outlined(ring(82, 58, 10, 5.5), kPorcelain);
            const tShape bowl = shapes::unite(shapes::clipY(shapes::ellipse(48, 50, 36, 28), 50, 80),
                                              shapes::ellipse(48, 50, 36, 8));
            _p.outlined(bowl, verticalGradient(kPorcelain, kPorcelainShade, 46, 80));
            _p.fill(shapes::clipY(shapes::ellipse(48, 60, 32, 4), 56, 64), withAlpha(sColour::fromRgb(0x8fb996), 0.9f));
            // Unlike the coffee cup, tea keeps its own colour with milk and is only brightened by
            // 1.35.
            const sColour tea = sColour::fromRgb(_look.body).brightened(_look.toppings & MILK ? 1.35f : 1.0f);
            _p.fill(shapes::ellipse(48, 50, 32, 6), tea);
            // The bag's string and tag over the rim.
            _p.fill(polyline({{60, 48}, {70, 36}, {74, 22}}, 1.0), kRim);
            // The tag is painted over the end of the string, so it seems to hang from it. Its rim
            // is thinner than usual because the tag is so small.
            _p.outlined(roundedRect(68, 12, 82, 24, 2), sColour::fromRgb(0xe8b04a), 1.2);
            toppings(_p, _look.toppings & ~MILK, 26, 70, 46);
        }

        void drawMug(cPainter& _p, const sRecipeLook& _look)
        {
            _p.outlined(ring(70, 56, 13, 7), sColour::fromRgb(0xc8413a));
            // The flat ellipse at row 30 rounds the top of the rectangle into an opening. The
            // drink's smaller ellipse lies in the same place and leaves a red edge around it.
            const tShape body = shapes::unite(roundedRect(22, 30, 68, 84, 8), shapes::ellipse(45, 30, 23, 6));
            _p.outlined(body, verticalGradient(sColour::fromRgb(0xe0574c), sColour::fromRgb(0xa8322c), 26, 84));
            _p.fill(roundedRect(26, 46, 64, 56, 3), withAlpha(kFoam, 0.85f));
            _p.fill(shapes::ellipse(45, 30, 19, 4.5), sColour::fromRgb(_look.body));
            _p.fill(roundedRect(27, 38, 31, 78, 2), withAlpha(kFoam, 0.35f));
            toppings(_p, _look.toppings, 24, 66, 26);
        }

        void drawGlass(cPainter& _p, const sRecipeLook& _look)
        {
            // Of the look only the body colour is used here; topping bits change nothing in a
            // glass.
            const sColour juice = sColour::fromRgb(_look.body);
            // The straw consists of two strokes that meet at (52, 30). This one lies behind the
            // glass, and the second follows after the juice, which would otherwise cover it.
            _p.fill(polyline({{56, 8}, {52, 30}}, 2.4), sColour::fromRgb(0xd9473f));
            const tShape glass = polygon({{26, 20}, {70, 20}, {63, 86}, {33, 86}});
            _p.outlined(glass, withAlpha(kFoam, 0.55f));
            _p.fill(polygon({{29, 32}, {67, 32}, {62, 82}, {34, 82}}), verticalGradient(juice.brightened(1.1f), juice.brightened(0.85f), 32, 82));
            _p.fill(polyline({{52, 30}, {48, 76}}, 2.0), sColour::fromRgb(0xd9473f));
            _p.fill(roundedRect(32, 36, 36, 78, 2), withAlpha(kFoam, 0.4f));
            // A slice of orange on the rim.
            _p.outlined(disc(70, 22, 12), sColour::fromRgb(0xf08a1c), 1.5);
            _p.fill(disc(70, 22, 9.5), sColour::fromRgb(0xfbc04a));
            for (int i = 0; i < 6; ++i)
            {
                // Six lines, 60 degrees apart, divide the slice. They are 9 units long and end
                // just inside the 9.5 of the flesh.
                const double a = i * 3.14159265358979 / 3;
                _p.fill(polyline({{70, 22}, {70 + 9 * std::cos(a), 22 + 9 * std::sin(a)}}, 0.6), sColour::fromRgb(0xfff1c9));
            }
        }

        void drawCroissant(cPainter& _p, const sRecipeLook& _look)
        {
            const sColour pastry = sColour::fromRgb(_look.body);
            _p.outlined(shapes::ellipse(48, 84, 40, 6), shade(kPorcelain, 78, 90));
            // The second ellipse starts at row 60 and bites into the underside of the first, which
            // leaves the two horns.
            const tShape crescent = shapes::subtract(shapes::ellipse(48, 54, 42, 22), shapes::ellipse(48, 76, 22, 16));
            _p.outlined(crescent, verticalGradient(pastry.brightened(1.2f), pastry.brightened(0.75f), 32, 76));
            // The grooves get shorter away from the middle: the one at 30 runs from row 43.2 to
            // 60.6, the one at 42 from 38.4 to 64.2.
            for (double x : {30.0, 42.0, 54.0, 66.0})
                _p.fill(polyline({{x, 36 + std::abs(x - 48) * 0.4}, {x + 4, 66 - std::abs(x - 48) * 0.3}}, 1.3),
                        withAlpha(kCaramelDark, 0.8f));
            // Chocolate is the one topping a croissant shows; the bits for cream and caramel have
            // no effect here.
            if (_look.toppings & CHOCOLATE)
                drizzle(_p, 28, 68, 46, kChocolateSauce);
        }

        void drawMuffin(cPainter& _p, const sRecipeLook& _look)
        {
            const tShape paper = polygon({{24, 54}, {72, 54}, {64, 86}, {32, 86}});
            _p.outlined(paper, verticalGradient(sColour::fromRgb(0xf2a7b5), sColour::fromRgb(0xd9788c), 54, 86));
            for (double x : {34.0, 42.0, 50.0, 58.0})
                _p.fill(polyline({{x, 56}, {x + 2, 84}}, 0.9), withAlpha(sColour::fromRgb(0xb5566b), 0.8f));
            // Cutting the ellipse at row 60 gives the dome a flat base. It overlaps the paper,
            // which starts at 54, and is painted after it so that it bulges over the edge.
            const tShape top = shapes::clipY(shapes::ellipse(48, 52, 30, 22), 20, 60);
            const sColour dough = sColour::fromRgb(_look.body);
            _p.outlined(top, verticalGradient(dough.brightened(1.2f), dough.brightened(0.85f), 30, 60));
            // The berries have fixed places and appear in every muffin, whatever the body colour
            // is.
            for (const tPoint& berry : std::vector<tPoint>{{34, 48}, {46, 40}, {58, 46}, {52, 54}, {40, 55}})
                _p.fill(disc(berry.first, berry.second, 3.4), sColour::fromRgb(0x3d3a8a));
            toppings(_p, _look.toppings, 28, 68, 36);
        }

        void drawSlice(cPainter& _p, const sRecipeLook& _look)
        {
            const sColour cake = sColour::fromRgb(_look.body);
            _p.outlined(shapes::ellipse(48, 80, 42, 9), shade(kPorcelain, 72, 90));
            const tShape top = polygon({{12, 52}, {78, 30}, {86, 46}});
            const tShape front = polygon({{12, 52}, {86, 46}, {86, 76}, {12, 78}});
            // The two faces are outlined together first, so the rim runs around the slice and not
            // along the edge they share. The plain fills that follow then give either face its own
            // shade.
            _p.outlined(shapes::unite(top, front), cake);
            _p.fill(top, cake.brightened(1.18f));
            _p.fill(front, verticalGradient(cake, cake.brightened(0.8f), 46, 78));
            // A crust below, a layer of filling across the chocolate cake.
            _p.fill(polygon({{12, 72}, {86, 70}, {86, 77}, {12, 78}}), sColour::fromRgb(0x9c6434));
            // The chocolate cake is recognised by its body colour, so any other slice with that
            // colour would get the filling too.
            if (_look.body == kChocolateCake)
                _p.fill(polygon({{12, 62}, {86, 58}, {86, 61}, {12, 65}}), sColour::fromRgb(0xf3e2c8));
            toppings(_p, _look.toppings, 44, 80, 40);
        }

        void drawCone(cPainter& _p, const sRecipeLook& _look)
        {
            const sColour scoop = sColour::fromRgb(_look.body);
            const tShape cone = polygon({{30, 48}, {66, 48}, {48, 92}});
            _p.outlined(cone, verticalGradient(sColour::fromRgb(0xe8b46a), sColour::fromRgb(0xb97a36), 48, 92));
            // Two lines run down from each of three points on the cone's upper edge, at columns
            // 39, 48 and 57. For 0.25 they end at 45.3 and 50.7 on row 81; the ends move up and
            // closer together as t grows.
            for (double t : {0.25, 0.5, 0.75})
            {
                _p.fill(polyline({{30 + 36 * t, 48}, {48 + (30 - 48) * (1 - t) * 0.2, 92 - 44 * t}}, 0.9), kCaramelDark);
                _p.fill(polyline({{30 + 36 * t, 48}, {48 + (66 - 48) * (1 - t) * 0.2, 92 - 44 * t}}, 0.9), kCaramelDark);
            }
            // The three small discs form the melting lower edge of the scoop. They reach below row
            // 48 and are painted after the cone, so they hide its straight top.
            const tShape ball = shapes::unite(disc(48, 34, 21),
                                              shapes::unite(disc(34, 47, 7), shapes::unite(disc(48, 50, 7), disc(62, 47, 7))));
            _p.outlined(ball, verticalGradient(scoop.brightened(1.12f), scoop.brightened(0.86f), 12, 56));
            _p.fill(shapes::ellipse(40, 26, 6, 3.5), withAlpha(kFoam, 0.55f));
            toppings(_p, _look.toppings, 30, 66, 20);
        }

        void drawSundae(cPainter& _p, const sRecipeLook& _look)
        {
            _p.outlined(shapes::ellipse(48, 86, 18, 4), withAlpha(kFoam, 0.8f));
            _p.outlined(roundedRect(44, 64, 52, 86, 2), withAlpha(kFoam, 0.8f));
            const sColour first = sColour::fromRgb(_look.body);
            // The second scoop is vanilla, or a fixed pink when the body itself is vanilla, so
            // that the two lower scoops always differ.
            const sColour second = sColour::fromRgb(_look.body == kVanilla ? 0xf2b8c6 : kVanilla);
            _p.outlined(disc(36, 50, 14), verticalGradient(first.brightened(1.1f), first.brightened(0.85f), 36, 64));
            _p.outlined(disc(60, 50, 14), verticalGradient(second.brightened(1.1f), second.brightened(0.85f), 36, 64));
            _p.outlined(disc(48, 38, 14), verticalGradient(first.brightened(1.15f), first.brightened(0.9f), 24, 52));
            const tShape bowl = shapes::clipY(shapes::ellipse(48, 54, 34, 16), 54, 72);
            // The bowl comes after the scoops and hides most of their lower halves, so they seem
            // to sit in it. The toppings follow, as they lie on the upper scoop.
            _p.outlined(bowl, verticalGradient(withAlpha(kFoam, 0.9f), withAlpha(kPorcelainShade, 0.9f), 54, 70));
            toppings(_p, _look.toppings, 30, 66, 30);
            // The cherry is painted whatever the toppings are. Its place at row 14 fits the cream,
            // whose tip reaches up to row 12.
            _p.outlined(disc(50, 14, 5), sColour::fromRgb(0xc8283c), 1.2);
            _p.fill(polyline({{50, 10}, {56, 2}}, 0.8), sColour::fromRgb(0x3f7f5f));
        }
    }

    const std::vector<std::string>& recipeIconIds()
    {
        // The ids are copied once, on the first call, in the order of recipeLooks.
        static const std::vector<std::string> ids = [] {
            std::vector<std::string> all;
            for (const sRecipeLook& look : recipeLooks())
                all.push_back(look.id);
            return all;
        }();
        return ids;
    }

    cImage drawRecipeIcon(const std::string& _id, uint32_t _side)
    {
        const sRecipeLook& look = findRecipeLook(_id);
        cCanvas canvas(_side, _side);
        // The divisor has to be a floating-point number: a side of 48 gives 0.5, while whole
        // numbers would give 0.
        cPainter painter(canvas, _side / 96.0);
        // There is no default, so a vessel without a case leaves the canvas as it was created. A
        // new vessel needs both a drawer and a case here.
        switch (look.vessel)
        {
        case CUP: drawCup(painter, look); break;
        case TEA_CUP: drawTeaCup(painter, look); break;
        case MUG: drawMug(painter, look); break;
        case GLASS: drawGlass(painter, look); break;
        case CROISSANT: drawCroissant(painter, look); break;
        case MUFFIN: drawMuffin(painter, look); break;
        case SLICE: drawSlice(painter, look); break;
        case CONE: drawCone(painter, look); break;
        case SUNDAE: drawSundae(painter, look); break;
        }
        return canvas.toImage();
    }
}
