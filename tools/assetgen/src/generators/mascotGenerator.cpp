/*
 * Builds a low-polygon figure from simple solids, the skeleton that moves it and the script of its
 * material, and registers all three for the game pack. Mesh and skeleton take their measurements
 * from the same constants, so each joint lies where the geometry expects it. The skeleton comes
 * first, because every solid is bound to one bone whose index is looked up there by name. The two
 * pose functions map a time in seconds to bone turns and shifts, and the skeleton samples them
 * into key frames.
 */
#include "generators/mascotGenerator.h"

#include "meshSolids.h"
#include "ogreXmlConverter.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace assetgen
{
    namespace
    {
        const double kPi = 3.14159265358979323846;

        // Key frames per second of the sampled animations.
        const int kKeysPerSecond = 20;

        // Light from the front, a little from the upper left.
        const sVector3 kTowardsLight{-0.35, 0.5, 0.8};
        const float kAmbient = 0.6f;

        const sColour kPorcelain = sColour::fromRgb(0xf6efe4);
        const sColour kStripe = sColour::fromRgb(0xc0702a);
        const sColour kCoffee = sColour::fromRgb(0x4b2a17);
        const sColour kSaucer = sColour::fromRgb(0xe6d6bf);
        const sColour kFoam = sColour::fromRgb(0xfff3dc);
        const sColour kEyes = sColour::fromRgb(0x2a1a12);
        const sColour kSmile = sColour::fromRgb(0x8a2f22);
        const sColour kHands = sColour::fromRgb(0xf0dcc2);

        // The saucer, from the ground up.
        const double kSaucerTop = 0.1;
        const double kSaucerFoot = 0.62;
        const double kSaucerRim = 0.9;

        // The cup stands on the saucer and widens upwards; a band of colour
        // runs round it.
        const double kCupBottom = kSaucerTop;
        const double kCupTop = 1.1;
        const double kCupBottomRadius = 0.5;
        const double kCupTopRadius = 0.7;
        const double kStripeBottom = 0.55;
        const double kStripeTop = 0.7;
        // The cup's bands and the rings on top share this count; with different counts their edges
        // would no longer meet and gaps would show at the seams.
        const int kCupSides = 10;

        // The foam head sits in the cup.
        const sVector3 kHeadCentre{0.0, 1.45, 0.0};
        // With the centre at 1.45 the head reaches from 0.99 to 1.91, so its lowest 0.11 is below
        // the cup's rim at 1.1.
        const sVector3 kHeadRadii{0.5, 0.46, 0.48};
        // Where an eye lies on the head, in the terms ellipsoidPoint takes; addHead uses the
        // sideways value with both signs.
        const double kEyeAround = 0.38;
        const double kEyeUp = 0.3;
        const sVector3 kEyeRadii{0.06, 0.09, 0.045};

        // The arms hang from the shoulders, down and a little forwards; the
        // mascot's left arm is on +x, as it faces +z.
        const double kShoulderX = 0.58;
        // At this height the cup's radius is 0.65, so a shoulder at 0.58 lies inside the wall and
        // the joint stays hidden.
        const double kShoulderY = 0.85;
        // Not quite of unit length (about 0.997); addArm normalises it so that kArmLength is a
        // true distance.
        const sVector3 kLeftArmDirection{0.5, -0.85, 0.15};
        const double kArmLength = 0.42;
        const double kHandRadius = 0.11;

        const double kDegrees = kPi / 180.0;

        // Straight-line interpolation between the two radii, without clamping: a height of 0.55
        // gives 0.5 + 0.2 * 0.45 = 0.59. Neighbouring bands ask for the same height at their seam
        // and so get the same radius.
        double cupRadiusAt(double _y)
        {
            return kCupBottomRadius + (kCupTopRadius - kCupBottomRadius) * (_y - kCupBottom) / (kCupTop - kCupBottom);
        }

        // Eases from 0 to 1 as _x goes from 0 to 1, flat at both ends.
        double smoothStep(double _x)
        {
            // The clamp matters: wavePose passes values far beyond 1, such as 1.5 / 0.3 = 5, where
            // the bare cubic would give -175.
            const double x = std::clamp(_x, 0.0, 1.0);
            return x * x * (3.0 - 2.0 * x);
        }

        // The angle is in radians. A positive one lifts the left arm outwards; the right arm,
        // being its mirror image, needs a negative one.
        cSkeleton::sBonePose turnAboutZ(double _angle, const sVector3& _translate = {})
        {
            return {_translate, {0.0, 0.0, 1.0}, _angle};
        }

        void addSaucerAndCup(cSkinnedMesh& _mesh, const cSkeleton& _skeleton)
        {
            // Bound to the root, which neither animation moves, so the saucer stays put while the
            // cup bobs and leans.
            const sSurface saucer{kSaucer, _skeleton.boneIndex("Root")};
            solids::addFrustum(_mesh, {}, {0.0, kSaucerTop, 0.0}, kSaucerFoot, kSaucerRim, kCupSides,
                               solids::BOTH_CAPS, saucer);

            const uint16_t body = _skeleton.boneIndex("Body");
            const double bands[] = {kCupBottom, kStripeBottom, kStripeTop, kCupTop};
            // Three bands stacked from four heights, the middle one in the stripe's colour. Only
            // the lowest has a cap, since the others' ends are closed by the next band or by the
            // rings below.
            for (int i = 0; i < 3; ++i)
                solids::addFrustum(_mesh, {0.0, bands[i], 0.0}, {0.0, bands[i + 1], 0.0}, cupRadiusAt(bands[i]),
                                   cupRadiusAt(bands[i + 1]), kCupSides, i == 0 ? solids::BASE_CAP : solids::NO_CAPS,
                                   {i == 1 ? kStripe : kPorcelain, body});
            const sVector3 rimCentre{0.0, kCupTop, 0.0};
            const sVector3 up{0.0, 1.0, 0.0};
            // Both rings use this radius, 0.602, so rim and coffee meet exactly. The coffee's
            // inner radius of 0 makes it a full disc that closes the cup.
            const double coffeeRadius = kCupTopRadius * 0.86;
            solids::addRing(_mesh, rimCentre, up, coffeeRadius, kCupTopRadius, kCupSides, {kPorcelain, body});
            solids::addRing(_mesh, rimCentre, up, 0.0, coffeeRadius, kCupSides, {kCoffee, body});
        }

        // A curved strip just above the head's surface, lower in the middle.
        void addSmile(cSkinnedMesh& _mesh, uint16_t _head)
        {
            const int pieces = 4;
            const double halfWidth = 0.42;
            const double halfHeight = 0.035;
            // A parabola: -0.12 in the middle and about -0.014 at the ends, which turns the
            // corners of the mouth up.
            auto upAt = [](double _around) { return -0.12 + 0.6 * _around * _around; };
            for (int i = 0; i < pieces; ++i)
            {
                // Each piece starts where the one before ended (-0.42 to -0.21, then -0.21 to 0,
                // and so on), so the strip has no gaps.
                const double left = -halfWidth + 2.0 * halfWidth * i / pieces;
                const double right = -halfWidth + 2.0 * halfWidth * (i + 1) / pieces;
                auto point = [](double _around, double _up) {
                    // The last argument lifts the points off the head; lying right on the surface,
                    // the strip would be partly hidden by it.
                    return solids::ellipsoidPoint(kHeadCentre, kHeadRadii, _around, _up, 0.03);
                };
                _mesh.addQuad(point(left, upAt(left) + halfHeight), point(left, upAt(left) - halfHeight),
                              point(right, upAt(right) - halfHeight), point(right, upAt(right) + halfHeight), kSmile,
                              _head);
            }
        }

        void addHead(cSkinnedMesh& _mesh, const cSkeleton& _skeleton)
        {
            const uint16_t head = _skeleton.boneIndex("Head");
            solids::addEllipsoid(_mesh, kHeadCentre, kHeadRadii, 8, 4, {kFoam, head});
            // The eyes are centred on the head's surface, so about half of each is sunk into it.
            // They share the head's bone and turn with it.
            for (double side : {-1.0, 1.0})
                solids::addEllipsoid(_mesh, solids::ellipsoidPoint(kHeadCentre, kHeadRadii, side * kEyeAround, kEyeUp),
                                     kEyeRadii, 4, 2, {kEyes, head});
            addSmile(_mesh, head);
        }

        // _side is +1 for the left arm (on +x), -1 for the right one.
        void addArm(cSkinnedMesh& _mesh, uint16_t _bone, double _side)
        {
            const sVector3 shoulder{_side * kShoulderX, kShoulderY, 0.0};
            // Only x is mirrored, so both arms hang equally far down and forwards.
            const sVector3 direction =
                sVector3{_side * kLeftArmDirection.x, kLeftArmDirection.y, kLeftArmDirection.z}.normalised();
            // The arm starts inside the cup, so its open end does not show.
            const sVector3 start = shoulder - direction * 0.08;
            solids::addFrustum(_mesh, start, shoulder + direction * kArmLength, 0.085, 0.07, 6, solids::NO_CAPS,
                               {kPorcelain, _bone});
            // The hand's centre is 0.066 past the arm's end and its radius is 0.11, so it swallows
            // the last 0.044 of the arm and hides the open end.
            solids::addEllipsoid(_mesh, shoulder + direction * (kArmLength + kHandRadius * 0.6),
                                 {kHandRadius, kHandRadius, kHandRadius}, 6, 3, {kHands, _bone});
        }

        // A gentle bob: the cup rises and sinks once, the head sways and the
        // arms lift a little at the top.
        cSkeleton::tPose idlePose(double _time)
        {
            // One full turn over the animation. Sine and cosine have the same values at 0 s and 2
            // s, which is what makes the loop seamless; the cup is highest at 1 s, while the head
            // leans furthest at 0.5 s and 1.5 s.
            const double phase = 2.0 * kPi * _time / kMascotIdleLength;
            const double rise = (1.0 - std::cos(phase)) / 2.0;
            const double armLift = 6.0 * kDegrees * rise;
            return {{"Body", {{0.0, 0.035 * rise, 0.0}, {0.0, 0.0, 1.0}, 0.0}},
                    {"Head", turnAboutZ(5.0 * kDegrees * std::sin(phase))},
                    {"Hand_L", turnAboutZ(armLift)},
                    {"Hand_R", turnAboutZ(-armLift)}};
        }

        // The right arm rises outwards in 0.3 s, waves twice and comes down
        // again in the last 0.3 s; the head leans towards the waving hand.
        cSkeleton::tPose wavePose(double _time)
        {
            const double raiseTime = 0.3;
            const double wavePeriod = 0.45;
            // The first factor raises the arm and the second, counted back from the end, lowers
            // it. The product is 0 at 0 s, 0.5 at 0.15 s, 1 from 0.3 s to 1.2 s and 0 again at 1.5
            // s.
            const double raised = smoothStep(_time / raiseTime) * smoothStep((kMascotWaveLength - _time) / raiseTime);
            // The window from 0.3 s to 1.2 s lasts 0.9 s, exactly two wave periods, so the sine is
            // 0 at both borders and the arm doesn't jump. A change to one of these times has to
            // keep a whole number of periods.
            const bool waving = _time > raiseTime && _time < kMascotWaveLength - raiseTime;
            const double wave = waving ? std::sin(2.0 * kPi * (_time - raiseTime) / wavePeriod) : 0.0;
            // With the arm fully raised, the wave swings it between -83 and -127 degrees.
            return {{"Body", turnAboutZ(-3.0 * kDegrees * raised)},
                    {"Head", turnAboutZ(10.0 * kDegrees * raised + 4.0 * kDegrees * wave)},
                    {"Hand_L", turnAboutZ(5.0 * kDegrees * raised)},
                    {"Hand_R", turnAboutZ(-105.0 * kDegrees * raised - 22.0 * kDegrees * wave)}};
        }

        tBytes textBytes(const std::string& _text) { return tBytes(_text.begin(), _text.end()); }

        // Drops the folders: "models/mascot.mesh" becomes "mascot.mesh".
        std::string fileName(const char* _path) { return std::filesystem::path(_path).filename().string(); }
    }

    // Bones sit at the points the mesh is built around: the head turns about the middle of the
    // cup's rim, not its own centre, and each arm about the shoulder used in addArm. Renaming a
    // bone also means changing the poses and the lookups by name.
    cSkeleton buildMascotSkeleton()
    {
        cSkeleton skeleton;
        skeleton.addBone("Root", "", {});
        skeleton.addBone("Body", "Root", {0.0, kCupBottom, 0.0});
        skeleton.addBone("Head", "Body", {0.0, kCupTop, 0.0});
        skeleton.addBone("Hand_L", "Body", {kShoulderX, kShoulderY, 0.0});
        skeleton.addBone("Hand_R", "Body", {-kShoulderX, kShoulderY, 0.0});
        // 2 s at 20 keys a second gives 40, and the wave's 1.5 s gives 30. The cast cuts off
        // fractions, so a length should be a multiple of 0.05 s.
        skeleton.addAnimation(kMascotIdle, kMascotIdleLength, static_cast<int>(kMascotIdleLength * kKeysPerSecond),
                              true, idlePose);
        skeleton.addAnimation(kMascotWave, kMascotWaveLength, static_cast<int>(kMascotWaveLength * kKeysPerSecond),
                              false, wavePose);
        return skeleton;
    }

    // Needs a skeleton with the bones "Root", "Body", "Head", "Hand_L" and "Hand_R", as
    // buildMascotSkeleton makes it.
    cSkinnedMesh buildMascotMesh(const cSkeleton& _skeleton)
    {
        cSkinnedMesh mesh(kTowardsLight, kAmbient);
        addSaucerAndCup(mesh, _skeleton);
        addHead(mesh, _skeleton);
        addArm(mesh, _skeleton.boneIndex("Hand_L"), 1.0);
        addArm(mesh, _skeleton.boneIndex("Hand_R"), -1.0);
        return mesh;
    }

    std::string mascotMaterialScript()
    {
        // The name comes from the same constant that the mesh is written with, so the two can't
        // drift apart.
        return "// The mascot's colours, shading included, are in its vertex colours.\n"
               "material " + std::string(kMascotMaterial) + "\n"
               "{\n"
               "    technique\n"
               "    {\n"
               "        pass\n"
               "        {\n"
               "            lighting off\n"
               "        }\n"
               "    }\n"
               "}\n";
    }

    void registerMascotGenerators(cGeneratorRegistry& _registry)
    {
        _registry.add({"game", kMascotSkeletonFile, [] {
                           return convertOgreXml(buildMascotSkeleton().toXml(), fileName(kMascotSkeletonFile));
                       }});
        _registry.add({"game", kMascotMeshFile, [] {
                           // Builds a skeleton of its own just for the bone indices. They fit the
                           // separately written skeleton file because both come from the same
                           // function, which has no varying input.
                           const cSkinnedMesh mesh = buildMascotMesh(buildMascotSkeleton());
                           return convertOgreXml(mesh.toXml(kMascotMaterial, kMascotSkeletonFile),
                                                 fileName(kMascotMeshFile));
                       }});
        _registry.add({"game", kMascotMaterialFile, [] { return textBytes(mascotMaterialScript()); }});
    }
}
