/*
 * Builds the meshes of the café's furniture and small decorations out of boxes, frustums,
 * ellipsoids, rings and a few single quads, each with a flat colour. A builder takes an empty mesh
 * from newCafeModel(), appends its parts to it and returns it. builders() ties model names to
 * closures that hold a builder's sizes and colours; listing, building by name and registering all
 * go through that table, and the clock's hands are registered beside it. Heights run up y from the
 * floor at 0, fronts face +z, and a piece several cells wide usually has its first cell centred on
 * x 0 and grows towards +x.
 */
#include "cafeFurnitureGenerator.h"

#include "cafeExpansionGenerator.h"
#include "cafeModelKit.h"
#include "meshSolids.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

namespace assetgen
{
    namespace
    {
        // Cell centres lie at x 0, C, 2C and so on, so a piece n cells wide runs from -kHalf to (n
        // - 1) * C + kHalf. Many details inside a piece are plain numbers that do not follow this
        // value, so changing the cell means going through the builders as well.
        const double C = kCafeModelCell;
        const double kHalf = C * 0.5 - 0.2;      // a cell's half width, less a gap to the neighbour
        // The slab in cabinet() ends at this height and the machines' parts are measured up from
        // it. The slab's underside is fixed at 7.0, so this has to stay above that.
        const double kCabinetTop = 7.6;           // where machines stand
        // Both roundTable() and vase() use this height, which keeps the flowers standing on the
        // table's top when it changes. It equals kCabinetTop but is independent of it.
        const double kTableTop = 7.6;
        // The bar counter: visitors sit at it on stools as high as chairs.
        const double kCounterTop = 9.0;

        // A wood or stone of the three styles: its body, its top and its trim.
        struct sStyle
        {
            uint32_t body;
            uint32_t top;
            uint32_t trim;
        };
        const sStyle PINE{0xC8925A, 0xEAD9BC, 0x8A5A32};
        const sStyle WALNUT{0x6E4026, 0xD9C3A0, 0x3E2416};
        const sStyle MARBLE{0xE6E0D4, 0xF7F4EE, 0x8B7D6B};
        // The index here is the style digit in the model names: "bar_counter1" takes STYLES[1],
        // walnut. The loop in builders() reads the same index from TABLE_LOOKS, so both arrays
        // need an entry for each style, in the same order.
        const sStyle STYLES[] = {PINE, WALNUT, MARBLE};

        const uint32_t kChrome = 0xC9CCD1;
        const uint32_t kDarkMetal = 0x3A3A40;
        const uint32_t kCup = 0xFAF6EE;
        const uint32_t kGlass = 0xCFE6E8;
        const uint32_t kCream = 0xF6EBC8;
        const uint32_t kChocolate = 0x6B3E26;
        const uint32_t kLemon = 0xF7E36B;
        const uint32_t kStrawberry = 0xF29CB0;
        const uint32_t kPistachio = 0xB5D68A;
        const uint32_t kLeaf = 0x4E8F3A;
        const uint32_t kTerracotta = 0xC0643A;

        // _min and _max are opposite corners, with the smaller coordinate of each axis in _min.
        // Sizes are therefore never passed directly: a part 1.8 wide about x is written as x - 0.9
        // and x + 0.9.
        void box(cSkinnedMesh& _m, sVector3 _min, sVector3 _max, uint32_t _colour)
        {
            solids::addBox(_m, _min, _max, paint(_colour));
        }

        // The axis may run in any direction, as in the slanted steam wand or the clock's case
        // lying along z. Unequal radii give a cone's stump, which serves for cups, lampshades and
        // pots. Both ends are closed. Thin parts pass 5 to 8 sides and broad round ones up to 20,
        // to spend triangles where the outline shows.
        void cylinder(cSkinnedMesh& _m, sVector3 _base, sVector3 _top, double _baseRadius, double _topRadius,
                      uint32_t _colour, int _sides = 14)
        {
            solids::addFrustum(_m, _base, _top, _baseRadius, _topRadius, _sides, solids::BOTH_CAPS, paint(_colour));
        }

        // The radii are given per axis, so the same call makes round fruit, flat leaves and the
        // shallow discs used for dials and fish.
        void ball(cSkinnedMesh& _m, sVector3 _centre, sVector3 _radii, uint32_t _colour)
        {
            solids::addEllipsoid(_m, _centre, _radii, 12, 8, paint(_colour));
        }

        // The right edge of a model _cells cells wide.
        double right(int _cells) { return (_cells - 1) * C + kHalf; }

        // A low wooden cabinet along the back of the first row, _cells wide,
        // with a lighter top and two door panels per cell.
        void cabinet(cSkinnedMesh& _m, int _cells, const sStyle& _style)
        {
            // The body stops at z 2.0. The door panels and the plinth below reach 2.15 and 2.1, so
            // their fronts stand clear of the body's instead of lying in the same plane.
            box(_m, {-kHalf, 0, -kHalf}, {right(_cells), 7.0, 2.0}, _style.body);
            // The side overhang of 0.2 uses up exactly the gap left in kHalf: -kHalf - 0.2 is -C /
            // 2, the cell's own border, and right(n) + 0.2 is the far border of the last cell.
            // Cabinets side by side therefore meet at their tops without cutting into each other,
            // which a wider overhang would do.
            box(_m, {-kHalf - 0.2, 7.0, -kHalf - 0.1}, {right(_cells) + 0.2, kCabinetTop, 2.3}, _style.top);
            for (int cell = 0; cell < _cells; ++cell)
                for (double side : {-1.0, 1.0})
                {
                    // The two panels of a cell are centred 1.1 either side of its middle and are
                    // 0.9 in half width. In the first cell they cover x -2.0 to -0.2 and 0.2 to
                    // 2.0, which leaves a gap of 0.4 between them.
                    const double x = cell * C + side * 1.1;
                    box(_m, {x - 0.9, 1.0, 2.0}, {x + 0.9, 6.2, 2.15}, _style.trim);
                }
            box(_m, {-kHalf, 0, -kHalf}, {right(_cells), 0.5, 2.1}, _style.trim);
        }

        // ---- Drinks ----------------------------------------------------

        // An espresso machine on its cabinet with _groups group heads and a
        // cup under each; _accent colours its band.
        cSkinnedMesh espressoMachine(int _cells, int _groups, uint32_t _accent)
        {
            cSkinnedMesh m = newCafeModel();
            cabinet(m, _cells, PINE);
            // The machine's parts are placed from these two ends, so a second cell stretches the
            // housing and its row of cups without other changes. The left end is a fixed number,
            // while the right one follows the cabinet.
            const double x0 = -1.9, x1 = right(_cells) - 0.3;
            box(m, {x0, kCabinetTop, -2.0}, {x1, kCabinetTop + 5.2, 0.9}, kChrome);
            box(m, {x0 - 0.2, kCabinetTop + 5.2, -2.1}, {x1 + 0.2, kCabinetTop + 5.8, 1.0}, kDarkMetal);
            box(m, {x0, kCabinetTop + 3.6, 0.9}, {x1, kCabinetTop + 4.2, 1.0}, _accent);
            // Cups warming on top.
            for (double x = x0 + 0.8; x < x1 - 0.4; x += 1.4)
                cylinder(m, {x, kCabinetTop + 5.8, -0.6}, {x, kCabinetTop + 6.7, -0.6}, 0.45, 0.55, kCup, 10);
            // The front is divided into equal strips, one per group head, and each head sits in
            // the middle of its strip. Two groups thus stand at a quarter and three quarters of
            // the width, and three at a sixth, a half and five sixths.
            const double step = (x1 - x0) / _groups;
            for (int group = 0; group < _groups; ++group)
            {
                const double x = x0 + step * (group + 0.5);
                // The head covers z 0.9 to 1.9 and the cup below stands at z 1.4, right under its
                // middle. The cup's rim is 1.2 over the cabinet and the head's underside 2.4, so
                // 1.2 of open space stays between them.
                box(m, {x - 0.6, kCabinetTop + 2.4, 0.9}, {x + 0.6, kCabinetTop + 3.3, 1.9}, kDarkMetal);
                cylinder(m, {x, kCabinetTop, 1.4}, {x, kCabinetTop + 1.2, 1.4}, 0.5, 0.6, kCup, 10);
                ball(m, {x - 1.0, kCabinetTop + 4.6, 1.05}, {0.35, 0.35, 0.2}, 0xF2F2F2);
            }
            // A steam wand.
            cylinder(m, {x1 - 0.3, kCabinetTop + 3.0, 1.0}, {x1 - 0.1, kCabinetTop + 0.8, 1.6}, 0.12, 0.1,
                     kChrome, 6);
            return m;
        }

        cSkinnedMesh teaMachine(uint32_t _metal, double _size)
        {
            // _size scales the vessel, its lid and the height of its knob, but not the height of
            // the foot or the spout.
            cSkinnedMesh m = newCafeModel();
            cabinet(m, 1, PINE);
            const double base = kCabinetTop;
            cylinder(m, {0, base, -0.4}, {0, base + 1.0, -0.4}, 1.1 * _size, 1.5 * _size, _metal);
            // The vessel's lowest point is (3.2 - 2.4) * _size over the cabinet: 0.8 at size 1 and
            // 0.92 at 1.15. The foot ends at 1.0 whatever the size, so the vessel rests in it only
            // while _size stays under 1.25; above that it would float.
            ball(m, {0, base + 3.2 * _size, -0.4}, {1.9 * _size, 2.4 * _size, 1.9 * _size}, _metal);
            cylinder(m, {0, base + 5.2 * _size, -0.4}, {0, base + 5.9 * _size, -0.4}, 0.9 * _size, 0.5 * _size,
                     kDarkMetal);
            ball(m, {0, base + 6.1 * _size, -0.4}, {0.4, 0.4, 0.4}, _metal);
            // The spout is not scaled. Its inner end at z 1.3 lies just within the vessel's wall
            // at both sizes in use, where the wall at that height is at about z 1.33 and 1.44. A
            // smaller vessel would draw back from it.
            cylinder(m, {0, base + 2.2, 1.3}, {0, base + 2.0, 2.0}, 0.2, 0.15, kDarkMetal, 6);
            // A teapot waiting beside it.
            ball(m, {-1.4, base + 0.8, 1.4}, {0.8, 0.7, 0.8}, 0xF1E4C3);
            return m;
        }

        cSkinnedMesh cocoaPot(int _cells)
        {
            cSkinnedMesh m = newCafeModel();
            cabinet(m, _cells, WALNUT);
            const double base = kCabinetTop;
            for (int cell = 0; cell < _cells; ++cell)
            {
                // One pot stands on the centre of each cell, so the model for two cells holds two
                // complete pots with a cup each.
                const double x = cell * C;
                cylinder(m, {x, base, -0.3}, {x, base + 3.6, -0.3}, 1.7, 1.5, 0x8B4A2B);
                // This disc starts where the pot ends and is 0.05 wider than its mouth, so it
                // closes the pot and shows as a thin rim.
                cylinder(m, {x, base + 3.6, -0.3}, {x, base + 3.9, -0.3}, 1.55, 1.55, kChocolate);
                ball(m, {x, base + 4.2, -0.3}, {0.9, 0.5, 0.9}, kCream);
                cylinder(m, {x, base + 0.6, 1.5}, {x, base + 1.6, 1.5}, 0.5, 0.55, kCup, 10);
            }
            return m;
        }

        cSkinnedMesh juicer(uint32_t _body)
        {
            cSkinnedMesh m = newCafeModel();
            cabinet(m, 1, PINE);
            const double base = kCabinetTop;
            box(m, {-1.5, base, -1.6}, {1.5, base + 2.2, 0.8}, _body);
            // The ball's lowest point is at 2.0 over the cabinet and the box below ends at 2.2, so
            // the ball sits 0.2 deep in it rather than touching it at a single point. The small
            // balls in front lie on the cabinet because their height equals their radius.
            ball(m, {0, base + 3.6, -0.4}, {1.5, 1.6, 1.5}, 0xF6B24A);
            for (double x : {-1.6, -0.7, 0.3})
                ball(m, {x, base + 0.6, 1.5}, {0.6, 0.6, 0.6}, 0xF39C32);
            cylinder(m, {1.4, base, 1.4}, {1.4, base + 1.8, 1.4}, 0.45, 0.55, 0xF6C66A, 10);
            return m;
        }

        cSkinnedMesh syrupStand(uint32_t _syrup)
        {
            cSkinnedMesh m = newCafeModel();
            cabinet(m, 1, PINE);
            const double base = kCabinetTop;
            box(m, {-2.0, base, -1.8}, {2.0, base + 0.4, 1.2}, 0x8A5A32);
            for (double x : {-1.2, 0.0, 1.2})
            {
                // Each bottle is stacked upwards: body to 3.2, shoulder to 3.8, neck to 4.6, with
                // the nozzle reaching forwards from the neck's top. Each part starts at the height
                // where the one below ends, so changing one height means moving those above it.
                cylinder(m, {x, base + 0.4, -0.3}, {x, base + 3.2, -0.3}, 0.5, 0.5, _syrup, 10);
                cylinder(m, {x, base + 3.2, -0.3}, {x, base + 3.8, -0.3}, 0.5, 0.2, _syrup, 10);
                cylinder(m, {x, base + 3.8, -0.3}, {x, base + 4.6, -0.3}, 0.12, 0.12, kDarkMetal, 6);
                box(m, {x - 0.1, base + 4.4, -0.3}, {x + 0.1, base + 4.6, 0.5}, kDarkMetal);
                // The bottle's front is at z 0.2, its middle at -0.3 plus the radius of 0.5. The
                // label runs from 0.15 to 0.25, so its back is sunk in the bottle and its face
                // stands 0.05 in front.
                box(m, {x - 0.45, base + 1.4, 0.15}, {x + 0.45, base + 2.3, 0.25}, kCream);
            }
            return m;
        }

        cSkinnedMesh milkFridge()
        {
            cSkinnedMesh m = newCafeModel();
            box(m, {-kHalf, 0, -kHalf}, {kHalf, 13.5, 1.9}, 0xF2F0EA);
            box(m, {-kHalf - 0.1, 13.5, -kHalf - 0.1}, {kHalf + 0.1, 14.2, 2.0}, 0x7FB3D5);
            // This thin strip splits the front into two doors, and the two boxes after it are
            // their handles, one centred in the height above it and one below, both near the right
            // edge.
            box(m, {-kHalf + 0.3, 7.2, 1.9}, {kHalf - 0.3, 7.4, 2.0}, 0xC8D6DF);
            box(m, {1.4, 8.5, 1.9}, {1.7, 11.5, 2.3}, 0x4A7FA8);
            box(m, {1.4, 2.5, 1.9}, {1.7, 5.5, 2.3}, 0x4A7FA8);
            // Its top is kept clear: the jugs of milk and bowls of cream ready
            // to take stand there (the device's portion pictures).
            return m;
        }

        cSkinnedMesh telephone()
        {
            cSkinnedMesh m = newCafeModel();
            cabinet(m, 1, WALNUT);
            const double base = kCabinetTop;
            box(m, {-1.3, base, -1.0}, {1.3, base + 1.2, 1.0}, 0xC0392B);
            ball(m, {0, base + 1.2, 0}, {1.2, 0.6, 0.9}, 0xC0392B);
            // The dome under the handset rises to 1.8 over the cabinet and the handset starts at
            // 1.6, so it lies 0.2 deep in the dome and looks cradled by it.
            box(m, {-1.6, base + 1.6, -0.4}, {1.6, base + 2.1, 0.2}, 0x8E2A20);
            ball(m, {0, base + 1.25, 0.9}, {0.6, 0.6, 0.15}, kCream);
            return m;
        }

        cSkinnedMesh jukebox()
        {
            cSkinnedMesh m = newCafeModel();
            box(m, {-kHalf, 0, -2.0}, {kHalf, 9.0, 1.6}, 0x8E2C2C);
            // The centre lies on the box's top edge and the depth matches the box, z -2.0 to 1.6.
            // The lower half disappears inside the box and the upper half closes it with a rounded
            // top.
            ball(m, {0, 9.0, -0.2}, {kHalf, 3.0, 1.8}, 0x8E2C2C);
            // This smaller ball reaches z 1.7, only 0.1 beyond the red front at 1.6, so just its
            // foremost part breaks through and shows as a lit window.
            ball(m, {0, 9.0, 0.1}, {1.8, 2.2, 1.6}, 0xF4C542);
            // The loop below lays four bars on this panel, at y 2.5, 3.4, 4.3 and 5.2. The next
            // would start at 6.1 and is stopped by the limit of 6.0, which is the panel's top.
            box(m, {-1.6, 2.0, 1.6}, {1.6, 6.0, 1.8}, 0x5A2A1E);
            for (double y = 2.5; y < 6.0; y += 0.9)
                box(m, {-1.4, y, 1.8}, {1.4, y + 0.3, 1.9}, 0xD9A441);
            box(m, {-kHalf, 0, -2.0}, {kHalf, 0.6, 1.7}, 0x4A1E1E);
            return m;
        }

        // ---- Showcases -------------------------------------------------

        // A glass showcase two cells wide: a wooden base, a glass front and
        // top on slim posts, and two shelves that _stock fills.
        cSkinnedMesh showcase(const sStyle& _style, const std::function<void(cSkinnedMesh&, double, double)>& _stock)
        {
            // _stock is called twice, once per shelf, with the height of the shelf's surface and
            // the z of the row's middle. What it draws therefore appears on both shelves, and it
            // has to place its goods relative to those two values; only x is its own choice.
            cSkinnedMesh m = newCafeModel();
            const double x1 = right(2);
            box(m, {-kHalf, 0, -kHalf}, {x1, 6.0, 2.0}, _style.body);
            box(m, {-kHalf, 0, -kHalf}, {x1, 0.5, 2.1}, _style.trim);
            for (double x = 0.2; x < x1 - 1.0; x += 2.4)
                box(m, {x - 0.9, 1.2, 2.0}, {x + 0.9, 5.0, 2.15}, _style.trim);
            box(m, {-kHalf - 0.1, 6.0, -kHalf - 0.1}, {x1 + 0.1, 6.4, 2.2}, _style.top);
            // The shelves: the lower one inside the glass, a top one behind it.
            _stock(m, 6.4, 0.8);
            // The upper shelf ends at z -0.4. Goods on the lower one are centred at z 0.8 and
            // reach back at most 1.0, to -0.2, so they stand in front of this shelf and not under
            // it. On the upper shelf, z -1.4 brings a plate of radius 1.0 just to the front edge.
            box(m, {-kHalf, 9.0, -kHalf}, {x1, 9.3, -0.4}, _style.top);
            _stock(m, 9.3, -1.4);
            for (double x : {-kHalf, x1 - 0.3})
                box(m, {x, 6.4, 1.6}, {x + 0.3, 11.2, 1.9}, _style.trim);
            box(m, {-kHalf, 11.2, -kHalf}, {x1, 11.6, 2.0}, _style.trim);
            // The sloped glass over the front shelf.
            m.addQuad({-kHalf + 0.3, 6.4, 2.0}, {x1 - 0.3, 6.4, 2.0}, {x1 - 0.3, 10.2, 1.3}, {-kHalf + 0.3, 10.2, 1.3},
                      sColour::fromRgb(kGlass), 0);
            return m;
        }

        // _x, _y, _z is the middle of the plate's underside, so callers pass the shelf's height
        // unchanged. The other goods below follow the same convention.
        void cake(cSkinnedMesh& _m, double _x, double _y, double _z, uint32_t _sponge, uint32_t _icing)
        {
            cylinder(_m, {_x, _y, _z}, {_x, _y + 0.2, _z}, 1.0, 1.0, kCup, 12);
            cylinder(_m, {_x, _y + 0.2, _z}, {_x, _y + 1.3, _z}, 0.85, 0.85, _sponge, 12);
            // The icing starts 0.03 wider than the sponge and narrows upwards, which gives it a
            // small lip. The berry after it is centred only 0.15 over the icing's top and so is
            // partly sunk in it.
            cylinder(_m, {_x, _y + 1.3, _z}, {_x, _y + 1.6, _z}, 0.88, 0.8, _icing, 12);
            ball(_m, {_x, _y + 1.75, _z}, {0.22, 0.22, 0.22}, 0xC8283C);
        }

        void muffin(cSkinnedMesh& _m, double _x, double _y, double _z, uint32_t _top)
        {
            cylinder(_m, {_x, _y, _z}, {_x, _y + 0.7, _z}, 0.45, 0.6, 0xD98C5F, 10);
            // The top's centre is 0.1 over the rim of the case and its radius of 0.65 exceeds the
            // rim's 0.6, so it bulges out over the edge while its lower half is hidden in the
            // case.
            ball(_m, {_x, _y + 0.8, _z}, {0.65, 0.45, 0.65}, _top);
        }

        void croissant(cSkinnedMesh& _m, double _x, double _y, double _z)
        {
            // The two smaller balls at the ends sit 0.2 further forwards than this one, which
            // bends the row of three into a crescent opening to the front.
            ball(_m, {_x, _y + 0.35, _z}, {0.9, 0.38, 0.45}, 0xE0A040);
            for (double side : {-1.0, 1.0})
                ball(_m, {_x + side * 0.8, _y + 0.3, _z + 0.2}, {0.35, 0.28, 0.3}, 0xC98430);
        }

        void tub(cSkinnedMesh& _m, double _x, double _y, double _z, uint32_t _flavour)
        {
            box(_m, {_x - 0.8, _y, _z - 0.6}, {_x + 0.8, _y + 0.8, _z + 0.6}, 0xE8EEF0);
            ball(_m, {_x - 0.25, _y + 0.9, _z}, {0.5, 0.35, 0.45}, _flavour);
            ball(_m, {_x + 0.3, _y + 0.85, _z + 0.1}, {0.45, 0.32, 0.4}, _flavour);
        }

        cSkinnedMesh cakeCase(const sStyle& _style, bool _chocolate)
        {
            // The x places are absolute and fit a case two cells wide; they do not follow
            // right(2). The cakes are 3.1 apart, which leaves 1.1 between plates of radius 1.0. In
            // the case without chocolate, two muffins at 4.7 and 6.0 share the room of the third
            // cake at 5.6.
            return showcase(_style, [_chocolate](cSkinnedMesh& _m, double _y, double _z) {
                cake(_m, -0.6, _y, _z, 0xF4E1B5, kStrawberry);
                cake(_m, 2.5, _y, _z, 0xF7EBD0, 0xFFF8EC);
                if (_chocolate)
                    cake(_m, 5.6, _y, _z, kChocolate, 0x4A2818);
                else
                    for (double x : {4.7, 6.0})
                        muffin(_m, x, _y, _z, 0x8B4A2B);
            });
        }

        cSkinnedMesh pastryCase()
        {
            return showcase(PINE, [](cSkinnedMesh& _m, double _y, double _z) {
                for (double x : {-1.0, 0.8, 2.6})
                    croissant(_m, x, _y, _z);
                tub(_m, 4.8, _y, _z, kLemon);
                tub(_m, 6.4, _y, _z, kLemon);
            });
        }

        // A chest freezer: a white cabinet with a striped front and open
        // tubs of ice cream under its glass lid.
        cSkinnedMesh freezer(const std::vector<uint32_t>& _flavours)
        {
            cSkinnedMesh m = newCafeModel();
            const double x1 = right(2);
            box(m, {-kHalf, 0, -kHalf}, {x1, 8.0, 2.0}, 0xF4F4F2);
            box(m, {-kHalf, 0, -kHalf}, {x1, 0.6, 2.1}, 0x4AA3DF);
            box(m, {-kHalf, 5.0, 2.0}, {x1, 6.0, 2.1}, 0x4AA3DF);
            box(m, {-kHalf, 2.6, 2.0}, {x1, 3.2, 2.1}, 0xF29CB0);
            box(m, {-kHalf - 0.15, 8.0, -kHalf - 0.15}, {x1 + 0.15, 8.4, 2.15}, 0xDDE3E6);
            // The tubs share the lid's width less a margin of 0.6 at each end. Everything in a tub
            // is a fraction of this step: a tray takes 0.84 of it, leaving 0.16 as the gap to the
            // next. Four flavours thus give tubs half as wide as two do. An empty list draws no
            // tubs.
            const double step = (x1 + kHalf - 1.2) / _flavours.size();
            for (size_t i = 0; i < _flavours.size(); ++i)
            {
                const double x = -kHalf + 0.6 + step * (i + 0.5);
                // Each flavour fills a column of two tubs, one at the back and one at the front.
                for (double z : {-1.0, 1.0})
                {
                    box(m, {x - step * 0.42, 8.4, z - 0.8}, {x + step * 0.42, 8.6, z + 0.8}, 0xB8C4C8);
                    ball(m, {x, 8.75, z}, {step * 0.36, 0.45, 0.7}, _flavours[i]);
                }
            }
            // A cone stand on the lid's corner.
            cylinder(m, {x1 - 0.8, 8.4, -1.6}, {x1 - 0.8, 10.0, -1.6}, 0.15, 0.6, 0xD9A066, 8);
            ball(m, {x1 - 0.8, 10.2, -1.6}, {0.6, 0.5, 0.6}, kStrawberry);
            return m;
        }

        // ---- The bar ---------------------------------------------------

        cSkinnedMesh barCounter(const sStyle& _style)
        {
            cSkinnedMesh m = newCafeModel();
            const double x1 = right(4);
            // The slab is 0.8 thick and ends at kCounterTop, the height at which counterItem()
            // stands its goods. The panels' tops and the foremost rail are measured down from the
            // slab's underside, so a change of kCounterTop carries them along.
            const double underTop = kCounterTop - 0.8;
            box(m, {-kHalf, 0, -2.0}, {x1, underTop, 2.0}, _style.body);
            box(m, {-kHalf - 0.3, underTop, -2.3}, {x1 + 0.3, kCounterTop, 2.6}, _style.top);
            // After this plinth the loop sets panels 1.9 wide at a pitch of 2.5. Its condition
            // tests the panel's right edge, so a panel that would run past the counter's end is
            // left out rather than cut.
            box(m, {-kHalf, 0, -2.0}, {x1, 0.7, 2.2}, _style.trim);
            for (double x = -kHalf + 0.9; x + 1.9 < x1; x += 2.5)
                box(m, {x, 1.4, 2.0}, {x + 1.9, underTop - 1.0, 2.15}, _style.trim);
            box(m, {-kHalf, underTop - 0.6, 2.0}, {x1, underTop - 0.3, 2.3}, _style.top);
            return m;
        }

        cSkinnedMesh cashDesk(const sStyle& _style)
        {
            cSkinnedMesh m = newCafeModel();
            cabinet(m, 1, _style);
            const double base = kCabinetTop;
            box(m, {-1.6, base, -1.6}, {1.6, base + 1.6, 1.4}, kDarkMetal);
            // The keyboard's slope climbs from 1.6 over the cabinet at z 1.4 to 2.8 at z -0.4,
            // where it meets the box behind it. The keys below cover z 0.2 to 0.8 and end at 2.25.
            // The slope is at 2.0 under their front edge and at 2.4 at their back edge, so the
            // keys rise out of it at the front and vanish into it at the back.
            m.addQuad({-1.6, base + 1.6, 1.4}, {1.6, base + 1.6, 1.4}, {1.6, base + 2.8, -0.4},
                      {-1.6, base + 2.8, -0.4}, sColour::fromRgb(0x55575E), 0);
            box(m, {-1.6, base + 1.6, -1.6}, {1.6, base + 2.8, -0.4}, kDarkMetal);
            box(m, {-0.9, base + 2.8, -1.2}, {0.9, base + 3.9, -0.9}, 0x2C3E50);
            box(m, {-0.75, base + 2.95, -0.9}, {0.75, base + 3.75, -0.85}, 0x8FD694);
            for (double x : {-0.9, 0.0, 0.9})
                box(m, {x - 0.3, base + 2.0, 0.2}, {x + 0.3, base + 2.25, 0.8}, kCream);
            box(m, {-1.5, base + 0.3, 1.4}, {1.5, base + 1.2, 1.7}, _style.trim);
            return m;
        }

        cSkinnedMesh cupboard(const sStyle& _style)
        {
            cSkinnedMesh m = newCafeModel();
            const double x1 = right(2);
            box(m, {-kHalf, 0, -kHalf}, {x1, 6.5, 0.8}, _style.body);
            // The upper part is only a thin back wall; the side walls and shelves in front of it
            // leave the cupboard open. The lower part is deeper and reaches z 0.8, forming a
            // ledge.
            box(m, {-kHalf, 6.5, -kHalf}, {x1, 17.0, -1.3}, _style.body);
            for (double x : {-kHalf, x1 - 0.5})
                box(m, {x, 6.5, -1.3}, {x + 0.5, 17.0, 0.4}, _style.body);
            box(m, {-kHalf - 0.3, 17.0, -kHalf - 0.1}, {x1 + 0.3, 17.8, 0.8}, _style.trim);
            const uint32_t colours[] = {kCup, 0xE98B6D, 0x7FB3D5, kCup, 0xF4C542};
            // The first shelf lies on the lower part's top at 6.5 and the others follow at a pitch
            // of 3.5. shelfItems() relies on the middle one: its surface is at 10.0 + 0.3.
            for (double y : {6.5, 10.0, 13.5})
            {
                box(m, {-kHalf + 0.5, y, -1.3}, {x1 - 0.5, y + 0.3, 0.4}, _style.top);
                // The colour count restarts on each shelf, so the shelves show the same sequence,
                // and the remainder by 5 repeats the list when a row holds more cups than colours.
                int i = 0;
                for (double x = -1.3; x < x1 - 0.9; x += 1.5, ++i)
                    cylinder(m, {x, y + 0.3, -0.3}, {x, y + 1.5, -0.3}, 0.45, 0.55, colours[i % 5], 10);
            }
            for (double x : {0.2, 4.8})
                box(m, {x - 1.9, 1.0, 0.8}, {x + 1.9, 5.7, 0.95}, _style.trim);
            return m;
        }

        // Where orders stand on a serving table's top (x, z), in the order of
        // the "OffsetList" of its XML: the narrow table holds a row of three,
        // the wide one two more behind them.
        struct sServingPlace
        {
            double x;
            double z;
        };
        const std::vector<sServingPlace> kNarrowServingPlaces = {{-0.3, 0.6}, {2.5, 0.6}, {5.3, 0.6}};
        // The back places stand halfway between the front ones: 1.1 lies between -0.3 and 2.5, and
        // 3.9 between 2.5 and 5.3. A back mat's centre is then about 2.44 from its front
        // neighbours, just more than two mat radii of 1.2, so the mats do not overlap. Moving
        // either row closer would make them do so.
        const std::vector<sServingPlace> kWideServingPlaces = {{-0.3, 0.6}, {2.5, 0.6}, {5.3, 0.6},
                                                               {1.1, -1.4}, {3.9, -1.4}};

        // A counter whose top shows a round tray mat at every place, empty
        // until orders stand on them.
        cSkinnedMesh servingTable(const sStyle& _style, const std::vector<sServingPlace>& _places)
        {
            cSkinnedMesh m = newCafeModel();
            const double x1 = right(2);
            box(m, {-kHalf, 0, -kHalf}, {x1, 8.6, 1.4}, _style.body);
            box(m, {-kHalf - 0.3, 8.6, -kHalf - 0.2}, {x1 + 0.3, 9.3, 1.8}, _style.top);
            box(m, {-kHalf, 0, -kHalf}, {x1, 0.6, 1.5}, _style.trim);
            box(m, {-kHalf + 0.8, 1.4, 1.4}, {x1 - 0.8, 7.6, 1.55}, _style.trim);
            // The mats rise from 9.3, the top of the slab above, to 9.4. Both heights are written
            // out here, so they must be changed along with the slab.
            for (const sServingPlace& place : _places)
                cylinder(m, {place.x, 9.3, place.z}, {place.x, 9.4, place.z}, 1.2, 1.2, 0x9A9CA3, 12);
            return m;
        }

        // ---- Seats and tables ------------------------------------------

        // A table's colours: wood or metal of the frame, the top, and the
        // chairs' seats and backs.
        struct sTableLook
        {
            uint32_t frame;
            uint32_t top;
            uint32_t seat;
        };
        // The rows are in the order of the style digit in the names: "table2_style1" and
        // "table4_style1" take the second row.
        const sTableLook TABLE_LOOKS[] = {
            {0x6E4026, 0xB07A45, 0x3F7F5F},   // bistro: dark wood, green seats
            {0x2B2B2E, 0xF2EEE6, 0xB8323F},   // Parisian: black iron, marble, red seats
            {0xEDEBE4, 0x9CC79A, 0x6FAE6A},   // garden: white frame, green
        };

        void roundTable(cSkinnedMesh& _m, double _x, double _z, double _radius, const sTableLook& _look)
        {
            cylinder(_m, {_x, 0, _z}, {_x, 0.35, _z}, 1.6, 1.4, _look.frame, 12);
            cylinder(_m, {_x, 0.35, _z}, {_x, kTableTop - 0.5, _z}, 0.35, 0.35, _look.frame, 8);
            cylinder(_m, {_x, kTableTop - 0.5, _z}, {_x, kTableTop, _z}, _radius, _radius, _look.top, 18);
            // A shallow apron under the top, widening upwards but staying 0.1 inside the top's
            // edge. _radius must be over 0.3, or its lower radius would not be positive.
            cylinder(_m, {_x, kTableTop - 0.8, _z}, {_x, kTableTop - 0.5, _z}, _radius - 0.3, _radius - 0.1,
                     _look.frame, 18);
        }

        // A chair at (_x, _z) whose seat faces _facing (a unit step along x or z).
        void chair(cSkinnedMesh& _m, double _x, double _z, double _facingX, double _facingZ, const sTableLook& _look)
        {
            // Half the seat's side. The legs are centred 1.2 out from the middle and are 0.18 in
            // half thickness, so they reach 1.38 and stay under the seat.
            const double h = 1.5;
            for (double a : {-1.0, 1.0})
                for (double b : {-1.0, 1.0})
                    box(_m, {_x + a * 1.2 - 0.18, 0, _z + b * 1.2 - 0.18},
                        {_x + a * 1.2 + 0.18, kCafeSeatHeight - 0.6, _z + b * 1.2 + 0.18}, _look.frame);
            box(_m, {_x - h, kCafeSeatHeight - 0.6, _z - h}, {_x + h, kCafeSeatHeight, _z + h}, _look.seat);
            // The back stands opposite the side the chair faces.
            const double bx = _x - _facingX * 1.35, bz = _z - _facingZ * 1.35;
            // The back is thin along the direction the chair faces and as wide as the seat across
            // it. A chair facing (1, 0) gets 0.22 by 1.5 in half sizes and one facing (0, 1) the
            // reverse. This holds only when exactly one of the two components is non-zero: a
            // diagonal would leave a narrow post, and (0, 0) a full block in the middle of the
            // seat.
            const double wx = _facingX != 0.0 ? 0.22 : h, wz = _facingZ != 0.0 ? 0.22 : h;
            box(_m, {bx - wx, kCafeSeatHeight, bz - wz}, {bx + wx, 9.4, bz + wz}, _look.frame);
            // The padding is slightly larger than the frame in both directions, about 0.25 against
            // 0.22 in half thickness, so it wraps the frame and shows on both sides of the back.
            box(_m, {bx - wx * 1.05 - 0.02, 6.6, bz - wz * 1.05 - 0.02}, {bx + wx * 1.05 + 0.02, 8.9, bz + wz * 1.05 + 0.02},
                _look.seat);
        }

        cSkinnedMesh tableForTwo(const sTableLook& _look)
        {
            // The origin is the table's middle and the chairs stand one cell away on either side,
            // so this model also extends towards -x. Each chair's facing points back at the table:
            // the one at -C faces +x.
            cSkinnedMesh m = newCafeModel();
            roundTable(m, 0, 0, 2.5, _look);
            chair(m, -C, 0, 1, 0, _look);
            chair(m, C, 0, -1, 0, _look);
            return m;
        }

        cSkinnedMesh tableForFour(const sTableLook& _look)
        {
            cSkinnedMesh m = newCafeModel();
            roundTable(m, 0, 0, 3.3, _look);
            chair(m, -C, 0, 1, 0, _look);
            chair(m, C, 0, -1, 0, _look);
            // The second pair sits along z, so here the facing is given in the last component
            // instead. The top is wider than that of the table for two, 3.3 against 2.5.
            chair(m, 0, -C, 0, 1, _look);
            chair(m, 0, C, 0, -1, _look);
            return m;
        }

        // A stool as high as a chair, with a ring to rest the feet on.
        cSkinnedMesh barStool(uint32_t _frame, uint32_t _seat)
        {
            cSkinnedMesh m = newCafeModel();
            // The seat's top must be at kCafeSeatHeight, as on the chairs, because the figures'
            // seated pose puts the hips at that one height whatever they sit on.
            const double seatBottom = kCafeSeatHeight - 0.8;
            cylinder(m, {0, 0, 0}, {0, 0.4, 0}, 1.5, 1.3, _frame, 12);
            cylinder(m, {0, 0.4, 0}, {0, seatBottom, 0}, 0.3, 0.3, _frame, 8);
            // The flat ring is added twice with opposite axes, so that one copy faces up and the
            // other down and the ring can be seen from both sides.
            solids::addRing(m, {0, 1.8, 0}, {0, 1, 0}, 0.9, 1.3, 12, paint(_frame));
            solids::addRing(m, {0, 1.8, 0}, {0, -1, 0}, 0.9, 1.3, 12, paint(_frame));
            cylinder(m, {0, seatBottom, 0}, {0, kCafeSeatHeight, 0}, 1.7, 1.8, _seat, 14);
            return m;
        }

        cSkinnedMesh sofa(uint32_t _cover, uint32_t _wood)
        {
            cSkinnedMesh m = newCafeModel();
            const double x1 = right(2);
            // The body starts at 0.8, the height of the four feet that the loop after it sets
            // under the corners.
            box(m, {-kHalf, 0.8, -kHalf}, {x1, 3.6, 2.2}, _cover);
            for (double x : {-kHalf + 0.3, x1 - 0.3})
                for (double z : {-kHalf + 0.3, 1.9})
                    box(m, {x - 0.25, 0, z - 0.25}, {x + 0.25, 0.8, z + 0.25}, _wood);
            for (double x : {-kHalf + 0.2, C * 0.5 + 0.1})
                box(m, {x, 3.6, -1.0}, {x + C * 0.5 + 2.0 - 0.3, kCafeSeatHeight, 2.3}, _cover);
            box(m, {-kHalf, 3.6, -kHalf}, {x1, 10.0, -0.9}, _cover);
            // The roll is centred on the height of the back's top edge, so only its upper half
            // rises above the back, as a rounded ridge.
            ball(m, {C * 0.5 - 0.2, 10.0, -1.7}, {C - 0.2, 0.8, 0.8}, _cover);
            for (double x : {-kHalf, x1 - 1.2})
                box(m, {x, 3.6, -kHalf}, {x + 1.2, 7.0, 2.3}, _cover);
            // Two cushions.
            for (double x : {0.4, C + 0.2})
                box(m, {x - 1.4, kCafeSeatHeight, -0.9}, {x + 1.4, 7.6, -0.3}, 0xF1E4C3);
            return m;
        }

        // ---- Small decorations -----------------------------------------

        cSkinnedMesh vase(uint32_t _vase, uint32_t _bloom, uint32_t _heart, int _stems)
        {
            cSkinnedMesh m = newCafeModel();
            const double base = kTableTop;
            cylinder(m, {0, base, 0}, {0, base + 1.4, 0}, 0.55, 0.75, _vase, 10);
            cylinder(m, {0, base + 1.4, 0}, {0, base + 1.8, 0}, 0.75, 0.5, _vase, 10);
            for (int i = 0; i < _stems; ++i)
            {
                // Centres the stems about x 0: five give -1.1, -0.55, 0, 0.55 and 1.1. The feet
                // use 0.3 of this and the heads 1.6, so the stems start together within the neck
                // (at most 0.33 off its middle) and fan out to 1.76 at the blooms. Many more stems
                // would push the outer feet through the vase.
                const double dx = (i - (_stems - 1) * 0.5) * 0.55;
                // Odd stems lean to the front and even ones to the back, and the odd heads are
                // also 0.5 higher, which keeps neighbouring blooms apart.
                const double dz = (i % 2) * 0.4 - 0.2;
                const sVector3 head{dx * 1.6, base + 3.6 + (i % 2) * 0.5, dz};
                cylinder(m, {dx * 0.3, base + 1.6, 0}, head, 0.08, 0.08, kLeaf, 5);
                ball(m, head, {0.5, 0.4, 0.5}, _bloom);
                // Shifted up and to the front so that it breaks through the bloom's surface. At
                // the bloom's own centre, a ball of radius 0.2 would be hidden inside it.
                ball(m, head + sVector3{0, 0.2, 0.25}, {0.2, 0.2, 0.2}, _heart);
            }
            return m;
        }

        cSkinnedMesh shelfItems(const std::function<void(cSkinnedMesh&, double)>& _items)
        {
            cSkinnedMesh m = newCafeModel();
            // This is the surface of the cupboard's middle shelf, at y 10.0 and 0.3 thick. If that
            // shelf moves, this number has to follow, or the items will float or sink.
            _items(m, 10.3);
            return m;
        }

        cSkinnedMesh counterItem(const std::function<void(cSkinnedMesh&, double)>& _item)
        {
            cSkinnedMesh m = newCafeModel();
            // The item gets the counter's surface as its zero height and adds its own heights to
            // it, so it follows any change of kCounterTop.
            _item(m, kCounterTop);
            return m;
        }

        cSkinnedMesh pottedPalm()
        {
            cSkinnedMesh m = newCafeModel();
            cylinder(m, {0, 0, 0}, {0, 3.2, 0}, 1.4, 1.9, kTerracotta, 12);
            cylinder(m, {0, 3.2, 0}, {0, 3.6, 0}, 2.0, 2.0, 0xA9532F, 12);
            // The trunk starts at the rim's underside and runs up through it, so no gap shows
            // between the two.
            cylinder(m, {0, 3.2, 0}, {0, 9.0, 0}, 0.35, 0.25, 0x7A5230, 8);
            const double pi = 3.14159265358979;
            for (int i = 0; i < 7; ++i)
            {
                // The seven leaves are spread evenly round the trunk, the angle counted from +z
                // towards +x.
                const double a = 2.0 * pi * i / 7.0;
                const sVector3 tip{2.6 * std::sin(a), 8.4 + (i % 2) * 1.2, 2.6 * std::cos(a)};
                // The leaf's centre is halfway between the trunk's top at (0, 9, 0) and the tip,
                // so 1.3 out from the trunk. With a radius of 1.6 it reaches inwards past the
                // trunk and outwards past the tip.
                ball(m, sVector3{0, 9.0, 0} * 0.5 + tip * 0.5, {1.6, 0.4, 1.6}, i % 2 ? kLeaf : 0x5FA64A);
            }
            ball(m, {0, 9.6, 0}, {1.2, 0.9, 1.2}, 0x5FA64A);
            return m;
        }

        cSkinnedMesh aquarium()
        {
            cSkinnedMesh m = newCafeModel();
            const double x1 = right(2);
            box(m, {-kHalf, 0, -2.0}, {x1, 6.0, 1.8}, WALNUT.body);
            box(m, {-kHalf + 0.2, 6.0, -1.8}, {x1 - 0.2, 11.5, 1.6}, 0x6FB7D6);
            box(m, {-kHalf + 0.2, 6.0, -1.8}, {x1 - 0.2, 6.8, 1.6}, 0xE6D3A3);
            box(m, {-kHalf, 11.5, -2.0}, {x1, 12.1, 1.8}, WALNUT.trim);
            for (double x : {-0.5, 2.5, 5.2})
            {
                // The water's front is at z 1.6 and the fish cover 1.55 to 1.85, so they stand out
                // from that face instead of lying within the water. Those beyond x 2 swim 0.8
                // higher. The smaller ball 0.75 to the left overlaps the body and forms the tail.
                ball(m, {x, 8.8 + (x > 2 ? 0.8 : 0), 1.7}, {0.7, 0.45, 0.15}, 0xF39C32);
                ball(m, {x - 0.75, 8.8 + (x > 2 ? 0.8 : 0), 1.7}, {0.25, 0.35, 0.12}, 0xF39C32);
            }
            for (double x : {0.8, 4.0})
                ball(m, {x, 8.0, 0}, {0.35, 1.4, 0.35}, 0x3F8F4A);
            return m;
        }

        cSkinnedMesh stage()
        {
            // The platform is three cells wide, centred on x 0, and two cells deep, from the back
            // of the origin's row to the front of the next one.
            cSkinnedMesh m = newCafeModel();
            // A low platform: the band stands on the floor's cells, its feet
            // just on the boards. The band brings its own microphone.
            box(m, {-C - kHalf, 0, -kHalf}, {C + kHalf, 0.5, C + kHalf}, WALNUT.body);
            // The boards end at y 0.8, and the curtain and side drapes start there. All three
            // heights have to move together.
            box(m, {-C - kHalf - 0.2, 0.5, -kHalf - 0.2}, {C + kHalf + 0.2, 0.8, C + kHalf + 0.2}, WALNUT.top);
            box(m, {-C - kHalf, 0.8, -kHalf}, {C + kHalf, 20.0, -kHalf + 0.6}, 0x8E1C2B);
            for (double x : {-C - kHalf, C + kHalf - 1.6})
                box(m, {x, 0.8, -kHalf + 0.6}, {x + 1.6, 20.0, -kHalf + 1.4}, 0xA8323E);
            box(m, {-C - kHalf, 18.6, -kHalf + 0.6}, {C + kHalf, 20.0, -kHalf + 1.4}, 0xD4AF37);
            return m;
        }

        cSkinnedMesh archedWindow()
        {
            cSkinnedMesh m = newCafeModel();
            // z works out at -C / 2, the back border of the cell, so the window lies flat against
            // whatever stands along that border and its frame grows forwards from there.
            const double x1 = right(2), z = -kHalf - 0.2;
            box(m, {-kHalf + 0.5, 8.0, z}, {x1 - 0.5, 22.0, z + 0.3}, 0xBFE3F2);
            // The ellipsoid's middle is at the pane's top edge and its half width is chosen to end
            // at the same x as the pane on both sides. The upper half forms the arch, up to y
            // 25.5, and the lower half falls within the pane.
            ball(m, {C * 0.5, 22.0, z + 0.15}, {x1 - 0.5 - C * 0.5, 3.5, 0.2}, 0xBFE3F2);
            for (double x : {-kHalf, x1 - 0.5})
                box(m, {x, 7.5, z}, {x + 0.5, 22.0, z + 0.6}, PINE.trim);
            box(m, {-kHalf - 0.3, 7.3, z}, {x1 + 0.3, 8.0, z + 1.0}, PINE.trim);
            box(m, {C * 0.5 - 0.2, 8.0, z}, {C * 0.5 + 0.2, 24.5, z + 0.5}, PINE.trim);
            box(m, {-kHalf, 15.0, z}, {x1, 15.4, z + 0.5}, PINE.trim);
            return m;
        }

        cSkinnedMesh floorLamp()
        {
            cSkinnedMesh m = newCafeModel();
            cylinder(m, {0, 0, 0}, {0, 0.5, 0}, 1.4, 1.2, 0x6B4A2E, 12);
            cylinder(m, {0, 0.5, 0}, {0, 14.0, 0}, 0.2, 0.2, 0x6B4A2E, 8);
            cylinder(m, {0, 13.0, 0}, {0, 16.5, 0}, 2.4, 1.4, 0xF6D9A0, 14);
            // The bulb reaches down to 12.7 while the shade starts at 13.0 and is closed
            // underneath, so what shows of the bulb is the part hanging below the shade.
            ball(m, {0, 13.3, 0}, {0.6, 0.6, 0.6}, 0xFFF4C8);
            return m;
        }

        cSkinnedMesh wallClock()
        {
            cSkinnedMesh m = newCafeModel();
            const double z = -kHalf - 0.1, y = 22.0;
            // The cylinder's axis runs along z, so its flat end is the clock's face, turned to the
            // front. The paler dial then lies 0.2 before the case and the hour marks another 0.1
            // before the dial.
            cylinder(m, {0, y, z}, {0, y, z + 0.6}, 3.0, 3.0, WALNUT.body, 20);
            cylinder(m, {0, y, z + 0.6}, {0, y, z + 0.8}, 2.6, 2.6, 0xF7EBD0, 20);
            const double pi = 3.14159265358979;
            for (int hour = 0; hour < 12; ++hour)
            {
                // The angle grows clockwise from the top as seen from the front: hour 0 is at the
                // top, and hour 3 gives a quarter turn, x 2.1 and no height, on the viewer's
                // right. The marks are moved round the dial but not turned, so they remain upright
                // squares.
                const double a = 2.0 * pi * hour / 12.0;
                box(m, {2.1 * std::sin(a) - 0.12, y + 2.1 * std::cos(a) - 0.12, z + 0.8},
                    {2.1 * std::sin(a) + 0.12, y + 2.1 * std::cos(a) + 0.12, z + 0.9}, WALNUT.trim);
            }
            return m;
        }

        // The clock's hands about their own origin, the face's centre: the
        // clock turns them there, in front of the face.
        cSkinnedMesh wallClockHands()
        {
            cSkinnedMesh m = newCafeModel();
            // The long hand points up and the short one towards +x, so unturned they show three
            // o'clock. Both are in one mesh, so turning the model turns them together and keeps
            // the right angle between them.
            box(m, {-0.12, -0.3, 0}, {0.12, 2.0, 0.1}, 0x2A1E18);
            box(m, {-0.3, -0.12, 0}, {1.4, 0.12, 0.1}, 0x2A1E18);
            cylinder(m, {0, 0, 0}, {0, 0, 0.2}, 0.25, 0.25, 0xD4AF37, 10);
            return m;
        }

        // Capital letters five pixels wide and seven high, a row a string
        // from the top, "#" for a pixel: what the sign spells.
        const std::map<char, std::array<const char*, 7>> kSignGlyphs = {
            {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
            {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
            {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
            {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
            {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
            {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
            {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
            {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
        };

        // One face of the sign's A-frame: its board leans from _zFoot on the
        // floor to _zTop at _height; _side +1 faces +z, -1 faces -z.
        struct sSignFace
        {
            // openSign() fills these by position, so their order matters. at() divides by height,
            // which therefore must not be zero.
            double side, zFoot, zTop, height;

            // The point _across from the face's middle (to the reader's right)
            // at height _y, lifted _lift off the board.
            sVector3 at(double _across, double _y, double _lift) const
            {
                // Goes evenly from zFoot at the floor to zTop at the full height. On the front,
                // from 2.2 to 0.35 over 13, the middle at y 6.5 lies at z 1.275.
                const double z = zFoot + (zTop - zFoot) * (_y / height);
                // Multiplying across by side mirrors x for the back face, because a reader
                // standing behind the sign has -x on the right; without it the back's text would
                // read reversed. The lift runs along z and not square to the leaning board, so y
                // stays as given.
                return {side * _across, _y, z + side * _lift};
            }

            // A rectangle on the face, from _left to _right across and from
            // _bottom to _top, facing out.
            void patch(cSkinnedMesh& _m, double _left, double _right, double _bottom, double _top, double _lift,
                       uint32_t _colour) const
            {
                // The corners go counter-clockwise as the face's reader sees them. Since at()
                // mirrors the back face, the same order makes the patch face outwards on both
                // sides. This holds only if _left is less than _right and _bottom less than _top.
                _m.addQuad(at(_left, _bottom, _lift), at(_right, _bottom, _lift), at(_right, _top, _lift),
                           at(_left, _top, _lift), sColour::fromRgb(_colour), 0);
            }

            // _text centred on the face with its base line at _base, in
            // pixels _pixel wide.
            void write(cSkinnedMesh& _m, const std::string& _text, double _base, double _pixel,
                       uint32_t _colour) const
            {
                // Each letter takes five pixels and a gap of one, and the gap after the last is
                // taken off. "OPEN" is 4 * 6 - 1 = 23 pixels, which at 0.22 makes 5.06, so it
                // starts at -2.53. The constant 6.0 keeps the sum in floating point, and an empty
                // text draws nothing.
                const double width = (_text.size() * 6.0 - 1.0) * _pixel;
                for (size_t letter = 0; letter < _text.size(); ++letter)
                {
                    // at() throws std::out_of_range for a character without a glyph, spaces and
                    // small letters included. A new wording needs its letters added to kSignGlyphs
                    // first.
                    const std::array<const char*, 7>& glyph = kSignGlyphs.at(_text[letter]);
                    for (int row = 0; row < 7; ++row)
                        for (int column = 0; column < 5; ++column)
                            if (glyph[row][column] == '#')
                            {
                                const double left = -width / 2 + (letter * 6.0 + column) * _pixel;
                                // Row 0 is the top of the glyph, so it lands six pixels over the
                                // base line and row 6 on it. For "CLOSED", with its base at 8.9
                                // and pixels of 0.15, the top row covers 9.8 to 9.95, inside the
                                // red band.
                                const double bottom = _base + (6 - row) * _pixel;
                                patch(_m, left, left + _pixel, bottom, bottom + _pixel, 0.08, _colour);
                            }
                }
            }
        };

        // The sign by the door: an A-board of green chalk boards in a pine
        // frame, "CLOSED" in white on a red band over a cup on its front,
        // "OPEN" in cream over a coffee bean on its back.
        cSkinnedMesh openSign()
        {
            cSkinnedMesh m = newCafeModel();
            const double halfWidth = 3.0, height = 13.0;
            const uint32_t board = 0x2E4A3C, frame = PINE.trim;
            // The two faces mirror each other about z 0: their feet are 4.4 apart and their tops
            // 0.7, which gives the sign its A shape.
            const sSignFace front{1.0, 2.2, 0.35, height}, back{-1.0, -2.2, -0.35, height};
            for (const sSignFace& face : {front, back})
            {
                // The board, its inner side in the frame's wood, and the frame.
                face.patch(m, -halfWidth, halfWidth, 0.0, height, 0.0, board);
                // The left and right corners are swapped compared with patch(), so this quad faces
                // into the frame. The lift of -0.01 puts it just behind the board so that the two
                // do not share a plane.
                m.addQuad(face.at(halfWidth, 0, -0.01), face.at(-halfWidth, 0, -0.01), face.at(-halfWidth, height, -0.01),
                          face.at(halfWidth, height, -0.01), sColour::fromRgb(frame), 0);
                // The lifts stack the layers: the board at 0, the frame at 0.04, the red band at
                // 0.05, the drawings at 0.06, the bean's groove at 0.07 and the letters at 0.08. A
                // patch laid over another needs a greater lift, or the two would lie in one plane
                // and flicker.
                face.patch(m, -halfWidth, halfWidth, height - 0.7, height, 0.04, frame);
                face.patch(m, -halfWidth, halfWidth, 0.0, 0.7, 0.04, frame);
                face.patch(m, -halfWidth, -halfWidth + 0.6, 0.0, height, 0.04, frame);
                face.patch(m, halfWidth - 0.6, halfWidth, 0.0, height, 0.04, frame);
            }
            front.patch(m, -halfWidth + 0.4, halfWidth - 0.4, 8.4, 10.4, 0.05, 0xB8323F);
            front.write(m, "CLOSED", 8.9, 0.15, 0xFFF6E8);
            // A cup with its saucer and steam.
            front.patch(m, -1.3, 1.3, 3.4, 5.6, 0.06, kCup);
            front.patch(m, 1.3, 2.0, 4.0, 5.0, 0.06, kCup);
            front.patch(m, -2.0, 2.0, 2.9, 3.4, 0.06, kCream);
            for (double x : {-0.6, 0.6})
                front.patch(m, x - 0.15, x + 0.15, 6.0, 7.3, 0.06, kCream);
            back.write(m, "OPEN", 8.7, 0.22, kCream);
            back.patch(m, -1.2, 1.2, 3.0, 6.0, 0.06, 0x8A5A32);
            back.patch(m, -0.12, 0.12, 3.3, 5.7, 0.07, 0x5A3420);
            return m;
        }

        std::map<std::string, std::function<cSkinnedMesh()>> builders()
        {
            // The table holds closures only; no mesh is built until one of them is called, so
            // filling it anew on each call stays cheap. Assigning through the key means a later
            // entry silently replaces an earlier one of the same name.
            std::map<std::string, std::function<cSkinnedMesh()>> all;
            all["espresso"] = [] { return espressoMachine(1, 1, 0xB83A2E); };
            all["espresso1"] = [] { return espressoMachine(2, 2, 0x3F7F5F); };
            all["espresso2"] = [] { return espressoMachine(2, 3, 0xD4AF37); };
            all["tea_machine1"] = [] { return teaMachine(0xB87333, 1.0); };
            all["tea_machine2"] = [] { return teaMachine(0xD4A84B, 1.15); };
            all["cocoa_machine1"] = [] { return cocoaPot(1); };
            all["cocoa_machine2"] = [] { return cocoaPot(2); };
            all["juicer1"] = [] { return juicer(0xF2F0EA); };
            all["juicer2"] = [] { return juicer(0x3F7F5F); };
            all["syrup_chocolate"] = [] { return syrupStand(0x5A3220); };
            all["syrup_caramel"] = [] { return syrupStand(0xC68E3A); };
            all["fridge_milk"] = [] { return milkFridge(); };
            all["phone"] = [] { return telephone(); };
            all["music_box"] = [] { return jukebox(); };
            all["icecream_case1"] = [] { return pastryCase(); };
            all["cake_case1"] = [] { return cakeCase(PINE, false); };
            all["cake_case2"] = [] { return cakeCase(WALNUT, true); };
            all["icecream_freezer1"] = [] { return freezer({kCream, kChocolate}); };
            all["icecream_freezer2"] = [] { return freezer({kCream, kChocolate, kLemon, kPistachio}); };
            for (int style = 0; style < 3; ++style)
            {
                const std::string n = std::to_string(style);
                // The closures below capture look and table by value. Although both are references
                // here, the capture copies the struct, so the closures do not depend on this
                // loop's variables.
                const sStyle& look = STYLES[style];
                all["bar_counter" + n] = [look] { return barCounter(look); };
                all["cash_desk" + n] = [look] { return cashDesk(look); };
                all["cup_board" + n] = [look] { return cupboard(look); };
                all["oficiant_table" + n + "_0"] = [look] { return servingTable(look, kNarrowServingPlaces); };
                all["oficiant_table" + n + "_1"] = [look] { return servingTable(look, kWideServingPlaces); };
                const sTableLook& table = TABLE_LOOKS[style];
                all["table2_style" + n] = [table] { return tableForTwo(table); };
                all["table4_style" + n] = [table] { return tableForFour(table); };
            }
            all["bar_chair1"] = [] { return barStool(PINE.trim, PINE.body); };
            all["bar_chair2"] = [] { return barStool(kChrome, 0xB8323F); };
            all["sofa0"] = [] { return sofa(0x8E2C4A, WALNUT.trim); };
            all["sofa1"] = [] { return sofa(0x8B5A2B, WALNUT.trim); };
            all["flowers1_0"] = [] { return vase(0x7FB3D5, 0xFFFFFF, 0xF4C542, 5); };
            all["flowers2_0"] = [] { return vase(0xF1E4C3, 0xE8413C, 0xB8232F, 3); };
            all["flowers3_0"] = [] { return vase(0xFAF6EE, 0xE8748A, 0xC2455B, 4); };
            all["mug_set"] = [] {
                return shelfItems([](cSkinnedMesh& _m, double _y) {
                    const uint32_t colours[] = {0xE98B6D, 0x7FB3D5, 0xF4C542};
                    for (int i = 0; i < 3; ++i)
                        cylinder(_m, {-1.4 + i * 1.4, _y, 0}, {-1.4 + i * 1.4, _y + 1.2, 0}, 0.55, 0.55, colours[i], 10);
                });
            };
            all["teapot_set"] = [] {
                return shelfItems([](cSkinnedMesh& _m, double _y) {
                    for (double x : {-1.0, 1.1})
                    {
                        ball(_m, {x, _y + 0.8, 0}, {0.9, 0.8, 0.9}, x < 0 ? 0xF1E4C3 : 0x7FB3D5);
                        cylinder(_m, {x + 0.7, _y + 0.7, 0}, {x + 1.3, _y + 1.3, 0}, 0.2, 0.12, kCup, 6);
                    }
                });
            };
            all["cookie_jar"] = [] {
                return shelfItems([](cSkinnedMesh& _m, double _y) {
                    cylinder(_m, {0, _y, 0}, {0, _y + 2.0, 0}, 1.0, 1.0, kGlass, 12);
                    cylinder(_m, {0, _y + 2.0, 0}, {0, _y + 2.4, 0}, 1.05, 0.9, 0xC8925A, 12);
                    // The biscuits are centred at z 0.95 and are 0.1 in half depth, so they push
                    // through the jar's wall at radius 1.0 and can be seen from the front.
                    for (double y : {0.4, 1.0})
                        ball(_m, {0, _y + y, 0.95}, {0.55, 0.18, 0.1}, 0xB07A45);
                });
            };
            all["tip_jar"] = [] {
                return counterItem([](cSkinnedMesh& _m, double _y) {
                    cylinder(_m, {0, _y, 0}, {0, _y + 1.8, 0}, 0.8, 0.8, kGlass, 12);
                    for (double x : {-0.3, 0.3})
                        ball(_m, {x, _y + 0.4, 0.3}, {0.3, 0.1, 0.3}, 0xD4AF37);
                    box(_m, {-0.5, _y + 0.8, 0.75}, {0.5, _y + 1.3, 0.85}, kCream);
                });
            };
            all["napkin_holder"] = [] {
                return counterItem([](cSkinnedMesh& _m, double _y) {
                    box(_m, {-0.9, _y, -0.5}, {0.9, _y + 0.3, 0.5}, kChrome);
                    box(_m, {-0.8, _y + 0.3, -0.3}, {0.8, _y + 1.4, 0.3}, 0xFFFFFF);
                });
            };
            all["FloorFlower_1"] = [] { return pottedPalm(); };
            all["Aquarium"] = [] { return aquarium(); };
            all["scener"] = [] { return stage(); };
            all["window_arch"] = [] { return archedWindow(); };
            all["floor_light1"] = [] { return floorLamp(); };
            // This is the clock's case and dial without hands; these are a model of their own,
            // registered at the end of registerCafeFurnitureGenerators().
            all["clock_arrow"] = [] { return wallClock(); };
            all["door_tab"] = [] { return openSign(); };
            // The expansion models join the same table last, so they are listed, built and
            // registered like the rest, and one that shares a name with an entry above takes its
            // place. Each closure keeps its own copy of the name, which it needs after the loop
            // has moved on.
            for (const std::string& name : cafeExpansionNames())
                all[name] = [name] { return buildCafeExpansion(name); };
            return all;
        }
    }

    // The names come out in the map's order, sorted by character code and not by kind: names
    // starting with a capital, such as "Aquarium", come before those in small letters.
    std::vector<std::string> cafeFurnitureNames()
    {
        std::vector<std::string> names;
        for (const auto& entry : builders())
            names.push_back(entry.first);
        return names;
    }

    cSkinnedMesh buildCafeFurniture(const std::string& _name)
    {
        // The table is kept in a local because found points into it and has to stay valid until
        // the closure has run. Names must match exactly, case included; an unknown one throws
        // instead of giving an empty mesh.
        const auto all = builders();
        const auto found = all.find(_name);
        if (found == all.end())
            throw std::invalid_argument("no furniture model '" + _name + "'");
        return found->second();
    }

    void registerCafeFurnitureGenerators(cGeneratorRegistry& _registry)
    {
        registerCafeModelMaterial(_registry);
        // Each model becomes one mesh file named after its entry, so renaming an entry also
        // renames the file. The closure copies the name and looks it up again when it runs, so
        // registering builds no meshes by itself.
        for (const std::string& name : cafeFurnitureNames())
            addCafeModel(_registry, std::string(kCafeFurnitureFolder) + "/" + name + ".mesh",
                         [name] { return buildCafeFurniture(name); });
        // The hands are not entered in builders(), so they need this registration of their own.
        // The builder takes no arguments and is passed directly.
        addCafeModel(_registry, std::string(kCafeFurnitureFolder) + "/clock_hands.mesh", wallClockHands);
    }
}
