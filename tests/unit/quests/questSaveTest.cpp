// The quest section of the café save, field by field, and a café's quests
// coming back from it; a record the catalogue does not know, or one with
// more counters than tasks, is read past without losing step. Reminders
// fire on café time.
#include "Data/cDataReader.h"
#include "Data/cDataWriter.h"
#include "questWorld.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace quests::test
{
    namespace
    {
        // The section's bytes as the format lays them out.
        class cBytes
        {
        public:
            // Appends four bytes, lowest first: 0xC0FFEE becomes EE FF C0 00. The shifts make the
            // result independent of the byte order of the machine running the test.
            cBytes& u32(uint32_t _value)
            {
                for (int i = 0; i < 4; ++i)
                    mBytes.push_back(uint8_t(_value >> (8 * i)));
                return *this;
            }
            cBytes& flag(bool _value)
            {
                mBytes.push_back(_value ? 1 : 0);
                return *this;
            }
            // memcpy takes over the bit pattern of the double, which a cast would convert to an
            // integer and a pointer cast could not do legally. The eight bytes then follow lowest
            // first, as in u32.
            cBytes& real(double _value)
            {
                uint64_t bits = 0;
                std::memcpy(&bits, &_value, 8);
                for (int i = 0; i < 8; ++i)
                    mBytes.push_back(uint8_t(bits >> (8 * i)));
                return *this;
            }
            // The length comes first as four bytes, and no terminator follows, so "h" is 01 00 00
            // 00 68 and an empty text is four zero bytes.
            cBytes& text(const std::string& _value)
            {
                u32(uint32_t(_value.size()));
                mBytes.insert(mBytes.end(), _value.begin(), _value.end());
                return *this;
            }
            // Id, state, viewed, timed, Duration and the counters.
            cBytes& record(const std::string& _id, uint32_t _state, bool _viewed, uint32_t _timed, double _duration,
                           std::vector<uint32_t> _counters)
            {
                text(_id).u32(_state).flag(_viewed).u32(_timed).real(_duration).u32(uint32_t(_counters.size()));
                for (uint32_t counter : _counters)
                    u32(counter);
                return *this;
            }
            const std::vector<uint8_t>& bytes() const { return mBytes; }

        private:
            std::vector<uint8_t> mBytes;
        };

        // Copies the bytes out, because the writer they are read from is a local of save() and
        // ends with it.
        std::vector<uint8_t> bytesOf(cDataWriter& _writer)
        {
            return std::vector<uint8_t>(_writer.getData(), _writer.getData() + _writer.getSize());
        }

        const char* const kTwoStoryQuests = R"(<Story CompleteText="#">
            <Q Id="a_three"><Tasks><T Id="test_count" Count="5"/><T Id="test_number" Count="2"/><T Id="test_count" Count="9"/></Tasks></Q>
            <Q Id="b_one"><Tasks><T Id="test_number" Count="1"/></Tasks></Q>
        </Story>)";
        const char* const kOneHoliday = R"(<Holiday CompleteText="#" FailText="#">
            <Q Id="h" EndLevel="9" StartDate="1 1 1970" EndDate="1 1 2100" Duration="1h"/></Holiday>)";
    }

    class cQuestSaveTest : public cQuestWorldTest
    {
    protected:
        std::vector<uint8_t> save()
        {
            cDataWriter writer;
            mQuests.save(writer);
            return bytesOf(writer);
        }

        // Reads _bytes followed by a marker into a fresh catalogue; answers
        // whether the marker was read in step.
        bool load(const std::vector<uint8_t>& _bytes, const sQuestFiles& _files)
        {
            // The old session goes first, so whatever the test finds afterwards comes from the
            // bytes and not from quests that were active before.
            mQuests.clearSession();
            EXPECT_EQ("", loadQuests(_files));
            std::vector<uint8_t> bytes = _bytes;
            cBytes marker;
            marker.u32(0xC0FFEE);
            bytes.insert(bytes.end(), marker.bytes().begin(), marker.bytes().end());
            cDataReader reader;
            reader.setData(bytes.data(), tez::UInt(bytes.size()));
            mQuests.load(reader);
            uint32_t read = 0;
            reader << read;
            return !reader.hasFailed() && read == 0xC0FFEE;
        }
    };

    TEST_F(cQuestSaveTest, TheSectionHoldsEveryQuestsStateAndCountersAndComesBackByteForByte)
    {
        sQuestFiles files;
        files.mStory = kTwoStoryQuests;
        files.mHoliday = kOneHoliday;
        ASSERT_EQ("", loadQuests(files));
        frame();
        // The event counts for both test_count tasks of a_three and passes over the test_number
        // task between them, which gives the counters 1, 0, 1 in the expected record.
        mQuests.incrementTask("test_count", sQuestEvent(), 0);
        mQuests.findQuest(QUEST_STORY, "a_three")->mViewed = true;
        mQuests.setActiveNextQuest("a_three");

        const std::vector<uint8_t> saved = save();
        cBytes expected;
        // In order: the started holidays, the quest lists each with its own count, the active
        // quests as Id and type, and last the current quest. The two zeros between the story and
        // holiday records stand for lists that are empty here. The holiday is timed with 3600
        // seconds, its 1h, and has no tasks, hence no counters.
        expected.u32(1).text("h")
            .u32(2)
            .record("a_three", QUEST_ACTIVE, true, 0, 0, {1, 0, 1})
            .record("b_one", QUEST_INACTIVE, false, 0, 0, {0})
            .u32(0)
            .u32(0)
            .u32(1)
            .record("h", QUEST_ACTIVE, false, 1, 3600, {})
            .u32(2).text("a_three").u32(QUEST_STORY).text("h").u32(QUEST_HOLIDAY)
            .text("a_three").u32(QUEST_STORY);
        EXPECT_EQ(expected.bytes(), saved);

        // Moves the clock between saving and loading. Without this the old and the new start time
        // would be equal, and the check on mStartTime below would prove nothing.
        gNow += 500;
        const tez::Int buttonUpdates = mViews.mButtonUpdates;
        ASSERT_TRUE(load(saved, files));
        EXPECT_THAT(active(), ElementsAre("a_three", "h"));
        EXPECT_EQ(buttonUpdates + 1, mViews.mButtonUpdates) << "the quest column follows the restored quests";
        EXPECT_TRUE(mQuests.findQuest(QUEST_STORY, "a_three")->mViewed) << "a quest opened before shows no new badge";
        EXPECT_FALSE(mQuests.findQuest(QUEST_HOLIDAY, "h")->mViewed);
        ASSERT_NE(nullptr, mQuests.getCurrentQuest());
        EXPECT_EQ("a_three", mQuests.getCurrentQuest()->mId);
        EXPECT_EQ(1u, mQuests.findQuest(QUEST_STORY, "a_three")->mTasks[2].mCounter);
        EXPECT_EQ(gNow, mQuests.findQuest(QUEST_HOLIDAY, "h")->mStartTime)
            << "a timed quest's time starts anew: the save keeps no start time";
        // Saving the restored quests again has to give the same bytes, so a field that load
        // dropped or changed would show here even if no line above looks at it.
        EXPECT_EQ(saved, save());

        // Started holidays survive: the holiday does not come again.
        mQuests.incrementTask("test_count", sQuestEvent(), 0);
        // The holiday's hour counts from the load, so 3600 seconds later it expires in the first
        // frame and is gone in the second. Its window is still open, so the restored list of
        // started holidays is what keeps it away.
        gNow += 3600;
        frame();
        frame();
        EXPECT_THAT(active(), ElementsAre("a_three"));
    }

    TEST_F(cQuestSaveTest, WithoutACurrentQuestTheSectionEndsWithAnEmptyId)
    {
        sQuestFiles files;
        ASSERT_EQ("", loadQuests(files));
        cBytes expected;
        // Six counts of zero, then the empty Id of the current quest. No type follows an empty Id,
        // unlike the Id and type pair that ends the section when a quest is current.
        expected.u32(0).u32(0).u32(0).u32(0).u32(0).u32(0).text("");
        EXPECT_EQ(expected.bytes(), save());
        ASSERT_TRUE(load(save(), files));
        EXPECT_EQ(nullptr, mQuests.getCurrentQuest());
    }

    TEST_F(cQuestSaveTest, UnknownQuestsAndSurplusCountersAreReadPastWithoutLosingStep)
    {
        sQuestFiles files;
        files.mStory = kTwoStoryQuests;
        ASSERT_EQ("", loadQuests(files));
        cBytes saved;
        // b_one has one task but three counters, so 1 is kept and 5 and 6 are read past. The
        // unknown "gone" brings four counters that belong to no task, and it is named again among
        // the active quests and as the current one, where it has to be ignored too.
        saved.u32(0)
            .u32(3)
            .record("gone", QUEST_ACTIVE, true, 0, 0, {7, 7, 7, 7})
            .record("b_one", QUEST_ACTIVE, true, 0, 0, {1, 5, 6})
            .record("a_three", QUEST_COMPLETED, false, 0, 0, {5, 2, 9})
            .u32(0).u32(0).u32(0)
            .u32(3).text("a_three").u32(QUEST_STORY).text("b_one").u32(QUEST_STORY).text("gone").u32(QUEST_STORY)
            .text("gone").u32(QUEST_STORY);
        ASSERT_TRUE(load(saved.bytes(), files)) << logText();
        EXPECT_EQ(1u, mQuests.findQuest(QUEST_STORY, "b_one")->mTasks[0].mCounter);
        EXPECT_THAT(active(), ElementsAre("b_one"))
            << "unknown quests stay out, and so does a completed quest whose reward was paid before the save";
        // The current quest named in the bytes is "gone", so none is current after the load.
        EXPECT_EQ(nullptr, mQuests.getCurrentQuest());
        // "gone" turns up three times and b_one has surplus counters, yet two warnings are
        // expected in all, not one for each mention.
        EXPECT_EQ(2u, linesStartingWith("Warning").size()) << logText();

        cBytes badState;
        badState.u32(0).u32(1).record("b_one", 9, false, 0, 0, {});
        EXPECT_FALSE(load(badState.bytes(), files)) << "a state no quest can have fails the save";
        cBytes tooMany;
        // Announces 100000 quest records where just the four bytes of the marker follow.
        tooMany.u32(0).u32(100000);
        EXPECT_FALSE(load(tooMany.bytes(), files)) << "a count beyond the bytes fails the save";
    }

    TEST_F(cQuestSaveTest, RemindersFireOnCafeTimeWhileTheCafeIsOpen)
    {
        sQuestFiles files;
        // The tip needs 500 money and comes round every 30 s, the arrow comes once at 20 s, and
        // the type 1 reminder leaves no line among those recorded here.
        files.mStory = R"(<Story CompleteText="#"><Q Id="r"><Tasks><T Id="test_count" Count="9"/></Tasks><Reminders>
            <R Type="2" Time="30" ActionTime="5" ActivateOnce="0" ItemId="machine" Money="500"/>
            <R Type="3" Time="20" ActionTime="4" ActivateOnce="1"/>
            <R Type="1" Time="10" ActionTime="4" ActivateOnce="0"/>
        </Reminders></Q></Story>)";
        ASSERT_EQ("", loadQuests(files));
        mViews.mMoney = 499;
        // A frame without elapsed time activates the quest, so the thirty frames after it are a
        // full 30 s for its reminders.
        frame(0);
        for (int i = 0; i < 30; ++i)
            frame(1.0f);
        // The arrow came at 20 s with its ActionTime of 4. At 30 s the tip was due, but 499 is one
        // short of the 500 it asks for.
        EXPECT_THAT(mViews.mShown, ElementsAre("arrow r 4")) << "money short at 30 s: the tip waits a whole time again";

        mViews.mMoney = 500;
        // Regime 8 stands for the closed café and 0, set below, for the open one. The money now
        // suffices, so the regime alone keeps the tip away.
        mViews.mRegime = 8;
        for (int i = 0; i < 30; ++i)
            frame(1.0f);
        EXPECT_EQ(1u, mViews.mShown.size()) << "no reminder while the café is closed";

        mViews.mRegime = 0;
        // At double speed a frame is twice the café time: 30 s in 15 frames.
        for (int i = 0; i < 15; ++i)
            frame(2.0f);
        // The tip's line gives the item's name, not its id machine, and its ActionTime of 5. The
        // arrow's 20 s have passed again as well, but ActivateOnce keeps it to the single line.
        EXPECT_THAT(mViews.mShown, ElementsAre("arrow r 4", "tip r Coffee machine 5"))
            << "the arrow fired once; the tip at its next full time";
    }
}
