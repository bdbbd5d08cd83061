// The tutorial over the HUD: which tips may start, how each way of ending a
// tip leaves the done table and the HUD, the delay on the frame clock, the
// window, the shadow and the bobbing arrow, and the done table in the café
// save. The tips under test are records of the test's own, shown in the
// game's own tip windows; the database's tips are all done (the fixture's
// tutorial) unless a test says otherwise, so "welcome" stays away.
#include "gameUiFixture.h"

#include "Base/cGlobalShadow.h"
#include "Data/cDataReader.h"
#include "Data/cDataWriter.h"
#include "Data/cGameDb.h"
#include "Data/sTutorialTip.h"
#include "Game/cTutorial.h"
#include "Game/cTutorialWindow.h"
#include "Game/sTut.h"
#include "Game/tutorialArrow.h"
#include "Hud/cGameUI.h"
#include "tezTestDiscard.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiTextAnimButton.h"

#include <cmath>
#include <string>
#include <vector>

namespace gameui::test
{
    namespace
    {
        const char* const kOkWindow = "game/tutorial/TipOk.xml";
        const char* const kInfoWindow = "game/tutorial/TipInfo.xml";

        // Builds a tip with a fixed text, point and shadow and no required tips set. The tutorial
        // refers to tips by address, so the returned record must stay in place for as long as it
        // is current or looked up.
        sTutorialTip makeTip(const std::string& _id, tez::Bool _pause, tez::Float _delay,
                             const char* _xml = kOkWindow)
        {
            sTutorialTip tip;
            tip.mId = _id;
            tip.mPause = _pause;
            tip.mDelay = _delay;
            tip.mXml = _xml;
            tip.mText = tez::UTFString("Take the cup to the guest.");
            tip.mPoint = tez::cVector2(400, 300);
            tip.mShowShadow = true;
            return tip;
        }

        // The done entry of _tip: -1 none, 0 false, 1 true.
        int entryOf(const cTutorial& _tutorial, const sTutorialTip& _tip)
        {
            // The done table is keyed by the tip's address, not its Id. Looking up with find keeps
            // a missing entry apart from a false one, a difference the tests depend on.
            const cTutorial::tDone& done = _tutorial.getDoneTable();
            const cTutorial::tDone::const_iterator entry = done.find(&_tip);
            return entry == done.end() ? -1 : entry->second ? 1 : 0;
        }
    }

    class cTutorialTest : public cGameUITest
    {
    protected:
        // Starts _tip without a target, as the handles do.
        void start(const sTutorialTip& _tip, tez::Bool _hasArrow = false)
        {
            // A failed assertion leaves this helper before startTip, but the calling test goes on.
            ASSERT_TRUE(mTutorial->canShow(_tip)) << _tip.mId;
            mTutorial->startTip(_tip, nullptr, nullptr, _hasArrow);
        }

        // A fresh tutorial in place of the fixture's, its table empty.
        void renewTutorial()
        {
            // The old tutorial is deleted before the new one is made. With it goes the fixture's
            // table, in which the database's tips are done.
            tez::test::discardNow(mTutorial);
            mTutorial = new cTutorial(mKit, mVisit);
            mVisit.seatStanding();
        }
    };

    // Each condition is switched on and off on its own, so that a refusal has one possible cause.
    TEST_F(cTutorialTest, ATipMayStartOnlyWhenNoneIsUpItsRequiredTipsAreDoneAndItIsNot)
    {
        sTutorialTip first = makeTip("first", false, 0);
        sTutorialTip second = makeTip("second", false, 0);
        // Required tips are held by address, so the first tip must outlive the second.
        second.mRequiredTips = {&first};

        EXPECT_FALSE(mTutorial->canShow(second)) << "the required tip has no entry";
        mTutorial->setDone(first, false);
        EXPECT_FALSE(mTutorial->canShow(second)) << "a false entry blocks as well";
        mTutorial->setDone(first, true);
        EXPECT_TRUE(mTutorial->canShow(second));

        sTutorialTip other = makeTip("other", false, 0);
        start(other);
        EXPECT_FALSE(mTutorial->canShow(second)) << "another tip is current";
        // Finishing the current tip frees the place. The second tip's required tip is still done,
        // so it may start again.
        mTutorial->finishStep(&other);
        EXPECT_TRUE(mTutorial->canShow(second));

        mTutorial->setDone(second, true);
        EXPECT_FALSE(mTutorial->canShow(second)) << "a done tip never starts again";
        mTutorial->setDone(second, false);
        EXPECT_TRUE(mTutorial->canShow(second)) << "a stopped tip may start again";
    }

    // Runs one pausing tip through a way of ending it, before and after its window opened, and
    // compares what is left. An entry of 0 means stopped and free to start again, 1 means done.
    TEST_F(cTutorialTest, EveryWayOfEndingATipLeavesTheTableTheHudAndTheWindowAsItShould)
    {
        enum eAction { STOP_KEEP, STOP_CLOSE, COMPLETE, CLOSE, FINISH_OWN, FINISH_OTHER };
        struct sCase
        {
            const char* name;
            bool shown;      // one frame played after the start: the window is open
            eAction action;
            int entry;       // -1 none, 0 false, 1 true
            bool current;    // the tip is still current
            bool hudEnabled; // after the action
        };
        // The rows turn on two differences. stopTip(false) records false and leaves a HUD already
        // taken disabled, while the other ways of ending the tip record true and give it back.
        // Before the first frame the HUD has not been taken yet, so it is enabled after either
        // kind of stop.
        const sCase cases[] = {
            {"started, stopped", false, STOP_KEEP, 0, false, true},
            {"shown, stopped: the pause stays", true, STOP_KEEP, 0, false, false},
            {"started, stopped closing", false, STOP_CLOSE, 1, false, true},
            {"shown, stopped closing", true, STOP_CLOSE, 1, false, true},
            {"started, completed", false, COMPLETE, 1, false, true},
            {"shown, completed: the HUD comes back", true, COMPLETE, 1, false, true},
            {"shown, closed", true, CLOSE, 1, false, true},
            {"started, its step finished", false, FINISH_OWN, 1, false, true},
            {"shown, its step finished", true, FINISH_OWN, 1, false, true},
            {"shown, another step finished", true, FINISH_OTHER, -1, true, false},
        };
        // This tip is never started. Finishing its step while another tip is current must change
        // nothing.
        const sTutorialTip other = makeTip("other", true, 0);
        for (const sCase& test : cases)
        {
            SCOPED_TRACE(test.name);
            // The tip below is a new local in every row and may get the same address as the last
            // one. A fresh table keeps the entry of the row before from being taken for this
            // row's.
            renewTutorial();
            // A row may leave the HUD disabled, as the one that stops a shown tip does, so it is
            // enabled again before the next start.
            mHud->getPanelHost().enableInterface();
            const sTutorialTip tip = makeTip("pausing", true, 0);
            start(tip);
            EXPECT_TRUE(mTutorial->isPaused()) << "a started pausing tip already holds the café";
            if (test.shown)
            {
                // The tip has no delay, so a single frame opens the window.
                frames(1);
                ASSERT_TRUE(mTutorial->isShown());
                ASSERT_NE(nullptr, mTutorial->getWindow());
                EXPECT_FALSE(mHud->getPanelHost().isHudEnabled()) << "a shown pausing tip takes the HUD";
            }
            switch (test.action)
            {
            case STOP_KEEP: mTutorial->stopTip(false); break;
            case STOP_CLOSE: mTutorial->stopTip(true); break;
            case COMPLETE: mTutorial->completeTip(); break;
            case CLOSE: mTutorial->closeTip(); break;
            case FINISH_OWN: mTutorial->finishStep(&tip); break;
            case FINISH_OTHER: mTutorial->finishStep(&other); break;
            }
            // Starting and showing write no entry: in the last row the tip is still running and
            // the table has none for it.
            EXPECT_EQ(test.entry, entryOf(*mTutorial, tip));
            EXPECT_EQ(test.current, mTutorial->getCurrentTip() == &tip);
            EXPECT_EQ(test.hudEnabled, mHud->getPanelHost().isHudEnabled());
            // In the last row the tip goes on with its window and its pause, so these checks do
            // not apply to it.
            if (!test.current)
            {
                EXPECT_EQ(nullptr, mTutorial->getWindow());
                EXPECT_FALSE(mTutorial->isShown());
                EXPECT_FALSE(mTutorial->isPaused());
                EXPECT_EQ(test.entry == 0, mTutorial->canShow(tip)) << "only a stopped tip may start again";
            }
            // Ends the tip that the last row leaves current, while the record it points to still
            // exists.
            mTutorial->stopTip(false);
        }
    }

    // Steps of 0.75 s and a delay of 2.5 s are exact in binary, so the remaining time can be
    // compared without a drift.
    TEST_F(cTutorialTest, TheDelayRunsOnTheFrameClockOnlyWhileTheHudIsShown)
    {
        const sTutorialTip now = makeTip("now", false, 0);
        start(now);
        EXPECT_FALSE(mTutorial->isShown()) << "nothing opens before a frame";
        frames(1, 0.01f);
        EXPECT_TRUE(mTutorial->isShown()) << "a tip without a delay opens in the first frame";
        // Frees the place of the current tip, without which the next one could not start.
        mTutorial->finishStep(&now);

        const sTutorialTip later = makeTip("later", true, 2.5f);
        start(later);
        mHud->hide();
        // 7.5 s pass with the HUD hidden, three times the delay, and none of it is counted.
        frames(10, 0.75f);
        EXPECT_FLOAT_EQ(2.5f, mTutorial->getRemainingDelay()) << "the delay waits for the HUD";
        EXPECT_TRUE(mTutorial->isPaused()) << "the started tip holds the café meanwhile";
        mHud->show();
        // Three frames take 2.25 s off the 2.5 s and leave 0.25 s. The next frame would go to -0.5
        // s, so the delay is held at 0 and the tip opens.
        frames(3, 0.75f);
        EXPECT_FALSE(mTutorial->isShown());
        EXPECT_FLOAT_EQ(0.25f, mTutorial->getRemainingDelay());
        frames(1, 0.75f);
        EXPECT_TRUE(mTutorial->isShown()) << "opens in the frame the frames reach 2.5 s";
        EXPECT_EQ(0.0f, mTutorial->getRemainingDelay()) << "clamped, never negative";
    }

    TEST_F(cTutorialTest, AShownTipHasItsWindowItsTextAndWithoutAnArrowItsPointAndShadow)
    {
        const sTutorialTip tip = makeTip("read", true, 0);
        // The tip has neither a target nor an arrow. Its window therefore stands at the tip's own
        // point, and the shadow is shown as the record asks.
        start(tip);
        frames(1);
        cTutorialWindow* window = mTutorial->getWindow();
        ASSERT_NE(nullptr, window);
        EXPECT_TRUE(window->isVisible());
        ASSERT_NE(nullptr, window->getSubMultitext("desc"));
        EXPECT_EQ(tip.mText, window->getSubMultitext("desc")->getString());
        EXPECT_EQ(tip.mPoint, window->getPosition());
        ASSERT_NE(nullptr, window->getOkButton()) << "the OK layout has its button";
        EXPECT_TRUE(mTutorial->getShadow()->isVisible());
        EXPECT_TRUE(mLog.contains("cTutorial::process show shadow"));
        EXPECT_FALSE(mTutorial->getArrow()->isVisible());
        EXPECT_TRUE(mLog.contains("Tutorial tip 'read' shows"));

        // The shadow keeps the size of the screen's shadow.
        const cGlobalShadow* screenShadow = cGlobalShadow::getInstance();
        // The size is compared after one more frame with the tip already open, so that the frame's
        // update has run over a shown shadow.
        frames(1);
        EXPECT_EQ(screenShadow->getSize(), mTutorial->getShadow()->getSize());
    }

    TEST_F(cTutorialTest, OkClosesAPausingTipGivesTheHudBackAndHidesEveryShadow)
    {
        const sTutorialTip tip = makeTip("welcome aboard", true, 0);
        start(tip);
        frames(1);
        ASSERT_FALSE(mHud->getPanelHost().isHudEnabled());
        // Raises the screen's shadow beside the tutorial's own, so the test can tell that OK hides
        // both.
        mShadow->show(1000);
        cTutorialWindow* window = mTutorial->getWindow();
        ASSERT_NE(nullptr, window);
        tez::cTextAnimButton* ok = window->getOkButton();
        ASSERT_NE(nullptr, ok);

        // The handler is given just the button and has to get from it to its window. Calling it
        // directly leaves the mouse out of the test.
        cTutorialWindow::onOk(ok);
        // The handler switches the button off itself, so this holds before another frame has run.
        EXPECT_FALSE(ok->isOwnEnabled()) << "a second click does nothing";
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(nullptr, mTutorial->getCurrentTip());
        EXPECT_EQ(1, entryOf(*mTutorial, tip));
        EXPECT_TRUE(mHud->getPanelHost().isHudEnabled());
        EXPECT_FALSE(mTutorial->getShadow()->isVisible());
        EXPECT_FALSE(mShadow->isVisible());
    }

    // The window object outlives the step that showed it, so its close can still arrive when
    // another tip is current. It must act on the tutorial only while it is the tutorial's window.
    TEST_F(cTutorialTest, AWindowTheTutorialLetGoOfClosesNothing)
    {
        const sTutorialTip tip = makeTip("first", false, 0, kInfoWindow);
        start(tip);
        frames(1);
        cTutorialWindow* old = mTutorial->getWindow();
        ASSERT_NE(nullptr, old);
        EXPECT_EQ(nullptr, old->getOkButton()) << "the info layout has no button";
        // This offset comes from the info layout. The arrow test below counts on the same (200,
        // 90) for the window's place.
        EXPECT_EQ(tez::cVector2(200, 90), old->getArrowOffset());
        mTutorial->finishStep(&tip);

        const sTutorialTip next = makeTip("next", false, 0);
        // The second tip is current but not yet shown, since no frame has run. A close that
        // reached the tutorial would end it here.
        start(next);
        old->close();
        EXPECT_EQ(&next, mTutorial->getCurrentTip()) << "the old window's close leaves the new tip";
    }

    TEST_F(cTutorialTest, TheMenuClosingOverAPausingTipTakesTheHudAgain)
    {
        const sTutorialTip tip = makeTip("hold", true, 0);
        start(tip);
        frames(1);
        // The menu opens: the tutorial is disabled and the shadow goes.
        mTutorial->disable();
        EXPECT_FALSE(mTutorial->getShadow()->isVisible());
        EXPECT_TRUE(mLog.contains("cTutorial::disabled hide shadow"));
        // It closes: the HUD and the tutorial are enabled, the pause comes back.
        mHud->getPanelHost().enableInterface();
        // Enabling brings the shadow back by itself and logs it, as the next check shows.
        mTutorial->enable();
        EXPECT_TRUE(mLog.contains("cTutorial::disabled show shadow"));
        // Hidden again by hand, so that the shadow seen at the end can only come from
        // checkGamePause.
        mTutorial->getShadow()->hide();
        // enableInterface gave the HUD back although the tip still pauses. This call takes it
        // again and shows the shadow.
        mTutorial->checkGamePause();
        EXPECT_FALSE(mHud->getPanelHost().isHudEnabled());
        EXPECT_TRUE(mTutorial->getShadow()->isVisible());
        EXPECT_TRUE(mLog.contains("cTutorial::checkGamePause show shadow"));
    }

    TEST_F(cTutorialTest, TheFirstFramesRaiseWelcomeOnceTheHudIsShown)
    {
        const sTutorialTip* welcome = mDb->findTutorialItem("welcome");
        ASSERT_NE(nullptr, welcome);
        // The fixture has marked this tip as done, and it could not rise without this.
        mTutorial->setDone(*welcome, false);
        mHud->hide();
        frames(2);
        EXPECT_EQ(nullptr, mTutorial->getCurrentTip()) << "no tip while the HUD is hidden";
        mHud->show();
        frames(1);
        // Compares addresses: the tip raised is the database's own record, not a copy.
        EXPECT_EQ(welcome, mTutorial->getCurrentTip());
    }

    // One period is 0.5 s, so frames of 0.125 s stop the swing at its quarter points, where the
    // sine is 1, 0 or -1 and the places are round numbers.
    TEST_F(cTutorialTest, TheArrowAtAButtonSwingsByTwoRadiiEveryPeriodAndTheWindowStandsBeyondIt)
    {
        // The numbers below are worked out from this radius and period, so a change of either ends
        // the test here.
        ASSERT_EQ(tez::cVector2(10, 10), mTutorial->getArrowRadius());
        ASSERT_FLOAT_EQ(0.5f, mTutorial->getArrowPeriod());
        tez::cPicture* button = new tez::cPicture(mRoot);
        button->setPosition(tez::cVector2(100, 100));
        sTutorialTip tip = makeTip("point", false, 0, kInfoWindow);
        tip.mArrowPoint = tez::cVector2(4, 20);
        tip.mHasArrow = true;
        ASSERT_TRUE(mTutorial->canShow(tip));
        // Started directly, since the start helper passes no target button.
        mTutorial->startTip(tip, button, nullptr, true);

        // Upper left: the arrow below and right of the button, turned to it.
        // Quarter periods: the sine at 1, 0, -1, 0 (the phase wraps), 1.
        const float offsets[] = {40, 30, 20, 30, 40};
        // The offset in y is 20 of ArrowPoint plus 10 * (1 + sine), which gives 40, 30 and 20. In
        // x the 4 of ArrowPoint takes the place of the 20, hence 16 less: 24, 14 and 4.
        for (float offset : offsets)
        {
            frames(1, 0.125f);
            const tez::cPicture* arrow = mTutorial->getArrow();
            ASSERT_TRUE(arrow->isVisible());
            EXPECT_NEAR(100 + offset, arrow->getPosition().y, 1e-3);
            EXPECT_NEAR(100 + (offset - 16), arrow->getPosition().x, 1e-3);
            EXPECT_TRUE(arrow->getInverceY());
            EXPECT_FALSE(arrow->getInverceX());
        }
        EXPECT_FALSE(mTutorial->getShadow()->isVisible()) << "a tip with an arrow has no shadow";
        // The window: ArrowOffset (200, 90) + ArrowPoint + two radii off.
        EXPECT_EQ(tez::cVector2(100 + 200 + 4 + 20, 100 + 90 + 20 + 20), mTutorial->getWindow()->getPosition());

        // The button moves to the lower right: arrow and window go above and left.
        button->setPosition(tez::cVector2(900, 700));
        // The place is worked out anew in the frame, so the tip follows a moved button without
        // being started again. 900 is past 30 % of the width and 700 past half the height, so both
        // sides turn and the window goes to (676, 570).
        frames(1, 0.125f);
        EXPECT_FALSE(mTutorial->getArrow()->getInverceY());
        EXPECT_TRUE(mTutorial->getArrow()->getInverceX());
        EXPECT_EQ(tez::cVector2(900 - (200 + 4 + 20), 700 - (90 + 20 + 20)), mTutorial->getWindow()->getPosition());
    }

    // Checks the side rules on plain numbers, without a tutorial. The vertical limit is half the
    // height, 400, for both kinds. The horizontal limit is 30 % of the width, 300, for a button
    // and half of it, 500, for an actor. A value exactly on a limit already belongs to the far
    // side.
    TEST(cTutorialArrow, EachTargetTakesTheSideAwayFromTheNearerEdges)
    {
        const tez::cVector2 viewport(1000, 800);
        const tez::cVector2 offset(5, 7);
        const tez::cVector2 radius(10, 10);
        const tez::cVector2 window(120, 60);
        const tez::cVector2 halfArrow(20, 15);
        struct sCase
        {
            const char* name;
            bool actor;
            tez::cVector2 anchor;
            bool inverceX, inverceY;
            tez::cVector2 arrow, place;  // at swing 0
        };
        // At swing 0 the arrow of a button on the left is its offset plus one radius away: 5 + 10
        // = 15 and 7 + 10 = 17. Its window is its own size, the offset and two radii away: 120 + 5
        // + 20 = 145 and 60 + 7 + 20 = 87. For an actor half the arrow replaces the offset: 20 +
        // 10 = 30 and 120 + 20 + 20 = 160.
        const sCase cases[] = {
            {"button just above the middle", false, {100, 399.9f}, false, true, {115, 399.9f + 17},
             {100 + 145, 399.9f + 87}},
            {"button at exactly half the height", false, {100, 400}, false, false, {115, 400 - 17},
             {100 + 145, 400 - 87}},
            {"button just left of 30 %", false, {299.9f, 100}, false, true, {299.9f + 15, 117},
             {299.9f + 145, 100 + 87}},
            {"button at 30 %: two radii on the far side", false, {300, 100}, true, true, {300 - 25, 117},
             {300 - 145, 100 + 87}},
            {"actor at 40 % is still on the left", true, {400, 500}, false, false, {400 + 30, 500 - 25},
             {400 + 160, 500 - 95}},
            {"actor at exactly half the width", true, {500, 100}, true, true, {500 - 30, 100 + 25},
             {500 - 160, 100 + 95}},
        };
        for (const sCase& test : cases)
        {
            SCOPED_TRACE(test.name);
            // A swing of 0 is the middle of the movement. An actor's place needs half the arrow's
            // size where a button's needs the offset.
            const tutorialArrow::sPlacement placement =
                test.actor ? tutorialArrow::atActor(test.anchor, halfArrow, radius, window, viewport, 0)
                           : tutorialArrow::atButton(test.anchor, offset, radius, window, viewport, 0);
            EXPECT_EQ(test.inverceX, placement.mInverceX);
            EXPECT_EQ(test.inverceY, placement.mInverceY);
            // 399.9 and 299.9 have no exact binary form, so the places are compared with a
            // tolerance.
            EXPECT_NEAR(test.arrow.x, placement.mArrow.x, 1e-3);
            EXPECT_NEAR(test.arrow.y, placement.mArrow.y, 1e-3);
            EXPECT_NEAR(test.place.x, placement.mWindow.x, 1e-3);
            EXPECT_NEAR(test.place.y, placement.mWindow.y, 1e-3);
        }
    }

    TEST(cTutorialArrow, ThePhaseWrapsOncePerPeriodAndTheSwingSpansTwoRadii)
    {
        EXPECT_FLOAT_EQ(0.125f, tutorialArrow::advance(0.5f, 0.125f, 0.5f));
        EXPECT_FLOAT_EQ(0.375f, tutorialArrow::advance(0.25f, 0.125f, 0.5f));
        // A quarter of the period is the sine's top, three quarters its bottom.
        EXPECT_NEAR(1.0f, tutorialArrow::swing(0.125f, 0.5f), 1e-6);
        EXPECT_NEAR(-1.0f, tutorialArrow::swing(0.375f, 0.5f), 1e-6);
        const tez::cVector2 anchor(100, 100), offset(0, 0), radius(10, 10), window(0, 0), viewport(1024, 768);
        // The anchor is in the upper left, so the arrow goes downwards: 100 + 10 * (1 - 1) = 100
        // at swing -1 and 100 + 10 * (1 + 1) = 120 at swing 1.
        const float near = tutorialArrow::atButton(anchor, offset, radius, window, viewport, -1).mArrow.y;
        const float far = tutorialArrow::atButton(anchor, offset, radius, window, viewport, 1).mArrow.y;
        EXPECT_FLOAT_EQ(100, near) << "the arrow touches its offset";
        EXPECT_FLOAT_EQ(120, far) << "and swings two radii out";
    }

    TEST_F(cTutorialTest, TheDoneTableGoesThroughTheSaveWithItsStoppedEntries)
    {
        // The fixture's table already holds the database's tips, and the byte counts below need an
        // empty one.
        renewTutorial();
        const sTutorialTip* welcome = mDb->findTutorialItem("welcome");
        const sTutorialTip* getOrder = mDb->findTutorialItem("get_order");
        ASSERT_TRUE(welcome && getOrder);

        cDataWriter empty;
        mTutorial->save(empty);
        EXPECT_EQ(4u, empty.getSize()) << "a count of 0 and nothing else";

        mTutorial->setDone(*welcome, true);
        mTutorial->setDone(*getOrder, false);
        cDataWriter writer;
        mTutorial->save(writer);
        const std::vector<uint8_t> blob(writer.getData(), writer.getData() + writer.getSize());
        // The count takes 4 bytes. An entry takes 4 for the length of its Id, the Id's characters
        // and 1 for the flag: 4 + (4 + 7 + 1) + (4 + 9 + 1) = 30.
        EXPECT_EQ(4u + 2 * (4 + 1) + std::string("welcome").size() + std::string("get_order").size(), blob.size());

        // Emptied again, so the entries checked below can come from the bytes alone.
        renewTutorial();
        cDataReader reader;
        reader.setData(blob.data(), tez::UInt(blob.size()));
        mTutorial->load(reader);
        EXPECT_FALSE(reader.hasFailed());
        EXPECT_TRUE(reader.atEnd());
        EXPECT_EQ(1, entryOf(*mTutorial, *welcome));
        EXPECT_EQ(0, entryOf(*mTutorial, *getOrder)) << "a stopped tip loads as not done";
        EXPECT_TRUE(mTutorial->canShow(*getOrder));
    }

    TEST_F(cTutorialTest, ASavedTipTheDatabaseNoLongerHoldsIsDroppedAndTheNextSaveWorks)
    {
        renewTutorial();
        cDataWriter writer;
        uint32_t count = 2;
        tez::String ghost = "retired_tip", welcome = "welcome";
        bool done = true;
        // Writes by hand what save() writes: the count, then an Id and a flag for every entry. The
        // unknown tip comes first, so the known one is read correctly only if the dropped entry's
        // bytes, flag included, are consumed.
        writer << count << ghost << done << welcome << done;
        const std::vector<uint8_t> blob(writer.getData(), writer.getData() + writer.getSize());

        cDataReader reader;
        reader.setData(blob.data(), tez::UInt(blob.size()));
        mTutorial->load(reader);
        EXPECT_FALSE(reader.hasFailed());
        // Just the known tip is in the table. The unknown one is named in the log and does not
        // make the reader fail.
        ASSERT_EQ(1u, mTutorial->getDoneTable().size());
        EXPECT_TRUE(mTutorial->isDone(*mDb->findTutorialItem("welcome")));
        EXPECT_TRUE(mLog.contains("retired_tip"));

        cDataWriter again;
        mTutorial->save(again);
        // 16 bytes: the count, the length of the Id, the 7 characters of "welcome" and the flag.
        // The dropped tip is not written back.
        EXPECT_EQ(4u + 4 + 7 + 1, again.getSize());
    }

    TEST_F(cTutorialTest, ACountTheBytesCannotHoldFailsTheSaveAndLoadsNothing)
    {
        renewTutorial();
        cDataWriter writer;
        // The count promises 1000 entries, but one follows, so the whole blob is 16 bytes long.
        uint32_t count = 1000;
        tez::String welcome = "welcome";
        bool done = true;
        writer << count << welcome << done;
        const std::vector<uint8_t> blob(writer.getData(), writer.getData() + writer.getSize());

        cDataReader reader;
        reader.setData(blob.data(), tez::UInt(blob.size()));
        mTutorial->load(reader);
        EXPECT_TRUE(reader.hasFailed());
        // Even the one entry that is complete in the bytes is not kept.
        EXPECT_TRUE(mTutorial->getDoneTable().empty());
    }

    TEST_F(cTutorialTest, AnEmptyHandleIsDoneAndNeverShows)
    {
        // Makes the real tip not done, so that a handle without a tutorial can report done only
        // because it is empty.
        mTutorial->setDone(*mDb->findTutorialItem("welcome"), false);
        const struct
        {
            const char* name;
            cTutorial* tutorial;
            const char* id;
        } empties[] = {{"an Id the database lacks", mTutorial, "no_such_tip"},
                       {"no tutorial", nullptr, "welcome"}};
        for (const auto& empty : empties)
        {
            const sTut handle(empty.tutorial, empty.id);
            EXPECT_TRUE(handle.isNull()) << empty.name;
            EXPECT_TRUE(handle.isDone()) << empty.name;
            EXPECT_FALSE(handle.canShow()) << empty.name;
            // show() on an empty handle does nothing, so a caller need not test it first.
            handle.show();
            EXPECT_EQ(nullptr, mTutorial->getCurrentTip()) << empty.name;
        }

        const sTut welcome(mTutorial, "welcome");
        EXPECT_FALSE(welcome.isDone());
        tez::cPicture* button = new tez::cPicture(mRoot);
        // The tip becomes current with its target at once, before a frame has run, and it is the
        // record the handle points to.
        welcome.showOnButton(button);
        EXPECT_EQ(welcome.mTip, mTutorial->getCurrentTip());
        EXPECT_EQ(button, mTutorial->getTargetButton());
    }
}
