/*
 * Builds the models of the café's expansion areas, two paved terraces with walls and planters and
 * two piles of building clutter, from boxes, cylinders and ellipsoids. A caller gets the names
 * from one function and passes one to the other, which looks it up in a shared table and runs the
 * builder found there. Each builder starts a new mesh and lets the helpers append solids to it.
 * Positions count from the near corner of the first cell, whose centre is the model's origin, and
 * things stand on the terrace's top.
 */
#include "generators/cafeExpansionGenerator.h"

#include "cRandom.h"
#include "generators/cafeModelKit.h"
#include "meshSolids.h"

#include <functional>
#include <map>
#include <stdexcept>

namespace assetgen
{
    namespace
    {
        // The length of one cell in model units. The terraces are laid out in multiples of it,
        // while the clutter uses plain units from the cell's corner.
        const double C = kCafeModelCell;
        // The first cell's near edges, from its centre.
        const double kEdge = -C * 0.5;
        // The terrace's top over the floor.
        const double kTerraceTop = 0.35;
        // The height at which a wall's bricks end, measured from the floor and not from the
        // terrace. The bricks thus rise 6.65 above the paving, and the coping adds 0.8 on top.
        const double kWallHeight = 7.0;
        const double kWallThickness = 1.2;

        const uint32_t kStone = 0xE2CFAE;
        const uint32_t kStoneDark = 0xCDB48F;
        const uint32_t kBrick = 0xB5654A;
        const uint32_t kMortar = 0x9C5440;
        const uint32_t kCoping = 0xEAD9BC;
        const uint32_t kPine = 0xC8925A;
        const uint32_t kPineDark = 0x8A5A32;
        const uint32_t kShrub = 0x5E8A3C;
        const uint32_t kShrubLight = 0x86AD55;
        const uint32_t kSack = 0xD9C3A0;
        const uint32_t kPaint = 0x3F7F5F;
        const uint32_t kMetal = 0x8E9096;

        void box(cSkinnedMesh& _m, sVector3 _min, sVector3 _max, uint32_t _colour)
        {
            solids::addBox(_m, _min, _max, paint(_colour));
        }

        // A frustum with the same radius at both ends, closed by both caps so that it looks solid
        // from above and below.
        void cylinder(cSkinnedMesh& _m, sVector3 _base, sVector3 _top, double _radius, uint32_t _colour)
        {
            solids::addFrustum(_m, _base, _top, _radius, _radius, 12, solids::BOTH_CAPS, paint(_colour));
        }

        // Stones a cell each, in a checker of two tones, each a little
        // lighter or darker, over _columns x _rows cells from the origin cell.
        void pavement(cSkinnedMesh& _m, int _columns, int _rows, uint32_t _seed)
        {
            // The caller's seed fixes the shades, so a terrace looks the same on every run. One
            // number is drawn per stone, row by row, so another loop order or an extra draw would
            // recolour the stones.
            cRandom random(_seed);
            // The mortar bed ends 0.05 below the stones' tops. Each stone keeps 0.15 from its
            // cell's sides, so the bed shows as joints 0.3 wide, and the stones' undersides lie
            // 0.05 inside it.
            box(_m, {kEdge, 0.0, kEdge}, {kEdge + _columns * C, kTerraceTop - 0.05, kEdge + _rows * C}, kMortar);
            for (int row = 0; row < _rows; ++row)
                for (int column = 0; column < _columns; ++column)
                {
                    const double x = kEdge + column * C, z = kEdge + row * C;
                    const uint32_t tone = (row + column) % 2 ? kStone : kStoneDark;
                    const sColour colour =
                        sColour::fromRgb(tone).brightened(static_cast<float>(1.0 + 0.05 * random.signedUnit()));
                    solids::addBox(_m, {x + 0.15, kTerraceTop - 0.1, z + 0.15},
                                   {x + C - 0.15, kTerraceTop, z + C - 0.15}, sSurface{colour, 0});
                }
        }

        // A low brick wall from _from to _to (one of x or z the same), with
        // its coping and brick courses on both faces.
        void wall(cSkinnedMesh& _m, sVector3 _from, sVector3 _to)
        {
            // The test is exact, so callers must pass the very same z for a wall along x. The
            // thickness grows towards positive x or z, and _from has to be the end with the
            // smaller coordinate, as it becomes the box's minimum. The y of both points is
            // ignored.
            const bool alongX = _from.z == _to.z;
            const sVector3 min{_from.x, kTerraceTop, _from.z};
            const sVector3 max = alongX ? sVector3{_to.x, kWallHeight, _from.z + kWallThickness}
                                        : sVector3{_from.x + kWallThickness, kWallHeight, _to.z};
            box(_m, min, max, kBrick);
            // With the present heights the courses start at 1.75, 3.15, 4.55 and 5.95; the next,
            // at 7.35, is past the limit. Each sticks out by 0.05, as a strip level with the
            // bricks would not show.
            for (double y = kTerraceTop + 1.4; y < kWallHeight - 0.5; y += 1.4)
                box(_m, {min.x - 0.05, y, min.z - 0.05}, {max.x + 0.05, y + 0.18, max.z + 0.05}, kMortar);
            box(_m, {min.x - 0.35, kWallHeight, min.z - 0.35}, {max.x + 0.35, kWallHeight + 0.8, max.z + 0.35},
                kCoping);
        }

        // A wooden planter of shrubs centred on (_x, _z).
        void planter(cSkinnedMesh& _m, double _x, double _z)
        {
            box(_m, {_x - 3.0, kTerraceTop, _z - 1.6}, {_x + 3.0, kTerraceTop + 3.2, _z + 1.6}, kPine);
            box(_m, {_x - 3.2, kTerraceTop + 3.2, _z - 1.8}, {_x + 3.2, kTerraceTop + 3.6, _z + 1.8}, kPineDark);
            // The shrubs' centres are 1.8 apart and their half-width is 1.7, so they merge into
            // one hedge. They reach 3.0 above the terrace, below the rim's top at 3.6, so no gap
            // shows under them.
            for (double dx : {-1.8, 0.0, 1.8})
                solids::addEllipsoid(_m, {_x + dx, kTerraceTop + 5.0, _z}, {1.7, 2.0, 1.5}, 8, 6,
                                     paint(dx == 0.0 ? kShrubLight : kShrub));
        }

        // A pine crate _size wide standing at (_x, _y, _z) (its near corner).
        void crate(cSkinnedMesh& _m, double _x, double _y, double _z, double _size)
        {
            box(_m, {_x, _y, _z}, {_x + _size, _y + _size, _z + _size}, kPine);
            // Three slats at fixed shares of the height, so they scale with the crate: at a size
            // of 4.2 their middles lie at 0.84, 2.1 and 3.36. They go all round and stand out by
            // 0.05.
            for (double t : {0.2, 0.5, 0.8})
            {
                const double y = _y + _size * t;
                box(_m, {_x - 0.05, y - 0.15, _z - 0.05}, {_x + _size + 0.05, y + 0.15, _z + _size + 0.05},
                    kPineDark);
            }
        }

        cSkinnedMesh sideTerrace()
        {
            cSkinnedMesh m = newCafeModel();
            pavement(m, 4, 14, 0x51de);
            // The long wall covers 11 of the 14 rows and leaves the last three open. Both walls
            // start at the same corner, so they meet there.
            wall(m, {kEdge, 0, kEdge}, {kEdge, 0, kEdge + 11 * C});
            wall(m, {kEdge, 0, kEdge}, {kEdge + 4 * C, 0, kEdge});
            planter(m, kEdge + 2 * C, kEdge + 3 * C);
            planter(m, kEdge + 2 * C, kEdge + 10 * C);
            return m;
        }

        cSkinnedMesh frontTerrace()
        {
            cSkinnedMesh m = newCafeModel();
            pavement(m, 20, 3, 0xf407);
            wall(m, {kEdge, 0, kEdge}, {kEdge + 20 * C, 0, kEdge});
            // Columns counted in cells from the near corner, uneven on purpose of the layout only
            // in that they are listed by hand; each planter is centred 1.6 cells in from the
            // wall's outer edge.
            for (double column : {4.0, 12.0, 17.0})
                planter(m, kEdge + column * C, kEdge + 1.6 * C);
            return m;
        }

        cSkinnedMesh crates()
        {
            cSkinnedMesh m = newCafeModel();
            const double y = kTerraceTop;
            crate(m, kEdge + 0.6, y, kEdge + 0.8, 4.2);
            crate(m, kEdge + 5.2, y, kEdge + 1.4, 3.6);
            // The third crate stands on the first, so its lift of 4.2 must equal that crate's
            // size. Its footprint, 1.4 to 4.6, lies within the lower one's on both axes.
            crate(m, kEdge + 1.4, y + 4.2, kEdge + 1.4, 3.2);
            // A sack slumped against the crates and a pot of green paint.
            solids::addEllipsoid(m, {kEdge + 3.0, y + 1.6, kEdge + 7.2}, {2.0, 1.7, 1.5}, 10, 7, paint(kSack));
            cylinder(m, {kEdge + 7.6, y, kEdge + 7.0}, {kEdge + 7.6, y + 2.2, kEdge + 7.0}, 1.1, kPaint);
            // The lid is 0.05 wider than the pot and starts exactly where the pot ends.
            cylinder(m, {kEdge + 7.6, y + 2.2, kEdge + 7.0}, {kEdge + 7.6, y + 2.35, kEdge + 7.0}, 1.15, kMetal);
            return m;
        }

        cSkinnedMesh planks()
        {
            cSkinnedMesh m = newCafeModel();
            const double y = kTerraceTop;
            // A sawhorse with four planks across it, their far ends on the ground.
            for (double z : {kEdge + 1.0, kEdge + 6.0})
            {
                box(m, {kEdge + 5.6, y, z}, {kEdge + 6.1, y + 3.6, z + 0.5}, kPineDark);
                box(m, {kEdge + 7.4, y, z}, {kEdge + 7.9, y + 3.6, z + 0.5}, kPineDark);
            }
            // The top begins at 3.6, where the legs end, and runs from 0.8 to 6.8 in z, a little
            // past both pairs of legs.
            box(m, {kEdge + 5.4, y + 3.6, kEdge + 0.8}, {kEdge + 8.1, y + 4.1, kEdge + 6.8}, kPine);
            for (int plank = 0; plank < 4; ++plank)
            {
                const double z = kEdge + 1.2 + plank * 1.4, lift = 4.1 + plank * 0.3;
                box(m, {kEdge + 0.4, y + lift - 0.3, z}, {kEdge + 9.4, y + lift, z + 1.1},
                    plank % 2 ? kPine : 0xD9A86C);
            }
            cylinder(m, {kEdge + 2.0, y, kEdge + 8.2}, {kEdge + 2.0, y + 2.6, kEdge + 8.2}, 1.0, kMetal);
            return m;
        }

        // The one place that ties names to builders: an entry added here is listed and can be
        // built at once. Being a map, it orders the names alphabetically, whatever their order
        // here.
        std::map<std::string, std::function<cSkinnedMesh()>> builders()
        {
            return {{"expansion_screen1", sideTerrace},
                    {"expansion_screen2", frontTerrace},
                    {"expansion_thrash1", crates},
                    {"expansion_thrash2", planks}};
        }
    }

    std::vector<std::string> cafeExpansionNames()
    {
        std::vector<std::string> names;
        for (const auto& entry : builders())
            names.push_back(entry.first);
        return names;
    }

    cSkinnedMesh buildCafeExpansion(const std::string& _name)
    {
        // The table is kept in a local because the iterator points into it; searching a temporary
        // would leave the iterator dangling. An unknown name throws rather than giving an empty
        // mesh.
        const auto all = builders();
        const auto found = all.find(_name);
        if (found == all.end())
            throw std::invalid_argument("no expansion model '" + _name + "'");
        return found->second();
    }
}
