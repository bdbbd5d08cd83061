// The game's own quests as the packs ship them, read by the quest manager:
// every file loads whole, the story starts with serving guests, and playing
// its first quest brings the next one at once.
#include "Data/cGameDb.h"
#include "Game/cQuestManager.h"
#include "questWorld.h"
#include "tezTestFakeResources.h"
#include "tezTestPaths.h"
#include "utils/tezCallStack.h"

#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <gmock/gmock.h>

#include <numeric>

namespace quests::test
{
    namespace
    {
        // Loading happens in the constructor and a failure is kept in mError instead of thrown, so
        // a test has to assert that mError is empty before it uses mDb, which stays null when
        // cGameDb itself throws.
        class cDefaultQuestsTest : public ::testing::Test
        {
        protected:
            cDefaultQuestsTest()
            {
                // The singleton exists here because mRoot, a member, is constructed before this
                // body runs.
                auto& groups = Ogre::ResourceGroupManager::getSingleton();
                for (const char* pack : {"Data.pack", "Sounds.pack"})
                    groups.addResourceLocation(std::string(tez::test::kRuntimeDir) + "/Data/" + pack, "Zip",
                                               "GameData");
                mQuests.setClock(&testClock);
                mQuests.showIn(&mViews);
                try
                {
                    // The records go to the manager before loadContent, since the catalogue looks
                    // up its task types in them while it reads the quest files.
                    mDb = std::make_unique<cGameDb>();
                    mQuests.seeRecords(mDb.get());
                    mQuests.loadContent();
                }
                catch (const std::string& _trace)
                {
                    mError = tez::lastErrorCause() + "\n" + _trace;
                }
            }

            // Adds up what _of answers for each quest. A predicate turned into 0 or 1 makes the
            // sum a count of quests, while a size makes it a total over their parts.
            static size_t count(const cQuestManager::tQuestList& _list,
                                const std::function<size_t(const sQuest&)>& _of)
            {
                return std::accumulate(_list.begin(), _list.end(), size_t(0),
                                       [&](size_t _sum, const auto& _quest) { return _sum + _of(*_quest); });
            }

            // Members are destroyed in reverse order, so mQuests goes first, while the views and
            // the records it was given pointers to still exist, and Ogre's root outlives them all.
            tez::test::cCapturedLog mLog;
            Ogre::Root mRoot{"", "", ""};
            tez::cXmlManager mXml;
            tez::test::cFakeResources mResources;
            std::unique_ptr<cGameDb> mDb;
            cRecordingViews mViews;
            cQuestManager mQuests;
            std::string mError;
        };
    }

    TEST_F(cDefaultQuestsTest, EveryQuestFileLoadsWhole)
    {
        // This has to be an ASSERT: after a failed load mDb may be null, and it is dereferenced
        // below.
        ASSERT_EQ("", mError);
        EXPECT_EQ(52u, mQuests.getStoryQuests().size());
        EXPECT_EQ(26u, mQuests.getAdditionalQuests().size());
        EXPECT_EQ(6u, mQuests.getHolidayQuests().size());
        EXPECT_EQ(1u, mQuests.getDailyGroups().size());
        EXPECT_EQ(mDb->getLevelCount(), mQuests.getAdditionalLimits().size()) << "a limit for every level";

        const auto nextQuests = [](const sQuest& _quest) { return size_t(_quest.mNextQuest.first != sQuest::kNoNextQuest); };
        EXPECT_EQ(3u, count(mQuests.getStoryQuests(), nextQuests));
        const auto reminders = [](const sQuest& _quest) { return _quest.mReminders.size(); };
        EXPECT_EQ(75u, count(mQuests.getStoryQuests(), reminders));
        EXPECT_EQ(30u, count(mQuests.getAdditionalQuests(), reminders));
        EXPECT_EQ(6u, count(mQuests.getHolidayQuests(), reminders));
        for (const auto* list : {&mQuests.getStoryQuests(), &mQuests.getAdditionalQuests(), &mQuests.getHolidayQuests()})
            for (const auto& quest : *list)
            {
                EXPECT_FALSE(quest->mTasks.empty()) << quest->mId;
                EXPECT_NE(std::string::npos, quest->mCompleteText.find(quest->mName)) << quest->mId;
            }
        EXPECT_THAT(mLog.lines(), ::testing::Not(::testing::Contains(::testing::StartsWith("Warning"))));
    }

    TEST_F(cDefaultQuestsTest, TheFirstStoryQuestAsksForServedGuestsAndLeadsToTheNextAtOnce)
    {
        ASSERT_EQ("", mError);
        mViews.mRewardsFly = false;
        mQuests.process(0.1f);
        ASSERT_EQ(1u, mQuests.getActiveQuests().size());
        // The reference is to the quest object, not to the entry in the active list, because it is
        // read again after the quest has left that list.
        const sQuest& first = **mQuests.getActiveQuests().begin();
        EXPECT_EQ("story0_client_service", first.mId);
        ASSERT_FALSE(first.mTasks.empty());
        EXPECT_EQ("client_service", first.mTasks[0].mType->mId);
        // One event for each guest asked for brings the counter exactly to mCount.
        for (tez::UInt guest = 0; guest < first.mTasks[0].mCount; ++guest)
            mQuests.incrementTask("client_service", sQuestEvent(), 0);
        // This frame finds the task done, pays the reward and lets the quest leave; the quest it
        // names as next is activated in the frame after.
        mQuests.process(0.1f);
        EXPECT_EQ(QUEST_COMPLETED, first.mState);
        EXPECT_GT(mViews.mExperience, 0u);
        mQuests.process(0.1f);
        ASSERT_EQ(1u, mQuests.getActiveQuests().size());
        EXPECT_EQ(first.mNextQuest.second, (*mQuests.getActiveQuests().begin())->mId);
    }
}
