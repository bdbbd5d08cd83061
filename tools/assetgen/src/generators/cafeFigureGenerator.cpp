/*
 * Builds the café's people out of balls, limbs and boxes, from tables that give each kind its
 * size, colours, hair and extras, and registers a skeleton file and a mesh file for each kind. A
 * look's scale and width fix the joints, and both the skeleton and the mesh are made from those
 * joints, so the parts sit on their bones. Each part is bound whole to one bone, the one selected
 * last. The figure is built facing +z and turned only when it is complete. The skeleton gets the
 * shared animations sampled into key frames, with tracks only for bones that move. A figure can
 * also be posed directly, without the files, by moving its corners from the rest frames into the
 * posed ones.
 */
#include "cafeFigureGenerator.h"

#include "cafeFigureAnimations.h"
#include "cafeModelKit.h"
#include "meshSolids.h"
#include "ogreXmlConverter.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <stdexcept>

namespace assetgen
{
    namespace
    {
        using solids::addBox;
        using solids::addEllipsoid;
        using solids::addFrustum;

        enum eHair
        {
            HAIR_SHORT,
            HAIR_LONG,
            HAIR_BUN,
            HAIR_PONYTAIL,
            HAIR_BALDING
        };

        // Each value is a bit of its own, so that a look can combine them with | and the building
        // steps can test them with &. A new extra needs the next free bit.
        enum eExtra
        {
            EXTRA_NONE = 0,
            EXTRA_APRON = 1 << 0,
            EXTRA_BOW_TIE = 1 << 1,
            EXTRA_CAP = 1 << 2,
            EXTRA_BERET = 1 << 3,
            EXTRA_SUN_HAT = 1 << 4,
            EXTRA_SUNGLASSES = 1 << 5,
            EXTRA_GLASSES = 1 << 6,
            EXTRA_BACKPACK = 1 << 7,
            EXTRA_TIE = 1 << 8,
            EXTRA_SKIRT = 1 << 9,
            EXTRA_SCARF = 1 << 10
        };

        // The tables fill this by position, so a field added or moved here means changing the rows
        // of both tables.
        struct sLook
        {
            const char* kind;
            // Sizes in the building code are an adult's and are multiplied by this: a thigh of
            // radius 1.0 comes out as 0.66 on the child.
            double scale;       // 1 for an adult
            // Multiplies the torso's x and z measures and is passed to the joints; heights and the
            // head do not use it.
            double width;       // the body's girth, 1 for most
            uint32_t skin;
            uint32_t hair;
            eHair hairStyle;
            uint32_t top;
            uint32_t bottom;
            uint32_t shoes;
            // One colour for whatever accented extras the look has: musician2's tie and sunglasses
            // are both 0xC8283C. The skirt takes the bottom colour instead, and the glasses' rims
            // and the sun hat's band have fixed colours.
            uint32_t accent;    // apron, tie, hat, bag ...
            int extras;
        };

        // The kind is also the file name of the figure's mesh and skeleton, so renaming a row
        // renames its files. A new row is picked up by the lists of kinds and the registration
        // without further changes.
        const sLook VISITOR_LOOKS[] = {
            {"studentka", 1.0, 0.9, 0xF2CDA8, 0x7A4524, HAIR_PONYTAIL, 0xE8748A, 0x4A6FA5, 0xF4F1EA, 0xF6D55C,
             EXTRA_SKIRT | EXTRA_BACKPACK},
            {"student", 1.02, 1.0, 0xE0B48C, 0x2F241D, HAIR_SHORT, 0x5A9E6F, 0x3B4A6B, 0x8C5A3C, 0xE07B39,
             EXTRA_BACKPACK},
            {"office_worker", 1.04, 1.0, 0xF0C9A0, 0x4A3426, HAIR_SHORT, 0xF4F4F0, 0x39414F, 0x2B211C, 0xC0392B,
             EXTRA_TIE},
            {"girlfriend", 0.97, 0.9, 0xF5D2B0, 0xC98A3D, HAIR_LONG, 0xB56FD6, 0x5B3E8A, 0xC2455B, 0xFFFFFF,
             EXTRA_SKIRT},
            {"boyfriend", 1.04, 1.05, 0xD9A57A, 0x1F1A17, HAIR_SHORT, 0x3E7CB1, 0x6B5A48, 0x3A2C24, 0xFFFFFF,
             EXTRA_NONE},
            {"mother", 1.0, 1.05, 0xF0C8A2, 0x8C4A2F, HAIR_BUN, 0x3FA39A, 0x7A5C8E, 0x6B3A2E, 0xF0E6D2,
             EXTRA_SKIRT | EXTRA_SCARF},
            {"child", 0.66, 1.05, 0xF6D4B5, 0xE3B04B, HAIR_SHORT, 0xF2C14E, 0x4E8FD1, 0xD9473F, 0xFFFFFF,
             EXTRA_NONE},
            {"grandma", 0.93, 1.1, 0xEBC7AA, 0xDCDCDC, HAIR_BUN, 0xA25A7A, 0x6E5F75, 0x4A3A32, 0xF1E4C3,
             EXTRA_GLASSES | EXTRA_SKIRT | EXTRA_SCARF},
            {"grandpa", 0.95, 1.1, 0xE2B996, 0xE2E2E2, HAIR_BALDING, 0x8A9A5B, 0x5E5448, 0x3A2C24, 0x8B5A2B,
             EXTRA_GLASSES},
            {"tourist", 1.0, 1.1, 0xF3C3A0, 0xB0612E, HAIR_SHORT, 0xF28C28, 0xD9C8A0, 0x7B5B3A, 0xF2E3B3,
             EXTRA_SUN_HAT | EXTRA_BACKPACK},
            {"artist", 1.03, 0.95, 0xE8BC98, 0x2B2B2B, HAIR_LONG, 0x2E2E3A, 0x4B4B5A, 0x222222, 0xC8283C,
             EXTRA_BERET | EXTRA_SCARF},
            {"celebrity", 1.05, 0.95, 0xF0C8A8, 0xF4D27A, HAIR_LONG, 0xD4AF37, 0x1C1C1C, 0xB8232F, 0x1C1C1C,
             EXTRA_SUNGLASSES},
        };

        // Kept apart from the visitors because cafeVisitorKinds() must not list the staff.
        const sLook STAFF_LOOKS[] = {
            {"barista1", 0.98, 0.95, 0xF3CBA5, 0xA0522D, HAIR_PONYTAIL, 0x3F7F5F, 0x3A2E28, 0x2B211C, 0x7B4A2A,
             EXTRA_APRON},
            {"barista2", 1.05, 1.05, 0xD6A27A, 0x1E1A18, HAIR_SHORT, 0xF5F2EA, 0x2E2A28, 0x1E1A18, 0x4A2C1C,
             EXTRA_APRON},
            {"waiter1", 0.98, 0.9, 0xF2CEAD, 0x5C3A21, HAIR_BUN, 0xFAF8F2, 0x1F1F24, 0x1A1A1A, 0x8E1C2B,
             EXTRA_BOW_TIE | EXTRA_SKIRT},
            {"waiter2", 1.04, 1.0, 0xE6B58E, 0x3B2A1E, HAIR_SHORT, 0xFAF8F2, 0x1F1F24, 0x1A1A1A, 0x1F1F24,
             EXTRA_BOW_TIE},
            {"courier1", 1.02, 1.0, 0xE9BE96, 0x6B4226, HAIR_SHORT, 0xD9412B, 0x34404F, 0x2B2B2B, 0xD9412B,
             EXTRA_CAP},
            {"musician1", 1.03, 1.0, 0xCF9A70, 0x2A1D15, HAIR_SHORT, 0x6A4C93, 0x2E2E3A, 0x3A2C24, 0x2E2E3A,
             EXTRA_BERET | EXTRA_SCARF},
            // The musician's band: the saxophonist and the singer.
            {"musician2", 1.05, 1.05, 0xA8734F, 0x1F1A17, HAIR_SHORT, 0x3B3F58, 0x2A2A33, 0x2B211C, 0xC8283C,
             EXTRA_TIE | EXTRA_SUNGLASSES},
            {"musician3", 0.98, 0.9, 0xF2CFAE, 0xB5482A, HAIR_LONG, 0xB0304A, 0xB0304A, 0x1C1C1C, 0xF4F1EA,
             EXTRA_SKIRT},
        };

        // Visitors are searched first, so a staff row with a visitor's kind would never be found;
        // kinds have to be unique across both tables. The reference points into a constant table
        // and stays valid, which lets cFigure keep it.
        const sLook& findLook(const std::string& _kind)
        {
            for (const sLook& look : VISITOR_LOOKS)
                if (_kind == look.kind)
                    return look;
            for (const sLook& look : STAFF_LOOKS)
                if (_kind == look.kind)
                    return look;
            throw std::invalid_argument("no figure for '" + _kind + "'");
        }

        const uint32_t kEyes = 0x2A1E18;
        const uint32_t kCheeks = 0xF09C8C;

        // Key frames per second of the sampled animations.
        const int kKeysPerSecond = 10;

        // The figure at its size, each part on the bone that carries it.
        class cFigure
        {
        public:
            // Keeps references only, so the mesh, skeleton and look must outlive the figure. The
            // skeleton has to be built from the same scale and width as the look, or the parts
            // would not meet its joints.
            cFigure(cSkinnedMesh& _mesh, const cSkeleton& _skeleton, const sLook& _look)
                : mMesh(_mesh), mSkeleton(_skeleton), mLook(_look), mJoints(_look.scale, _look.width)
            {
            }

            // The head must come before the hair and the extras: those two select no bone
            // themselves and rely on "Head" still being selected.
            void build()
            {
                legs();
                torso();
                arms();
                head();
                hair();
                extras();
            }

        private:
            sVector3 at(double _x, double _y, double _z) const { return mJoints.at(_x, _y, _z); }
            double size(double _length) const { return _length * mLook.scale; }

            // Stays in force for each part added afterwards until the next call, so a part added
            // before the right select() would move with the previous bone.
            void select(const std::string& _bone) { mBone = mSkeleton.boneIndex(_bone); }
            sSurface coat(uint32_t _colour) const { return {sColour::fromRgb(_colour), mBone}; }

            // Small balls (eyes, buttons, hands) get fewer faces.
            void ball(const sVector3& _centre, const sVector3& _radii, uint32_t _colour)
            {
                // Judged by the adult radii, before scaling, so a child's parts get the same
                // number of faces as an adult's: a shoe of 1.45 keeps 12 by 7 although it shrinks
                // to about 0.96.
                const bool small = std::max({_radii.x, _radii.y, _radii.z}) < 1.0;
                addEllipsoid(mMesh, _centre, _radii * mLook.scale, small ? 8 : 12, small ? 4 : 7, coat(_colour));
            }

            // Only the radii are scaled here. The ends must already be placed, from at() or the
            // joints, and a girth that follows the body's width has to be multiplied by the
            // caller.
            void limb(const sVector3& _from, const sVector3& _to, double _fromRadius, double _toRadius,
                      uint32_t _colour)
            {
                addFrustum(mMesh, _from, _to, size(_fromRadius), size(_toRadius), 8, solids::BOTH_CAPS, coat(_colour));
            }

            // Applies no scale of its own, so both corners have to come from at().
            void box(const sVector3& _min, const sVector3& _max, uint32_t _colour)
            {
                addBox(mMesh, _min, _max, coat(_colour));
            }

            void legs()
            {
                for (int side : {kLeft, kRight})
                {
                    // The figure's left side lies towards +x.
                    const double sign = side == kLeft ? 1.0 : -1.0;
                    const std::string suffix = side == kLeft ? "_L" : "_R";
                    select("Thigh" + suffix);
                    limb(mJoints.hip(sign), mJoints.knee(sign), 1.0, 0.9, mLook.bottom);
                    select("Shin" + suffix);
                    // Sits on the joint itself, so it fills the gap that opens between the two
                    // stiff limbs when the knee bends.
                    ball(mJoints.knee(sign), {0.88, 0.88, 0.88}, mLook.bottom);
                    // Ends at height 0.8, inside the shoe, which reaches from 0 to 1.2, so the
                    // ankle shows no gap.
                    limb(mJoints.knee(sign), at(sign * 1.05, 0.8, 0.0), 0.9, 0.8, mLook.bottom);
                    select("Foot" + suffix);
                    // The centre's height equals the upright radius, 0.6, which puts the sole at
                    // height 0. Along z the shoe runs from -1.0 to 1.9, so the toes point
                    // forwards.
                    ball(at(sign * 1.05, 0.6, 0.45), {0.95, 0.6, 1.45}, mLook.shoes);
                }
                // The skirt hangs from the hips as one piece; on the thighs it would have to be
                // split between the two legs.
                select("Hips");
                if (mLook.extras & EXTRA_SKIRT)
                    limb(at(0, 5.6, 0), at(0, 8.4, 0), 2.9 * mLook.width, 2.2 * mLook.width, mLook.bottom);
            }

            void torso()
            {
                const double w = mLook.width;
                select("Hips");
                // Hips in the colour of the trousers or skirt.
                ball(at(0, 7.6, 0), {2.25 * w, 1.5, 1.8 * w}, mLook.bottom);
                // The apron is cut in two at height 8.6, this half on the hips and the bib on the
                // spine, so that each follows its own bone when the body leans.
                if (mLook.extras & EXTRA_APRON)
                    box(at(-1.9 * w, 5.2, 1.7 * w), at(1.9 * w, 8.6, 2.05 * w), mLook.accent);
                select("Spine");
                // Reaches from 6.8 to 13.8 and so overlaps the hips, which end at 9.1; the overlap
                // keeps the waist closed when the spine bends.
                ball(at(0, 10.3, 0), {2.55 * w, 3.5, 2.0 * w}, mLook.top);
                // The neck bridges the top of the body at 13.8 and the underside of the head at
                // 13.55, with both ends sunk into them.
                limb(at(0, 12.8, 0), at(0, 14.0, 0), 0.75, 0.7, mLook.skin);
                if (mLook.extras & EXTRA_APRON)
                {
                    box(at(-1.9 * w, 8.6, 1.7 * w), at(1.9 * w, 11.0, 2.05 * w), mLook.accent);
                    box(at(-0.25, 11.0, 1.75 * w), at(0.25, 12.9, 1.95 * w), mLook.accent);
                }
                // The body's front is at 2.0 times the width, so the tie's face at 2.15 stands
                // just clear of it.
                if (mLook.extras & EXTRA_TIE)
                    box(at(-0.35, 8.6, 1.95 * w), at(0.35, 12.7, 2.15 * w), mLook.accent);
                if (mLook.extras & EXTRA_BOW_TIE)
                    for (double side : {-1.0, 1.0})
                        ball(at(side * 0.5, 12.9, 1.6), {0.55, 0.35, 0.3}, mLook.accent);
                if (mLook.extras & EXTRA_SCARF)
                    addFrustum(mMesh, at(0, 12.4, 0), at(0, 13.4, 0), size(1.5), size(1.3), 10, solids::BOTH_CAPS,
                               coat(mLook.accent));
                // Starts 0.6 widths inside the back, which lies at -2.0 widths, so that no gap
                // shows behind the rounded body.
                if (mLook.extras & EXTRA_BACKPACK)
                    box(at(-1.7, 8.2, -2.9 * w), at(1.7, 12.2, -1.4 * w), mLook.accent);
            }

            void arms()
            {
                for (int side : {kLeft, kRight})
                {
                    const double sign = side == kLeft ? 1.0 : -1.0;
                    const std::string suffix = side == kLeft ? "_L" : "_R";
                    select("UpperArm" + suffix);
                    ball(at(sign * 2.45 * mLook.width, 12.2, 0), {0.95, 0.95, 0.95}, mLook.top);
                    limb(mJoints.shoulder(sign), mJoints.elbow(sign), 0.75, 0.68, mLook.top);
                    select("Forearm" + suffix);
                    // Fills the bend of the elbow as the ball at the knee does, and belongs to the
                    // forearm.
                    ball(mJoints.elbow(sign), {0.68, 0.68, 0.68}, mLook.top);
                    limb(mJoints.elbow(sign), mJoints.wrist(sign), 0.68, 0.62, mLook.top);
                    select("Hand" + suffix);
                    ball(mJoints.hand(sign), {0.72, 0.8, 0.72}, mLook.skin);
                }
            }

            void head()
            {
                // Remains selected after this method, for hair() and extras().
                select("Head");
                ball(at(0, 16.0, 0), {2.35, 2.45, 2.3}, mLook.skin);
                // Sunglasses replace the eyes and leave out the cheeks as well.
                if (!(mLook.extras & EXTRA_SUNGLASSES))
                    for (double side : {-1.0, 1.0})
                    {
                        ball(at(side * 0.8, 16.2, 2.05), {0.3, 0.38, 0.22}, kEyes);
                        ball(at(side * 1.35, 15.4, 1.85), {0.42, 0.28, 0.2}, kCheeks);
                    }
                ball(at(0, 15.7, 2.3), {0.32, 0.36, 0.3}, mLook.skin);
                for (double side : {-1.0, 1.0})
                    ball(at(side * 2.3, 16.0, 0), {0.35, 0.6, 0.45}, mLook.skin);
                if (mLook.extras & EXTRA_SUNGLASSES)
                {
                    for (double side : {-1.0, 1.0})
                        ball(at(side * 0.85, 16.25, 2.05), {0.75, 0.5, 0.3}, mLook.accent);
                    // The bridge overlaps both lenses, whose inner edges lie 0.1 from the middle.
                    box(at(-0.3, 16.3, 2.05), at(0.3, 16.45, 2.3), mLook.accent);
                }
                // The rims share the eyes' centres, and their smaller radius of 0.45 is wider than
                // the eyes' 0.3 by 0.38, so the eyes show through.
                if (mLook.extras & EXTRA_GLASSES)
                    for (double side : {-1.0, 1.0})
                        solids::addRing(mMesh, at(side * 0.8, 16.2, 2.2), {0, 0, 1}, size(0.45), size(0.62), 10,
                                        coat(0x5A4A3A));
            }

            // There is no default case: a style added to eHair without a case here gives a bald
            // head.
            void hair()
            {
                switch (mLook.hairStyle)
                {
                case HAIR_SHORT:
                    // A little larger than the head but set 0.7 higher and 0.25 further back, so
                    // it covers the crown while the face stays in front of it.
                    ball(at(0, 16.7, -0.25), {2.5, 2.1, 2.45}, mLook.hair);
                    break;
                case HAIR_LONG:
                    ball(at(0, 16.7, -0.25), {2.55, 2.15, 2.5}, mLook.hair);
                    // Falls behind the neck down to height 11.2. It is on the head's bone, so it
                    // swings with the head and not with the shoulders it covers.
                    ball(at(0, 14.2, -0.9), {2.45, 3.0, 1.6}, mLook.hair);
                    break;
                case HAIR_BUN:
                    ball(at(0, 16.7, -0.25), {2.5, 2.1, 2.45}, mLook.hair);
                    ball(at(0, 18.6, -1.0), {1.15, 1.05, 1.15}, mLook.hair);
                    break;
                case HAIR_PONYTAIL:
                    ball(at(0, 16.7, -0.25), {2.5, 2.1, 2.45}, mLook.hair);
                    limb(at(0, 17.0, -2.2), at(0, 13.4, -2.9), 0.75, 0.35, mLook.hair);
                    break;
                case HAIR_BALDING:
                    // The tufts end at height 17.5, below the top of the head at 18.45, so the
                    // crown stays bare.
                    for (double side : {-1.0, 1.0})
                        ball(at(side * 1.75, 16.3, -0.7), {0.9, 1.2, 1.6}, mLook.hair);
                    ball(at(0, 16.0, -1.45), {1.9, 1.3, 1.0}, mLook.hair);
                    break;
                }
            }

            // Adds only what is worn on top of the head; the other extras are made with the part
            // of the body that carries them.
            void extras()
            {
                if (mLook.extras & EXTRA_CAP)
                {
                    ball(at(0, 17.6, -0.1), {2.5, 1.45, 2.5}, mLook.accent);
                    // The peak runs to 3.6, 1.3 beyond the front of the head.
                    box(at(-1.5, 17.45, 1.6), at(1.5, 17.75, 3.6), mLook.accent);
                }
                if (mLook.extras & EXTRA_BERET)
                    ball(at(0.4, 18.3, -0.2), {2.6, 0.85, 2.5}, mLook.accent);
                if (mLook.extras & EXTRA_SUN_HAT)
                {
                    addFrustum(mMesh, at(0, 17.7, 0), at(0, 17.95, 0), size(4.0), size(3.9), 14, solids::BOTH_CAPS,
                               coat(mLook.accent));
                    ball(at(0, 18.3, -0.1), {2.35, 1.4, 2.35}, mLook.accent);
                    // Open at both ends, since the hat's crown fills it; its own colour sets it
                    // off from the accent of the hat.
                    addFrustum(mMesh, at(0, 17.9, 0), at(0, 18.5, 0), size(2.45), size(2.35), 14, solids::NO_CAPS,
                               coat(0xB5533C));
                }
            }

            cSkinnedMesh& mMesh;
            const cSkeleton& mSkeleton;
            const sLook& mLook;
            const cFigureJoints mJoints;
            // The index of the bone chosen by select(), which coat() writes into each part's
            // surface.
            uint16_t mBone = 0;
        };

        // Counts the intervals, not the keys: 1.6 seconds give 16 steps and so 17 key frames with
        // both ends. Rounding keeps a product just under a whole number from losing a step, and
        // the minimum of 1 keeps movingBones() from dividing by zero.
        int keySteps(const sFigureAnimation& _animation)
        {
            return std::max(1, static_cast<int>(std::lround(_animation.length * kKeysPerSecond)));
        }

        // The animation's poses for the figure, naming only the bones it
        // moves at some key frame: the others keep their rest without a track.
        cSkeleton::tPoseFunction movingBones(const sFigureAnimation& _animation, const cFigureJoints& _joints)
        {
            const int steps = keySteps(_animation);
            std::set<std::string> moving;
            // Looks at both ends and each key between, with the step count that addAnimation() is
            // also given. One key away from rest is enough to keep a bone; movement that falls
            // wholly between keys is not noticed.
            for (int step = 0; step <= steps; ++step)
                for (const auto& [bone, pose] : figurePose(_animation.poseAt(double(step) / steps), _joints))
                    if (std::abs(pose.angle) > 1e-6 || pose.translate.length() > 1e-6)
                        moving.insert(bone);
            // The joints and the set are copied, but the animation is held by reference, so it
            // must outlive the returned function. The entries of figureAnimations() do, being in a
            // static vector.
            return [&_animation, _joints, moving](double _time) {
                cSkeleton::tPose pose = figurePose(_animation.poseAt(_time / _animation.length), _joints);
                // A kept bone stays in the pose even at moments when it is at rest, because the
                // test is on the whole animation and not on this time. erase() returns the
                // following entry, so the walk goes on correctly after a removal.
                for (auto bone = pose.begin(); bone != pose.end();)
                    bone = moving.count(bone->first) ? std::next(bone) : pose.erase(bone);
                return pose;
            };
        }

        std::string fileName(const std::string& _path) { return std::filesystem::path(_path).filename().string(); }
    }

    std::vector<std::string> cafeVisitorKinds()
    {
        std::vector<std::string> kinds;
        for (const sLook& look : VISITOR_LOOKS)
            kinds.push_back(look.kind);
        return kinds;
    }

    // Visitors first, then staff, in the order of the tables; the files are registered in this
    // order.
    std::vector<std::string> cafeFigureKinds()
    {
        std::vector<std::string> kinds = cafeVisitorKinds();
        for (const sLook& look : STAFF_LOOKS)
            kinds.push_back(look.kind);
        return kinds;
    }

    std::string cafeFigureMesh(const std::string& _kind)
    {
        return std::string(kCafeFigureFolder) + "/" + _kind + ".mesh";
    }

    // Used both to register the skeleton file and to name it inside the mesh, so the two cannot
    // drift apart.
    std::string cafeFigureSkeleton(const std::string& _kind)
    {
        return std::string(kCafeFigureFolder) + "/" + _kind + ".skeleton";
    }

    // Each figure gets the whole set of animations, fitted to its own joints. Throws
    // std::invalid_argument for an unknown kind.
    cSkeleton buildCafeFigureSkeleton(const std::string& _kind)
    {
        const sLook& look = findLook(_kind);
        const cFigureJoints joints(look.scale, look.width);
        cSkeleton skeleton = buildFigureSkeleton(joints);
        for (const sFigureAnimation& animation : figureAnimations())
            skeleton.addAnimation(animation.name, animation.length, keySteps(animation), animation.loop,
                                  movingBones(animation, joints));
        return skeleton;
    }

    cSkinnedMesh buildCafeFigure(const std::string& _kind)
    {
        const sLook& look = findLook(_kind);
        // Serves only to look up bone numbers by name, so it is built without the animations.
        const cSkeleton bones = buildFigureSkeleton(cFigureJoints(look.scale, look.width));
        cSkinnedMesh mesh = newCafeModel();
        cFigure(mesh, bones, look).build();
        // Has to follow build(), whose measures all assume a figure facing +z.
        mesh.turnAboutVertical(kFigureFacingTurn);
        return mesh;
    }

    // Gives the figure as it stands at _phase of the animation, from 0 to 1, with the corners
    // already moved. Throws std::invalid_argument if the animation or the kind is unknown.
    cSkinnedMesh posedCafeFigure(const std::string& _kind, const std::string& _animation, double _phase)
    {
        const auto animation = std::find_if(figureAnimations().begin(), figureAnimations().end(),
                                            [&](const sFigureAnimation& _known) { return _animation == _known.name; });
        if (animation == figureAnimations().end())
            throw std::invalid_argument("no animation '" + _animation + "'");
        const sLook& look = findLook(_kind);
        const cFigureJoints joints(look.scale, look.width);
        const cSkeleton bones = buildFigureSkeleton(joints);
        const cSkeleton::tPose pose = figurePose(animation->poseAt(_phase), joints);
        // The figure is built for the unturned skeleton and then turned as
        // its root rests; each part moves from its bone's rest frame into
        // the posed one there.
        cSkinnedMesh mesh = buildCafeFigure(_kind);
        // Undoes the turn made by buildCafeFigure(), because the frames below apply to the
        // unturned figure.
        mesh.turnAboutVertical(-kFigureFacingTurn);
        std::vector<std::pair<sFrame, sFrame>> frames;
        // Filled in order of bone number, so that a corner's bone number is its place in the list.
        // The empty pose gives the bone's rest frame.
        for (uint16_t bone = 0; bone < bones.boneCount(); ++bone)
            frames.emplace_back(bones.boneFrame(bones.boneName(bone), {}),
                                bones.boneFrame(bones.boneName(bone), pose));
        // The corner is expressed in its bone's rest frame and put back out through the posed one,
        // so it keeps its place relative to the bone. Where the two frames are equal the corner
        // does not move.
        mesh.moveWithBones([&](uint16_t _bone, const sVector3& _corner) {
            const auto& [rest, posed] = frames.at(_bone);
            return posed.pointFrom(rest.pointIn(_corner));
        });
        mesh.turnAboutVertical(kFigureFacingTurn);
        return mesh;
    }

    // Adds two files for each kind, 40 for the 20 kinds in the tables. Nothing is built here; the
    // work is in the functions handed to the registry.
    void registerCafeFigureGenerators(cGeneratorRegistry& _registry)
    {
        for (const std::string& kind : cafeFigureKinds())
        {
            // The kind is captured by value, since the list it comes from is gone once the loop
            // ends.
            _registry.add({"game", cafeFigureSkeleton(kind), [kind] {
                               return convertOgreXml(buildCafeFigureSkeleton(kind).toXml(),
                                                     fileName(cafeFigureSkeleton(kind)));
                           }});
            _registry.add({"game", cafeFigureMesh(kind), [kind] {
                               // The mesh names its skeleton by the full path in the game's
                               // folders, while the converter is given the bare file name.
                               const std::string xml = buildCafeFigure(kind).toXml(kCafeModelMaterial,
                                                                                   cafeFigureSkeleton(kind));
                               return convertOgreXml(xml, fileName(cafeFigureMesh(kind)));
                           }});
        }
    }
}
