// The HUD's sliding panels and the pause banner: the eased slide, a slide
// turned back midway, the flags a slide keeps, slides of no length, and the
// banner's constant-speed slide that stops exactly on its point whichever way
// it runs.
#include "Hud/cPausePanel.h"
#include "Hud/tHidenUI.h"
#include "hudWidgetFixture.h"

#include <cmath>

using namespace tez;
using namespace hudwidgets::test;

namespace
{
    typedef tHidenUI<cPicture> tPanel;
    // The shared fixture is enough here; the typedef gives these tests a suite name of their own.
    typedef cHudWidgetTest SlidingPanel;

    // The show and hide times differ on purpose for the tests: 1 s in and 2 s out, over 200 units
    // of height. A slide that used the wrong time would miss the expected positions.
    const char* const kPanel =
        "<UpPanel Visible='1' Enable='1' Picture='panel.png' Position='0 0' Size='10 10' HiddenPos='0 -200' "
        "ShowTime='1' HideTime='2'/>";
}

TEST_F(SlidingPanel, ASlideOutEasesToTheHiddenPlaceAndHidesThePanel)
{
    tPanel* panel = load<tPanel>(kPanel);
    panel->hideInterface();
    EXPECT_EQ(tPanel::SLIDE_OUT, panel->getSlideState());
    EXPECT_FALSE(panel->isOwnEnabled()) << "no clicks while sliding";
    run(1);
    // Half of the 2 s: progress 1 - 0.5, eased to 0.125 of the way to the shown place.
    EXPECT_NEAR(-200 + 200 * 0.125f, panel->getPosition().y, 1e-3f);
    // The full 2 s have passed. The end place is compared exactly, so the arrival must set
    // HiddenPos itself and not an eased value close to it.
    run(1);
    EXPECT_EQ(tPanel::SLIDE_HIDDEN, panel->getSlideState());
    EXPECT_EQ(cVector2(0, -200), panel->getPosition());
    EXPECT_FALSE(panel->isOwnVisible());

    panel->showInterface();
    EXPECT_TRUE(panel->isOwnVisible());
    // Half of the 1 s slide in. The easing is the cube of the progress, 0.5 x 0.5 x 0.5 = 0.125,
    // the same height as halfway through the slide out.
    run(0.5f);
    EXPECT_NEAR(-200 + 200 * 0.125f, panel->getPosition().y, 1e-3f);
    run(0.5f);
    EXPECT_EQ(tPanel::SLIDE_SHOWN, panel->getSlideState());
    EXPECT_EQ(cVector2(0, 0), panel->getPosition());
    EXPECT_TRUE(panel->isOwnEnabled()) << "enabled again, as before the slide out";
}

TEST_F(SlidingPanel, ASlideInTurnedBackAtThirtyPercentReturnsInThirtyPercentOfTheHideTime)
{
    tPanel* panel = load<tPanel>(kPanel);
    panel->hideInterface();
    // The slide out is run to its end, so that the slide in below starts from progress 0.
    run(2);
    panel->showInterface();
    run(0.3f);   // 30 % of the 1 s slide in
    const Float before = panel->getPosition().y;
    // 0.3 cubed is 0.027, so the panel has come only 5.4 units down, to -194.6.
    EXPECT_NEAR(-200 + 200 * 0.027f, before, 1e-3f);
    panel->hideInterface();
    // Turning back keeps the progress and converts it to the other time: 1 - 1.4 / 2 = 0.3. Of the
    // 2 s for hiding, 1.4 count as already spent.
    EXPECT_NEAR(1.4f, panel->getElapsed(), 1e-4f);
    // A frame of a tenth of a millisecond, short enough to see where the slide turned before it
    // has moved noticeably.
    frames(1, 1e-4f);
    EXPECT_NEAR(before, panel->getPosition().y, 0.01f) << "the slide turns back from where it stood";
    // 2 - 1.4 leaves 0.6 s. With the short frame above, this stops about 1e-4 s before the end, so
    // the slide must still be running; the 2e-3 s that follow carry it over.
    run(0.6f - 2e-4f);   // 30 % of the 2 s hide time
    EXPECT_EQ(tPanel::SLIDE_OUT, panel->getSlideState());
    run(2e-3f);
    EXPECT_EQ(tPanel::SLIDE_HIDDEN, panel->getSlideState());
    EXPECT_EQ(cVector2(0, -200), panel->getPosition());
}

TEST_F(SlidingPanel, ASlideKeepsAHiddenOrDisabledPanelSo)
{
    tPanel* invisible = load<tPanel>(kPanel);
    invisible->hide();
    tPanel* disabled = load<tPanel>(kPanel);
    disabled->disable();
    // The flags are changed before the slide out begins, since that is the state the slide in has
    // to bring back.
    for (tPanel* panel : {invisible, disabled})
        panel->hideInterface();
    run(2);
    for (tPanel* panel : {invisible, disabled})
        panel->showInterface();
    run(0.5f);
    EXPECT_FALSE(invisible->isOwnVisible()) << "the slide runs, the panel stays invisible";
    // Halfway through the slide in the height has already changed, so the slide is not skipped for
    // an invisible panel.
    EXPECT_NE(-200, invisible->getPosition().y);
    run(0.5f);
    EXPECT_EQ(tPanel::SLIDE_SHOWN, invisible->getSlideState());
    EXPECT_FALSE(invisible->isOwnVisible());
    // Visible and enabled are kept apart: the panel that was only hidden gets its enabled flag
    // back, and the one that was only disabled becomes visible again.
    EXPECT_TRUE(invisible->isOwnEnabled());
    EXPECT_TRUE(disabled->isOwnVisible());
    EXPECT_FALSE(disabled->isOwnEnabled());
}

TEST_F(SlidingPanel, SlidesOfNoLengthEndInTheirFirstFrame)
{
    tPanel* panel = load<tPanel>(
        "<P Visible='1' Enable='1' Picture='panel.png' Size='10 10' HiddenPos='0 -200' ShowTime='0' HideTime='0'/>");
    panel->hideInterface();
    frames(1);
    EXPECT_EQ(tPanel::SLIDE_HIDDEN, panel->getSlideState());
    EXPECT_EQ(cVector2(0, -200), panel->getPosition());
    // Shown and hidden again with no frame between, so the slide in is turned back before it has
    // run at all.
    panel->showInterface();
    panel->hideInterface();   // turning back a slide of no length
    // The share of a slide already covered is elapsed over its length, which would be 0 / 0 here.
    // A NaN would spread into the position and no comparison with the end would hold.
    EXPECT_FALSE(std::isnan(panel->getElapsed()));
    panel->showInterface();
    frames(1);
    EXPECT_EQ(tPanel::SLIDE_SHOWN, panel->getSlideState());
    EXPECT_EQ(cVector2(0, 0), panel->getPosition());
}

TEST_F(SlidingPanel, TheRightPanelKeepsItsDistanceToTheCorner)
{
    tPanel* panel = load<tPanel>(
        "<RightPanel Visible='1' Enable='1' Picture='panel.png' Position='960 400' Size='10 10' "
        "HiddenPos='1100 400'/>");
    // captureLayout has to come before updateLayout, which places the panel again from what was
    // captured.
    panel->captureLayout();
    EXPECT_EQ(cVector2(960, 400), panel->getShownPos());
    panel->updateLayout();
    EXPECT_EQ(cVector2(960, 400), panel->getPosition()) << "the same screen keeps the same place";
    panel->hideInterface();
    run(1);
    // Placing the panel again while it is hidden must keep it at HiddenPos and not bring it back
    // to the shown place.
    panel->updateLayout();
    EXPECT_EQ(cVector2(1100, 400), panel->getPosition());
}

namespace
{
    typedef cHudWidgetTest PauseBanner;

    // The game's banner given other places and times.
    cPausePanel* banner(const std::string& _attributes, cView* _root, cWidgetKit& _kit)
    {
        // A free function cannot reach the fixture's members, so root and kit are handed in.
        cPausePanel* panel = new cPausePanel(_root, _kit);
        panel->loadXML(tez::test::layout("<PausePanel Visible='1' Enable='1' Picture='pause.png' Size='300 80' " +
                                         _attributes + "/>")
                           .get());
        return panel;
    }
}

TEST_F(PauseBanner, TheGameBannerSlidesDownAndBack)
{
    // No layout is loaded over this one, so the checks compare the banner with its own points and
    // time instead of fixed numbers.
    cPausePanel* panel = new cPausePanel(mRoot, mKit);
    ASSERT_GT(panel->getDestinationPoint().y, panel->getStartPoint().y);
    EXPECT_EQ(panel->getStartPoint(), panel->getPosition());
    panel->show();
    panel->enable();
    panel->startMoving(true);
    // The extra tenth of a second carries the run past the arrival even if the frames do not add
    // up exactly to the move time.
    run(panel->getMoveTime() + 0.1f);
    EXPECT_FALSE(panel->isMoving());
    EXPECT_EQ(panel->getDestinationPoint(), panel->getPosition());
    panel->startMoving(false);
    run(panel->getMoveTime() + 0.1f);
    EXPECT_EQ(panel->getStartPoint(), panel->getPosition());
}

TEST_F(PauseBanner, TheBannerMovesAtConstantSpeedAndStopsOnItsPoint)
{
    struct sCase
    {
        const char* attributes;
        Float distanceInOneSecond;
    };
    // 100 units in 2 s make 50 a second. The second case runs upwards, where the arrival is passed
    // from the other side; a check for one direction only would stop too early or not at all.
    for (const sCase& test :
         {sCase{"Position='512 0' StartPoint='512 0' DestinationPoint='500 100' MoveTime='2'", 50},
          sCase{"Position='512 100' StartPoint='512 100' DestinationPoint='500 0' MoveTime='2'", -50}})
    {
        SCOPED_TRACE(test.attributes);
        cPausePanel* panel = banner(test.attributes, mRoot, mKit);
        const Float start = panel->getPosition().y;
        panel->startMoving(true);
        run(1);
        EXPECT_NEAR(start + test.distanceInOneSecond, panel->getPosition().y, 1e-3f);
        // The x of the destination is 500, yet it stays 512 on the way and changes only on
        // arrival.
        EXPECT_EQ(512, panel->getPosition().x) << "only the height slides";
        EXPECT_TRUE(panel->isMoving());
        // 2.05 s in total, just past the move time.
        run(1.05f);
        EXPECT_FALSE(panel->isMoving());
        EXPECT_EQ(panel->getDestinationPoint(), panel->getPosition()) << "the arrival snaps both coordinates";
        panel->startMoving(false);
        run(2.05f);
        EXPECT_EQ(panel->getStartPoint(), panel->getPosition());
        // Takes this banner off the screen before the next case makes its own.
        panel->hide();
    }
}

TEST_F(PauseBanner, AMissingMoveTimeTakesOneSecondWithAWarning)
{
    cPausePanel* panel = banner("Position='0 0' StartPoint='0 0' DestinationPoint='0 100'", mRoot, mKit);
    EXPECT_FLOAT_EQ(cPausePanel::DEFAULT_MOVE_TIME, panel->getMoveTime());
    // The speed comes from the distance and the time in use: 100 units over the default of one
    // second.
    EXPECT_FLOAT_EQ(100, panel->getSpeed());
    EXPECT_TRUE(mLog.contains("Warning: The pause banner's MoveTime"));
    panel->startMoving(true);
    run(1.05f);
    EXPECT_EQ(cVector2(0, 100), panel->getPosition());
}
