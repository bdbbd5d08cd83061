// What the quests ask of their windows: every activation brings the quest
// column in line and scrolls to its last place, quests that leave together
// leave the column in one update, a completion closes the quest dialog and
// leaves no quest current, and progress while the dialog is up refreshes its
// rows.
#include "questWorld.h"

#include <gmock/gmock.h>

#include <algorithm>

using ::testing::ElementsAre;

namespace quests::test
{
    namespace
    {
        // The one limit, 2, allows both quests at level 0. x1 is done after a single test_count
        // event, while x2 needs two of them and a test_number, so one event can complete x1 and
        // leave x2 running.
        const char* const kTwoAdditional = R"(<Additional CompleteText="#" FailText="#">
            <MaxQuest><L m="2"/></MaxQuest><Items>
            <Q Id="x1"><Tasks><T Id="test_count" Count="1"/></Tasks></Q>
            <Q Id="x2"><Tasks><T Id="test_count" Count="2"/><T Id="test_number" Count="1"/></Tasks></Q>
            </Items></Additional>)";
    }

    class cQuestWindowCallsTest : public cQuestWorldTest
    {
    };

    TEST_F(cQuestWindowCallsTest, EveryActivationUpdatesTheColumnAndScrollsToItsLastPlace)
    {
        sQuestFiles files;
        files.mStory = R"(<Story CompleteText="#"><Q Id="s"><Tasks><T Id="test_number" Count="1"/></Tasks></Q></Story>)";
        files.mAdditional = kTwoAdditional;
        files.mHoliday = R"(<Holiday CompleteText="#" FailText="#">
            <Q Id="h" EndLevel="9" StartDate="1 1 1970" EndDate="1 1 2100" Duration="1h"/></Holiday>)";
        ASSERT_EQ("", loadQuests(files));
        frame();
        EXPECT_THAT(active(), ElementsAre("h", "s", "x1"));
        // Three quests were activated in this frame, a holiday, a story quest and x1, yet the
        // column is updated and scrolled once. The scroll index counts from zero, so the last of
        // three places is 2.
        EXPECT_EQ(1, mViews.mButtonUpdates);
        EXPECT_THAT(mViews.mScrolls, ElementsAre(2u));
        // One additional quest comes in per frame, so x2 arrives now and the last place moves to
        // 3.
        frame();
        EXPECT_THAT(active(), ElementsAre("h", "s", "x1", "x2"));
        EXPECT_THAT(mViews.mScrolls, ElementsAre(2u, 3u));
        frame();
        EXPECT_EQ(2, mViews.mButtonUpdates) << "no activation, no update";
    }

    TEST_F(cQuestWindowCallsTest, QuestsLeavingInOneWalkLeaveTheColumnInOneUpdate)
    {
        sQuestFiles files;
        files.mAdditional = kTwoAdditional;
        ASSERT_EQ("", loadQuests(files));
        mViews.mRewardsFly = false;
        frame();
        frame();
        ASSERT_THAT(active(), ElementsAre("x1", "x2"));
        // A reference, so the counters set here are the quest's own. They leave x2 one test_count
        // event short, at 1 of 2 and 1 of 1, and the single event below then finishes x1 and x2
        // together.
        std::vector<sQuestTask>& last = mQuests.findQuest(QUEST_ADDITIONAL, "x2")->mTasks;
        last[0].mCounter = 1;
        last[1].mCounter = 1;
        mQuests.incrementTask("test_count", sQuestEvent(), 0);
        // Taken after both activations, so the difference holds nothing but the update made when
        // the quests leave.
        const tez::Int updates = mViews.mButtonUpdates;
        frame();
        EXPECT_TRUE(active().empty());
        EXPECT_EQ(updates + 1, mViews.mButtonUpdates);
    }

    TEST_F(cQuestWindowCallsTest, TheDialogFollowsProgressAndClosesOnACompletion)
    {
        sQuestFiles files;
        files.mAdditional = kTwoAdditional;
        ASSERT_EQ("", loadQuests(files));
        frame();
        frame();
        mQuests.setActiveNextQuest("x2");
        mViews.mDialogShown = true;
        sQuestEvent number;
        number.mNumber = 7;
        // The task came from the file without any target, so one for the number 7 is added to
        // match the event. That finishes this task, but x2 still lacks both test_count events and
        // goes on running.
        mQuests.findQuest(QUEST_ADDITIONAL, "x2")->mTasks[1].mTargets.push_back({"", 0, 7});
        mQuests.incrementTask("test_number", number, 0);
        frame();
        EXPECT_EQ(1, mViews.mDialogRefreshes) << "progress of a quest still running refreshes the rows";
        EXPECT_EQ("x2", mQuests.getCurrentQuest()->mId);

        // This event completes x1, while x2, the quest the dialog was opened for, stands at 1 of
        // 2. So a completion closes the dialog and clears the current quest even when it is
        // another quest that finished.
        mQuests.incrementTask("test_count", sQuestEvent(), 0);
        frame();
        EXPECT_NE(mViews.mShown.end(), std::find(mViews.mShown.begin(), mViews.mShown.end(), "dialog closed"));
        EXPECT_EQ(nullptr, mQuests.getCurrentQuest()) << "a completion leaves no quest current";
        // x2 made progress in this frame too, which alone would have refreshed the rows; the
        // completion takes precedence and the count stays at 1.
        EXPECT_EQ(1, mViews.mDialogRefreshes) << "the closing dialog's rows are left alone";
    }
}
