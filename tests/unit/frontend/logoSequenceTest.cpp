// The logo sequence on the frame clock: the phases of one logo, skipping by
// key and mouse, logos whose picture is missing, fades without length, and
// the switch to the main menu after the last logo.
#include "FrontEnd/cShowLogo.h"
#include "frontScreenFixture.h"
#include "ui/views/uiPicture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace tez;

namespace
{
    // One logo element; the picture "splash/<_name>.png" exists unless
    // _name is "missing".
    std::string logo(const std::string& _name, const std::string& _times)
    {
        return "<Logo Picture='splash/" + _name + ".png' Size='200 100' Pos='512 384' " + _times + "/>";
    }

    const char* const kTimes = "FadeUpTime='0.25' ShowTime='1' FadeDownTime='0.25'";
    // Frames of exactly 1/16 s: the sums below are exact.
    const Float kFrame = 0.0625f;

    class cLogoSequenceTest : public frontend::test::cFrontScreenTest
    {
    protected:
        // The sequence of _logos, running as the splash module runs it.
        cShowLogo* start(const std::vector<std::string>& _logos)
        {
            writeData("splash/a.png", "png");
            writeData("splash/b.png", "png");
            std::string list;
            for (const std::string& item : _logos)
                list += item;
            writeData("splash/showlogo.xml", "<ShowLogo><Pic Position='512 384' Size='200 100'/><List>" + list +
                                                 "</List></ShowLogo>");
            cShowLogo* logos = new cShowLogo();
            return logos;
        }

        static void run(cShowLogo* _logos)
        {
            _logos->show();
            _logos->enable();
        }
    };

    struct sPhaseStep
    {
        int frames;    // frames of kFrame played since the previous row
        int logo;      // the current logo after them
        int phase;
        Float alpha;
    };
}

TEST_F(cLogoSequenceTest, ALogoFadesInStaysAndFadesOutThenTheNextOneStarts)
{
    cShowLogo* logos = start({logo("a", kTimes), logo("b", kTimes)});
    run(logos);
    ASSERT_EQ(0, logos->getCurrentLogo());
    EXPECT_EQ(cShowLogo::PHASE_FADE_UP, logos->getPhase());
    EXPECT_FLOAT_EQ(0.0f, logos->getPicture()->getAlpha());
    EXPECT_EQ(cVector2(200, 100), logos->getPicture()->getSize());

    const std::vector<sPhaseStep> steps = {
        {2, 0, cShowLogo::PHASE_FADE_UP, 0.5f},
        // The fade ends in the frame its timer reaches 0.25 s.
        {2, 0, cShowLogo::PHASE_SHOW, 1.0f},
        // A timer exactly at the show time keeps the logo one more frame.
        {16, 0, cShowLogo::PHASE_SHOW, 1.0f},
        {1, 0, cShowLogo::PHASE_FADE_DOWN, 1.0f},
        {1, 0, cShowLogo::PHASE_FADE_DOWN, 0.75f},
        {2, 0, cShowLogo::PHASE_FADE_DOWN, 0.25f},
        {1, 1, cShowLogo::PHASE_FADE_UP, 0.0f},
        {1, 1, cShowLogo::PHASE_FADE_UP, 0.25f},
    };
    int played = 0;
    for (const sPhaseStep& step : steps)
    {
        frames(step.frames, kFrame);
        played += step.frames;
        EXPECT_EQ(step.logo, logos->getCurrentLogo()) << "after " << played << " frames";
        EXPECT_EQ(step.phase, logos->getPhase()) << "after " << played << " frames";
        EXPECT_FLOAT_EQ(step.alpha, logos->getPicture()->getAlpha()) << "after " << played << " frames";
    }
}

TEST_F(cLogoSequenceTest, AKeyOrAClickSkipsTheCurrentLogoAtOnceAndThePressesBeforeTheRunCountForNothing)
{
    cShowLogo* logos = start({logo("a", kTimes), logo("b", kTimes), logo("a", kTimes)});
    pressKey(OIS::KC_SPACE);
    pressMouse();
    EXPECT_EQ(0, logos->getCurrentLogo()) << "hidden while the splash screen loads";

    run(logos);
    frames(10, kFrame);
    ASSERT_EQ(cShowLogo::PHASE_SHOW, logos->getPhase());
    pressKey(OIS::KC_SPACE);
    EXPECT_EQ(1, logos->getCurrentLogo());
    EXPECT_EQ(cShowLogo::PHASE_FADE_UP, logos->getPhase());
    EXPECT_FLOAT_EQ(0.0f, logos->getPicture()->getAlpha()) << "no fade-out of the skipped logo";
    pressMouse();
    EXPECT_EQ(2, logos->getCurrentLogo());
    EXPECT_FALSE(logos->isFinished());
    pressKey(OIS::KC_RETURN);
    EXPECT_TRUE(logos->isFinished());
    EXPECT_FALSE(logos->isVisible());
    EXPECT_FALSE(mRouter.isKeyPressBinded(logos, &cShowLogo::onKeySkip));
}

TEST_F(cLogoSequenceTest, LogosWhosePictureIsMissingAreNeverShown)
{
    cShowLogo* middle = start({logo("a", kTimes), logo("missing", kTimes), logo("b", kTimes)});
    run(middle);
    cShowLogo::onSkip(middle);
    EXPECT_EQ(2, middle->getCurrentLogo()) << "the missing one is passed over";
    cShowLogo::onSkip(middle);
    EXPECT_TRUE(middle->isFinished());
}

TEST_F(cLogoSequenceTest, WithoutALogoToShowTheSequenceEndsAsItIsMade)
{
    EXPECT_TRUE(start({})->isFinished());
    frames(1, kFrame);
    EXPECT_TRUE(start({logo("missing", kTimes)})->isFinished());
    frames(1, kFrame);
    cShowLogo* lastMissing = start({logo("a", kTimes), logo("missing", kTimes)});
    EXPECT_FALSE(lastMissing->isFinished());
    run(lastMissing);
    cShowLogo::onSkip(lastMissing);
    EXPECT_TRUE(lastMissing->isFinished()) << "the missing last logo ends the sequence after the one before";
}

TEST_F(cLogoSequenceTest, AFadeWithoutLengthEndsInItsFirstFrameAtItsEndAlpha)
{
    cShowLogo* logos = start({logo("a", "FadeUpTime='0' ShowTime='0' FadeDownTime='0'"), logo("b", kTimes)});
    run(logos);
    frames(1, kFrame);
    EXPECT_EQ(cShowLogo::PHASE_SHOW, logos->getPhase());
    EXPECT_FLOAT_EQ(1.0f, logos->getPicture()->getAlpha());
    frames(1, kFrame);
    EXPECT_EQ(cShowLogo::PHASE_FADE_DOWN, logos->getPhase());
    frames(1, kFrame);
    EXPECT_EQ(1, logos->getCurrentLogo());
    EXPECT_FLOAT_EQ(0.0f, logos->getPicture()->getAlpha());
}
