// The HUD's quest column kept in line with the active quests, its tweener
// stepped by the UI frames: story quests at the front, quests that left
// shrinking together before the gap closes once, a hidden button dropped at
// once, and requests made while the column moves carried out when it rests
// (only the latest scroll kept).
#include "questWindowsFixture.h"

#include "Data/sQuestEvent.h"
#include "Data/sTutorialTip.h"
#include "Game/cTutorial.h"
#include "Hud/cGameUI.h"
#include "ui/views/uiAnimButton.h"
#include "ui/views/uiTextAnimButton.h"

namespace gameui::test
{
    namespace
    {
        // One story quest and five additional ones; "a1" and "a2" finish
        // on one musician's tune, the others wait for guests.
        const char* const kStory =
            R"(<Q Id="s1"><Tasks><T Id="client_service" Count="9"/></Tasks></Q>)";
        const char* const kAdditional =
            R"(<Q Id="a1"><Tasks><T Id="musician_play" Count="1"/></Tasks></Q>
               <Q Id="a2"><Tasks><T Id="musician_play" Count="1"/></Tasks></Q>
               <Q Id="a3"><Tasks><T Id="client_service" Count="9"/></Tasks></Q>
               <Q Id="a4"><Tasks><T Id="client_service" Count="9"/></Tasks></Q>
               <Q Id="a5"><Tasks><T Id="client_service" Count="9"/></Tasks></Q>)";
    }

    class cQuestColumnTest : public cQuestWindowsTest
    {
    protected:
        cQuestColumnTest()
        {
            // One story quest and five additional ones make the six that the loop below waits for.
            loadQuests(kStory, kAdditional);
            // The quests wait while the column moves: one activation a frame.
            for (int i = 0; i < 20 && mQuests.getActiveQuests().size() < 6; ++i)
            {
                questFrames(1);
                // A moving column holds up the next activation, so each one is allowed to come to
                // rest first. The loop gives up after 20 rounds, and a quest that never starts
                // then shows up as a failed expectation, not as a hang.
                settle();
            }
            // Puts the column back at its start after the slides of the set-up. The frame that
            // follows lets the buttons' visibility catch up.
            mColumn->alignButtons();
            frames(1);
        }

        // Whether every button stands at its place of the column.
        void expectAtPlaces()
        {
            // Holds only for a column at rest and not scrolled, since getPlace() gives the places
            // counted from the start of the column.
            for (size_t i = 0; i < mColumn->getButtons().size(); ++i)
            {
                EXPECT_FLOAT_EQ(mColumn->getPlace(tez::Int(i)).x, mColumn->getButtons()[i]->getPosition().x) << i;
                EXPECT_FLOAT_EQ(mColumn->getPlace(tez::Int(i)).y, mColumn->getButtons()[i]->getPosition().y) << i;
            }
        }
    };

    // Six buttons share four visible places, so indices 0 to 3 show while "a4" and "a5" exist but
    // stay hidden.
    TEST_F(cQuestColumnTest, StoryQuestsStandAtTheFrontAndOnlyButtonsInTheWindowShow)
    {
        ASSERT_EQ((std::vector<std::string>{"s1", "a1", "a2", "a3", "a4", "a5"}), column());
        expectAtPlaces();
        ASSERT_EQ(4, mColumn->getVisiblePlaces());
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(i < 4, mColumn->getButtons()[i]->isOwnVisible()) << column()[i];
        EXPECT_EQ(mColumn->getButtons()[1], mColumn->findButton("a1"));
        // The whole id must match: "a" is the beginning of five ids and still finds nothing.
        EXPECT_EQ(nullptr, mColumn->findButton("a"));

        // A quest whose button is out of view loses it at once.
        mQuests.removeActiveQuest(mQuests.findActiveQuest("a5"));
        // No frame has run since the removal, so the button went within the call itself, without
        // shrinking.
        EXPECT_FALSE(mColumn->hasTweens());
        EXPECT_EQ((std::vector<std::string>{"s1", "a1", "a2", "a3", "a4"}), column());
    }

    // One tune finishes "a1" and "a2" in the same frame. Their buttons at indices 1 and 2 shrink
    // side by side, and only when both are gone do the remaining four slide, once each.
    TEST_F(cQuestColumnTest, QuestsThatFinishTogetherShrinkTogetherAndTheGapClosesOnce)
    {
        mQuests.incrementTask("musician_play", sQuestEvent(), 1);
        questFrames(1);
        EXPECT_EQ(2, mColumn->getRemovalsRunning()) << "both shrink at once";
        EXPECT_EQ(6u, column().size()) << "buttons stay while they shrink";
        // Taken before the three frames below, as the starting size to compare with.
        const tez::Float size = mColumn->getButtons()[1]->getSize().x;
        frames(3);
        EXPECT_LT(mColumn->getButtons()[1]->getSize().x, size);

        // Ends the wait after 200 frames, so a shrink that never finishes fails the test and does
        // not hang it.
        int guard = 0;
        while (mColumn->getRemovalsRunning() > 0 && ++guard < 200)
            frames(1);
        EXPECT_EQ((std::vector<std::string>{"s1", "a3", "a4", "a5"}), column());
        // Checked in the frame in which the last removal ends, while the slides are still present.
        // Four buttons are left, so closing the gap separately for each quest would not give
        // exactly four tweens.
        EXPECT_EQ(4u, mColumn->getTweener().getTweens().size()) << "one slide per button closes the gap, once";
        for (const cQuestButtonView* button : mColumn->getButtons())
            EXPECT_FALSE(button->isOwnEnabled()) << "sliding buttons take no clicks";
        // Clicks come back only when the slides are over, so the enabled flags are checked after
        // the column rests.
        settle();
        expectAtPlaces();
        for (const cQuestButtonView* button : mColumn->getButtons())
            EXPECT_TRUE(button->isOwnEnabled());
        EXPECT_TRUE(mColumn->getBackButton()->isOwnEnabled());
        EXPECT_TRUE(mColumn->getForwardButton()->isOwnEnabled());
        EXPECT_TRUE(mColumn->getTweener().getTweens().empty());
    }

    TEST_F(cQuestColumnTest, ButtonsTakeClicksAgainWhenTheHudComesBack)
    {
        // The state of every shown button.
        const auto states = [this] {
            std::vector<tez::Int> result;
            // Hidden buttons are left out, so the list has four entries for the four visible
            // places.
            for (const cQuestButtonView* button : mColumn->getButtons())
                if (button->isOwnVisible())
                    result.push_back(button->getState());
            return result;
        };
        mHud->getPanelHost().disableInterface();
        // The buttons take over the HUD's enabled state during a frame, hence one frame after each
        // switch.
        frames(1);
        EXPECT_EQ(std::vector<tez::Int>(4, tez::BS_DISABLED), states());
        mHud->getPanelHost().enableInterface();
        frames(1);
        EXPECT_EQ(std::vector<tez::Int>(4, tez::BS_NORMAL), states());
        // Two quests leave and four remain, which still fill all four places, so the expected list
        // keeps its length.
        mQuests.incrementTask("musician_play", sQuestEvent(), 1);
        questFrames(1);
        settle();
        EXPECT_EQ(std::vector<tez::Int>(4, tez::BS_NORMAL), states()) << "after the gap closed";

        // A button opens the dialog, which holds the HUD while it is up.
        cQuestButtonView::s_onClick(mColumn->getButtons()[1]);
        // Gives the dialog time to open fully, as the same wait below does for closing.
        frames(60);
        ASSERT_TRUE(mDialog->isVisible());
        EXPECT_EQ(std::vector<tez::Int>(4, tez::BS_DISABLED), states());
        cQuestDlg::onClose(mDialog->getOkButton());
        frames(60);
        EXPECT_FALSE(mDialog->isVisible());
        EXPECT_EQ(std::vector<tez::Int>(4, tez::BS_NORMAL), states()) << "the dialog gave the HUD back";
        // Here the hidden buttons are checked too: the picture must agree with the state, frame 3
        // for a disabled button and frame 0 otherwise.
        for (const cQuestButtonView* button : mColumn->getButtons())
            EXPECT_EQ(button->getState() == tez::BS_DISABLED ? 3u : 0u, button->getAnimFrame()) << button->getQuestId();
    }

    // The tutorial's pausing tip that points at the quest column takes the
    // rest of the HUD away but leaves the column taking clicks; its end
    // gives everything back.
    TEST_F(cQuestColumnTest, TheQuestTipPausesTheHudButLeavesTheColumnTakingClicks)
    {
        const auto states = [this] {
            std::vector<tez::Int> result;
            for (const cQuestButtonView* button : mColumn->getButtons())
                if (button->isOwnVisible())
                    result.push_back(button->getState());
            return result;
        };
        // The tutorial keeps the address of this local tip, as the comparison with getCurrentTip()
        // shows, so the tip must live until finishStep() has ended it.
        sTutorialTip tip;
        tip.mId = "see_service";
        tip.mPause = true;
        tip.mXml = "game/tutorial/TipInfo.xml";
        tip.mText = tez::UTFString("Click the quest.");
        ASSERT_TRUE(mTutorial->canShow(tip));
        mTutorial->startTip(tip, nullptr, nullptr, true);
        frames(1);
        ASSERT_EQ(&tip, mTutorial->getCurrentTip());
        EXPECT_EQ(std::vector<tez::Int>(4, tez::BS_NORMAL), states()) << "the column answers";
        EXPECT_FALSE(mHud->getRecipesButton()->isEnabledInChain()) << "the rest of the HUD does not";

        // Ends the step by the same address that startTip() received.
        mTutorial->finishStep(&tip);
        frames(1);
        EXPECT_EQ(std::vector<tez::Int>(4, tez::BS_NORMAL), states());
        EXPECT_TRUE(mHud->getRecipesButton()->isEnabledInChain()) << "the HUD is given back whole";
    }

    // Removing "a5" during the slide only marks an update as pending, and of the scrolls to 4 and
    // then 0 only index 0 is kept. Both are carried out after the slide, which leaves five buttons
    // with the first in view.
    TEST_F(cQuestColumnTest, RequestsWhileTheColumnMovesWaitAndOnlyTheLatestScrollIsKept)
    {
        mColumn->scrollForward();
        ASSERT_TRUE(mColumn->hasTweens());
        EXPECT_EQ(1, mColumn->getScrollingState());
        mQuests.removeActiveQuest(mQuests.findActiveQuest("a5"));
        mColumn->scrollToButton(4);
        mColumn->scrollToButton(0);
        EXPECT_TRUE(mColumn->isUpdatePending());
        EXPECT_TRUE(mColumn->isScrollPending());
        EXPECT_EQ(0u, mColumn->getPendingIndex());
        EXPECT_EQ(6u, column().size()) << "nothing changes while the column slides";

        // If this call were obeyed the scrolling state would leave 1, the value set by
        // scrollForward().
        mColumn->scrollBack();
        EXPECT_EQ(1, mColumn->getScrollingState()) << "the arrows do nothing while a scroll runs";
        settle();
        // The first settle ends the running slide, these frames let the waiting requests start,
        // and the second settle ends whatever movement they cause.
        frames(2);
        settle();
        EXPECT_FALSE(mColumn->isUpdatePending());
        EXPECT_FALSE(mColumn->isScrollPending());
        EXPECT_EQ((std::vector<std::string>{"s1", "a1", "a2", "a3", "a4"}), column());
        // The forward scroll had moved "s1" out of view, so seeing it again proves that the scroll
        // to index 0 was carried out.
        EXPECT_TRUE(mColumn->findButton("s1")->isOwnVisible()) << "the latest scroll brought the first button back";
        EXPECT_EQ(0, mColumn->getScrollingState());
    }

    // With six buttons and four places the column can go forward twice, showing 0 to 3, then 1 to
    // 4, then 2 to 5. A third press returns to the start without sliding.
    TEST_F(cQuestColumnTest, TheArrowsMoveTheColumnOnePlaceAndRealignAtItsEnds)
    {
        const tez::Float step = mColumn->getIconStep().y;
        mColumn->scrollBack();
        EXPECT_FALSE(mColumn->hasTweens()) << "the first button shows: the column only realigns";
        mColumn->scrollForward();
        settle();
        // One step forward moves the first button up by one icon step, to just before place 0,
        // where it is hidden.
        EXPECT_FLOAT_EQ(mColumn->getPlace(0).y - step, mColumn->getButtons()[0]->getPosition().y);
        EXPECT_FALSE(mColumn->getButtons()[0]->isOwnVisible());
        EXPECT_TRUE(mColumn->getButtons()[4]->isOwnVisible());
        mColumn->scrollForward();
        settle();
        EXPECT_TRUE(mColumn->getButtons()[5]->isOwnVisible());
        mColumn->scrollForward();
        EXPECT_FALSE(mColumn->hasTweens());
        expectAtPlaces();
        // The positions jump back at once, but visibility is checked only after a frame has run.
        frames(1);
        EXPECT_TRUE(mColumn->getButtons()[0]->isOwnVisible()) << "past the last button the column starts again";
    }
}
