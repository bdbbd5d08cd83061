// The garbage pile: what it reads, its removal by a click or by staff with
// what the removal tells the quests, the awards and the player's ears, and
// its pointing arrows.
#include "garbageWorld.h"

#include "Data/sTutorialTip.h"
#include "Game/cTutorial.h"
#include "tezTestTutorial.h"
#include "Game/scene/cGarbage.h"
#include "tezTestDiscard.h"

#include <OgreEntity.h>

using namespace actor_test;

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
    // Adds a pile in its shown state and a way to run many short frames to the garbage world the
    // device tests use too.
    class cGarbagePileTest : public cGarbageTest
    {
    protected:
        // A shown pile of the default coefficients.
        cGarbage* shownPile(const std::string& _attributes = "")
        {
            // addPile() leaves the pile hidden, so it is shown and enabled here; tests that need a
            // hidden pile call addPile() directly.
            cGarbage* pile = addPile(_attributes);
            pile->setVisible(true, false);
            pile->setEnabled(true, true);
            return pile;
        }

        // Frames of _seconds each until _frames have run.
        void frames(int _frames, tez::Float _seconds)
        {
            for (int k = 0; k < _frames; ++k)
                step(_seconds);
        }
    };
}

TEST_F(cGarbagePileTest, APileReadsItsTimesAndCoefficientsAndDrawsOverTheCafe)
{
    // Text that is no number, or an empty value, must give the same result as a missing attribute:
    // an arrow time of 0 and coefficients of 1.
    const struct
    {
        const char* name;
        const char* attributes;
        tez::Float arrowTime;
        tez::Float scaleCoef;
        tez::Float fadeCoef;
    } cases[] = {
        {"all given", "ArrowTime='2.5' clean_scale_coef='3' clean_fade_coef='0.5'", 2.5f, 3.0f, 0.5f},
        {"none given", "", 0.0f, 1.0f, 1.0f},
        {"text that is no number", "ArrowTime='soon' clean_scale_coef='big' clean_fade_coef=''", 0.0f, 1.0f, 1.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The three scale values differ from each other and from 1, so a base scale left at its
        // default or with mixed axes would not pass.
        cGarbage* pile = addPile(c.attributes, "<scale x='2' y='3' z='4'/>");
        EXPECT_EQ(40u, pile->getType());
        EXPECT_FLOAT_EQ(c.arrowTime, pile->getArrowTime());
        EXPECT_FLOAT_EQ(c.arrowTime, pile->getArrowTimer()) << "the first arrow comes after a whole ArrowTime";
        EXPECT_FLOAT_EQ(c.scaleCoef, pile->getCleanScaleCoef());
        EXPECT_FLOAT_EQ(c.fadeCoef, pile->getCleanFadeCoef());
        EXPECT_EQ(tez::Vector3(2, 3, 4), pile->getBaseScale()) << "the scale the description gave";
        EXPECT_EQ(cGarbage::kRenderQueue, pile->getEntity()->getRenderQueueGroup());
        EXPECT_FALSE(pile->isRemoving());
        EXPECT_FLOAT_EQ(1.0f, pile->getFade());
        destroyNow(pile);
    }
}

TEST_F(cGarbagePileTest, AClickedPileGrowsAndFadesForOneSecondThenIsHiddenAndCountedOnce)
{
    cGarbage* pile = shownPile();
    // The click reports to the quests and plays the sound at once; the award is counted only when
    // the fade has run out.
    click(*pile);
    EXPECT_TRUE(pile->isRemoving());
    EXPECT_THAT(mQuests.mReported, ElementsAre("clean"));
    EXPECT_THAT(mSound.mPlayed, ElementsAre("sounds/clean.wav"));

    for (int quarter = 1; quarter <= 3; ++quarter)
    {
        SCOPED_TRACE(quarter);
        step(0.25f);
        // With both coefficients at 1 the fade loses 0.25 a step, giving 0.75, 0.5 and 0.25, while
        // the scale rises to 1.25, 1.5 and 1.75.
        const tez::Float fade = 1.0f - 0.25f * tez::Float(quarter);
        EXPECT_NEAR(fade, pile->getFade(), 1e-5f);
        EXPECT_NEAR(fade, alphaOf(*pile), 1e-5f) << "the pile fades out";
        EXPECT_NEAR(1.0f + 0.25f * tez::Float(quarter), pile->getScale().x, 1e-5f) << "and grows";
        EXPECT_TRUE(pile->isVisible());
    }
    const Ogre::MaterialPtr material = pile->getFadeMaterial();
    EXPECT_NE("GarbageTest", material->getName()) << "the pile fades its own copy of the material";
    EXPECT_EQ(material->getName(), pile->getEntity()->getSubEntity(0)->getMaterialName());

    // The fourth quarter brings the fade to 0. In that same frame the pile is hidden and its fade,
    // scale and alpha are put back, because it may be shown again.
    step(0.25f);
    EXPECT_FALSE(pile->isRemoving());
    EXPECT_FALSE(pile->isVisible());
    EXPECT_FALSE(pile->isEnabled());
    EXPECT_FLOAT_EQ(1.0f, pile->getFade());
    EXPECT_FLOAT_EQ(0.0f, pile->getScaleAdd());
    EXPECT_EQ(pile->getBaseScale(), pile->getScale()) << "ready to be shown again as it was";
    EXPECT_FLOAT_EQ(1.0f, alphaOf(*pile));
    EXPECT_EQ(material, pile->getFadeMaterial()) << "one copy for the pile's whole life";
    EXPECT_THAT(mAwards.mCounted, ElementsAre("3 1"));
    EXPECT_THAT(mQuests.mReported, ElementsAre("clean"));
    EXPECT_THAT(mSound.mPlayed, ElementsAre("sounds/clean.wav"));

    // The name is copied before the pile goes. The local pointer keeps the material object alive,
    // so its group can still be read, while the manager is asked by name whether it still lists
    // the copy.
    const tez::String copy = material->getName();
    destroyNow(pile);
    EXPECT_FALSE(Ogre::MaterialManager::getSingleton().resourceExists(copy, material->getGroup()))
        << "the copy goes with the pile";
}

TEST_F(cGarbagePileTest, ASecondClickDuringTheRemovalReportsAndPlaysNothingMore)
{
    cGarbage* pile = shownPile();
    click(*pile);
    step(0.5f);
    click(*pile);
    EXPECT_THAT(mQuests.mReported, ElementsAre("clean"));
    EXPECT_THAT(mSound.mPlayed, ElementsAre("sounds/clean.wav"));
    EXPECT_NEAR(0.5f, pile->getFade(), 1e-5f) << "the removal goes on where it was";
    // Two more quarters use up the 0.5 of fade that was left. Had the second click restarted the
    // removal, the pile would still be visible here.
    frames(2, 0.25f);
    EXPECT_FALSE(pile->isVisible());
    EXPECT_THAT(mAwards.mCounted, ElementsAre("3 1"));
}

TEST_F(cGarbagePileTest, StaffClearingAPileBeingRemovedReportsAgainAndTheFadeGoesOn)
{
    cGarbage* pile = shownPile();
    click(*pile);
    step(0.5f);
    // Unlike a click, this call does not hold back while a removal runs: it reports and plays
    // again. The fade is left as it is, so 0.5 drops to 0.25 after the next quarter.
    pile->startRemoving();
    EXPECT_THAT(mQuests.mReported, ElementsAre("clean", "clean"));
    EXPECT_THAT(mSound.mPlayed, ElementsAre("sounds/clean.wav", "sounds/clean.wav"));
    step(0.25f);
    EXPECT_NEAR(0.25f, pile->getFade(), 1e-5f) << "from its current fade, not from the start";
    step(0.25f);
    EXPECT_FALSE(pile->isVisible());
    EXPECT_THAT(mAwards.mCounted, ElementsAre("3 1")) << "one pile, one count";
}

TEST_F(cGarbagePileTest, OneFrameLongerThanTheRemovalEndsItInThatFrame)
{
    cGarbage* pile = shownPile("clean_fade_coef='2' clean_scale_coef='4'");
    click(*pile);
    // A single step far longer than the removal must not leave the overshot fade or scale behind:
    // the base scale and full alpha are back, and the award is counted once.
    step(5.0f);
    EXPECT_FALSE(pile->isRemoving());
    EXPECT_FALSE(pile->isVisible());
    EXPECT_FALSE(pile->isEnabled());
    EXPECT_EQ(pile->getBaseScale(), pile->getScale());
    EXPECT_FLOAT_EQ(1.0f, alphaOf(*pile));
    EXPECT_THAT(mAwards.mCounted, ElementsAre("3 1"));
}

TEST_F(cGarbagePileTest, ArrowsComeEveryArrowTimeOnlyWhileThePileIsShownAndNotBeingRemoved)
{
    const std::string arrow = " game/effects/GarbageArrow.xml";

    cGarbage* never = shownPile();
    frames(20, 0.5f);
    EXPECT_THAT(mViews.mArrows, IsEmpty()) << "no ArrowTime, no arrow";
    // Removed so that the arrows recorded from here on can come only from the next pile.
    destroyNow(never);

    cGarbage* pile = addPile("ArrowTime='1'");
    frames(6, 0.5f);
    EXPECT_THAT(mViews.mArrows, IsEmpty()) << "a hidden pile raises none";

    pile->setVisible(true, false);
    // Five half seconds make 2.5 s with an ArrowTime of 1, so arrows come at 1 s and 2 s, and the
    // next would be due in 0.5 s.
    frames(5, 0.5f);
    EXPECT_THAT(mViews.mArrows, ElementsAre(pile->getName() + arrow, pile->getName() + arrow))
        << "after 1 s and 2 s";

    mViews.mArrows.clear();
    click(*pile);
    // These 0.75 s go past the moment the next arrow would have been due, yet stay within the
    // one-second removal, so the empty list shows that the removal holds arrows back.
    frames(3, 0.25f);
    EXPECT_THAT(mViews.mArrows, IsEmpty()) << "none during the removal";
}

TEST_F(cGarbagePileTest, TheTutorialPointsAtAShownPileAndItsClickEndsThatStepEvenDuringTheRemoval)
{
    cTutorial* tutorial = new cTutorial(mTutorialKit.get(), mVisit);
    mVisit.seatStanding();
    cGarbage* pile = addPile();
    // The tutorial looks for a target as frames run, so a step is needed before its tip can be
    // checked, here and again once the pile is shown.
    step(0.1f);
    EXPECT_EQ(nullptr, tutorial->getCurrentTip()) << "a hidden pile offers no tip";

    pile->setVisible(true, false);
    step(0.1f);
    ASSERT_NE(nullptr, tutorial->getCurrentTip());
    EXPECT_EQ("click_garbage", tutorial->getCurrentTip()->mId);
    EXPECT_EQ(pile, tutorial->getTargetActor());

    // Staff start the removal; the player's click during it still ends the step.
    pile->startRemoving();
    // During a removal the click starts nothing new for the pile but must still reach the
    // tutorial, or the step would stay open on a pile about to vanish. The single report below
    // comes from startRemoving().
    click(*pile);
    EXPECT_EQ(nullptr, tutorial->getCurrentTip());
    EXPECT_TRUE(tez::test::tipDone(*tutorial, "click_garbage"));
    EXPECT_THAT(mQuests.mReported, ElementsAre("clean")) << "the click started nothing more";
    tez::test::discardNow(tutorial);
}
