// The motions of the café's figures as their skeletons get them: every name
// once, a loop ends where it starts, and every motion but walking and
// playing begins and ends in one of the two resting poses, standing or
// seated, so the game can chain any of them without a jump. Every figure
// faces +x, the way the game points a walker: its strides go along x.
#include "generators/cafeFigureAnimations.h"
#include "generators/cafeFigureGenerator.h"
#include "generators/eatingPropsGenerator.h"
#include "generators/recipeLooks.h"
#include "ogreAssetEnvironment.h"
#include "ogreXmlConverter.h"

#include <OgreAnimation.h>
#include <OgreBone.h>
#include <OgreSkeletonManager.h>

#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>

using namespace assetgen;

namespace
{
    const cFigureJoints kAdultJoints(1.0, 1.0);

    const sFigureAnimation& figureAnimation(const std::string& _name)
    {
        for (const sFigureAnimation& animation : figureAnimations())
            if (_name == animation.name)
                return animation;
        throw std::invalid_argument(_name);
    }

    // The bone's turn as a quaternion's vector part and scalar, sign fixed.
    std::pair<sVector3, double> boneTurn(const cSkeleton::sBonePose& _pose)
    {
        const double sign = std::cos(_pose.angle / 2.0) < 0.0 ? -1.0 : 1.0;
        return {_pose.axis.normalised() * (std::sin(_pose.angle / 2.0) * sign), std::cos(_pose.angle / 2.0) * sign};
    }

    ::testing::AssertionResult sameBodyPose(const sBodyPose& _first, const sBodyPose& _second)
    {
        const cSkeleton::tPose first = figurePose(_first, kAdultJoints);
        const cSkeleton::tPose second = figurePose(_second, kAdultJoints);
        for (const auto& [bone, pose] : first)
        {
            const auto [axis1, w1] = boneTurn(pose);
            const auto [axis2, w2] = boneTurn(second.at(bone));
            if ((axis1 - axis2).length() > 1e-3 || std::abs(w1 - w2) > 1e-3 ||
                (pose.translate - second.at(bone).translate).length() > 1e-3)
                return ::testing::AssertionFailure() << bone << " differs";
        }
        return ::testing::AssertionSuccess();
    }
}

TEST(CafeFigureAnimations, EveryMotionStartsAndEndsStandingOrSeated)
{
    const sBodyPose standing = figureAnimation("IdleShift").poseAt(0.0);
    const sBodyPose seated = figureAnimation("SitIdle").poseAt(0.0);
    EXPECT_FALSE(sameBodyPose(standing, seated));
    std::set<std::string> names;
    for (const sFigureAnimation& animation : figureAnimations())
    {
        SCOPED_TRACE(animation.name);
        EXPECT_TRUE(names.insert(animation.name).second) << "named twice";
        EXPECT_GT(animation.length, 0.0);
        const sBodyPose start = animation.poseAt(0.0);
        const sBodyPose end = animation.poseAt(1.0);
        if (animation.loop)
        {
            EXPECT_TRUE(sameBodyPose(start, end)) << "a loop with a seam";
        }
        // A walk is a loop from one stride to the next, and the band plays
        // (guitar, saxophone, song) for as long as the loop runs.
        const std::string name = animation.name;
        if (name.rfind("Walk", 0) == 0 || name.rfind("Play", 0) == 0 || name == "Sing")
            continue;
        EXPECT_TRUE(sameBodyPose(start, standing) || sameBodyPose(start, seated));
        EXPECT_TRUE(sameBodyPose(end, standing) || sameBodyPose(end, seated));
    }
    // Sitting down and getting up are the only ways between the two.
    EXPECT_TRUE(sameBodyPose(figureAnimation("SitDown").poseAt(1.0), seated));
    EXPECT_TRUE(sameBodyPose(figureAnimation("StandUp").poseAt(0.0), seated));
    EXPECT_TRUE(sameBodyPose(figureAnimation("StandUp").poseAt(1.0), standing));
}

TEST(CafeFigureAnimations, EverySkeletonHasEveryAnimationAndTheBonesTheGameAttachesTo)
{
    for (const std::string& kind : cafeFigureKinds())
    {
        SCOPED_TRACE(kind);
        const std::string xml = buildCafeFigureSkeleton(kind).toXml();
        for (const sFigureAnimation& animation : figureAnimations())
            EXPECT_NE(std::string::npos, xml.find("<animation name=\"" + std::string(animation.name) + "\""))
                << animation.name;
        for (const char* bone :
             {kFigureHandLeft, kFigureHandRight, kFigureWristLeft, kFigureWristRight, kFigureInstrumentBone})
            EXPECT_NE(std::string::npos, xml.find("name=\"" + std::string(bone) + "\"")) << bone;
    }
}

TEST(CafeFigureAnimations, EveryFigureFacesPlusXAndStridesAlongIt)
{
    for (const std::string& kind : cafeFigureKinds())
    {
        SCOPED_TRACE(kind);
        const Ogre::SkeletonPtr skeleton =
            tez::test::importSkeleton(convertOgreXml(buildCafeFigureSkeleton(kind).toXml(), kind + ".skeleton"));
        const auto at = [&skeleton](const char* _bone) { return skeleton->getBone(_bone)->_getDerivedPosition(); };
        skeleton->reset();
        // At rest: the chest's instrument bone before the spine, the left side on -z.
        const Ogre::Real scale = at("Head").y / 13.6f;
        EXPECT_GT(at("Instrument").x - at("Spine").x, 2.0f * scale);
        EXPECT_LT(at("Thigh_L").z, at("Thigh_R").z - scale);
        EXPECT_LT(at("UpperArm_L").z, at("UpperArm_R").z - 3.0f * scale);
        for (const sFigureAnimation& animation : figureAnimations())
        {
            if (std::string(animation.name).rfind("Walk", 0) != 0)
                continue;
            SCOPED_TRACE(animation.name);
            // The left foot ahead at a quarter of the cycle, the right one at three quarters.
            for (const auto& [phase, ahead, behind] :
                 {std::make_tuple(0.25, "Foot_L", "Foot_R"), std::make_tuple(0.75, "Foot_R", "Foot_L")})
            {
                skeleton->reset();
                skeleton->getAnimation(animation.name)->apply(skeleton.get(), Ogre::Real(animation.length * phase));
                EXPECT_GT(at(ahead).x - at(behind).x, 4.0f * scale) << "at " << phase;
                EXPECT_LT(at("Foot_L").z, at("Foot_R").z) << "each foot on its side at " << phase;
            }
        }
        Ogre::SkeletonManager::getSingleton().remove(skeleton);
    }
}

TEST(CafeFigureAnimations, AHandIsWhereOgrePutsItAtEveryMomentAPropIsMadeFor)
{
    // The props are built in the hands' frames that the skeleton works out;
    // OGRE must agree, the root's rest turn on top.
    const auto turned = [](const sVector3& _v) { return Ogre::Vector3(Ogre::Real(_v.z), Ogre::Real(_v.y), Ogre::Real(-_v.x)); };
    std::set<std::string> checked;
    for (const sRecipeLook& look : recipeLooks())
    {
        const std::string name = eatingPropAnimation(look.id);
        const double moment = eatingPropMoment(look.id);
        const char* hand = eatingPropInLeftHand(look.id) ? kFigureHandLeft : kFigureHandRight;
        if (!checked.insert(name + hand).second)
            continue;
        SCOPED_TRACE(name + " " + hand);
        const sFigureAnimation& animation = figureAnimation(name);
        // Key frames at the start, at the moment and at the end.
        cSkeleton bones = buildFigureSkeleton(kAdultJoints);
        bones.addAnimation(name, animation.length * moment, 1, false, [&](double _time) {
            return figurePose(animation.poseAt(_time / animation.length), kAdultJoints);
        });
        const Ogre::SkeletonPtr skeleton = tez::test::importSkeleton(convertOgreXml(bones.toXml(), "moment.skeleton"));
        skeleton->reset();
        skeleton->getAnimation(name)->apply(skeleton.get(), Ogre::Real(animation.length * moment));
        const Ogre::Bone* bone = skeleton->getBone(hand);
        const sFrame frame =
            bones.boneFrame(hand, figurePose(animation.poseAt(moment), kAdultJoints));
        EXPECT_LT(bone->_getDerivedPosition().distance(turned(frame.origin)), 1e-3f);
        const Ogre::Vector3 ogreAxes[] = {bone->_getDerivedOrientation().xAxis(), bone->_getDerivedOrientation().yAxis(),
                                          bone->_getDerivedOrientation().zAxis()};
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_GT(ogreAxes[axis].dotProduct(turned(frame.axes[axis])), 0.9999f) << "axis " << axis;
        Ogre::SkeletonManager::getSingleton().remove(skeleton);
    }
    EXPECT_EQ(3u, checked.size()) << "drinking, eating cake and ice cream";
}
