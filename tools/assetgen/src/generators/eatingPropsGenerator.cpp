/*
 * Models the food or drink a café figure holds, one mesh for each recipe look. The table in holdOf
 * turns a look's vessel into a builder function, an animation, a moment in it and a hand;
 * buildEatingProp and the query functions all read that table, so the mesh and the answers agree.
 * A builder assembles the prop in the figure's axes from simple solids, and buildEatingProp then
 * turns it into the axes of the holding hand's bone at that moment. Registration adds one model
 * generator for each recipe.
 */
#include "generators/eatingPropsGenerator.h"

#include "generators/cafeFigureAnimations.h"
#include "generators/cafeFigureRig.h"
#include "generators/cafeModelKit.h"
#include "generators/recipeLooks.h"

#include <cmath>
#include <stdexcept>

namespace assetgen
{
    namespace
    {
        using namespace recipeLook;

        const double kPi = 3.14159265358979323846;

        // Fixed colours of the props' parts, as 0xRRGGBB. The colour that differs from recipe to
        // recipe comes from the look's body instead.
        const uint32_t kPorcelain = 0xfdf8ef;
        const uint32_t kMugRed = 0xe0574c;
        const uint32_t kGlass = 0xdfeeec;
        const uint32_t kStraw = 0xd9473f;
        const uint32_t kOrangePeel = 0xf08a1c;
        const uint32_t kOrangeFlesh = 0xfbc04a;
        const uint32_t kTeaTag = 0xe8b04a;
        const uint32_t kString = 0xf2eee6;
        const uint32_t kLatte = 0xc8925e;
        const uint32_t kFoam = 0xf3e2c8;
        const uint32_t kWhipped = 0xfffaf1;
        const uint32_t kChocolateSauce = 0x4a2412;
        const uint32_t kCaramelSauce = 0xd98b2b;
        const uint32_t kSilver = 0xc9ccd3;
        const uint32_t kWaffle = 0xe8b46a;
        const uint32_t kWaffleLine = 0x9c6434;
        const uint32_t kMuffinPaper = 0xf2a7b5;
        const uint32_t kBlueberry = 0x3d3a8a;
        const uint32_t kStrawberryIce = 0xf2b8c6;
        const uint32_t kCherry = 0xc8283c;
        const uint32_t kCakeCrust = 0x9c6434;

        const sVector3 kUp{0.0, 1.0, 0.0};

        // The props are built in the figure's axes (y up, facing +z, its left
        // on +x) around the middle of the hand that holds them; "in" is
        // towards the figure's middle: +x for the right hand.

        // Cream, then chocolate and caramel drizzled round over a top of
        // _radius at _top.
        void addToppings(cSkinnedMesh& _m, const sVector3& _top, double _radius, unsigned _toppings)
        {
            // Height at which the sauces lie: just above the surface, or on the cream's shoulder
            // once cream is added below.
            sVector3 sauce = _top + sVector3{0.0, 0.02, 0.0};
            if (_toppings & CREAM)
            {
                solids::addEllipsoid(_m, _top + sVector3{0.0, 0.12, 0.0}, {_radius * 0.7, 0.3, _radius * 0.7}, 8, 4,
                                     paint(kWhipped));
                // The smaller dollop starts at 0.38 - 0.22 = 0.16, well below the 0.42 where the
                // lower one ends, so the two join into one peak.
                solids::addEllipsoid(_m, _top + sVector3{0.0, 0.38, 0.0}, {_radius * 0.32, 0.22, _radius * 0.32}, 6,
                                     3, paint(kWhipped));
                sauce = _top + sVector3{0.0, 0.36, 0.0};
            }
            // The sauce rings are narrower on cream, which tapers. For a radius of 0.4 with cream,
            // wide is 0.22: chocolate runs from 0.099 to 0.154 and caramel from 0.165 to 0.22, so
            // both stay visible when a recipe has both.
            const double wide = _toppings & CREAM ? _radius * 0.55 : _radius * 0.8;
            if (_toppings & CHOCOLATE)
                solids::addRing(_m, sauce, kUp, wide * 0.45, wide * 0.7, 8, paint(kChocolateSauce));
            if (_toppings & CARAMEL)
                solids::addRing(_m, sauce + sVector3{0.0, 0.03, 0.0}, kUp, wide * 0.75, wide, 8,
                                paint(kCaramelSauce));
        }

        // A loop for the fingers on the side of a cup towards the hand (-x).
        void addHandle(cSkinnedMesh& _m, const sVector3& _middle, double _size, uint32_t _rgb)
        {
            // Two flat rings back to back, 0.06 either side of the middle and facing opposite
            // ways, give the loop a face from the front and from behind.
            for (double side : {1.0, -1.0})
                solids::addRing(_m, _middle + sVector3{0.0, 0.0, side * 0.06}, {0.0, 0.0, side}, _size * 0.55, _size,
                                10, paint(_rgb));
        }

        // The open top of a drink of _radius at _top: its surface, foamed
        // with milk, and what goes on it.
        void addDrinkTop(cSkinnedMesh& _m, const sVector3& _top, double _radius, const sRecipeLook& _look)
        {
            // Milk changes the surface itself: the latte colour replaces the recipe's body colour,
            // and a smaller disc of foam goes on it.
            const bool milky = _look.toppings & MILK;
            solids::addRing(_m, _top, kUp, 0.0, _radius, 12, paint(milky ? kLatte : _look.body));
            if (milky)
                solids::addRing(_m, _top + sVector3{0.0, 0.01, 0.0}, kUp, 0.0, _radius * 0.7, 10, paint(kFoam));
            // The surface, foam and toppings are stacked in steps of 0.01, since discs at the same
            // height would flicker through each other. MILK is taken out because it has already
            // been drawn.
            addToppings(_m, _top + sVector3{0.0, 0.02, 0.0}, _radius, _look.toppings & ~MILK);
        }

        // A vessel standing on _base, _height tall, its wall _rgb, the drink
        // _fill of the height up, its rim showing round the top.
        void addVessel(cSkinnedMesh& _m, const sVector3& _base, double _baseRadius, double _topRadius, double _height,
                       double _fill, uint32_t _rgb, const sRecipeLook& _look)
        {
            const sVector3 top = _base + sVector3{0.0, _height, 0.0};
            // No cap at the top, as it would hide the drink, which lies below the rim.
            solids::addFrustum(_m, _base, top, _baseRadius, _topRadius, 12, solids::BASE_CAP, paint(_rgb));
            solids::addRing(_m, top, kUp, _topRadius * 0.9, _topRadius, 12, paint(_rgb));
            // _fill is a share from 0 to 1, and the wall's radius is interpolated at the same
            // share. For the coffee cup, the level is 1.3 * 0.9 = 1.17 and the wall's radius there
            // 0.6 + 0.22 * 0.9 = 0.798; the factor 0.92 draws the drink in to 0.734, so its edge
            // does not poke through the wall.
            const double level = _height * _fill;
            const double radius = _baseRadius + (_topRadius - _baseRadius) * _fill;
            addDrinkTop(_m, _base + sVector3{0.0, level, 0.0}, radius * 0.92, _look);
        }

        // The cup stands off to the +x side so that its handle meets the hand at the origin: the
        // handle's outer edge is at 1.4 - 0.86 - 0.36 = 0.18. Moving the base or the handle alone
        // would break that grip.
        cSkinnedMesh coffeeCup(const sRecipeLook& _look)
        {
            cSkinnedMesh m = newCafeModel();
            const sVector3 base{1.4, -0.6, 0.0};
            addVessel(m, base, 0.6, 0.82, 1.3, 0.9, kPorcelain, _look);
            addHandle(m, base + sVector3{-0.86, 0.68, 0.0}, 0.36, kPorcelain);
            return m;
        }

        cSkinnedMesh teaCup(const sRecipeLook& _look)
        {
            cSkinnedMesh m = newCafeModel();
            const sVector3 base{1.45, -0.45, 0.0};
            addVessel(m, base, 0.48, 0.86, 0.95, 0.88, kPorcelain, _look);
            addHandle(m, base + sVector3{-0.8, 0.5, 0.0}, 0.3, kPorcelain);
            // The bag's string over the rim at the front and its tag below.
            const sVector3 rim = base + sVector3{0.0, 0.95, 0.88};
            // The string hangs at z 0.88, just outside the rim's radius of 0.86, so the wall does
            // not swallow it. It ends 0.45 below the rim, exactly where the tag begins.
            solids::addBox(m, rim - sVector3{0.02, 0.45, 0.0}, rim + sVector3{0.02, 0.05, 0.04}, paint(kString));
            solids::addBox(m, rim + sVector3{-0.16, -0.8, 0.0}, rim + sVector3{0.16, -0.45, 0.06}, paint(kTeaTag));
            return m;
        }

        // The mug's wall is nearly straight. The band's radii, 0.73 and 0.735, must stay above the
        // wall's at those heights, about 0.715 and 0.721, or the band would sink into the mug;
        // change them with the radii given to addVessel.
        cSkinnedMesh cocoaMug(const sRecipeLook& _look)
        {
            cSkinnedMesh m = newCafeModel();
            const sVector3 base{1.4, -0.75, 0.0};
            addVessel(m, base, 0.7, 0.74, 1.6, 0.9, kMugRed, _look);
            // A white band round the middle.
            solids::addFrustum(m, base + sVector3{0.0, 0.6, 0.0}, base + sVector3{0.0, 0.85, 0.0}, 0.73, 0.735, 12,
                               solids::NO_CAPS, paint(kPorcelain));
            addHandle(m, base + sVector3{-0.8, 0.85, 0.0}, 0.42, kMugRed);
            return m;
        }

        // Made without addVessel, because the juice has to show through the side: the wall is
        // painted as juice up to the juice's level and as glass above it. Of the look, just the
        // body colour is used.
        cSkinnedMesh juiceGlass(const sRecipeLook& _look)
        {
            cSkinnedMesh m = newCafeModel();
            const sVector3 base{0.95, -0.9, 0.0};
            const double juice = 1.6;
            const double height = 2.0;
            const double bottom = 0.5;
            const double top = 0.66;
            // The wall's radius at the juice's level, shared by both frustums so that they meet
            // without a step: 0.5 + 0.16 * 1.6 / 2.0 = 0.628.
            const double juiceTop = bottom + (top - bottom) * juice / height;
            solids::addFrustum(m, base, base + sVector3{0.0, juice, 0.0}, bottom, juiceTop, 12, solids::BASE_CAP,
                               paint(_look.body));
            solids::addFrustum(m, base + sVector3{0.0, juice, 0.0}, base + sVector3{0.0, height, 0.0}, juiceTop, top,
                               12, solids::NO_CAPS, paint(kGlass));
            solids::addRing(m, base + sVector3{0.0, juice, 0.0}, kUp, 0.0, juiceTop, 12, paint(_look.body));
            // A straw standing in it, and a slice of orange on the rim.
            solids::addFrustum(m, base + sVector3{0.15, 0.6, 0.1}, base + sVector3{0.3, height + 0.7, -0.1}, 0.06,
                               0.06, 5, solids::BOTH_CAPS, paint(kStraw));
            // The slice sits on the rim at the +x side, away from the hand. Its two faces look
            // along +x and -x, and the flesh lies 0.01 outside the peel and is smaller, which
            // leaves a border of peel.
            const sVector3 slice = base + sVector3{top, height, 0.0};
            for (double side : {1.0, -1.0})
            {
                solids::addRing(m, slice + sVector3{side * 0.04, 0.0, 0.0}, {side, 0.0, 0.0}, 0.0, 0.42, 10,
                                paint(kOrangePeel));
                solids::addRing(m, slice + sVector3{side * 0.05, 0.0, 0.0}, {side, 0.0, 0.0}, 0.0, 0.34, 10,
                                paint(kOrangeFlesh));
            }
            return m;
        }

        // The direction from the right hand towards the mouth in "SitEatCake"
        // at its bite.
        const sVector3 kToMouth = sVector3{0.8, 0.4, -0.45}.normalised();

        // A fork pointing to the mouth, a bite of the slice on its tines just
        // before the lips.
        cSkinnedMesh cakeFork(const sRecipeLook& _look)
        {
            cSkinnedMesh m = newCafeModel();
            // Sideways direction along which the tines are spread, level because it is
            // perpendicular to kUp. It needs kToMouth not to be vertical, as the cross product
            // would then have no length to normalise.
            const sVector3 across = kToMouth.cross(kUp).normalised();
            // Distances along the line to the mouth, measured from the middle of the hand: the
            // handle starts 0.3 behind it and passes through the fist, and the tines run from 0.9
            // to 1.4.
            const sVector3 grip = kToMouth * -0.3;
            const sVector3 neck = kToMouth * 0.9;
            const sVector3 tips = kToMouth * 1.4;
            solids::addFrustum(m, grip, neck, 0.11, 0.08, 5, solids::BOTH_CAPS, paint(kSilver));
            for (double offset : {-0.14, 0.0, 0.14})
                solids::addFrustum(m, neck + across * offset, tips + across * offset, 0.05, 0.04, 4,
                                   solids::BOTH_CAPS, paint(kSilver));
            // The bite is centred at 1.2, between neck and tips, and lifted so that it rests on
            // the tines. The crust below it is slightly wider, 0.46 against 0.44, so that it shows
            // as an edge.
            const sVector3 bite = kToMouth * 1.2 + sVector3{0.0, 0.25, 0.0};
            solids::addEllipsoid(m, bite - sVector3{0.0, 0.16, 0.0}, {0.46, 0.12, 0.46}, 8, 3, paint(kCakeCrust));
            solids::addEllipsoid(m, bite, {0.44, 0.26, 0.44}, 8, 4, paint(_look.body));
            addToppings(m, bite + sVector3{0.0, 0.16, 0.0}, 0.4, _look.toppings);
            return m;
        }

        // A crescent of pastry held by one horn, the other towards the mouth.
        cSkinnedMesh croissant(const sRecipeLook& _look)
        {
            cSkinnedMesh m = newCafeModel();
            const sColour pastry = sColour::fromRgb(_look.body);
            // Must be at least 2, as the position along the crescent is divided by one less than
            // this.
            const int pieces = 5;
            for (int i = 0; i < pieces; ++i)
            {
                // Runs from 0 at the held horn to 1 at the far one, and the sine makes the middle
                // highest and thickest. For i = 2, along is 0.5: the piece lies 0.65 towards the
                // mouth, lifted by 0.3, with a size of 0.54 against 0.3 at the horns. Neighbours
                // overlap, so the pieces read as one body.
                const double along = i / (pieces - 1.0);
                const sVector3 at = kToMouth * (0.1 + 1.1 * along) + kUp * (0.3 * std::sin(kPi * along));
                const double size = 0.3 + 0.24 * std::sin(kPi * along);
                // Odd pieces take another shade to suggest the folds of the dough; chocolate goes
                // on the even ones, 0, 2 and 4.
                const sColour colour = i % 2 ? pastry.brightened(0.85f) : pastry;
                solids::addEllipsoid(m, at, {size, size * 0.85, size}, 8, 4, {colour, 0});
                if ((_look.toppings & CHOCOLATE) && i % 2 == 0)
                    solids::addEllipsoid(m, at + sVector3{0.0, size * 0.75, 0.0}, {size * 0.6, 0.08, size * 0.6}, 6,
                                         2, paint(kChocolateSauce));
            }
            return m;
        }

        // A muffin in its paper case, held from the side.
        cSkinnedMesh muffin(const sRecipeLook& _look)
        {
            cSkinnedMesh m = newCafeModel();
            const sVector3 base{1.3, -0.35, 0.0};
            const sVector3 rim = base + sVector3{0.0, 0.65, 0.0};
            solids::addFrustum(m, base, rim, 0.55, 0.72, 10, solids::BASE_CAP, paint(kMuffinPaper));
            solids::addEllipsoid(m, rim, {0.85, 0.55, 0.85}, 10, 5, paint(_look.body));
            // The berries are placed with the same centre and radii as the muffin's top, so those
            // numbers must change together or the berries will float or vanish inside.
            for (double angle : {0.3, 1.9, 3.6, 5.0})
                solids::addEllipsoid(m, solids::ellipsoidPoint(rim, {0.85, 0.55, 0.85}, angle, 0.6),
                                     {0.12, 0.12, 0.12}, 6, 3, paint(kBlueberry));
            addToppings(m, rim + sVector3{0.0, 0.45, 0.0}, 0.6, _look.toppings);
            return m;
        }

        // One scoop, or several, over the top at _top.
        void addScoops(cSkinnedMesh& _m, const sVector3& _top, double _radius, uint32_t _first, uint32_t _second,
                       bool _several)
        {
            // With _several, two scoops lie side by side and a third, in the first colour, is
            // heaped on them at 0.6. Otherwise there is a single scoop at 0.3, low enough to sink
            // into its holder, and _second is not used.
            if (_several)
            {
                solids::addEllipsoid(_m, _top + sVector3{-0.3, 0.25, 0.1}, {_radius, _radius * 0.9, _radius}, 10, 5,
                                     paint(_first));
                solids::addEllipsoid(_m, _top + sVector3{0.3, 0.25, 0.1}, {_radius, _radius * 0.9, _radius}, 10, 5,
                                     paint(_second));
            }
            solids::addEllipsoid(_m, _top + sVector3{0.0, _several ? 0.6 : 0.3, 0.0},
                                 {_radius, _radius * 0.92, _radius}, 10, 5, paint(_first));
        }

        // A waffle cone held in the fist, its scoop above the hand.
        cSkinnedMesh cone(const sRecipeLook& _look)
        {
            cSkinnedMesh m = newCafeModel();
            // The tip is 1.0 below the hand and the top 0.9 above it, so the fist closes round the
            // middle of the cone.
            const sVector3 tip{-0.45, -1.0, 0.15};
            const sVector3 top = tip + sVector3{0.0, 1.9, 0.0};
            solids::addFrustum(m, tip, top, 0.06, 0.58, 10, solids::BOTH_CAPS, paint(kWaffle));
            // Bands at shares t of the cone's height, following its own taper and standing out
            // slightly. At t = 0.7 the middle is at 1.33, where the wall's radius is 0.424 and the
            // band's about 0.44. The 1.9, 0.06 and 0.52 repeat the cone's measures and must follow
            // them.
            for (double t : {0.45, 0.7, 0.92})
                solids::addFrustum(m, tip + sVector3{0.0, 1.9 * t - 0.04, 0.0}, tip + sVector3{0.0, 1.9 * t + 0.04, 0.0},
                                   0.06 + 0.52 * t + 0.015, 0.06 + 0.52 * t + 0.02, 10, solids::NO_CAPS,
                                   paint(kWaffleLine));
            addScoops(m, top, 0.64, _look.body, _look.body, false);
            addToppings(m, top + sVector3{0.0, 0.8, 0.0}, 0.5, _look.toppings);
            return m;
        }

        // A sundae glass held by its stem, scoops heaped in the bowl and a
        // cherry on top.
        cSkinnedMesh sundae(const sRecipeLook& _look)
        {
            cSkinnedMesh m = newCafeModel();
            const sVector3 stem{-0.15, -0.3, 0.15};
            solids::addFrustum(m, stem - sVector3{0.0, 0.75, 0.0}, stem - sVector3{0.0, 0.68, 0.0}, 0.5, 0.5, 10,
                               solids::BOTH_CAPS, paint(kGlass));
            // The stem begins 0.02 inside the foot, so no gap shows between them, and ends where
            // the bowl starts.
            solids::addFrustum(m, stem - sVector3{0.0, 0.7, 0.0}, stem + sVector3{0.0, 0.3, 0.0}, 0.1, 0.1, 6,
                               solids::NO_CAPS, paint(kGlass));
            const sVector3 bowlTop = stem + sVector3{0.0, 1.05, 0.0};
            solids::addFrustum(m, stem + sVector3{0.0, 0.3, 0.0}, bowlTop, 0.2, 0.9, 12, solids::BASE_CAP,
                               paint(kGlass));
            // A vanilla sundae takes strawberry as its second flavour, as vanilla beside vanilla
            // would look like one.
            const uint32_t second = _look.body == kVanilla ? kStrawberryIce : kVanilla;
            addScoops(m, bowlTop - sVector3{0.0, 0.1, 0.0}, 0.48, _look.body, second, true);
            // The highest scoop ends at -0.1 + 0.6 + 0.48 * 0.92 = 0.94 above the bowl's top, so
            // the crown at 0.95 lies just over it.
            const sVector3 crown = bowlTop + sVector3{0.0, 0.95, 0.0};
            addToppings(m, crown, 0.45, _look.toppings);
            // Cream reaches 0.38 + 0.22 = 0.6 above the crown, so the cherry is raised to 0.7 to
            // sit in its peak instead of being buried.
            solids::addEllipsoid(m, crown + sVector3{0.0, _look.toppings & CREAM ? 0.7 : 0.25, 0.0},
                                 {0.17, 0.17, 0.17}, 8, 4, paint(kCherry));
            return m;
        }

        // How one kind of prop is made and held: its builder, the animation and the moment in it,
        // as poseAt takes it, whose hand pose the prop is fitted to, and the hand. The animation
        // name must be one that figureAnimations lists, and it points to a literal, so it stays
        // valid for the whole run.
        struct sHold
        {
            cSkinnedMesh (*build)(const sRecipeLook&);
            const char* animation;
            double moment;
            bool leftHand;
        };

        // Drinks at the sip, cakes at the bite, ice cream while it is held up.
        sHold holdOf(const sRecipeLook& _look)
        {
            // A new vessel needs a case here; without one it falls through to the exception below,
            // and neither its mesh nor its hand, animation or moment can be had.
            switch (_look.vessel)
            {
            case CUP: return {coffeeCup, "SitDrink", 0.5, false};
            case TEA_CUP: return {teaCup, "SitDrink", 0.5, false};
            case MUG: return {cocoaMug, "SitDrink", 0.5, false};
            case GLASS: return {juiceGlass, "SitDrink", 0.5, false};
            case CROISSANT: return {croissant, "SitEatCake", 0.5, false};
            case MUFFIN: return {muffin, "SitEatCake", 0.5, false};
            case SLICE: return {cakeFork, "SitEatCake", 0.5, false};
            case CONE: return {cone, "SitEatIcecream", 0.5, true};
            case SUNDAE: return {sundae, "SitEatIcecream", 0.5, true};
            }
            throw std::invalid_argument(std::string("no prop for the recipe '") + _look.id + "'");
        }

        // Searches by exact name and throws if nothing matches, so a misspelt name in holdOf stops
        // the build of that prop instead of giving one fitted to a wrong pose.
        const sFigureAnimation& animationNamed(const std::string& _name)
        {
            for (const sFigureAnimation& animation : figureAnimations())
                if (_name == animation.name)
                    return animation;
            throw std::invalid_argument("no animation '" + _name + "'");
        }
    }

    // Joins the path without looking the recipe up, unlike the functions below, so a wrong name is
    // not noticed here.
    std::string eatingPropMesh(const std::string& _recipe)
    {
        return std::string(kEatingPropsFolder) + "/" + _recipe + ".mesh";
    }

    // Tells which hand bone the prop has to be attached to. The mesh is expressed in that hand's
    // axes, so on the other hand it would be turned wrongly.
    bool eatingPropInLeftHand(const std::string& _recipe)
    {
        return holdOf(findRecipeLook(_recipe)).leftHand;
    }

    const char* eatingPropAnimation(const std::string& _recipe)
    {
        return holdOf(findRecipeLook(_recipe)).animation;
    }

    // The prop is fixed in the hand's axes, so it stands as modelled at this moment of the
    // animation and tilts with the hand at others.
    double eatingPropMoment(const std::string& _recipe)
    {
        return holdOf(findRecipeLook(_recipe)).moment;
    }

    cSkinnedMesh buildEatingProp(const std::string& _recipe)
    {
        const sRecipeLook& look = findRecipeLook(_recipe);
        const sHold hold = holdOf(look);
        // The hand's axes at that moment, the same for a figure of any size.
        const cFigureJoints adult(1.0, 1.0);
        const sBodyPose pose = animationNamed(hold.animation).poseAt(hold.moment);
        // Takes the frame of the hand that holdOf chose, from the adult skeleton in the pose at
        // that moment.
        sFrame hand = buildFigureSkeleton(adult).boneFrame(hold.leftHand ? kFigureHandLeft : kFigureHandRight,
                                                            figurePose(pose, adult));
        // Builders already measure from the middle of the hand, so just the hand's rotation is
        // wanted; keeping its position would shift the prop away from the hand.
        hand.origin = {};
        cSkinnedMesh prop = hold.build(look);
        // Has to come after the build, as it re-expresses the finished mesh, modelled in the
        // figure's axes, in the hand's. Once attached to the bone, the hand's pose turns it back,
        // and a cup stands upright at the sip.
        prop.moveInto(hand);
        return prop;
    }

    void registerEatingPropGenerators(cGeneratorRegistry& _registry)
    {
        for (const sRecipeLook& look : recipeLooks())
        {
            // The generator captures its own copy of the name, so it does not depend on the loop's
            // variable when it runs later.
            const std::string recipe = look.id;
            addCafeModel(_registry, eatingPropMesh(recipe), [recipe] { return buildEatingProp(recipe); });
        }
    }
}
