/*
 * Models the things the figures carry, and the band's microphone stand, out of simple solids in
 * fixed colours. Each builder takes a fresh café model, adds its parts and returns it by value,
 * sharing no state with the others. One table pairs each mesh path with its builder; listing,
 * building by path and registering all read it, so a prop added there reaches all three.
 */
#include "cafeFigurePropsGenerator.h"

#include "cafeModelKit.h"

#include <functional>
#include <map>
#include <stdexcept>

namespace assetgen
{
    namespace
    {
        const uint32_t kSilver = 0xC9CCD3;
        const uint32_t kSilverRim = 0x9A9CA3;
        const uint32_t kLeather = 0x7A4A2A;
        const uint32_t kStrap = 0x4A2C1C;
        const uint32_t kBuckle = 0xE2B74A;
        const uint32_t kSpruce = 0xE3B26A;
        const uint32_t kRosewood = 0x6B3A22;
        const uint32_t kSoundHole = 0x2A1A12;
        const uint32_t kStrings = 0xF2EEE6;
        const uint32_t kBrass = 0xD8A93B;
        const uint32_t kBrassDark = 0x9C7424;
        const uint32_t kMouthpiece = 0x26221F;
        const uint32_t kStandBlack = 0x2A2624;
        const uint32_t kChrome = 0xB8BCC4;

        // A round tray held flat on the palm, in front of the wrist.
        cSkinnedMesh salver()
        {
            cSkinnedMesh m = newCafeModel();
            const sVector3 middle{0.0, 0.5, 1.4};
            solids::addFrustum(m, middle, middle + sVector3{0.0, 0.2, 0.0}, 2.3, 2.3, 16, solids::BOTH_CAPS,
                               paint(kSilver));
            // The tray's top face lies at y 0.5 + 0.2 = 0.7 and the rim at 0.71; the gap of 0.01
            // keeps two flat faces out of one plane, where they would flicker.
            solids::addRing(m, middle + sVector3{0.0, 0.21, 0.0}, {0.0, 1.0, 0.0}, 2.0, 2.3, 16, paint(kSilverRim));
            return m;
        }

        // A satchel hanging from the hand by its strap.
        cSkinnedMesh courierBag()
        {
            cSkinnedMesh m = newCafeModel();
            solids::addBox(m, {-0.2, -0.9, -0.15}, {0.2, 0.2, 0.15}, paint(kStrap));
            solids::addBox(m, {-1.9, -4.6, -0.9}, {1.9, -0.9, 0.9}, paint(kLeather));
            // The flap starts at z 0.85, inside the bag's front at 0.9, and stands out to 0.98;
            // the buckle goes on to 1.05. Each part sinks into the one behind it, so no gap shows.
            solids::addBox(m, {-1.95, -2.4, 0.85}, {1.95, -0.85, 0.98}, paint(kStrap));
            solids::addBox(m, {-0.3, -2.5, 0.95}, {0.3, -2.0, 1.05}, paint(kBuckle));
            return m;
        }

        // An acoustic guitar across the chest, its neck up towards the
        // figure's left hand.
        cSkinnedMesh guitar()
        {
            cSkinnedMesh m = newCafeModel();
            const sVector3 lower{-0.6, -0.6, 0.0};
            const sVector3 upper{0.7, 0.5, 0.0};
            solids::addEllipsoid(m, lower, {2.1, 1.9, 0.6}, 12, 5, paint(kSpruce));
            solids::addEllipsoid(m, upper, {1.6, 1.5, 0.55}, 12, 5, paint(kSpruce));
            // An inner radius of 0 makes the ring a full disc. Its z of 0.62 clears the greatest
            // depth of the two bodies, 0.6 and 0.55, so neither covers it.
            solids::addRing(m, sVector3{0.2, 0.0, 0.62}, {0.0, 0.0, 1.0}, 0.0, 0.55, 10, paint(kSoundHole));
            const sVector3 neckEnd{4.4, 2.4, 0.1};
            solids::addFrustum(m, upper, neckEnd, 0.35, 0.3, 6, solids::BOTH_CAPS, paint(kRosewood));
            solids::addBox(m, neckEnd - sVector3{0.5, 0.5, 0.25}, neckEnd + sVector3{0.5, 0.6, 0.25},
                           paint(kRosewood));
            solids::addFrustum(m, sVector3{-1.0, -1.0, 0.55}, sVector3{-0.6, -1.0, 0.55}, 0.18, 0.18, 4,
                               solids::BOTH_CAPS, paint(kRosewood));
            solids::addFrustum(m, sVector3{-0.8, -0.9, 0.6}, neckEnd + sVector3{0.0, 0.0, 0.32}, 0.05, 0.05, 4,
                               solids::NO_CAPS, paint(kStrings));
            return m;
        }

        // An alto saxophone held upright before the chest: the mouthpiece up
        // at the mouth, the body down to the belly and the bell turned up in
        // front.
        cSkinnedMesh saxophone()
        {
            cSkinnedMesh m = newCafeModel();
            const sVector3 top{0.2, 1.0, 0.3};
            const sVector3 bottom{0.4, -3.0, 0.5};
            const sVector3 bow{0.35, -3.7, 1.2};
            const sVector3 bellMouth{0.25, -2.2, 1.9};
            solids::addFrustum(m, top, bottom, 0.3, 0.5, 10, solids::BOTH_CAPS, paint(kBrass));
            // The ball of 0.55 fills the corner where two tubes of radius 0.5 meet at an angle;
            // without it the bend would show a wedge-shaped gap.
            solids::addEllipsoid(m, bottom, {0.55, 0.55, 0.55}, 10, 5, paint(kBrass));
            solids::addFrustum(m, bottom, bow, 0.5, 0.6, 10, solids::BOTH_CAPS, paint(kBrass));
            solids::addEllipsoid(m, bow, {0.6, 0.6, 0.6}, 10, 5, paint(kBrass));
            solids::addFrustum(m, bow, bellMouth, 0.6, 1.0, 12, solids::NO_CAPS, paint(kBrass));
            solids::addRing(m, bellMouth, {0.0, 0.9, 0.45}, 0.75, 1.05, 14, paint(kBrassDark));
            const sVector3 crook{0.1, 2.0, 0.7};
            solids::addFrustum(m, top, crook, 0.2, 0.14, 8, solids::BOTH_CAPS, paint(kBrass));
            solids::addFrustum(m, crook, crook + sVector3{0.0, 0.3, 0.5}, 0.14, 0.12, 6, solids::BOTH_CAPS,
                               paint(kMouthpiece));
            // The keys down the front of the body.
            for (int key = 0; key < 5; ++key)
            {
                // The keys sit at t = 0.15, 0.31, 0.47, 0.63 and 0.79 down the body, whose radius
                // grows as 0.3 + 0.2t. At the last key that is 0.458; the key's centre lies 0.4195
                // in front of the axis and its half depth of 0.12 brings it out to about 0.54,
                // still proud of the brass.
                const double t = 0.15 + 0.16 * key;
                const sVector3 on = top + (bottom - top) * t + sVector3{0.0, 0.0, 0.38 + 0.05 * t};
                solids::addEllipsoid(m, on, {0.2, 0.2, 0.12}, 8, 4, paint(kBrassDark));
            }
            return m;
        }

        // A microphone stand on the stage floor: a round foot, the pole up
        // to a singer's mouth and the microphone tipped towards the singer
        // (-z: the stand stands in front of a singer who faces +z).
        cSkinnedMesh microphone()
        {
            cSkinnedMesh m = newCafeModel();
            solids::addFrustum(m, {0.0, 0.0, 0.0}, {0.0, 0.3, 0.0}, 1.3, 1.1, 14, solids::BOTH_CAPS,
                               paint(kStandBlack));
            const sVector3 top{0.0, 12.6, 0.0};
            // The pole needs no caps: its lower end stands on the foot's top at y 0.3, and the
            // ball of radius 0.25 hides the upper one.
            solids::addFrustum(m, {0.0, 0.3, 0.0}, top, 0.14, 0.12, 6, solids::NO_CAPS, paint(kChrome));
            solids::addEllipsoid(m, top, {0.25, 0.25, 0.25}, 8, 4, paint(kStandBlack));
            const sVector3 grip{0.0, 13.1, -0.9};
            solids::addFrustum(m, top, grip, 0.22, 0.26, 8, solids::BOTH_CAPS, paint(kStandBlack));
            solids::addEllipsoid(m, grip + sVector3{0.0, 0.15, -0.3}, {0.45, 0.45, 0.45}, 10, 5, paint(kChrome));
            return m;
        }

        const std::map<std::string, std::function<cSkinnedMesh()>>& props()
        {
            // Filled on the first call and kept, so references and iterators into it stay valid.
            // It holds builders, not meshes, and the map sorts by path: courier bag, guitar,
            // microphone, salver, saxophone.
            static const std::map<std::string, std::function<cSkinnedMesh()>> all = {
                {kSalverMesh, salver},       {kCourierBagMesh, courierBag}, {kGuitarMesh, guitar},
                {kSaxophoneMesh, saxophone}, {kMicrophoneMesh, microphone}};
            return all;
        }
    }

    std::vector<std::string> cafeFigurePropNames()
    {
        std::vector<std::string> names;
        for (const auto& entry : props())
            names.push_back(entry.first);
        return names;
    }

    cSkinnedMesh buildCafeFigureProp(const std::string& _path)
    {
        const auto found = props().find(_path);
        if (found == props().end())
            throw std::invalid_argument("no prop '" + _path + "'");
        // The builder runs anew on each call, so the caller gets a mesh of its own to change.
        return found->second();
    }

    void registerCafeFigurePropGenerators(cGeneratorRegistry& _registry)
    {
        for (const auto& entry : props())
            addCafeModel(_registry, entry.first, entry.second);
    }
}
