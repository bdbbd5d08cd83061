// Skeletal animations of entity actors on the rigged test cube: cross-fade
// weights frame by frame, switching without a fade, the animation playing
// set again, the end of a non-looping animation, speed and lengths.
#include "tezTestSceneWorld.h"

#include "scene/sceneEntityActor.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>

using namespace tez;
using namespace tez::test;

namespace
{
    // Every test starts from the same small scene: one node, 'Cup', loaded from scene text with
    // the rigged mesh, in a scene whose processing is on. The tests call setAnimation on the
    // actor, step time with frame(seconds) and read the result from the actor and from OGRE's own
    // animation states. The fixture is built anew for each test, so no weight or time position
    // carries over.
    class cEntityAnimationTest : public cSceneTest
    {
    protected:
        cEntityAnimationTest()
        {
            mScene->setProcessing(true);
            load("<node name='Cup'><entity meshFile='rigged.mesh'/></node>");
            mCup = dynamic_cast<cEntityActor*>(&actor("Cup"));
            mIdle = mCup->getEntity()->getAnimationState("Idle");
            mWave = mCup->getEntity()->getAnimationState("Wave");
            // Zero seconds pass, so both time positions stay at 0 and the first timed frame of a
            // test counts in full.
            frame(0);  // the actor joins the processing
        }

        cEntityActor* mCup = nullptr;
        // The entity owns both states; these pointers are good as long as the cup lives.
        Ogre::AnimationState* mIdle = nullptr;
        Ogre::AnimationState* mWave = nullptr;
    };
}

TEST_F(cEntityAnimationTest, CrossFadeWeightsOverHalfASecond)
{
    // The arguments after the name are the loop flag, whether to blend, and the time that sets the
    // speed; -1 plays at frame time.
    mCup->setAnimation("Idle", true, false, -1);
    frame(0.3f);
    mCup->setAnimation("Wave", false, true, -1);
    // No frame has run since the call: the roles have already changed, but the fade still stands
    // at its start, 1 against 0.
    EXPECT_EQ(mIdle, mCup->getPreviousAnimationState());
    EXPECT_EQ(mWave, mCup->getCurrentAnimationState());
    EXPECT_FLOAT_EQ(1, mIdle->getWeight());
    EXPECT_FLOAT_EQ(0, mWave->getWeight());
    EXPECT_TRUE(mWave->getEnabled());
    EXPECT_FALSE(mWave->getLoop());

    // The blend time is 0.2 s. A fading weight of -1: the state is stopped.
    struct sFrame
    {
        float wave;
        float idle;
        float waveTime;
    };
    // After one frame the fade is at 0.1 / 0.2 = 0.5; after two it is complete. Wave's own time
    // runs on past the end of the fade.
    const sFrame frames[] = {
        {0.5f, 0.5f, 0.1f}, {1, -1, 0.2f}, {1, -1, 0.3f}, {1, -1, 0.4f}, {1, -1, 0.5f},
    };
    for (size_t i = 0; i < std::size(frames); ++i)
    {
        frame(0.1f);
        const sFrame& f = frames[i];
        EXPECT_FLOAT_EQ(f.wave, mWave->getWeight()) << "frame " << i + 1;
        // The position is a sum of 0.1 steps, so rounding adds up and a fixed tolerance is used.
        EXPECT_NEAR(f.waveTime, mWave->getTimePosition(), 1e-5) << "frame " << i + 1;
        if (f.idle < 0)
        {
            // In the frame where Wave reaches full weight, Idle gives up the previous slot, is
            // disabled and leaves the active list.
            EXPECT_EQ(nullptr, mCup->getPreviousAnimationState()) << "frame " << i + 1;
            EXPECT_FALSE(mIdle->getEnabled()) << "frame " << i + 1;
            EXPECT_FALSE(mCup->isActiveAnimationState(mIdle)) << "frame " << i + 1;
        }
        else
        {
            EXPECT_FLOAT_EQ(f.idle, mIdle->getWeight()) << "frame " << i + 1;
            EXPECT_TRUE(mIdle->getEnabled()) << "frame " << i + 1;
        }
    }
    EXPECT_EQ("Wave", mCup->getAnimationName());
}

TEST_F(cEntityAnimationTest, BlendingDuringAFadeEndsTheFadeAtOnce)
{
    mCup->setAnimation("Idle", true, false, -1);
    mCup->setAnimation("Wave", true, true, -1);
    frame(0.1f);
    // Half-way through the fade both weights are 0.5, and Idle is still on its way out when it is
    // asked for again. The old fade has to finish first, so that Idle can start over as the
    // incoming state.
    mCup->setAnimation("Idle", true, true, -1);
    EXPECT_EQ(mWave, mCup->getPreviousAnimationState());
    EXPECT_FLOAT_EQ(1, mWave->getWeight()) << "the state fading in now fades out from full weight";
    EXPECT_EQ(mIdle, mCup->getCurrentAnimationState());
    EXPECT_FLOAT_EQ(0, mIdle->getWeight());
    EXPECT_FLOAT_EQ(0, mIdle->getTimePosition()) << "from its start";
    frame(0.05f);
    // 0.05 s of the 0.2 s fade gives 0.25, and the two weights still add up to 1.
    EXPECT_FLOAT_EQ(0.25f, mIdle->getWeight());
    EXPECT_FLOAT_EQ(0.75f, mWave->getWeight());
}

TEST_F(cEntityAnimationTest, SwitchingWithoutBlendStopsWhatPlays)
{
    mCup->setAnimation("Idle", true, false, -1);
    mCup->setAnimation("Wave", true, true, -1);
    frame(0.1f);
    // Idle is the state fading out here and Wave the current one. Without a blend both roles are
    // cleared and Idle plays alone at full weight.
    mCup->setAnimation("Idle", false, false, -1);
    EXPECT_FALSE(mWave->getEnabled());
    EXPECT_FALSE(mCup->isActiveAnimationState(mWave));
    EXPECT_EQ(nullptr, mCup->getPreviousAnimationState());
    EXPECT_FLOAT_EQ(1, mIdle->getWeight());
    // Each can be set again without blending: nothing stayed in the active list.
    EXPECT_NO_THROW(mCup->setAnimation("Wave", true, false, -1));
    EXPECT_NO_THROW(mCup->setAnimation("Idle", true, false, -1));
    EXPECT_FALSE(mWave->getEnabled());
}

TEST_F(cEntityAnimationTest, SettingThePlayingAnimationAgainChangesNothing)
{
    mCup->setAnimation("Idle", true, false, -1);
    frame(0.4f);
    // Loop flag, blend and time all differ from the first call, and none of them takes effect. A
    // changed speed would show in the 0.1 s step below, from 0.4 to 0.5.
    mCup->setAnimation("Idle", false, true, 4);
    EXPECT_TRUE(mIdle->getLoop());
    EXPECT_FLOAT_EQ(0.4f, mIdle->getTimePosition());
    EXPECT_EQ(nullptr, mCup->getPreviousAnimationState());
    frame(0.1f);
    EXPECT_FLOAT_EQ(0.5f, mIdle->getTimePosition()) << "still at its own speed";
}

TEST_F(cEntityAnimationTest, NonLoopingAnimationEnds)
{
    EXPECT_FALSE(mCup->isAnimationPlaying());
    EXPECT_EQ("", mCup->getAnimationName()) << "nothing plays";
    mCup->setAnimation("Wave", false, false, -1);
    EXPECT_TRUE(mCup->isAnimationPlaying());
    frame(0.6f);
    EXPECT_TRUE(mCup->isAnimationPlaying());
    // Wave lasts 1 s: 0.6 is inside it, 1.2 is past the end.
    frame(0.6f);
    EXPECT_FALSE(mCup->isAnimationPlaying());
    EXPECT_FALSE(mWave->getEnabled());
    EXPECT_EQ("", mCup->getAnimationName());
    EXPECT_NO_THROW(mCup->setAnimation("Wave", false, true, -1)) << "and it can play again";
}

TEST_F(cEntityAnimationTest, TimeScalesTheSpeed)
{
    // A time of 2 on an animation of 1 s: twice the frame time.
    mCup->setAnimation("Wave", true, false, 2);
    frame(0.1f);
    EXPECT_FLOAT_EQ(0.2f, mWave->getTimePosition());
    // Idle replaces Wave without a fade and starts at 0, so one frame brings it to 0.1.
    mCup->setAnimation("Idle", true, false, 0);
    frame(0.1f);
    EXPECT_FLOAT_EQ(0.1f, mIdle->getTimePosition()) << "a time of 0 keeps the frame time";
}

TEST_F(cEntityAnimationTest, LengthsAndUnknownNames)
{
    EXPECT_FLOAT_EQ(kIdleLength, mCup->getAnimationLength("Idle"));
    EXPECT_FLOAT_EQ(kWaveLength, mCup->getAnimationLength("Wave"));
    // An unknown name and an actor without an entity give the same answer, -1, not an exception.
    EXPECT_FLOAT_EQ(-1, mCup->getAnimationLength("Jump"));
    cEntityActor* bare = new cEntityActor("NoMesh");
    EXPECT_FLOAT_EQ(-1, bare->getAnimationLength("Idle"));
    destroyNow(bare);
    mCup->setAnimation("Idle", true, false, -1);
    // Neither name exists on the mesh. The request is dropped before it touches the playing
    // animation, although it asks for a blend.
    for (const char* missing : {"Jump", ""})
    {
        EXPECT_NO_THROW(mCup->setAnimation(missing, true, true, -1)) << "a data gap never ends the game";
        EXPECT_EQ("Idle", mCup->getAnimationName()) << "the playing animation goes on";
    }
    EXPECT_TRUE(log().contains("Warning: Actor " + mCup->getName() + " has no animation 'Jump' to play"));
    cEntityActor* noEntity = new cEntityActor("NoMeshEither");
    EXPECT_NO_THROW(noEntity->setAnimation("Idle", true, true, -1));
    EXPECT_FALSE(noEntity->isAnimationPlaying());
    destroyNow(noEntity);
}

TEST_F(cEntityAnimationTest, DisabledActorsDoNotAnimate)
{
    mCup->setAnimation("Idle", true, false, -1);
    mCup->setEnabled(false, true);
    frame(0.5f);
    EXPECT_FLOAT_EQ(0, mIdle->getTimePosition());
    mCup->setEnabled(true, true);
    // The 0.5 s spent disabled is not caught up: the position is 0.5 after this frame, not 1.
    frame(0.5f);
    EXPECT_FLOAT_EQ(0.5f, mIdle->getTimePosition());
}
