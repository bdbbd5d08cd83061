// Baristas and waiters serving in the test café: the service pass of a
// client (greeting, order, fetching, hand-over) as the states the member
// runs, the replacement offered for a wish beyond it, the barista's job
// choice in its order, the waiter's answers (what it serves itself, what it
// can have made, when it must go to the serving table), a drink that goes
// from the waiter over the serving table to the barista and back, and a
// client that leaves in the middle. The clients are fake faces that record
// what is done to them; the staff run on the café's frames.
#include "Data/cEmptyQuestWorld.h"
#include "Data/cGameDb.h"
#include "Data/cNoQuestRecords.h"
#include "Data/questTaskHandlers.h"
#include "Data/sQuestSight.h"
#include "Data/sQuestTask.h"
#include "Data/sRecipeConfig.h"
#include "Game/iQuestEvents.h"
#include "Game/cPersonalTaskManager.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cBarista.h"
#include "Game/scene/cGameOrder.h"
#include "Game/scene/cGameOrderTable.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/cOrderModels.h"
#include "Game/scene/cWaiter.h"
#include "Game/scene/iCafeViews.h"
#include "Game/scene/iStaffDisplays.h"
#include "Game/scene/logic/PersonageStateBarista.h"
#include "Game/scene/logic/PersonageStateMove.h"
#include "Game/scene/logic/PersonageStateService.h"
#include "Hud/cGameMoney.h"
#include "Hud/cGameUI.h"
#include "Game/cQuietCafeViews.h"
#include "cafeSaveWorld.h"
#include "scene/sceneScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <typeinfo>
#include <vector>

namespace cafe::test
{
    namespace
    {
        // A client that records what staff do to it: its order, hand-overs,
        // changed wishes, upsets and the effects over it. It queues in the
        // staff's task registry of the visit it was made in.
        class cRecordingClient : public cServable
        {
        public:
            // The visit is held by reference and must outlive the client. In the fixture it
            // belongs to a base class, which is destroyed after the fixture's own members.
            explicit cRecordingClient(const cCafeVisit& _visit) : mVisit(_visit) {}
            ~cRecordingClient() = default;

            // Looked up in the visit on each call rather than stored, so the client follows
            // whatever registry the visit holds at that moment.
            cPersonalTaskManager* getStaffTasks() const override { return mVisit.askAfter<cPersonalTaskManager>(); }
            cTipBase* getWishTip() const override { return nullptr; }
            tez::UInt getReceivedCount() const override { return tez::UInt(mGiven.size()); }
            // Open and served wishes together, so the total stays the same as recipes arrive: two
            // wishes count 2 + 0 at first and 1 + 1 after the first hand-over.
            tez::UInt getWishCount() const override { return tez::UInt(mWishes.size() + mGiven.size()); }
            void getWishList(std::vector<const sRecipeConfig*>& _wishes) const override { _wishes = mWishes; }
            // Wishes are matched by address, not by id, and all entries that hold the old pointer
            // are swapped. The journal gets its line even when none matched.
            void changeWish(const sRecipeConfig* _old, const sRecipeConfig* _new) override
            {
                std::replace(mWishes.begin(), mWishes.end(), _old, _new);
                mJournal.push_back("change " + _old->mId + " to " + _new->mId);
            }
            void upset() override { mJournal.push_back("upset"); }
            // The hand-over is journalled before the wish is checked, so a recipe nobody asked for
            // still leaves a "given" line and is then refused with false. Of two equal wishes one
            // hand-over settles just the first.
            tez::Bool giveRecipe(const sRecipeConfig& _recipe, tez::Bool& _substitute) override
            {
                _substitute = false;
                const auto wished = std::find(mWishes.begin(), mWishes.end(), &_recipe);
                mJournal.push_back("given " + _recipe.mId);
                if (wished == mWishes.end())
                    return false;
                mWishes.erase(wished);
                mGiven.push_back(&_recipe);
                return true;
            }
            void showMeltingEffect(const tez::String& _file) override { mJournal.push_back("effect " + _file); }
            // The client has finished ordering as soon as it is asked.
            tez::Bool conversationEnded() const override { return true; }

            // The recipes are not owned and are compared by address. A test that wishes for a
            // recipe of its own must pass that very object and keep it alive while staff work on
            // it.
            std::vector<const sRecipeConfig*> mWishes;
            std::vector<const sRecipeConfig*> mGiven;
            std::vector<std::string> mJournal;

        private:
            const cCafeVisit& mVisit;
        };

        // Staff displays that record the change bubbles and close one only
        // when the test says so.
        class cRecordingDisplays : public iStaffDisplays
        {
        public:
            // Writes into the caller's list, so what was shown can be read without access to the
            // displays object itself.
            explicit cRecordingDisplays(std::vector<std::string>& _journal) : mJournal(_journal) {}
            void showNeedMoney() override {}
            void hideNeedMoney() override {}
            tez::Bool isNeedMoneyShown() const override { return false; }
            // The prefix tells the two bubbles of one replacement apart, as in "missing latte"
            // followed by "replacement r_coffee".
            void showChangeBubble(const sRecipeConfig& _recipe, tez::Bool _missing) override
            {
                mJournal.push_back(std::string(_missing ? "missing " : "replacement ") + _recipe.mId);
            }
            void discardChangeBubble() override {}
            void showFiredNotice() override { mJournal.push_back("fired notice"); }
            // The player never presses the button here, so the notice is not answered during a
            // test.
            tez::Bool pressFiredNoticeOk() override { return false; }

        private:
            std::vector<std::string>& mJournal;
        };

        class cRecordingViews : public cQuietCafeViews
        {
        public:
            // With recording off a member gets no displays at all, which is the case the test
            // without views needs. The flag is read when the displays are asked for, so it has to
            // be set before that.
            std::unique_ptr<iStaffDisplays> makeStaffDisplays(cGamePersonal&) override
            {
                return mRecordBubbles ? std::make_unique<cRecordingDisplays>(mBubbles) : nullptr;
            }

            tez::Bool mRecordBubbles = false;
            std::vector<std::string> mBubbles;
        };

        // The short name of a state: "GetProduct" for cPersonageStateGetProduct<T>.
        template <typename T>
        std::string nameOf(const cActorState<T>& _state)
        {
            static const std::regex name("(?:cPersonageState|cActorState)([A-Za-z]+?)I");
            std::smatch m;
            const std::string mangled = typeid(_state).name();
            return std::regex_search(mangled, m, name) ? m[1].str() : mangled;
        }

        // The running states of _machine from the outermost in, "A/B/C".
        template <typename T>
        std::string runningPath(const cActorStateMachine<T>& _machine)
        {
            std::string path;
            // Each compound state runs a machine of its own, so the walk goes from a state to the
            // current state of its nested machine. It ends at a plain state, or at a compound with
            // no child running, whose name is then the last part. A machine without a state gives
            // an empty path.
            for (const cActorState<T>* state = _machine.getCurrent(); state;)
            {
                path += (path.empty() ? "" : "/") + nameOf(*state);
                const auto* compound = dynamic_cast<const cActorStateCompound<T>*>(state);
                state = compound ? compound->getNested().getCurrent() : nullptr;
            }
            return path;
        }

        // The café's own barista and waiter serve the fake clients. A test seats a client, lets
        // playUntil() run frames, and then compares the client's journal, the noted state paths or
        // the log with what it expects.
        class cStaffServiceTest : public cSaveTest
        {
        protected:
            void SetUp() override
            {
                cSaveTest::SetUp();
                mModels.load();
                // Must come before the café is loaded, so that the flag already stands when staff
                // first ask for their displays. Set later, a member could have been given none.
                mViews.mRecordBubbles = recordsBubbles();
                mCafe->load();
                // The cast also yields null when the member is of another class. A failed
                // assertion in SetUp() keeps the test body from running, so tests use both
                // pointers unchecked.
                mBarista = dynamic_cast<cBarista*>(mCafe->findPersonalByConfig("barista1"));
                mWaiter = dynamic_cast<cWaiter*>(mCafe->findPersonalByConfig("waiter1"));
                ASSERT_NE(nullptr, mBarista);
                ASSERT_NE(nullptr, mWaiter);
                mMoney->setMoney(100000, true);
                mHud->getRegime().setGameRegime(cCafeRegime::REGIME_OPEN, false);
                mBarista->setCellPos(2, 1);
                mWaiter->setCellPos(3, 1);
                mMachine = place("coffee_machine", 2, 3);
                ASSERT_NE(nullptr, mMachine);
                // TheBaristaChoosesItsJobsInOrder looks this stool's point up again by its cell
                // {8, 3}, so the two places must change together.
                mStool = place("bar_chair", 8, 3);
                mTable = place("table2", 6, 6);
            }
            void TearDown() override
            {
                // A client still registered is taken out while the registry and the rest of the
                // fixture exist. The check passes over one that was not seated or that a test has
                // already unregistered.
                for (cRecordingClient* client : {&mClient, &mSecond})
                    if (client->getTaskId() != cServable::kNoTask)
                        client->unregisterStaffTask();
                cSaveTest::TearDown();
            }
            // Asked from SetUp() and not from the constructor, where a virtual call would not yet
            // reach the override in cChangeBubbleTest.
            virtual tez::Bool recordsBubbles() const { return false; }

            const sRecipeConfig* recipe(const char* _id) const { return mDb->findRecipe(_id); }

            // _client sits at the first seat point of _device wishing _wishes,
            // its staff task registered.
            void seat(cRecordingClient& _client, cGameDevice* _device, std::vector<const sRecipeConfig*> _wishes)
            {
                sActionPoint* seat = nullptr;
                for (const sActionPoint& point : mPoints->getActionPoints())
                    if (point.device == _device && (point.role & sActionPoint::ROLES_SEAT) && point.occupied == sActionPoint::FREE)
                    {
                        // The list is walked through const references, so the point is looked up
                        // again by its cell to get one that can be changed.
                        seat = mPoints->findActionPoint(sCellPoint{point.column, point.row});
                        break;
                    }
                // A fatal assertion leaves only this helper, not the test that called it. The
                // client then stays without a seat and a task, and the test goes on to fail at its
                // own checks.
                ASSERT_NE(nullptr, seat);
                // The seat is marked as taken by hand, since a fake client does not walk in.
                // Another call for the same device then passes over this point.
                seat->occupied = sActionPoint::SEATED;
                _client.setActionPoint(seat);
                _client.mWishes = std::move(_wishes);
                // Registered last, once the seat and the wishes are set, so staff cannot pick up a
                // client that is only half prepared.
                _client.registerStaffTask(0, 0);
            }

            // Café frames of a tenth of a second, the devices and the staff
            // working in each,
            // until _done or _seconds have passed; each new running path of the
            // members is noted.
            template <typename tDone>
            bool playUntil(tDone _done, tez::Float _seconds = 300.0f)
            {
                // The limit is café time, not real time: the default of 300 seconds is about 3000
                // frames. The condition is tested before each frame, so one that already holds
                // plays none, and once more after the last frame.
                for (tez::Float played = 0.0f; played < _seconds; played += 0.1f)
                {
                    if (_done())
                        return true;
                    cafeFrame(0.1f);
                    for (cGameDevice* device : mCafe->getDevices())
                        device->process(0.1f);
                    // The barista works before the waiter in each frame, so what the barista puts
                    // down can be seen by the waiter in the same frame, but not the other way
                    // round.
                    mBarista->process(0.1f);
                    mWaiter->process(0.1f);
                    // Noted once per frame, after both have worked. A state entered and left
                    // within a single frame does not appear in the paths.
                    note(mBaristaPaths, runningPath(mBarista->getMachine()));
                    note(mWaiterPaths, runningPath(mWaiter->getMachine()));
                }
                return _done();
            }
            static void note(std::vector<std::string>& _paths, const std::string& _path)
            {
                // Drops a path equal to the last one noted, so a state that runs for many frames
                // gives one entry, while coming back to it later gives another.
                if (!_path.empty() && (_paths.empty() || _paths.back() != _path))
                    _paths.push_back(_path);
            }
            // The leaves of the paths in order, "C" of "A/B/C", without idling
            // and without compounds whose children have all ended.
            static std::vector<std::string> leaves(const std::vector<std::string>& _paths)
            {
                std::vector<std::string> names;
                for (const std::string& path : _paths)
                {
                    const std::string leaf = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
                    // Neighbours are compared after the filter, so equal leaves with only dropped
                    // entries between them merge: "ProcessClients/Move", "Idle",
                    // "ProcessClients/Move" gives a single "Move". An expected list must therefore
                    // not hold the same name twice in a row.
                    if (leaf != "Idle" && leaf.rfind("Process", 0) != 0 && (names.empty() || names.back() != leaf))
                        names.push_back(leaf);
                }
                return names;
            }
            // Null if the placed device is not a serving table. This kind has three places, which
            // the test of the full table counts on.
            cGameOrderTable* placeServingTable() { return dynamic_cast<cGameOrderTable*>(place("oficiant_table_big", 11, 2)); }

            cRecordingViews mViews;
            // Puts mViews into the visit. It is declared after mViews and so is destroyed before
            // it, which keeps the visit from holding views that are gone.
            tCafeVisitSeat<iCafeViews> mViewsSeat{mVisit, mViews};
            cOrderModels mModels;
            // Declared before the clients, so it is destroyed after them.
            cPersonalTaskManager mStaffTasks;
            // Set in SetUp() and not owned: staff and devices belong to the café.
            cBarista* mBarista = nullptr;
            cWaiter* mWaiter = nullptr;
            cGameDevice* mMachine = nullptr;
            cGameDevice* mStool = nullptr;
            cGameDevice* mTable = nullptr;
            cRecordingClient mClient{mVisit};
            cRecordingClient mSecond{mVisit};
            // Collected over all playUntil() calls of a test and not cleared in between, so a
            // later look still finds the states of earlier stretches.
            std::vector<std::string> mBaristaPaths;
            std::vector<std::string> mWaiterPaths;
        };

        // The same café, but with displays that record. A wish change then waits until the test
        // closes each bubble through onChangeBubbleClosed().
        class cChangeBubbleTest : public cStaffServiceTest
        {
        protected:
            tez::Bool recordsBubbles() const override { return true; }
        };
    }

    TEST_F(cStaffServiceTest, ABaristaGreetsABarClientTakesTheOrderRunsTheMachineAndHandsTheRecipeOver)
    {
        cGameDevice* teaMachine = place("tea_machine", 4, 3);
        seat(mClient, mStool, {recipe("r_tea_a")});
        // With nothing ready the barista cannot simply take a portion. This is what brings
        // RunMachine and WaitMachine into the expected list.
        ASSERT_EQ(0u, teaMachine->getReadyCount(0));
        ASSERT_TRUE(playUntil([&] { return !mClient.mGiven.empty(); })) << ::testing::PrintToString(mBaristaPaths);

        // The two moves are separate trips, first to the client and then to the machine. They stay
        // apart in the list because greeting and order lie between them.
        const std::vector<std::string> expected{"Move",      "Hello",       "GetOrder",   "Move",     "RunMachine",
                                                "WaitMachine", "GetProduct", "MoveSalver", "GiveOrder"};
        EXPECT_EQ(expected, leaves(mBaristaPaths));
        // Shows the nesting, which leaves() hides: the pass over the client holds the handling of
        // one wish, and that holds the single step.
        EXPECT_EQ("ProcessClients/ProcessWish/GetProduct",
                  *std::find_if(mBaristaPaths.begin(), mBaristaPaths.end(),
                                [](const std::string& _path) { return _path.find("GetProduct") != std::string::npos; }));
        const std::vector<std::string> journal{"given r_tea_a", "effect game/effects/FlyPlus.xml"};
        EXPECT_EQ(journal, mClient.mJournal);
        EXPECT_EQ(teaMachine->getConfig()->mOutputCount - 1, teaMachine->getReadyCount(0))
            << "the machine cooked its batch and one portion was taken";

        // The pass over: the client is let go, unlocked.
        ASSERT_TRUE(playUntil([&] { return !mBarista->getClient(); }, 5.0f));
        EXPECT_EQ(nullptr, mClient.getStaff());
        EXPECT_FALSE(mClient.isConversationStarted());
        EXPECT_TRUE(log().contains("Staff 'barista1' hands 'r_tea_a' to 'its client'"));
    }

    TEST_F(cStaffServiceTest, ARecipeTheBaristaCooksForItsBarClientCountsForTheQuestsByItsComponents)
    {
        // The quests hear the cooking and run the barista rule on a task that
        // asks barista1 for recipes without components.
        struct sCookingQuests : iQuestEvents
        {
            // Other events reach this object too, so anything but the barista's cooking is left
            // out before the journal and the rule see it.
            void incrementTask(const tez::String& _taskType, const sQuestEvent& _event, tez::Int _value) override
            {
                if (_taskType != "barista_cook_x_drinks")
                    return;
                mCooks.push_back(_event.mId + " " + std::to_string(_value));
                // Runs the real rule for this task type on mTask, so the test covers both what the
                // café reports and how a quest counts it.
                findTaskProgressHandler(_taskType)(mTask, _event, {mNoCafe, mNoRecords}, _value, false);
            }
            std::vector<std::string> mCooks;
            cEmptyQuestWorld mNoCafe;
            cNoQuestRecords mNoRecords;
            sQuestTask mTask;
        } quests;
        // Declared after quests and therefore destroyed before it, so the visit does not keep a
        // pointer to a local that is gone.
        tCafeVisitSeat<iQuestEvents> questsSeat(mVisit, quests);
        quests.mTask.mCount = 1;
        // Names the member who has to cook; the zeros go with the recipe without components that
        // is served below.
        quests.mTask.mTargets = {{"barista1", 0, 0}};
        place("tea_machine", 4, 3);
        seat(mClient, mStool, {recipe("r_tea_a")});
        ASSERT_TRUE(playUntil([&] { return !mClient.mGiven.empty(); }));
        EXPECT_EQ(std::vector<std::string>{"barista1 0"}, quests.mCooks) << "its staff record, no components";
        // The counter rises by one although the reported value is 0. That value is the number of
        // components, not the number of drinks.
        EXPECT_EQ(1u, quests.mTask.mCounter);
    }

    TEST_F(cChangeBubbleTest, AWishBeyondTheMemberIsReplacedOnlyOnceBothBubblesHaveShown)
    {
        // A drink with a component, beyond a barista at shop level 0.
        sRecipeConfig latte = *recipe("r_coffee");
        // A copy of the coffee with another id, so the journal can tell the two apart. One
        // component is already too much at shop level 0, which makes the wish need a replacement.
        latte.mId = "latte";
        latte.mComponentCount = 1;
        mBarista->setShopLevel(0);
        seat(mClient, mStool, {&latte});
        ASSERT_TRUE(playUntil([&] { return !mViews.mBubbles.empty(); }));
        EXPECT_EQ(std::vector<std::string>{"missing latte"}, mViews.mBubbles);
        // Compared by address: the member must hold the very object the client wishes for, since
        // changeWish() finds the old wish by its pointer.
        EXPECT_EQ(&latte, mBarista->getReplacedWish());
        EXPECT_EQ(recipe("r_coffee"), mBarista->getReplacementWish()) << "the drink the café makes";

        // Closing the first bubble only opens the second; the client's wish is still the old one.
        mBarista->onChangeBubbleClosed();
        EXPECT_EQ((std::vector<std::string>{"missing latte", "replacement r_coffee"}), mViews.mBubbles);
        EXPECT_TRUE(mClient.mJournal.empty()) << "nothing changes while the replacement shows";
        // The condition never holds, so this plays a full second of frames. It shows that an open
        // bubble does not run out and that the frames alone do not push the change through.
        playUntil([] { return false; }, 1.0f);
        EXPECT_TRUE(mClient.mJournal.empty());

        // Closing the second bubble makes the change within the call, so the journal is checked
        // without playing a frame.
        mBarista->onChangeBubbleClosed();
        EXPECT_EQ((std::vector<std::string>{"change latte to r_coffee", "upset"}), mClient.mJournal);
        ASSERT_TRUE(playUntil([&] { return !mClient.mGiven.empty(); }));
        EXPECT_EQ(recipe("r_coffee"), mClient.mGiven.front()) << "the replacement is served";
        const std::vector<std::string> done = leaves(mBaristaPaths);
        // Only the presence of the state is checked. How many other steps surround it depends on
        // how long the bubbles stayed open.
        EXPECT_NE(done.end(), std::find(done.begin(), done.end(), "ChangeOrder"));
    }

    TEST_F(cStaffServiceTest, WithoutViewsTheReplacementIsTakenAtOnceAndAWishWithoutOneIsLeft)
    {
        sRecipeConfig latte = *recipe("r_coffee");
        latte.mId = "latte";
        latte.mComponentCount = 1;
        // Copied from the latte, so it keeps the one component that puts it beyond the barista.
        // Only its kind differs, and the café has nothing of that kind to offer instead.
        sRecipeConfig cocoa = latte;
        cocoa.mId = "cocoa";
        cocoa.mType = sRecipeConfig::KIND_ICE_CREAM;
        mBarista->setShopLevel(0);
        seat(mClient, mStool, {&latte, &cocoa});
        ASSERT_TRUE(playUntil([&] { return !mClient.mGiven.empty(); }));
        // The whole journal is compared, so any line about the cocoa would fail here. The change
        // and the upset come at once because there are no displays to wait for.
        EXPECT_EQ((std::vector<std::string>{"change latte to r_coffee", "upset", "given r_coffee",
                                            "effect game/effects/FlyPlus.xml"}),
                  mClient.mJournal)
            << "an ice cream with nothing of its kind to replace it is neither offered nor served";
        ASSERT_TRUE(playUntil([&] { return !mBarista->getClient(); }, 10.0f)) << "the pass ends with nothing left";
        // The latte was replaced and served, which takes it off the list. The cocoa stays as an
        // open wish and must not keep the pass from ending.
        EXPECT_EQ(std::vector<const sRecipeConfig*>{&cocoa}, mClient.mWishes);
    }

    TEST_F(cStaffServiceTest, TheBaristaChoosesItsJobsInOrder)
    {
        cGameOrderTable* table = placeServingTable();
        ASSERT_NE(nullptr, table);
        cActorStateMachine<cBarista>& machine = mBarista->getMachine();
        // Every kind of job waits at once.
        const tez::Int uncooked = table->addOrder(mWaiter, recipe("r_coffee"), false);
        const tez::Int spoilt = table->addOrder(nullptr, recipe("r_coffee"), true);
        // A very great age and one short process() call turn the order dead. The assertion after
        // it secures this, since the second step needs a spoilt order.
        table->findOrder(spoilt)->setElapsedTime(1e6f);
        table->findOrder(spoilt)->process(0.1f);
        ASSERT_TRUE(table->findOrder(spoilt)->isDead());
        sActionPoint* stool = mPoints->findActionPoint(sCellPoint{8, 3});
        stool->makeGarbage();
        ASSERT_TRUE(stool->hasGarbage());
        // The client gets a stool of its own, because the first one carries the garbage of another
        // step.
        cGameDevice* secondStool = place("bar_chair", 9, 3);
        seat(mClient, secondStool, {recipe("r_coffee")});
        // An empty machine is a job as well, the last in the order. The assertion confirms that
        // the café would offer this machine to be run.
        mMachine->setReadyCount(0, 0, false);
        ASSERT_EQ(mMachine, mCafe->findDeviceToRun());

        struct sStep
        {
            const char* job;
            std::function<void()> clear;
        };
        // Listed from the first choice to the last. Each step expects its job while all the later
        // ones still wait, then clears only that job, so the next choice has to fall on the next
        // line.
        const std::vector<sStep> steps{
            {"ProcessOrder", [&] { table->removeOrder(uncooked); }},
            {"ProcessOrderTableGarbage", [&] { table->removeOrder(spoilt); }},
            // Being removed, the pile is no job any more.
            {"ProcessGarbage", [&] { mStool->cleanGarbage(tez::UInt(stool->index)); }},
            {"ProcessClients", [&] { mClient.unregisterStaffTask(); }},
            {"ProcessRunMachine", [&] { mMachine->setReadyCount(0, 1, false); }},
        };
        for (const sStep& step : steps)
        {
            // For running a machine the return value of checkJob() is not looked at; only the
            // state entered counts there. The call stands first in the condition, so it is made in
            // each step.
            EXPECT_TRUE(mBarista->checkJob() || std::string(step.job) == "ProcessRunMachine") << step.job;
            // Only the outermost state names the job. Without a slash find() gives npos, and
            // substr() then returns the whole path.
            EXPECT_EQ(step.job, runningPath(machine).substr(0, runningPath(machine).find('/')));
            step.clear();
            // The job is dropped by hand: the state first, then the ids and the machine's flag it
            // may have set. What a step leaves behind would otherwise influence the next choice.
            machine.switchState(nullptr);
            mBarista->cancelJob();
            mBarista->setOrderId(-1);
            mBarista->setDeviceId(-1);
            mMachine->setUserFlag(false);
        }
        mBarista->checkJob();
        EXPECT_EQ("Idle", runningPath(machine)) << "nothing left: it idles at home";
    }

    TEST_F(cStaffServiceTest, AnOrderTheBaristaCannotMakeKeepsItFromChoosingUntilItsMachineRunsEmpty)
    {
        cGameOrderTable* table = placeServingTable();
        sRecipeConfig latte = *recipe("r_coffee");
        latte.mId = "latte";
        // Two components against shop level 1 put the drink out of the barista's reach, while the
        // plain coffee of the client stays within it.
        latte.mComponentCount = 2;
        mBarista->setShopLevel(1);
        const tez::Int place = table->addOrder(mWaiter, &latte, false);
        seat(mClient, mStool, {recipe("r_coffee")});
        EXPECT_TRUE(mBarista->checkJob());
        EXPECT_EQ(place, mBarista->getOrderId()) << "the order it cannot make is kept";
        // The 14 characters are the length of "ProcessClients", so the nested states are cut off.
        EXPECT_EQ("ProcessClients", runningPath(mBarista->getMachine()).substr(0, 14)) << "and the next job taken";
        // Keeping the order's id is not the same as starting on it: the order must not be locked
        // for cooking while the member serves someone else.
        EXPECT_FALSE(table->findOrder(place)->isLockedForCooking());
    }

    TEST_F(cStaffServiceTest, TheWaiterServesCakesAndIceCreamsItselfAndHasDrinksMadeOnlyWithAServingTable)
    {
        sRecipeConfig cake = *recipe("r_cake");
        cake.mType = sRecipeConfig::KIND_CAKE;
        sRecipeConfig ice = cake;
        ice.mType = sRecipeConfig::KIND_ICE_CREAM;
        sRecipeConfig cakeWithCream = cake;
        cakeWithCream.mComponentCount = 1;
        sRecipeConfig latte = *recipe("r_coffee");
        latte.mComponentCount = 2;
        // One row asks the same recipe three things: whether the waiter serves it alone, and
        // whether it can be had without and with a serving table. Only the last answer may rest on
        // the barista.
        struct sCase
        {
            const char* name;
            const sRecipeConfig* recipe;
            bool serves;
            bool makesWithoutTable;
            bool makesWithTable;
        };
        const std::vector<sCase> cases{
            {"cake", &cake, true, true, true},
            {"ice cream", &ice, true, true, true},
            {"cake with a component", &cakeWithCream, false, false, true},
            {"drink", recipe("r_coffee"), false, false, true},
            {"drink beyond the barista", &latte, false, false, false},
            {"nothing", nullptr, false, false, false},
        };
        // Fixes the line between the two drinks: the coffee is within level 1, while the latte
        // with its two components is not, even with a table.
        mBarista->setShopLevel(1);
        for (const sCase& c : cases)
        {
            EXPECT_EQ(c.serves, mWaiter->canServe(c.recipe)) << c.name;
            EXPECT_EQ(c.makesWithoutTable, mWaiter->canMakeRecipe(c.recipe)) << c.name;
        }
        // The only change between the two loops, so each answer that differs is due to the table.
        placeServingTable();
        for (const sCase& c : cases)
            EXPECT_EQ(c.makesWithTable, mWaiter->canMakeRecipe(c.recipe)) << c.name << " with a serving table";
        // Without a barista the table is of no use for drinks, but a plain cake does not depend on
        // either.
        mCafe->removePersonalFromScene("barista1");
        EXPECT_FALSE(mWaiter->canMakeRecipe(recipe("r_coffee"))) << "no barista at work";
        EXPECT_TRUE(mWaiter->canMakeRecipe(&cake));
    }

    TEST_F(cStaffServiceTest, TheWaiterGoesToTheServingTableForItsReadyOrderOrToPutOneForAWishOfItsClient)
    {
        cGameOrderTable* table = placeServingTable();
        sRecipeConfig cake = *recipe("r_cake");
        cake.mType = sRecipeConfig::KIND_CAKE;
        const sRecipeConfig* coffee = recipe("r_coffee");
        // The client is neither seated nor registered and no frame is played. The waiter's answers
        // are asked for directly, so nothing else changes the table meanwhile.
        mWaiter->setClient(&mClient);

        mClient.mWishes = {&cake};
        // The waiter works on wishes it has collected, so this must be called again each time the
        // test changes the client's list.
        mWaiter->collectWishes();
        EXPECT_FALSE(mWaiter->needsServingTable()) << "a cake it fetches itself";

        mClient.mWishes = {&cake, coffee};
        mWaiter->collectWishes();
        EXPECT_TRUE(mWaiter->needsServingTable()) << "room for an order of the drink";
        EXPECT_EQ(coffee, mWaiter->getTableRecipe());

        // A ready drink nobody has taken is reserved for the waiter.
        const tez::Int ready = table->addOrder(nullptr, coffee, true);
        // More than a question: when a ready order fits, the call also reserves it for this waiter
        // and notes its place, as the next two checks show.
        EXPECT_TRUE(mWaiter->needsServingTable());
        EXPECT_EQ(mWaiter, table->findOrder(ready)->getWaiter());
        EXPECT_EQ(ready, mWaiter->getOrderIndex());
        // Which is then its own ready order, for its client.
        mWaiter->clearWishes();
        // No wish is left to put an order for, so the answer can only come from the order reserved
        // a moment ago. The client must still be known, as the order is meant for it.
        EXPECT_TRUE(mWaiter->needsServingTable());
        EXPECT_EQ(&mClient, mWaiter->getClient());

        // A full table: no trip for a new order.
        table->removeOrder(ready);
        // Client and wishes are set up anew, so that the waiter wants the coffee again and only
        // the lack of room can make the answer false.
        mWaiter->setClient(&mClient);
        mWaiter->collectWishes();
        // Teas and not coffees, and none of them ready, so the waiter finds nothing to take. Three
        // fill the three places.
        table->addOrder(nullptr, recipe("r_tea_a"), false);
        table->addOrder(nullptr, recipe("r_tea_a"), false);
        table->addOrder(nullptr, recipe("r_tea_a"), false);
        ASSERT_FALSE(table->hasFreePlace());
        EXPECT_FALSE(mWaiter->needsServingTable());
    }

    TEST_F(cStaffServiceTest, ADrinkForATableGoesOverTheServingTableToTheBaristaAndBackThroughTheWaiter)
    {
        placeServingTable();
        // A seat at a table and not at the bar, which makes this client the waiter's. The waiter
        // cannot make the coffee itself, so the serving table has to be used.
        seat(mClient, mTable, {recipe("r_coffee")});
        ASSERT_TRUE(playUntil([&] { return !mClient.mGiven.empty(); })) << ::testing::PrintToString(mWaiterPaths);

        const std::vector<std::string> lines = log().lines();
        std::vector<std::string> service;
        // Keeps only the lines about staff and cuts off whatever stands before "Staff '", so the
        // comparison rests on the message alone.
        for (const std::string& line : lines)
            if (line.find("Staff '") != std::string::npos)
                service.push_back(line.substr(line.find("Staff '")));
        // The drink changes hands twice over the table: the waiter's order goes to the barista,
        // and the finished drink comes back. The full list is compared, so an extra trip by either
        // member would show.
        const std::vector<std::string> expected{
            "Staff 'waiter1' serves",
            "Staff 'waiter1' puts an order of 'r_coffee' on the serving table",
            "Staff 'barista1' carries 'r_coffee' on the salver",
            "Staff 'barista1' puts 'r_coffee' on the serving table ready",
            "Staff 'waiter1' takes 'r_coffee' from the serving table",
            "Staff 'waiter1' carries 'r_coffee' on the salver",
            "Staff 'waiter1' hands 'r_coffee' to 'its client'",
        };
        EXPECT_EQ(expected, service);
        EXPECT_TRUE(std::find(mBaristaPaths.begin(), mBaristaPaths.end(), "ProcessOrder/TableAddOrder") !=
                    mBaristaPaths.end());
        EXPECT_EQ(nullptr, mBarista->getClient()) << "the barista serves no table";
        // The order must leave the table when the waiter takes the drink, or its place would stay
        // occupied.
        EXPECT_TRUE(cGameOrderTable::getCurrent()->getOrders().empty());
    }

    TEST_F(cStaffServiceTest, TheWaiterClearsTableLeftoversAndTheBaristaLeavesThem)
    {
        cGameDevice* table = mTable;
        sActionPoint* seat = nullptr;
        // There is no break, so the last seat of the table is the one used. Which seat it is does
        // not matter to the test.
        for (const sActionPoint& point : mPoints->getActionPoints())
            if (point.device == table && point.role == sActionPoint::ROLE_TABLE_SEAT)
                seat = mPoints->findActionPoint(sCellPoint{point.column, point.row});
        ASSERT_NE(nullptr, seat);
        seat->makeGarbage();
        // With the waiter away the leftovers are the barista's to take if it ever would, so an
        // empty target shows that it leaves them on its own account.
        mCafe->removePersonalFromScene("waiter1");
        mBarista->checkJob();
        EXPECT_EQ(nullptr, mBarista->getCleanTarget());

        // The test goes on using mWaiter, so it counts on the same object coming back into the
        // scene.
        mCafe->addPersonalToScene("waiter1");
        mWaiter->setVisible(true, true);
        mWaiter->checkJob();
        EXPECT_EQ(seat, mWaiter->getCleanTarget());
        // The claim is kept on both sides: the waiter knows the point, and the point knows the
        // waiter.
        EXPECT_EQ(mWaiter, seat->assignedWaiter);
        // Waits for the target to be dropped as well as for the garbage to go, so the flags below
        // are read after the job has been wound up.
        ASSERT_TRUE(playUntil([&] { return !seat->hasGarbage() && !mWaiter->getCleanTarget(); }, 60.0f));
        EXPECT_FALSE(seat->claimedForCleaning);
        EXPECT_EQ(nullptr, seat->assignedWaiter);
        EXPECT_TRUE(table->isClean() || !seat->hasGarbage());
    }

    TEST_F(cStaffServiceTest, AClientThatLeavesInTheMiddleLetsTheMemberGo)
    {
        seat(mClient, mStool, {recipe("r_coffee")});
        // Played into the middle of a wish, so the barista is already at work when the client
        // goes.
        ASSERT_TRUE(playUntil([&] { return runningPath(mBarista->getMachine()).find("ProcessWish") != std::string::npos; }));
        // Both sides of the link are cleared within this call, before any frame is played.
        mClient.release();
        EXPECT_EQ(nullptr, mBarista->getClient());
        EXPECT_EQ(nullptr, mClient.getStaff());
        // The result is not used, because the next line checks the path itself. The machine gets
        // up to a second to leave the pass, as the client's going does not have to switch the
        // state at once.
        playUntil([&] { return runningPath(mBarista->getMachine()).find("ProcessClients") == std::string::npos; }, 1.0f);
        EXPECT_EQ(std::string::npos, runningPath(mBarista->getMachine()).find("ProcessClients"));
        EXPECT_TRUE(mClient.mGiven.empty());
    }

    TEST_F(cStaffServiceTest, AVisitorTakenOutOfTheCafeLeavesNoStaffMemberOrOrderWaitingForIt)
    {
        cGameOrderTable* table = placeServingTable();
        cGameVisitor* visitor = mCafe->pushVisitor("a_man", "a_man_served", cGameVisitor::kNoGroup, nullptr, false);
        ASSERT_NE(nullptr, visitor);
        // The links that service would build up are set by hand: barista to visitor, visitor to
        // barista, and order to visitor. Removing the visitor has to undo those held by others, or
        // they would point to someone who is gone.
        mBarista->setClient(visitor);
        visitor->lockService(mBarista);
        const tez::Int place = table->addOrder(mWaiter, recipe("r_coffee"), false);
        table->findOrder(place)->setVisitor(visitor);

        mCafe->removeVisitor(visitor);
        EXPECT_EQ(nullptr, mBarista->getClient());
        // The order itself stays on the table; only its visitor is cleared.
        EXPECT_EQ(nullptr, table->findOrder(place)->getVisitor());
    }

    TEST_F(cChangeBubbleTest, AMemberWhoQuitsShowsItsFiredNoticeOnceAndStopsTheScene)
    {
        ASSERT_NE(nullptr, mCafe->getScene());
        // Switched on first, so that the stop behind the notice can be seen as a change.
        mCafe->getScene()->setProcessing(true);
        // Counts only the notices, as the same list also takes the change bubbles.
        const auto notices = [&] { return std::count(mViews.mBubbles.begin(), mViews.mBubbles.end(), "fired notice"); };
        // A member led out without telling the player shows nothing.
        mWaiter->getMachine().switchState(std::make_unique<cPersonageStateFired<cWaiter>>(mWaiter, "waiter1", false));
        mWaiter->getMachine().update(0.1f);
        EXPECT_EQ(0, notices());
        EXPECT_TRUE(mCafe->getScene()->isProcessing());

        mBarista->getMachine().switchState(std::make_unique<cPersonageStateFired<cBarista>>(mBarista, "barista1", true));
        mBarista->getMachine().update(0.1f);
        EXPECT_EQ(1, notices()) << "the notice slides in as the member turns to leave";
        EXPECT_FALSE(mCafe->getScene()->isProcessing()) << "the café waits behind the notice";
        mBarista->getMachine().update(0.1f);
        EXPECT_EQ(1, notices()) << "shown once, not every frame of the walk";
    }
}
