#include "generators/cafeSurroundingsGenerator.h"

#include "cRandom.h"
#include "generators/cafeModelKit.h"
#include "generators/cafeRoomGenerator.h"
#include "meshSolids.h"

#include <cmath>

namespace assetgen
{
    namespace
    {
        const uint32_t kStone = 0xE2CFAE;
        const uint32_t kStoneDark = 0xCDB48F;
        const uint32_t kKerb = 0xA98C6A;
        const uint32_t kGrass = 0x93AE58;
        const uint32_t kHedge = 0x5E8A3C;
        const uint32_t kTrunk = 0x7A4D2E;
        const uint32_t kCrowns[] = {0x6F9A4A, 0x86AD55, 0xC9873E, 0x5E8A3C};
        const uint32_t kLampPost = 0x3E3A36;
        const uint32_t kLampGlass = 0xF7E9C4;

        const double kHalfWidth = kCafeFloorWidth / 2;
        const double kHalfDepth = kCafeFloorDepth / 2;
        // The pavement's reach beyond the room's floor on every side.
        const double kPavement = 25.0;
        const double kPaveMinX = -kHalfWidth - kPavement, kPaveMaxX = kHalfWidth + kPavement;
        const double kPaveMinZ = -kHalfDepth - kPavement, kPaveMaxZ = kHalfDepth + kPavement;
        // The path from the side wall's door out to the left, along z.
        const double kPathFromZ = 10.0, kPathToZ = 30.0, kPathEndX = -240.0;
        // Every edge of the pavement and the path falls on the stones' lattice,
        // and the grass's patches are whole numbers of stones.
        const double kStoneSize = 5.0;
        const double kGrassPatch = 8 * kStoneSize;

        sColour jittered(uint32_t _rgb, cRandom& _random, double _amount)
        {
            return sColour::fromRgb(_rgb).brightened(static_cast<float>(1.0 + _amount * _random.signedUnit()));
        }

        // A flat quad on the ground from (_x0, _z0) to (_x1, _z1), facing up.
        void groundQuad(cSkinnedMesh& _mesh, double _x0, double _z0, double _x1, double _z1, double _y,
                        const sColour& _colour)
        {
            _mesh.addQuad({_x0, _y, _z1}, {_x1, _y, _z1}, {_x1, _y, _z0}, {_x0, _y, _z0}, _colour, 0);
        }

        bool onPavement(double _x, double _z)
        {
            const bool aroundRoom = _x < kPaveMaxX && _x > kPaveMinX && _z < kPaveMaxZ && _z > kPaveMinZ;
            const bool onPath = _x < kPaveMinX && _x > kPathEndX && _z > kPathFromZ && _z < kPathToZ;
            return aroundRoom || onPath;
        }

        // Stones in a checker of two tones, each a little lighter or darker,
        // over a rectangle on the stones' lattice.
        void addStones(cSkinnedMesh& _mesh, double _x0, double _z0, double _x1, double _z1, cRandom& _random)
        {
            for (double x = _x0; x < _x1 - 1e-6; x += kStoneSize)
                for (double z = _z0; z < _z1 - 1e-6; z += kStoneSize)
                {
                    const int checker = int(std::floor(x / kStoneSize) + std::floor(z / kStoneSize));
                    const uint32_t tone = checker % 2 ? kStone : kStoneDark;
                    groundQuad(_mesh, x, z, x + kStoneSize, z + kStoneSize, kCafeGroundLevel,
                               jittered(tone, _random, 0.03));
                }
        }

        // Grass in patches of slightly different greens wherever no pavement lies.
        void addGrass(cSkinnedMesh& _mesh, cRandom& _random)
        {
            for (double x = -kCafeGroundReach; x < kCafeGroundReach; x += kGrassPatch)
                for (double z = -kCafeGroundReach; z < kCafeGroundReach; z += kGrassPatch)
                {
                    const sColour colour = jittered(kGrass, _random, 0.06);
                    bool paved = false;
                    for (double cx = x; cx < x + kGrassPatch; cx += kStoneSize)
                        for (double cz = z; cz < z + kGrassPatch; cz += kStoneSize)
                            paved = paved || onPavement(cx + kStoneSize / 2, cz + kStoneSize / 2);
                    if (!paved)
                    {
                        groundQuad(_mesh, x, z, x + kGrassPatch, z + kGrassPatch, kCafeGroundLevel, colour);
                        continue;
                    }
                    // A patch the pavement cuts is laid stone by stone around it.
                    for (double cx = x; cx < x + kGrassPatch; cx += kStoneSize)
                        for (double cz = z; cz < z + kGrassPatch; cz += kStoneSize)
                            if (!onPavement(cx + kStoneSize / 2, cz + kStoneSize / 2))
                                groundQuad(_mesh, cx, cz, cx + kStoneSize, cz + kStoneSize, kCafeGroundLevel, colour);
                }
        }

        void addPavement(cSkinnedMesh& _mesh, cRandom& _random)
        {
            addStones(_mesh, kPaveMinX, kPaveMinZ, kPaveMaxX, kPaveMaxZ, _random);
            addStones(_mesh, kPathEndX, kPathFromZ, kPaveMinX, kPathToZ, _random);
            // A low kerb along the pavement's open front edges.
            solids::addBox(_mesh, {kPaveMinX, kCafeGroundLevel, kPaveMaxZ}, {kPaveMaxX + 1, kCafeGroundLevel + 0.8, kPaveMaxZ + 1},
                           paint(kKerb));
            solids::addBox(_mesh, {kPaveMaxX, kCafeGroundLevel, kPaveMinZ}, {kPaveMaxX + 1, kCafeGroundLevel + 0.8, kPaveMaxZ},
                           paint(kKerb));
        }

        // A clipped hedge from (_x0, _z0) to (_x1, _z1).
        void addHedge(cSkinnedMesh& _mesh, double _x0, double _z0, double _x1, double _z1)
        {
            solids::addBox(_mesh, {_x0, kCafeGroundLevel, _z0}, {_x1, kCafeGroundLevel + 6, _z1}, paint(kHedge));
        }

        // A tree of _size (1: a man's height twice) with a crown of _crown.
        void addTree(cSkinnedMesh& _mesh, double _x, double _z, double _size, uint32_t _crown)
        {
            const sVector3 base{_x, kCafeGroundLevel, _z};
            solids::addFrustum(_mesh, base, base + sVector3{0, 14 * _size, 0}, 1.6 * _size, 1.1 * _size, 6,
                               solids::TOP_CAP, paint(kTrunk));
            solids::addEllipsoid(_mesh, base + sVector3{0, 22 * _size, 0}, sVector3{11, 12, 11} * _size, 7, 5,
                                 paint(_crown));
            solids::addEllipsoid(_mesh, base + sVector3{2 * _size, 31 * _size, -1 * _size}, sVector3{7, 7, 7} * _size,
                                 6, 4, paint(_crown));
        }

        void addLamp(cSkinnedMesh& _mesh, double _x, double _z)
        {
            const sVector3 base{_x, kCafeGroundLevel, _z};
            solids::addFrustum(_mesh, base, base + sVector3{0, 1.5, 0}, 1.4, 1.1, 6, solids::TOP_CAP, paint(kLampPost));
            solids::addFrustum(_mesh, base, base + sVector3{0, 30, 0}, 0.5, 0.4, 6, solids::TOP_CAP, paint(kLampPost));
            solids::addFrustum(_mesh, base + sVector3{0, 30, 0}, base + sVector3{0, 34, 0}, 1.2, 1.8, 6,
                               solids::BOTH_CAPS, paint(kLampGlass));
            solids::addFrustum(_mesh, base + sVector3{0, 34, 0}, base + sVector3{0, 35.5, 0}, 2.3, 0.3, 6,
                               solids::BASE_CAP, paint(kLampPost));
        }

        // Trees on the grass behind and beside the room, kept out of the
        // camera's way in front of it and off the pavement and the path.
        void addTrees(cSkinnedMesh& _mesh, cRandom& _random)
        {
            int placed = 0;
            for (int attempt = 0; attempt < 400 && placed < 50; ++attempt)
            {
                const double x = -520 + 760 * _random.unit();
                const double z = -520 + 760 * _random.unit();
                const double size = 1.0 + 0.5 * _random.unit();
                const uint32_t crown = kCrowns[_random.next() % 4];
                const double clearance = 16 * size;
                const bool nearPavement = onPavement(x, z) || onPavement(x + clearance, z) ||
                                          onPavement(x - clearance, z) || onPavement(x, z + clearance) ||
                                          onPavement(x, z - clearance);
                // In front of the room (towards the camera) nothing tall stands.
                const bool inFront = x + z > -40;
                if (nearPavement || inFront)
                    continue;
                addTree(_mesh, x, z, size, crown);
                ++placed;
            }
        }
    }

    cSkinnedMesh buildCafeSurroundings()
    {
        cSkinnedMesh mesh = newCafeModel();
        cRandom random(0x5a11u);
        addPavement(mesh, random);
        addGrass(mesh, random);
        // Hedges along the pavement's outer edge behind the room, gaps for the path.
        addHedge(mesh, kPaveMinX - 4, kPaveMinZ - 4, kPaveMaxX, kPaveMinZ);
        addHedge(mesh, kPaveMinX - 4, kPaveMinZ, kPaveMinX, kPathFromZ - 2);
        addHedge(mesh, kPaveMinX - 4, kPathToZ + 2, kPaveMinX, kPaveMaxZ);
        // Low hedges along the front, beyond the kerb.
        addHedge(mesh, kPaveMinX, kPaveMaxZ + 10, kPaveMaxX - 20, kPaveMaxZ + 13);
        addHedge(mesh, kPaveMaxX + 10, kPaveMinZ, kPaveMaxX + 13, kPaveMaxZ - 20);
        for (double x : {kPaveMinX + 3, kPaveMaxX - 3})
            addLamp(mesh, x, kPaveMinZ + 3);
        addLamp(mesh, kPaveMinX + 3, kPaveMaxZ - 3);
        addLamp(mesh, kPathEndX / 2, kPathFromZ - 3);
        // The café's own street lamp by the door, whose glow is the café's
        // street light.
        addLamp(mesh, kCafeStreetLampX, kCafeStreetLampZ);
        addTrees(mesh, random);
        return mesh;
    }

    void registerCafeSurroundingsGenerator(cGeneratorRegistry& _registry)
    {
        addCafeModel(_registry, kCafeSurroundingsMesh, buildCafeSurroundings);
    }
}
