// Quests frame by frame on a test clock and recording HUD views: story
// quests in order and by level, the additional limit, holidays once in
// their window, timed quests running out, requested next quests, progress,
// completion paid exactly once into the visit the quests run in, and buying
// a task for crystals.
#include "questWorld.h"

#include "Data/cPriceDiscounter.h"
#include "Game/cCafeVisit.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace quests::test
{
    namespace
    {
        // A quest element with one "test_count" task of _count events and a
        // reward of 5 crystals, 10 experience and 20 money.
        std::string quest(const std::string& _id, const std::string& _attributes = "", tez::UInt _count = 1,
                          const std::string& _children = "")
        {
            // The three reward ids are what the tests later see as crystals (real), experience
            // (exp) and money (monet). _attributes lands inside the opening tag and _children
            // after the rewards, which is where the tests put a NextQuest element.
            return "<Q Id=\"" + _id + "\" Name=\"" + _id + "\" " + _attributes + "><Tasks><T Id=\"test_count\" Count=\"" +
                   std::to_string(_count) +
                   "\"/></Tasks><Rewards><R id=\"real\" amount=\"5\"/><R id=\"exp\" amount=\"10\"/>"
                   "<R id=\"monet\" amount=\"20\"/></Rewards>" +
                   _children + "</Q>";
        }

        std::string story(const std::string& _quests)
        {
            return "<Story CompleteText=\"#\">" + _quests + "</Story>";
        }

        std::string additional(const std::string& _limits, const std::string& _quests)
        {
            // _limits is a run of L elements, one for each player level from 0 upwards, whose m is
            // how many additional quests may be active at that level.
            return "<Additional CompleteText=\"#\" FailText=\"#\"><MaxQuest>" + _limits + "</MaxQuest><Items>" +
                   _quests + "</Items></Additional>";
        }
    }

    TEST_F(cQuestWorldTest, StoryQuestsComeOneAtATimeInFileOrderWhenTheirLevelIsReached)
    {
        sQuestFiles files;
        files.mStory = story(quest("a_first", "StartLevel=\"0\"") + quest("b_second", "StartLevel=\"5\""));
        ASSERT_EQ("", loadQuests(files));
        // Level 3 reaches a_first's StartLevel of 0 but not b_second's 5, so after a_first it is
        // the level alone that holds b_second back.
        mViews.mLevel = 3;
        frame();
        EXPECT_THAT(active(), ElementsAre("a_first"));
        frame();
        EXPECT_THAT(active(), ElementsAre("a_first")) << "one story quest at a time";

        mQuests.incrementTask("test_count", sQuestEvent(), 0);
        // Set before the frame that completes the quest. With rewards flying, the quest would stay
        // active until onRewardLanded is called, and the level check below would never be reached.
        mViews.mRewardsFly = false;
        frame();
        EXPECT_EQ(QUEST_COMPLETED, mQuests.findQuest(QUEST_STORY, "a_first")->mState);
        EXPECT_THAT(active(), IsEmpty()) << "no reward flies: the quest leaves at once";
        frame();
        EXPECT_THAT(active(), IsEmpty()) << "the next one waits for level 5";
        mViews.mLevel = 5;
        frame();
        EXPECT_THAT(active(), ElementsAre("b_second"));
    }

    TEST_F(cQuestWorldTest, ACompletedQuestPaysOnceAndKeepsItsPlaceUntilItsRewardHasLanded)
    {
        sQuestFiles files;
        // a_first needs two events and has the default rewards; b_second has no level condition,
        // so a_first's place in the active list is what keeps it waiting.
        files.mStory = story(quest("a_first", "", 2) + quest("b_second"));
        ASSERT_EQ("", loadQuests(files));
        frame();
        // Makes a_first current first, so that the null current quest further down shows the
        // effect of the completion and not merely that none was ever chosen.
        mQuests.setActiveNextQuest("a_first");
        mQuests.incrementTask("test_count", sQuestEvent(), 0);
        mQuests.incrementTask("test_count", sQuestEvent(), 0);
        // An event of another type must leave the counter at the 2 it has just reached.
        mQuests.incrementTask("other_type", sQuestEvent(), 0);
        EXPECT_EQ(2u, mQuests.findQuest(QUEST_STORY, "a_first")->mTasks[0].mCounter);
        frame();
        // The recorded line holds money 20 and then experience 10; the 5 crystals are not part of
        // it and are checked through the views' balance.
        EXPECT_THAT(mViews.mShown, ElementsAre("reward a_first 20 10"));
        EXPECT_EQ(5, mViews.mCrystals);
        EXPECT_EQ(10u, mViews.mExperience);
        EXPECT_EQ(20, mViews.mMoney);
        EXPECT_EQ(nullptr, mQuests.getCurrentQuest()) << "a completed quest is current no more";
        EXPECT_FALSE(mQuests.getRemoveAtOnce());

        // Events while the reward flies count no more, and nothing pays twice.
        mQuests.incrementTask("test_count", sQuestEvent(), 0);
        // Two more frames with the reward still in the air: a second payment would bring the
        // crystals to 10, and a late event would bring the counter to 3.
        frame();
        frame();
        EXPECT_EQ(5, mViews.mCrystals);
        EXPECT_EQ(2u, mQuests.findQuest(QUEST_STORY, "a_first")->mTasks[0].mCounter);
        EXPECT_THAT(active(), ElementsAre("a_first")) << "the completed quest still blocks the next story quest";

        // The landing ends the wait that began with the completion. From here the story place is
        // free, and the next frame can fill it with b_second.
        mQuests.onRewardLanded("a_first");
        EXPECT_TRUE(mQuests.getRemoveAtOnce());
        frame();
        EXPECT_THAT(active(), ElementsAre("b_second"));
        EXPECT_EQ(5, mViews.mCrystals);
    }

    TEST_F(cQuestWorldTest, AQuestWithTasksLeftShowsHowManyAreDoneOnlyWhenThatChanges)
    {
        sQuestFiles files;
        // The first two tasks share a type and differ in the number they accept: the first wants a
        // 1 once, the second a 2 twice. An event with number 2 therefore moves the second task
        // alone.
        files.mStory = story(R"(<Q Id="three"><Tasks><T Id="test_number" Count="1"><AdditionalIds><A Additional="1"/></AdditionalIds></T>
            <T Id="test_number" Count="2"><AdditionalIds><A Additional="2"/></AdditionalIds></T>
            <T Id="test_count" Count="1"/></Tasks></Q>)");
        ASSERT_EQ("", loadQuests(files));
        frame();
        mQuests.incrementTask("test_number", sQuestEvent::number(2), 0);
        frame();
        EXPECT_THAT(mViews.mShown, IsEmpty()) << "a task half done is no task done";
        // The second event with number 2 brings that task to 2 of 2, so one task of three is done
        // and the line reads 1/3. The third such event changes no count of finished tasks, so the
        // frame after it adds no line.
        mQuests.incrementTask("test_number", sQuestEvent::number(2), 0);
        frame();
        mQuests.incrementTask("test_number", sQuestEvent::number(2), 0);
        frame();
        EXPECT_THAT(mViews.mShown, ElementsAre("done three 1/3")) << "a finished task counting on shows nothing new";
        // Both remaining tasks finish before the same frame, so 2/3 is never shown and the quest
        // goes straight to its reward, which is 0 0 because the element has no Rewards.
        mQuests.incrementTask("test_number", sQuestEvent::number(1), 0);
        mQuests.incrementTask("test_count", sQuestEvent(), 0);
        frame();
        EXPECT_THAT(mViews.mShown, ElementsAre("done three 1/3", "reward three 0 0"));
    }

    TEST_F(cQuestWorldTest, AdditionalQuestsFillUpToTheLimitOfThePlayersLevel)
    {
        sQuestFiles files;
        // Level 0 allows one quest and level 1 allows two. x3 sits before x4 in the file but needs
        // level 4, so filling the list has to step over it instead of stopping there.
        files.mAdditional = additional(R"(<L m="1"/><L m="2"/>)",
                                       quest("x1") + quest("x2") + quest("x3", "StartLevel=\"4\"") + quest("x4"));
        ASSERT_EQ("", loadQuests(files));
        frame();
        // The second frame gives x2 a chance to come in, which the limit of one has to refuse.
        frame();
        EXPECT_THAT(active(), ElementsAre("x1")) << "level 0 allows one";
        mViews.mLevel = 1;
        // Three frames are more than one free place needs, so a manager that went past the limit
        // of two would show it here.
        for (int i = 0; i < 3; ++i)
            frame();
        EXPECT_THAT(active(), ElementsAre("x1", "x2"));

        // A completed quest whose reward flies still counts towards the limit.
        mQuests.incrementTask("test_count", sQuestEvent(), 0);
        frame();
        frame();
        EXPECT_THAT(active(), ElementsAre("x1", "x2"));
        // Only x1's landing is reported. x1 leaves inside this call, before any frame, while x2 is
        // completed too but keeps its place because its own reward is still flying.
        mQuests.onRewardLanded("x1");
        EXPECT_THAT(active(), ElementsAre("x2")) << "the landing frees the place";
        frame();
        EXPECT_THAT(active(), ElementsAre("x2", "x4")) << "x3 waits for level 4";

        // A level past the list keeps the last limit.
        mViews.mLevel = 7;
        frame();
        EXPECT_THAT(active(), ElementsAre("x2", "x4"));
    }

    TEST_F(cQuestWorldTest, AHolidayIsOfferedOnceInsideItsWindowAndExpiresOnce)
    {
        sQuestFiles files;
        files.mHoliday = R"(<Holiday CompleteText="#" FailText="#">
            <Q Id="h1" StartLevel="2" EndLevel="4" StartDate="1 12 2013" EndDate="31 12 2013" Duration="1h"><Tasks><T Id="test_count" Count="9"/></Tasks></Q>
            <Q Id="h2" StartLevel="0" EndLevel="9" StartDate="1 12 2013" EndDate="31 12 2013" Duration="2h"/>
        </Holiday>)";
        ASSERT_EQ("", loadQuests(files));
        std::tm first{}, last{};
        parseDate("1 12 2013", first);
        parseDate("31 12 2013", last);
        // With -1 mktime works out for itself whether daylight saving applies. It is set after
        // parseDate, so nothing parsed can replace it, and the instants come out in local time.
        first.tm_isdst = last.tm_isdst = -1;
        const int64_t opens = int64_t(std::mktime(&first)), closes = int64_t(std::mktime(&last));

        // One second before the first instant of the window, which together with the next step
        // pins the start as inclusive.
        gNow = opens - 1;
        mViews.mLevel = 3;
        frame();
        EXPECT_THAT(active(), IsEmpty()) << "before the window";
        gNow = opens;
        frame();
        EXPECT_THAT(active(), ElementsAre("h1")) << "the window's first instant";
        frame();
        EXPECT_THAT(active(), ElementsAre("h1")) << "two timed quests are never active together";

        // h1 was started at opens and lasts 1h, so it runs out exactly 3600 seconds later, with
        // the last second no longer part of it.
        gNow = opens + 3600;
        frame();
        EXPECT_EQ(QUEST_EXPIRED, mQuests.findQuest(QUEST_HOLIDAY, "h1")->mState);
        // Expiring takes two frames: the one before marks h1 and announces it, and this one
        // removes it. The place is then free at once, so h2 starts at this same time.
        frame();
        EXPECT_THAT(mViews.mShown, ElementsAre("expired h1")) << "announced once";
        EXPECT_THAT(active(), ElementsAre("h2")) << "h1 has left; the next holiday comes";

        // h2 started at opens + 3600 and lasts 2h, which is 7200 seconds; at 7199 it has one
        // second left.
        gNow = opens + 3600 + 7199;
        frame();
        EXPECT_THAT(active(), ElementsAre("h2")) << "h2 runs on its own time";
        EXPECT_EQ(2u, mQuests.getStartedHolidays().size());
        gNow = opens + 3600 + 7200;
        // The first frame lets h2 expire and the second would offer a holiday again. The date is
        // still inside both windows, so it is the list of started holidays that prevents it.
        frame();
        frame();
        EXPECT_THAT(active(), IsEmpty()) << "a started holiday never comes again";
        EXPECT_THAT(mViews.mShown, ElementsAre("expired h1", "expired h2"));
        // The end of the window makes no difference any more, since both holidays have been
        // started.
        gNow = closes;
        frame();
        EXPECT_THAT(active(), IsEmpty());
    }

    TEST_F(cQuestWorldTest, RequestedNextQuestsComeBeforeAdditionalOnesAndUnservableOnesAreDropped)
    {
        sQuestFiles files;
        // The file order is a_story, b_story, c_high, so without the request b_story would follow
        // a_story. The types 0 and 2 are used with a story and a missing quest, and type 1 is one
        // that a request cannot serve.
        files.mStory = story(quest("a_story", "", 1, R"(<NextQuest Type="0" Id="c_high"/>)") +
                             quest("b_story", "", 1, R"(<NextQuest Type="2" Id="gone"/>)") +
                             quest("c_high", "StartLevel=\"9\"", 1, R"(<NextQuest Type="1" Id="anything"/>)"));
        files.mAdditional = additional(R"(<L m="1"/>)", quest("x1"));
        ASSERT_EQ("", loadQuests(files));
        // Completed quests leave in the same frame, so each frame below shows one stage:
        // completion records the request, and the next frame serves or drops it.
        mViews.mRewardsFly = false;
        frame();
        EXPECT_THAT(active(), ElementsAre("a_story", "x1"));
        mQuests.incrementTask("test_count", sQuestEvent(), 0);   // completes both
        frame();
        EXPECT_THAT(mQuests.getRequests(), ElementsAre(std::make_pair(0, std::string("c_high"))));
        // The request is served before the ordinary search for a story quest. c_high takes the
        // single story place although its StartLevel is 9, and b_story has to wait.
        frame();
        EXPECT_THAT(mQuests.getRequests(), IsEmpty());
        EXPECT_THAT(active(), ElementsAre("c_high")) << "requested above the player's level; it is the story quest now";

        mQuests.incrementTask("test_count", sQuestEvent(), 0);
        frame();
        EXPECT_THAT(mQuests.getRequests(), ElementsAre(std::make_pair(1, std::string("anything"))));
        // Dropping a request does not cost the frame: b_story, passed over before, is activated in
        // the same one. It also shows that an unservable request does not stay at the head of the
        // list and block what comes after.
        frame();
        EXPECT_THAT(mQuests.getRequests(), IsEmpty()) << "a request of type 1 is dropped";
        EXPECT_THAT(active(), ElementsAre("b_story"));

        mQuests.incrementTask("test_count", sQuestEvent(), 0);
        frame();
        EXPECT_THAT(mQuests.getRequests(), ElementsAre(std::make_pair(2, std::string("gone"))));
        frame();
        EXPECT_THAT(mQuests.getRequests(), IsEmpty()) << "a request of a quest that is not there is dropped";
        // Another frame finds nothing to activate, because a_story, c_high, b_story and x1 have
        // each been completed, and a completed quest is not taken again.
        frame();
        EXPECT_THAT(active(), IsEmpty());
    }

    TEST_F(cQuestWorldTest, QuestsWaitWhileTheHudHoldsThemStill)
    {
        sQuestFiles files;
        files.mStory = story(quest("a_first"));
        ASSERT_EQ("", loadQuests(files));
        // While this is false a frame activates nothing, although a_first has no level condition
        // and would otherwise come in the first frame. Nothing is lost by the wait: the first
        // allowed frame brings the quest.
        mViews.mQuestTime = false;
        frame();
        EXPECT_THAT(active(), IsEmpty());
        mViews.mQuestTime = true;
        frame();
        EXPECT_THAT(active(), ElementsAre("a_first"));
    }

    TEST_F(cQuestWorldTest, ATaskIsBoughtOnlyWithTheCrystalsItCostsAndTheLastOneCompletesTheQuest)
    {
        sQuestFiles files;
        // The costs differ, 4 and 2, so the balance after each purchase tells which task was paid
        // for.
        files.mStory = story(R"(<Q Id="buy"><Tasks><T Id="test_count" Count="3" Cost="4"/><T Id="test_count" Count="1" Cost="2"/></Tasks>
            <Rewards><R id="exp" amount="7"/></Rewards></Q>)");
        ASSERT_EQ("", loadQuests(files));
        frame();
        EXPECT_FALSE(mQuests.buyQuestTask(0)) << "no current quest";
        ASSERT_NE(nullptr, mQuests.setActiveNextQuest("buy"));
        // The call answers the quest that is current afterwards, so an unknown Id gives back the
        // earlier one and not null.
        EXPECT_EQ("buy", mQuests.setActiveNextQuest("no_such_quest")->mId) << "an unknown Id changes nothing";
        mViews.mCrystals = 3;
        // A refused purchase must leave both the crystals and the counter as they were, which the
        // next two lines check.
        EXPECT_FALSE(mQuests.buyQuestTask(0)) << "3 crystals do not buy a task of 4";
        EXPECT_EQ(3, mViews.mCrystals);
        EXPECT_EQ(0u, mQuests.getCurrentQuest()->mTasks[0].mCounter);
        // Exactly the price of both tasks: 6 - 4 leaves 2, and 2 - 2 leaves 0.
        mViews.mCrystals = 6;
        EXPECT_TRUE(mQuests.buyQuestTask(0));
        EXPECT_EQ(2, mViews.mCrystals);
        // Buying fills the counter up to the task's Count of 3 in one go, so it then looks like a
        // task finished by events.
        EXPECT_EQ(3u, mQuests.getCurrentQuest()->mTasks[0].mCounter);
        // Index 2 is one past the last task. It has to be refused before any crystals are taken,
        // as the balance of 0 after the next purchase confirms.
        EXPECT_FALSE(mQuests.buyQuestTask(2)) << "no such task";
        EXPECT_TRUE(mQuests.buyQuestTask(1));
        EXPECT_EQ(0, mViews.mCrystals);
        // No frame has run since the purchase, so buying the last open task has to complete and
        // pay the quest within the call itself.
        EXPECT_EQ(QUEST_COMPLETED, mQuests.findQuest(QUEST_STORY, "buy")->mState) << "completed at once";
        EXPECT_EQ(nullptr, mQuests.getCurrentQuest());
        EXPECT_EQ(7u, mViews.mExperience);
    }

    TEST_F(cQuestWorldTest, LeavingTheCafeForgetsItsQuestsRequestsAndStartedHolidays)
    {
        sQuestFiles files;
        // The completion leaves a request behind, which is normally served in the following frame.
        // The session is cleared before that frame, so it is still waiting when clearSession runs.
        files.mStory = story(quest("a_story", "", 1, R"(<NextQuest Type="0" Id="missing_later"/>)"));
        files.mHoliday = R"(<Holiday CompleteText="#" FailText="#"><Q Id="h" EndLevel="9" StartDate="1 1 1970" EndDate="1 1 2100" Duration="1h"/></Holiday>)";
        ASSERT_EQ("", loadQuests(files));
        mViews.mRewardsFly = false;
        frame();
        mQuests.incrementTask("test_count", sQuestEvent(), 0);
        // The event is counted while the HUD still allows quest time, but the frame that would
        // notice the finished task is held back, so the completion has to be picked up later.
        mViews.mQuestTime = false;
        mQuests.process(0);
        mViews.mQuestTime = true;
        // Completed in a frame the HUD did not allow: examined in the next.
        frame();
        EXPECT_FALSE(mQuests.getStartedHolidays().empty());
        mQuests.clearSession();
        EXPECT_THAT(mQuests.getRequests(), IsEmpty());
        EXPECT_TRUE(mQuests.getStartedHolidays().empty());
        EXPECT_TRUE(mQuests.getStoryQuests().empty());
        EXPECT_THAT(active(), IsEmpty());
    }

    // The rules look at the café the manager is handed, and at an empty one
    // (level 0) before and after; the catalogue reads its task types from the
    // records it is handed, and knows none without them.
    TEST_F(cQuestWorldTest, TheRulesSeeTheCafeTheManagerIsHandedAndAnEmptyOneWithout)
    {
        // Overrides the player's level alone and takes the rest of the café from the empty world,
        // so a change in the counter below can come from the level and nothing else.
        struct cCafeAtLevel : cEmptyQuestWorld
        {
            tez::UInt getPlayerLevel() const override { return 3; }
        } cafe;
        sQuestFiles files;
        files.mStory = story(R"(<Q Id="a_first"><Tasks><T Id="test_level" Count="9">)"
                             R"(<AdditionalIds><A Id="x" Additional="3"/></AdditionalIds></T></Tasks></Q>)");
        ASSERT_EQ("", loadQuests(files));
        frame();
        ASSERT_THAT(active(), ElementsAre("a_first"));
        // The reference stays good while the catalogue is loaded. It must not be read after
        // clearSession, which empties the quest lists.
        const sQuestTask& task = mQuests.findQuest(QUEST_STORY, "a_first")->mTasks.at(0);

        struct sStep
        {
            const char* name;
            const iQuestWorld* cafe;
            tez::UInt counter;
        };
        // The counter adds up across the steps, so their order matters: 0 without a café, 1 and 2
        // with it, and still 2 once it is let go. The last step also leaves the manager without a
        // pointer to the local cafe before that goes out of scope.
        for (const sStep& step : {sStep{"no café yet: level 0", nullptr, 0}, sStep{"the café at level 3", &cafe, 1},
                                  sStep{"still there", &cafe, 2}, sStep{"the café let go", nullptr, 2}})
        {
            mQuests.seeCafe(step.cafe);
            mQuests.incrementTask("test_level", sQuestEvent(), 0);
            EXPECT_EQ(step.counter, task.mCounter) << step.name;
        }

        // The old catalogue is cleared before the records are taken away, so the second load
        // starts from nothing. loadQuests answers the error text, which is empty when the files
        // are read without trouble.
        mQuests.clearSession();
        mQuests.seeRecords(nullptr);
        EXPECT_THAT(loadQuests(files), ::testing::HasSubstr("Unknown task type 'test_level'"));
    }

    // A completed quest's rewards go to the parts of the visit the manager
    // runs in; without a visit, those that need one are not granted.
    TEST_F(cQuestWorldTest, ACompletedQuestsRewardsGoToTheVisitTheManagerRunsIn)
    {
        // A quest of one task whose sole reward is a discount on the item machine; that reward
        // needs the visit's discounter, unlike crystals or experience, which the views take.
        const auto discounted = [](const std::string& _id) {
            return "<Q Id=\"" + _id + "\"><Tasks><T Id=\"test_count\" Count=\"1\"/></Tasks><Rewards>"
                   "<R id=\"discount_xxx\" amount=\"25\" itemId=\"machine\" time=\"60\"/></Rewards></Q>";
        };
        sQuestFiles files;
        // Two like quests, one for each step below: a_first is used up without a visit, and
        // b_second is then completed inside one.
        files.mStory = "<Story CompleteText=\"#\">" + discounted("a_first") + discounted("b_second") + "</Story>";
        ASSERT_EQ("", loadQuests(files));
        cPriceDiscounter discounter(&testClock);
        cCafeVisit visit;
        visit.seat(discounter);
        mViews.mRewardsFly = false;

        struct sStep
        {
            const char* name;
            const cCafeVisit* visit;
            tez::Int discount;
        };
        for (const sStep& step : {sStep{"no visit", nullptr, 0}, sStep{"the visit with its discounter", &visit, 25}})
        {
            // The visit has to be set before the quest completes, since the rewards are handed out
            // in the completing frame.
            mQuests.runIn(step.visit);
            frame();
            ASSERT_EQ(1u, active().size()) << step.name;
            mQuests.incrementTask("test_count", sQuestEvent(), 0);
            frame();
            EXPECT_THAT(active(), IsEmpty()) << step.name;
            // The quest leaves in both steps, so a reward that cannot be granted does not hold up
            // the completion. For a price of 100 the discount is 0 in the first step and 25 in the
            // second.
            EXPECT_EQ(step.discount, discounter.calculateDiscount("machine", 100)) << step.name;
        }
        // visit and discounter are locals that end with this test, while mQuests belongs to the
        // fixture and lives longer, so the manager has to let go of the visit here.
        mQuests.runIn(nullptr);
    }
}
