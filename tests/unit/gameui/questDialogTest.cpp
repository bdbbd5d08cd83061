// The quest dialog filled from the current quest: the layout configuration
// for its number of tasks, one row per task with its progress, the help
// button only for a task type with a hint whose condition holds, the buy
// button with its price (disabled while the crystals fall short), a
// finished task's done mark, and the rewards.
#include "questWindowsFixture.h"

#include "Data/sTaskConfig.h"
#include "Quests/cTaskView.h"
#include "ui/views/uiTextAnimButton.h"
#include "ui/views/uiTextLine.h"

namespace gameui::test
{
    namespace
    {
        // Does nothing, since the test never presses the help button. Its address alone makes the
        // task type count as having a hint.
        void hintForTest(tez::cView*) {}
        tez::Bool helpAllowed(const sQuestSight&)
        {
            // The condition holds for every sight, so in the rows below the hint and the task's
            // progress decide whether help is offered.
            return true;
        }

        // A story quest "s" with _tasks tasks, each "Serve" with Count 5.
        std::string storyWithTasks(int _tasks)
        {
            std::string tasks;
            for (int i = 0; i < _tasks; ++i)
                tasks += R"(<T Id="client_service" Count="5" Cost="0" Desc="Serve"/>)";
            // The amounts serve the rewards test: 250 must be shown as a number, while 0 must show
            // none.
            return R"(<Q Id="s" Name="Open up" Desc="Serve the guests"><Tasks>)" + tasks +
                   R"(</Tasks><Rewards><R id="exp" amount="250"/><R id="monet" amount="0"/></Rewards></Q>)";
        }
    }

    class cQuestDialogTest : public cQuestWindowsTest
    {
    protected:
        // The dialog on the quest "s".
        sQuest& open(int _tasks)
        {
            // The order matters: the quest is loaded, then made the current one, and only then can
            // updateContent() fill the dialog from it.
            loadQuests(storyWithTasks(_tasks));
            sQuest* quest = mQuests.setActiveNextQuest("s");
            EXPECT_NE(nullptr, quest);
            mDialog->updateContent();
            return *quest;
        }
    };

    TEST_F(cQuestDialogTest, TheConfigurationFollowsTheNumberOfTasksUpToTheLast)
    {
        const struct
        {
            // The index is the number of tasks less one, held between 0 and the last
            // configuration. So 3 tasks of 4 give 2, 5 of 4 give 3, and 9 of 1 give 0. With no
            // configurations the result is still 0, so a caller must check that the list is not
            // empty before using it.
            size_t tasks, configs, index;
        } indices[] = {{0, 4, 0}, {1, 4, 0}, {3, 4, 2}, {4, 4, 3}, {5, 4, 3}, {9, 1, 0}, {2, 0, 0}};
        for (const auto& row : indices)
            EXPECT_EQ(row.index, cQuestDlg::configIndex(row.tasks, row.configs)) << row.tasks << " of " << row.configs;

        // The literal 4 passed to configIndex() below relies on this count.
        ASSERT_EQ(4u, mDialog->getConfigs().size());
        const struct
        {
            int tasks;
            size_t rows;
            // Five tasks exceed the four places: four rows are made and the message is logged.
            // Having no tasks gives no rows and no message. The same dialog is reused, so going
            // from 4 rows to 0 and then 1 also checks that old rows are removed.
            bool logged;
        } layouts[] = {{3, 3, false}, {5, 4, true}, {0, 0, false}, {1, 1, false}};
        for (const auto& row : layouts)
        {
            SCOPED_TRACE(std::to_string(row.tasks) + " tasks");
            // The message logged for five tasks would otherwise still be found in the two cases
            // after it.
            mLog.clear();
            open(row.tasks);
            ASSERT_EQ(row.rows, mDialog->getRows().size());
            EXPECT_EQ(row.logged, mLog.contains("No config exists for this number of task."));
            const cQuestDlg::sConfig& config = mDialog->getConfigs()[cQuestDlg::configIndex(size_t(row.tasks), 4)];
            for (size_t i = 0; i < row.rows; ++i)
            {
                EXPECT_FLOAT_EQ(config.mTasksPlaces[i].y, mDialog->getRows()[i]->getPosition().y) << "row " << i;
                EXPECT_EQ(tez::Int(i), mDialog->getRows()[i]->getTaskIndex());
            }
        }
    }

    TEST_F(cQuestDialogTest, RowsOfferHelpAndBuyAsTheTaskAllowsAndShowTheirProgress)
    {
        // Declared outside the loop because the tasks keep a pointer to it.
        sTaskConfig withHint;
        withHint.mId = "test_hinted";
        withHint.mHint = &hintForTest;
        withHint.mCondition = &helpAllowed;
        const struct
        {
            const char* name;
            tez::UInt cost, count, counter;
            tez::Int crystals;
            bool hinted;
            const char* progress;
            // Progress stops at the count, so 7 of 5 reads "5/5" and the task is done, which hides
            // both help and buy. The buy button needs a cost above 0 and is enabled from the exact
            // price on: 30 crystals pay for 30, while 20 leave it shown but disabled.
            bool help, buyShown, buyEnabled, done;
        } rows[] = {
            {"free, no hint", 0, 5, 2, 50, false, "2/5", false, false, false, false},
            {"short of crystals", 30, 5, 0, 20, false, "0/5", false, true, false, false},
            {"crystals enough", 30, 5, 4, 30, false, "4/5", false, true, true, false},
            {"over done", 30, 5, 7, 50, true, "5/5", false, false, false, true},
            {"with a hint", 30, 5, 1, 50, true, "1/5", true, true, true, false},
            {"hint, nothing to buy", 0, 3, 0, 50, true, "0/3", true, false, false, false},
        };
        for (const auto& row : rows)
        {
            SCOPED_TRACE(row.name);
            // Loading the quests afresh drops the values that the previous row wrote into the
            // task.
            loadQuests(storyWithTasks(1));
            sQuestTask& task = mQuests.findQuest(QUEST_STORY, "s")->mTasks[0];
            task.mCost = row.cost;
            task.mCount = row.count;
            task.mCounter = row.counter;
            if (row.hinted)
                task.mType = &withHint;
            // Set before updateContent(), which compares the price with the crystals while it
            // fills the rows.
            mMoney->setCrystals(row.crystals);
            mQuests.setActiveNextQuest("s");
            mDialog->updateContent();
            ASSERT_EQ(1u, mDialog->getRows().size());
            const cTaskView& view = *mDialog->getRows()[0];
            EXPECT_EQ(row.progress, view.getProgress()->getString().asUTF8());
            EXPECT_EQ(row.help, view.getHelpButton()->isOwnVisible());
            EXPECT_EQ(row.buyShown, view.getBuyButton()->isOwnVisible());
            EXPECT_EQ(row.buyShown, view.getCrystalText()->isOwnVisible());
            EXPECT_EQ(row.done, view.getCompleteIcon()->isOwnVisible());
            if (row.buyShown)
            {
                EXPECT_EQ(row.buyEnabled, view.getBuyButton()->isOwnEnabled());
                EXPECT_EQ(std::to_string(row.cost), view.getCrystalText()->getString().asUTF8());
            }
            if (row.help)
            {
                // The help button carries the task's address as its user data, so the task must
                // stay at that address while the row exists.
                EXPECT_EQ(reinterpret_cast<uintptr_t>(&task), view.getHelpButton()->getUserData());
            }
            // The buttons' places: the prototype's, moved by the offsets.
            const tez::Float rowX = view.getPosition().x;
            // The help button stands 128 from the row's left edge. With a cost of 0 there is no
            // buy button, and the offset from the layout is added. The position is checked even in
            // rows where the button is hidden.
            const tez::Float helpX = 128 + (row.cost == 0 ? view.getHelpButtonOffset().x : 0);
            EXPECT_FLOAT_EQ(rowX + helpX, view.getHelpButton()->getPosition().x);
        }
    }

    TEST_F(cQuestDialogTest, RewardsStandAtTheirPlacesWithTheirAmounts)
    {
        open(1);
        const cRewardView& block = *mDialog->getRewardView();
        ASSERT_EQ(2u, block.getFields().size());
        const std::vector<cQuestDlg::sRewardPlace>& places = mDialog->getRewardPlaces();
        for (size_t i = 0; i < 2; ++i)
        {
            EXPECT_FLOAT_EQ(places[i].mIconPos.x, block.getFields()[i]->getPosition().x);
            // Only the horizontal position comes from the layout's place; each field takes its
            // height from the block it stands in.
            EXPECT_FLOAT_EQ(block.getPosition().y, block.getFields()[i]->getPosition().y);
            EXPECT_FLOAT_EQ(places[i].mCountTextPos.x, block.getFields()[i]->getCount()->getPosition().x);
        }
        EXPECT_EQ("250", block.getFields()[0]->getCount()->getString().asUTF8());
        EXPECT_TRUE(block.getFields()[0]->getCount()->isOwnVisible());
        EXPECT_FALSE(block.getFields()[1]->getCount()->isOwnVisible()) << "an amount of 0 shows no number";

        // More rewards than places is a data error.
        sQuest& quest = *mQuests.findQuest(QUEST_STORY, "s");
        // Fills the list with copies of the first reward up to one more than there are places, so
        // the case holds whatever number of places the layout has.
        quest.mRewards.resize(places.size() + 1, quest.mRewards[0]);
        // The dialog refuses such a quest with an exception and does not quietly drop the reward
        // that has no place.
        EXPECT_ANY_THROW(mDialog->updateContent());
    }
}
