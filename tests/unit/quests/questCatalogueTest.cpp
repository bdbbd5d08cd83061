// The quest catalogue: the four quest files read into quests with their
// tasks, rewards and reminders, the texts named, durations and dates
// parsed, and bad files refused with the error that names the fault.
#include "Data/sQuest.h"
#include "questWorld.h"
#include "utils/tezCallStack.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace quests::test
{
    namespace
    {
        // The Ids come in the order of the list, so the checks with ElementsAre cover the order of
        // reading too.
        std::vector<std::string> ids(const cQuestManager::tQuestList& _list)
        {
            std::vector<std::string> found;
            for (const auto& quest : _list)
                found.push_back(quest->mId);
            return found;
        }
    }

    TEST_F(cQuestWorldTest, EveryCategoryIsReadWithItsOwnAttributes)
    {
        sQuestFiles files;
        // Some attributes are there to show what is left out: the second # must survive, and Face
        // is given although story quests do not take it. The second quest has no tasks, rewards or
        // next quest, so it shows the defaults.
        files.mStory = R"(<Story CompleteText="# is done, # stays">
            <Q Id="first" Part="1" Name="Tea" Desc="Serve" Hint="Click" StartLevel="2" Face="f.png">
              <NextQuest Type="2" Id="extra"/>
              <Tasks>
                <T Id="test_count" Count="3" Cost="4" Desc="Serve three">
                  <AdditionalIds><A Id="latte" Type="1" Additional="2"/><A Id="drinks"/></AdditionalIds>
                </T>
                <T Id="test_number" Count="1"/>
              </Tasks>
              <Rewards><R id="exp" amount="10"/><R id="monet" amount="50" itemId="x" time="2"/></Rewards>
              <Reminders><R Type="2" Time="30" ActionTime="5" ActivateOnce="1" ItemId="espresso1" Money="500"/></Reminders>
            </Q>
            <Q Id="second" Name="Cake"/>
        </Story>)";
        files.mHoliday = R"(<Holiday CompleteText="Well done: #" FailText="Too late for #">
            <Q Id="winter" Name="Snow" StartLevel="3" EndLevel="9" StartDate="1 12 2013" EndDate="31 12 2013"
               Duration="1d 2h" Face="snow.png" FacePos="10 20" FaceSize="30 40"/>
        </Holiday>)";
        files.mAdditional = R"(<Additional CompleteText="#!" FailText="# failed">
            <MaxQuest><L m="1"/><L m="2"/></MaxQuest>
            <Items><Q Id="extra" Name="More" StartLevel="1" Duration="90"/></Items>
        </Additional>)";
        // The quest d1 is a template with the texts, while the entry in the group brings the tasks
        // and refers to it by Id. The levels come from the group.
        files.mDaily = R"(<Daily CompleteText="Daily #" MaxQuest="3">
            <Q Id="d1" Name="Morning" Desc="Early" Hint="Hurry"/>
            <Groups>
              <G start_level="1" end_level="4"><quests><E id="d1"><Tasks><T Id="test_count" Count="2"/></Tasks></E></quests></G>
              <G start_level="5" end_level="9"/>
            </Groups>
        </Daily>)";
        // The result is the error trace, empty on success. The test stops here on failure because
        // the checks below index into the lists.
        ASSERT_EQ("", loadQuests(files));

        EXPECT_THAT(ids(mQuests.getStoryQuests()), ElementsAre("first", "second"));
        const sQuest& first = *mQuests.getStoryQuests()[0];
        EXPECT_EQ(QUEST_STORY, first.mType);
        EXPECT_EQ(QUEST_INACTIVE, first.mState);
        EXPECT_EQ(1u, first.mPart);
        EXPECT_EQ(2u, first.mStartLevel);
        EXPECT_EQ("Tea is done, # stays", first.mCompleteText) << "only the first # takes the name";
        EXPECT_EQ("", first.mFace) << "story quests have no face";
        EXPECT_EQ(2, first.mNextQuest.first);
        EXPECT_EQ("extra", first.mNextQuest.second);
        ASSERT_EQ(2u, first.mTasks.size());
        // The task holds a pointer to the type found by its Id, so the types named in these files
        // must be known before loading; an unknown one is refused.
        EXPECT_EQ("test_count", first.mTasks[0].mType->mId);
        EXPECT_EQ(3u, first.mTasks[0].mCount);
        EXPECT_EQ(4u, first.mTasks[0].mCost);
        ASSERT_EQ(2u, first.mTasks[0].mTargets.size());
        EXPECT_EQ("latte", first.mTasks[0].mTargets[0].mId);
        EXPECT_EQ(1u, first.mTasks[0].mTargets[0].mType);
        EXPECT_EQ(2u, first.mTasks[0].mTargets[0].mAdditional);
        EXPECT_TRUE(first.mTasks[1].mTargets.empty());
        ASSERT_EQ(2u, first.mRewards.size());
        EXPECT_EQ("monet", first.mRewards[1].mId);
        EXPECT_EQ(50, first.mRewards[1].mAmount);
        EXPECT_FLOAT_EQ(2.0f, first.mRewards[1].mTime);
        ASSERT_EQ(1u, first.mReminders.size());
        EXPECT_EQ(2u, first.mReminders[0].mType);
        EXPECT_FLOAT_EQ(30.0f, first.mReminders[0].mTime);
        EXPECT_TRUE(first.mReminders[0].mActivateOnce);
        // Nothing in the file sets this flag; a reminder starts out running.
        EXPECT_TRUE(first.mReminders[0].mRunning);
        EXPECT_EQ(500u, first.mReminders[0].mMoney);
        // A quest without a NextQuest element carries this marker in place of a type.
        EXPECT_EQ(sQuest::kNoNextQuest, mQuests.getStoryQuests()[1]->mNextQuest.first);

        ASSERT_EQ(1u, mQuests.getHolidayQuests().size());
        // The list holds its quests by their base type. The cast is not checked at run time, so it
        // is right only for quests from the holiday list.
        const auto& winter = static_cast<const sHolidayQuest&>(*mQuests.getHolidayQuests()[0]);
        EXPECT_EQ(1u, winter.mTimed);
        EXPECT_EQ(0u, winter.mStartLevel) << "holidays keep their own level range";
        EXPECT_EQ(3u, winter.mHolidayStartLevel);
        EXPECT_EQ(9u, winter.mEndLevel);
        // One day and two hours: 86400 + 7200 = 93600 seconds.
        EXPECT_DOUBLE_EQ(93600.0, winter.mDuration);
        // The text gives day, month and year, while std::tm counts months from 0 and years from
        // 1900. So 1 12 2013 becomes month 11 and year 113.
        EXPECT_EQ(11, winter.mStartDate.tm_mon);
        EXPECT_EQ(113, winter.mStartDate.tm_year);
        EXPECT_EQ("Too late for Snow", winter.mFailText.asUTF8());
        EXPECT_FLOAT_EQ(40.0f, winter.mFaceSize.y);

        ASSERT_EQ(1u, mQuests.getAdditionalQuests().size());
        const sQuest& extra = *mQuests.getAdditionalQuests()[0];
        // This duration is not read like that of a holiday: parseDuration would give 0 for a
        // number without a unit, but here 90 means 90 seconds.
        EXPECT_DOUBLE_EQ(90.0, extra.mDuration) << "plain seconds";
        // A duration alone does not make an additional quest timed, whereas the holiday above is
        // timed without an attribute saying so.
        EXPECT_EQ(0u, extra.mTimed);
        EXPECT_EQ("More failed", extra.mFailText.asUTF8());
        EXPECT_THAT(mQuests.getAdditionalLimits(), ElementsAre(1u, 2u));

        EXPECT_TRUE(mQuests.getDailyQuests().empty()) << "daily quests are read into their groups only";
        ASSERT_EQ(2u, mQuests.getDailyGroups().size());
        ASSERT_EQ(1u, mQuests.getDailyGroups()[0].size());
        const sQuest& daily = *mQuests.getDailyGroups()[0][0];
        EXPECT_EQ("Morning", daily.mName) << "from its template";
        EXPECT_EQ(1u, daily.mStartLevel);
        EXPECT_EQ(1u, daily.mTasks.size());
        // Keeping the empty group means that the position in the list still matches the position
        // of the group in the file.
        EXPECT_TRUE(mQuests.getDailyGroups()[1].empty()) << "an empty group stays";
    }

    TEST_F(cQuestWorldTest, BadQuestFilesAreRefusedNamingTheFault)
    {
        struct sCase
        {
            const char* name;
            sQuestFiles files;
            const char* error;
        };
        // Each of these sets one file and leaves the others at their defaults, so the error can
        // come only from the fault written here.
        sQuestFiles duplicate, unknownTask, unknownDaily, badDuration;
        duplicate.mStory = R"(<Story CompleteText="#"><Q Id="a"/><Q Id="a"/></Story>)";
        unknownTask.mStory = R"(<Story CompleteText="#"><Q Id="a"><Tasks><T Id="no_such_type"/></Tasks></Q></Story>)";
        // The entry d1 has its template and is fine, so the refusal must come from d2.
        unknownDaily.mDaily = R"(<Daily CompleteText="#"><Q Id="d1"/>
            <Groups><G><quests><E id="d1"/><E id="d2"/></quests></G></Groups></Daily>)";
        badDuration.mHoliday = R"(<Holiday CompleteText="#" FailText="#"><Q Id="h" Duration="5x"/></Holiday>)";
        const sCase cases[] = {
            {"a second quest of one Id", duplicate, "Quest id already defined."},
            {"a task of no known type", unknownTask, "Quest 'a': Unknown task type 'no_such_type'"},
            {"a daily entry without template", unknownDaily, "No daily quest with such quest id."},
            {"a duration of an unknown unit", badDuration, "Invalid duration code"},
        };
        for (const sCase& test : cases)
        {
            // The first two cases both use the Id a. A quest left over from the first could make
            // the second fail as a duplicate instead of for its unknown task type.
            mQuests.clearSession();
            const std::string trace = loadQuests(test.files);
            EXPECT_THAT(trace, HasSubstr(test.error)) << test.name;
            // The trace must also name the loading function, not just the fault itself.
            EXPECT_THAT(trace, HasSubstr("cQuestManager::loadContent")) << test.name;
        }
    }

    TEST_F(cQuestWorldTest, OneIdMayServeTwoCategoriesAndTextsWithoutMarkKeepTheirWords)
    {
        sQuestFiles files;
        // Without a # there is no place for the quest's name, so the text stays as it is and a
        // warning is logged. The additional texts have their #, hence exactly one warning below.
        files.mStory = R"(<Story CompleteText="Well done"><Q Id="same" Name="Tea"/></Story>)";
        files.mAdditional = R"(<Additional CompleteText="#" FailText="#"><Items><Q Id="same"/></Items></Additional>)";
        ASSERT_EQ("", loadQuests(files));
        EXPECT_EQ("Well done", mQuests.findQuest(QUEST_STORY, "same")->mCompleteText);
        EXPECT_NE(nullptr, mQuests.findQuest(QUEST_ADDITIONAL, "same"));
        // An Id is looked up within one category, and a category without it gives null rather than
        // a quest of another one.
        EXPECT_EQ(nullptr, mQuests.findQuest(QUEST_DAILY, "same"));
        EXPECT_EQ(1u, linesStartingWith("Warning").size()) << logText();
    }

    TEST(QuestDuration, TextsReadAsSecondsAndDatesAsLocalMidnight)
    {
        // A number counts only with its unit: 1h 15m is 3600 + 900 = 4500, with or without the
        // blank between the parts. The 30 in 1h30 has no unit and is dropped, leaving 3600, and 45
        // alone gives 0.
        const std::pair<const char*, double> durations[] = {
            {"2d", 172800}, {"1h 15m", 4500}, {"1h30m", 5400}, {"1h30", 3600}, {"90s", 90}, {"45", 0}, {"", 0}};
        for (const auto& [text, seconds] : durations)
            EXPECT_DOUBLE_EQ(seconds, parseDuration(text)) << text;
        // A missing unit is passed over, but an unknown one is an error.
        EXPECT_THROW(parseDuration("5x"), Ogre::InvalidParametersException);

        std::tm date{};
        parseDate("1 1 2014", date);
        // mktime normalizes the structure it is given, so it works on a copy and the parsed date
        // stays as it was.
        std::tm copy = date;
        const std::time_t midnight = std::mktime(&copy);
        // Converting back to local time shows that the date stands for midnight in the local zone,
        // whichever zone the test runs in.
        const std::tm* local = std::localtime(&midnight);
        EXPECT_EQ(2014 - 1900, local->tm_year);
        EXPECT_EQ(0, local->tm_mon);
        EXPECT_EQ(1, local->tm_mday);
        EXPECT_EQ(0, local->tm_hour);
        EXPECT_EQ(0, local->tm_min);
    }
}
