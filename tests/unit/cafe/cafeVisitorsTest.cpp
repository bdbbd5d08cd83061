// Visitor generation: the draw, the spacing of arrivals, groups, seats and
// the queue, the tutorial's first visitor, the café day, leaving and
// walking in line.
#include "cafeWorld.h"

#include "Game/cTutorial.h"
#include "tezTestTutorial.h"
#include "Data/cGameDb.h"
#include "Data/customerDraw.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cCourierManager.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/cVisitorQueue.h"
#include "tezTestLog.h"
#include "tezTestQueue.h"
#include "Hud/cGameUI.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMoney.h"
#include "scene/sceneActorManager.h"
#include "ui/views/uiTextLine.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace cafe::test
{
    namespace
    {
        // The kinds' ids in the order of the list, so one ElementsAre checks both who came and in
        // which order. Each visitor must have a customer, since its id is read without a check.
        std::vector<std::string> kinds(const cGameProfile::tVisitorList& _visitors)
        {
            std::vector<std::string> result;
            for (const cGameVisitor* visitor : _visitors)
                result.push_back(visitor->getCustomer()->mId);
            return result;
        }
    }

    // Each test starts from the default café, which has staff but no table and no machine, and
    // places only what its case needs. Scripted values are used up in order and new ones join at
    // the end, so a value left over from one step would shift the draws of the next; once the
    // script is empty the seeded sequence takes over.
    class cVisitorTest : public cCafeTest
    {
    protected:
        cVisitorTest() { mCafe->initDefault(); }

        // The next arrival: countdown fraction (0.5: 15 s), then the draw.
        void script(std::initializer_list<float> _values) { mRandom.mScript.insert(mRandom.mScript.end(), _values); }

        // Constructed after the base café world but before the constructor's body, so it is
        // already capturing when initDefault runs.
        tez::test::cCapturedLog mLog;
    };

    // The draw is called directly with r as an argument, so neither the script nor the café's rule
    // against repeats plays a part. The level 0 cases place the border between the two kinds above
    // 0.74 and no higher than 0.8.
    TEST_F(cVisitorTest, TheDrawTakesTheFirstKindWhoseRunningShareExceedsR)
    {
        struct sCase
        {
            tez::UInt level;
            float r;
            const char* kind;   // null: nobody
        };
        // No running share can exceed an r equal to the total, so those cases reach the fallback.
        // At level 0 it gives b_woman, but at level 2 it gives a_man, because kinds without a
        // share there are passed over.
        for (const sCase& c : {sCase{0, 0.0f, "a_man"}, sCase{0, 0.5f, "a_man"}, sCase{0, 0.74f, "a_man"},
                               sCase{0, 0.8f, "b_woman"}, sCase{0, 0.99f, "b_woman"},
                               // r reaches the total: the last kind with a share
                               sCase{0, 1.0f, "b_woman"}, sCase{2, 1.0f, "a_man"},
                               // no kind has a share
                               sCase{4, 0.3f, nullptr}, sCase{4, 1.0f, nullptr}})
        {
            const sCustomerConfig* kind = drawCustomerKind(*mDb, c.level, c.r);
            // The result is compared by address: the draw must return the database's own row, not
            // a copy. A null kind skips the lookup and expects null.
            EXPECT_EQ(c.kind ? mDb->findCustomer(c.kind) : nullptr, kind) << "level " << c.level << " r " << c.r;
        }
    }

    TEST_F(cVisitorTest, AVisitorComesAloneToAFreeSeat)
    {
        place("table2", 5, 4);
        // The first value sets the wait to 10 + 0.5 x 10 = 15 s, and the second falls within
        // a_man's share. No wait is pending in a new café, so the first short frame already brings
        // somebody.
        script({0.5f, 0.5f});
        cafeFrame(0.1f);
        ASSERT_THAT(kinds(mCafe->getVisitors()), ElementsAre("a_man"));
        cGameVisitor* visitor = mCafe->getVisitors().front();
        // A lone visitor is its own master and carries group number 0, which is why numbers given
        // to real groups must never be 0.
        EXPECT_TRUE(visitor->isMaster());
        EXPECT_TRUE(visitor->isArrived());
        EXPECT_TRUE(visitor->isSeatAssigned());
        EXPECT_EQ(0u, visitor->getGroupNumber());
        ASSERT_NE(nullptr, visitor->getActionPoint());
        EXPECT_TRUE(visitor->getActionPoint()->occupied);
        ASSERT_NE(nullptr, visitor->getCellPos());
        EXPECT_TRUE(visitor->getCellPos()->getPoint() == mPole->getEnterPoint()) << "visitors start at the entrance";
        EXPECT_TRUE(visitor->isVisible());
        EXPECT_EQ(1, countTasks("moving_action_point"));
        // This remembered kind is what the next lone draw is compared with, so it has to be set by
        // the arrival itself.
        EXPECT_EQ(mDb->findCustomer("a_man"), mCafe->getLastSingleCustomer());
        EXPECT_FALSE(mCafe->isNextVisitorAllowed());
        EXPECT_FLOAT_EQ(15.0f, mCafe->getNextVisitorCountdown());
        EXPECT_THAT(visitor->getName(), ::testing::StartsWith("a_man"));
    }

    TEST_F(cVisitorTest, AVisitorDrawsItsWishesFromTheCafesRecipesWhenItComesIn)
    {
        place("coffee_machine", 3, 7);
        place("table2", 5, 4);
        // pushVisitor makes the visitor directly, without countdown or kind draw. With the script
        // empty the wishes are drawn from the seeded sequence, and the outcome stays fixed because
        // coffee is the one thing this café can make.
        mRandom.mScript.clear();
        cGameVisitor* visitor = mCafe->pushVisitor("h_regular", "h_regular1", 0, nullptr, false);
        ASSERT_NE(nullptr, visitor);
        ASSERT_EQ(1u, visitor->getWishCount()) << "one drink: the only kind the café makes";
        EXPECT_EQ(mDb->findRecipe("r_coffee"), visitor->getWishes()[0]);
        EXPECT_EQ(0u, visitor->getReceivedCount());
        EXPECT_EQ(mDb->findRecipe("r_coffee"), mCafe->getLastWishes()[sRecipeConfig::KIND_DRINK]);
    }

    // The counterpart of the test before: the same visitor, but no machine. The free table shows
    // that the missing seat comes from the empty wishes and not from a lack of room.
    TEST_F(cVisitorTest, AVisitorWhoseWishesTheCafeCannotMakeWalksOnWithoutASeat)
    {
        place("table2", 5, 4);
        mRandom.mScript.clear();
        cGameVisitor* visitor = mCafe->pushVisitor("h_regular", "h_regular1", 0, nullptr, false);
        ASSERT_NE(nullptr, visitor);
        EXPECT_EQ(0u, visitor->getWishCount()) << "the café makes nothing";
        EXPECT_EQ(nullptr, visitor->getActionPoint()) << "no seat taken";
        EXPECT_EQ(1, countTasks("out"));
        EXPECT_EQ(0, countTasks("moving_action_point"));
        EXPECT_TRUE(mLog.contains("and walks on: the café makes nothing it wishes"));
    }

    TEST_F(cVisitorTest, AVisitsPaymentReachesTheMoneyAndExperienceOnce)
    {
        place("coffee_machine", 3, 7);
        place("table2", 5, 4);
        mRandom.mScript.clear();
        cGameVisitor* visitor = mCafe->pushVisitor("h_regular", "h_regular1", 0, nullptr, false);
        ASSERT_NE(nullptr, visitor);
        ASSERT_EQ(1u, visitor->getWishCount());
        // The mood has to run before the recipe is given, because the tip and the experience
        // checked below are those of the best mood.
        visitor->startMood();
        tez::Bool substitute = false;
        ASSERT_TRUE(visitor->giveRecipe(*mDb->findRecipe("r_coffee"), substitute));
        // Both totals are read before the payment, so the checks measure only what this visit adds
        // and don't depend on the starting balance.
        const tez::Int money = mMoney->getMoney();
        const tez::UInt experience = mExperience->getExperience();

        // This world has no camera to place the pop-up over the visitor: the
        // money and experience are in before the pop-up fails.
        EXPECT_THROW(visitor->collectPayment(), tez::String);
        // The second call must neither throw nor pay again: the first one booked the payment
        // before its pop-up failed, so repeating it may not add another 16.
        visitor->collectPayment();
        EXPECT_EQ(money + 16, mMoney->getMoney()) << "10 and a tip of 10 x 0.5 x 1.2, once";
        // Experience is a whole number, so 6.9 counts as 6: the fraction is dropped, not rounded
        // up to 7.
        EXPECT_EQ(experience + 6, mExperience->getExperience()) << "the best mood's 6.9, once";
        EXPECT_EQ(std::to_string(money + 16), mMoney->getMoneyText()->getString().asUTF8()) << "redrawn";
    }

    TEST_F(cVisitorTest, ArrivalsComeAsFarApartAsTheLevelSays)
    {
        place("table2", 5, 4);
        place("table2", 5, 6);
        place("table2", 5, 8);
        mRandom.mScript.clear();   // the seeded sequence from here
        std::vector<float> arrivals;
        float time = 0.0f;
        // 800 frames of 0.1 s are 80 s. The first visitor comes at once and two more need at most
        // 2 x 20 s, so the limit leaves ample room and still ends the loop if nobody comes.
        for (int frame = 0; frame < 800 && arrivals.size() < 3; ++frame)
        {
            // An arrival is seen as growth of the list and is stamped with the time at the end of
            // its frame.
            const size_t before = mCafe->getVisitors().size();
            cafeFrame(0.1f);
            time += 0.1f;
            if (mCafe->getVisitors().size() > before)
                arrivals.push_back(time);
        }
        ASSERT_EQ(3u, arrivals.size());
        for (size_t i = 1; i < arrivals.size(); ++i)
        {
            // Waits range from 10 to 20 s. Arrivals are only seen at frame ends, so a measured gap
            // can be off by one frame of 0.1 s; the other 0.01 covers the rounding of the summed
            // floats.
            EXPECT_GE(arrivals[i] - arrivals[i - 1], 10.0f - 0.11f);
            EXPECT_LE(arrivals[i] - arrivals[i - 1], 20.0f + 0.11f);
        }
    }

    TEST_F(cVisitorTest, TheSameKindNeverComesAloneTwiceInARow)
    {
        place("table2", 5, 4);
        place("table2", 5, 6);
        script({0.5f, 0.5f});         // a_man
        cafeFrame(0.1f);
        // 0.5 is the next wait, 0.3 falls to a_man, who came last, and 0.9 is the second draw. The
        // repeat costs another draw within the same attempt, not another interval.
        script({0.5f, 0.3f, 0.9f});   // a_man again, drawn anew: b_woman
        cafeFrame(15.0f);
        EXPECT_THAT(kinds(mCafe->getVisitors()), ElementsAre("a_man", "b_woman"));
    }

    // At level 2 a_man is the one kind with a share, and after the first frame he is also the last
    // lone visitor. Every new draw would give him again, so the café has to give up the attempt
    // instead of drawing until another kind turns up.
    TEST_F(cVisitorTest, WhenOnlyTheLastKindCanComeNobodyComesAndNothingHangs)
    {
        setLevel(2);   // a_man only
        place("table2", 5, 4);
        place("table2", 5, 6);
        script({0.5f, 0.5f});
        cafeFrame(0.1f);
        ASSERT_EQ(1u, mCafe->getVisitors().size());
        cafeFrame(15.0f);
        EXPECT_EQ(1u, mCafe->getVisitors().size());
        EXPECT_GT(mCafe->getNextVisitorCountdown(), 0.0f) << "the next attempt waits a new interval";
    }

    TEST_F(cVisitorTest, NoSeatOrNoQueuePlaceMeansNobodyAndAWholeNewInterval)
    {
        script({0.5f, 0.5f});
        cafeFrame(0.1f);
        EXPECT_TRUE(mCafe->getVisitors().empty()) << "no table";
        EXPECT_FLOAT_EQ(15.0f, mCafe->getNextVisitorCountdown());

        place("table2", 5, 4);
        // 14.9 of the 15 s pass, leaving 0.1 s. The new table doesn't shorten the wait that the
        // failed attempt started; the 0.2 s frame below then crosses its end.
        cafeFrame(14.9f);
        EXPECT_TRUE(mCafe->getVisitors().empty()) << "the interval runs on";
        script({0.5f, 0.5f});
        cafeFrame(0.2f);
        EXPECT_EQ(1u, mCafe->getVisitors().size());

        // The queue is full: the next kind finds a seat but no place to wait.
        place("table2", 5, 6);
        // The queue has three places and the seated visitor holds none of them, so three holds
        // fill it.
        for (int i = 0; i < 3; ++i)
            tez::test::holdQueuePlace(*mQueue);
        // 0.9 draws b_woman. Drawing a_man would run into the rule against repeats, and the
        // attempt could then fail for a reason other than the full queue.
        script({0.5f, 0.9f});
        cafeFrame(15.0f);
        EXPECT_EQ(1u, mCafe->getVisitors().size());
        EXPECT_FLOAT_EQ(15.0f, mCafe->getNextVisitorCountdown());
    }

    TEST_F(cVisitorTest, AGroupComesInOneMemberPerFrame)
    {
        setLevel(1);
        place("table4", 5, 5);
        script({0.5f, 0.5f});   // a trio kind; its one candidate composition
        // This frame only chooses the group, its number and its composition; the members follow
        // from the next frame on.
        cafeFrame(0.1f);
        EXPECT_NE(nullptr, mCafe->getPendingGroup());
        EXPECT_EQ(1u, mCafe->getGroupNumber());
        EXPECT_EQ(1u, mCafe->getCompositionIndex()) << "the first composition has a kind without a share";
        EXPECT_TRUE(mCafe->getVisitors().empty());

        // Read after the choosing frame, so the comparison below covers just the three frames in
        // which members come in.
        const float dayTime = mCafe->getDayTime();
        for (int frame = 1; frame <= 3; ++frame)
        {
            cafeFrame(0.1f);
            EXPECT_EQ(size_t(frame), mCafe->getVisitors().size()) << frame;
        }
        EXPECT_FLOAT_EQ(dayTime, mCafe->getDayTime()) << "the day stands still while a group comes in";
        EXPECT_EQ(nullptr, mCafe->getPendingGroup());
        EXPECT_THAT(kinds(mCafe->getVisitors()), ElementsAre("c_dad", "d_mom", "e_kid"));
        const cGameProfile::tVisitorList& group = mCafe->getVisitors();
        EXPECT_TRUE(group[0]->isMaster());
        EXPECT_FALSE(group[1]->isMaster());
        EXPECT_FALSE(group[2]->isMaster());
        for (const cGameVisitor* member : group)
        {
            EXPECT_EQ(1u, member->getGroupNumber());
            ASSERT_NE(nullptr, member->getActionPoint());
            // Seats are compared by the device they belong to, so three seats spread over
            // neighbouring tables would fail here.
            EXPECT_EQ(group[0]->getActionPoint()->device, member->getActionPoint()->device) << "one table";
        }
        EXPECT_EQ(3, countTasks("moving_action_point"));
        // One frame more than the group has members, to show that the entry has ended and no
        // fourth visitor follows.
        cafeFrame(0.1f);
        EXPECT_EQ(3u, mCafe->getVisitors().size());
    }

    TEST_F(cVisitorTest, TheGroupNumberSkipsZero)
    {
        setLevel(1);
        place("table4", 5, 5);
        // The highest 32-bit number: adding one wraps to 0, the mark of a lone visitor, so the
        // counter has to move on to 1.
        mCafe->setGroupNumber(0xFFFFFFFFu);
        script({0.5f, 0.5f});
        cafeFrame(0.1f);
        EXPECT_EQ(1u, mCafe->getGroupNumber());
    }

    TEST_F(cVisitorTest, AGroupWithoutATableIsSentAwayWhole)
    {
        setLevel(1);
        place("table2", 5, 4);   // two seats for three
        script({0.5f, 0.5f});
        // One frame chooses the group and three bring in its members. They still enter one by one
        // although no table fits them, and stay in the list while they walk out.
        for (int frame = 0; frame < 4; ++frame)
            cafeFrame(0.1f);
        ASSERT_EQ(3u, mCafe->getVisitors().size());
        EXPECT_EQ(3, countTasks("out"));
        EXPECT_EQ(0, countTasks("moving_action_point"));
        for (const cGameVisitor* member : mCafe->getVisitors())
            EXPECT_EQ(nullptr, member->getActionPoint());
        EXPECT_EQ(nullptr, mCafe->getTurnedAwayGroup()) << "the next group is judged afresh";
        EXPECT_TRUE(mCafe->getVisitors().front()->isMaster());
    }

    TEST_F(cVisitorTest, AGroupWithoutACompositionThatCanComeDoesNotStart)
    {
        setLevel(3);
        place("table4", 5, 5);
        script({0.5f, 0.5f});
        cafeFrame(0.1f);
        // If the group had started, this second frame would bring in its first member, so the
        // empty list below is checked after a real chance to fail.
        cafeFrame(0.1f);
        EXPECT_EQ(nullptr, mCafe->getPendingGroup());
        EXPECT_EQ(0u, mCafe->getGroupNumber());
        EXPECT_TRUE(mCafe->getVisitors().empty());
        EXPECT_TRUE(log().contains("Warning: Customer group 'lonely' has no composition"));
    }

    TEST_F(cVisitorTest, NoKindAtTheLevelMeansNobody)
    {
        setLevel(4);
        place("table4", 5, 5);
        // 50 s in all, more than two of the longest 20 s waits, so several attempts would have
        // fallen due.
        for (int frame = 0; frame < 10; ++frame)
            cafeFrame(5.0f);
        EXPECT_TRUE(mCafe->getVisitors().empty());
    }

    TEST_F(cVisitorTest, TheTutorialsFirstVisitorNeedsASeatAndAQueuePlace)
    {
        // With this tip not yet done the tutorial is in charge of arrivals, and its own visitor
        // comes instead of a drawn kind.
        tez::test::setTipDone(*mTutorial, "component_order", false);
        place("syrup_chocolate", 2, 8);
        for (int frame = 0; frame < 5; ++frame)
            cafeFrame(1.0f);
        EXPECT_TRUE(mCafe->getVisitors().empty()) << "no seat";
        EXPECT_FLOAT_EQ(0.0f, mCafe->getDayTime()) << "the tutorial holds the day";

        place("bar_chair", 8, 8);
        // A single 0.1 s frame is enough once there is a seat: the failed attempts before didn't
        // start a 10 to 20 s wait, unlike those of ordinary arrivals.
        cafeFrame(0.1f);
        ASSERT_THAT(kinds(mCafe->getVisitors()), ElementsAre("studentka"));
        EXPECT_NE(nullptr, mCafe->getVisitors().front()->getActionPoint());
        // 30 s is longer than the longest ordinary wait, so a second visitor would have had time
        // to come.
        cafeFrame(30.0f);
        EXPECT_EQ(1u, mCafe->getVisitors().size()) << "one at a time";
    }

    TEST_F(cVisitorTest, TheDayEndsAtItsPeriodWithVisitorsInside)
    {
        place("table2", 5, 4);
        script({0.5f, 0.5f});
        cafeFrame(0.1f);
        ASSERT_EQ(1u, mCafe->getVisitors().size());
        for (int i = 0; i < 3; ++i)
            tez::test::holdQueuePlace(*mQueue);   // nobody else gets in
        // With the first 0.1 s these frames bring the day to 98.1 s. The next two single frames
        // reach 99.1 s, still open, and 100.1 s, past the period, so the end of the day is caught
        // within one frame.
        for (int frame = 0; frame < 98; ++frame)
            cafeFrame(1.0f);
        EXPECT_EQ(cCafeRegime::REGIME_OPEN, mHud->getRegime().getGameRegime());
        cafeFrame(1.0f);
        EXPECT_EQ(cCafeRegime::REGIME_OPEN, mHud->getRegime().getGameRegime()) << "99.1 s";
        cafeFrame(1.0f);
        EXPECT_EQ(cCafeRegime::REGIME_DAY_END, mHud->getRegime().getGameRegime());
        EXPECT_FLOAT_EQ(0.0f, mCafe->getDayTime());
        EXPECT_FLOAT_EQ(0.0f, mCafe->getNextVisitorCountdown());
        EXPECT_EQ(1u, mCafe->getVisitors().size());

        // Half a day's worth of frames: day time has to stay at 0, and the visitor inside is
        // neither removed nor joined by another.
        for (int frame = 0; frame < 50; ++frame)
            cafeFrame(1.0f);
        EXPECT_FLOAT_EQ(0.0f, mCafe->getDayTime()) << "nothing runs until the café opens again";
        EXPECT_EQ(1u, mCafe->getVisitors().size());
    }

    TEST_F(cVisitorTest, ClosingWalksTheStaffOutAndOpeningWaitsForThemAtTheirPlaces)
    {
        // The café's frame with its staff at work, as the scene runs them.
        const auto staffFrame = [this](tez::Float _seconds) {
            // The café's frame runs first, then the staff move; members that are not enabled are
            // skipped.
            cafeFrame(_seconds);
            for (cGamePersonal* member : mCafe->getPersonalOnScene())
                if (member->isEnabled())
                    member->process(_seconds);
        };
        cGamePersonal* barista = mCafe->findPersonalByConfig("barista1");
        cGamePersonal* waiter = mCafe->findPersonalByConfig("waiter1");
        // Cells belong to the pole and are compared by address, so the staff must stand on this
        // very cell and not merely near it.
        const sPoleCell* entrance = mPole->getCell(mPole->getEnterPoint().mX, mPole->getEnterPoint().mY);
        barista->setSalaryTimer(1e6f);  // no payday during the walks
        mHud->getRegime().setGameRegime(cCafeRegime::REGIME_CLOSED, false);
        staffFrame(0.1f);
        EXPECT_TRUE(mCafe->isPersonalAway());
        mCafe->processPersonal();
        EXPECT_TRUE(barista->isVisible()) << "the staff walk out";
        EXPECT_FLOAT_EQ(barista->getRapidSpeed(), barista->getSpeed()) << "hurrying, without a coefficient";
        // At most 10 s of walking. The limit turns a member who never reaches the exit into a
        // failed check below instead of an endless loop.
        for (int frame = 0; frame < 100 && (barista->isVisible() || waiter->isVisible()); ++frame)
            staffFrame(0.1f);
        EXPECT_FALSE(barista->isVisible()) << "gone through the exit";
        EXPECT_FALSE(waiter->isVisible());
        EXPECT_EQ(entrance, barista->getCellPos()) << "back at the entrance, ready to come in";
        EXPECT_EQ(entrance, waiter->getCellPos());

        place("table2", 5, 4);
        mHud->getRegime().setGameRegime(cCafeRegime::REGIME_OPEN, false);
        mCafe->processPersonal();
        EXPECT_TRUE(barista->isVisible());
        EXPECT_TRUE(waiter->isVisible());
        staffFrame(0.1f);
        EXPECT_TRUE(mCafe->isPersonalAway());
        EXPECT_TRUE(mCafe->getVisitors().empty()) << "no visitor while the staff are away";
        // Up to 30 s for the way back. Being visible again is not enough: the staff count as away
        // until they have reached their places, and that holds arrivals back.
        for (int frame = 0; frame < 300 && mCafe->isPersonalAway(); ++frame)
            staffFrame(0.1f);
        EXPECT_FALSE(mCafe->isPersonalAway()) << "every barista and waiter stands at its place";
        const sPersonalConfig& home = *barista->getConfig();
        EXPECT_EQ(mPole->getCell(home.mPreferCellX, home.mPreferCellY), barista->getCellPos());
        EXPECT_FLOAT_EQ(barista->getNormalSpeed(), barista->getBareSpeed()) << "normal speed once back";
        EXPECT_TRUE(barista->isIdle()) << "idling at its place";
        staffFrame(1.0f);
        EXPECT_EQ(1u, mCafe->getVisitors().size());
    }

    TEST_F(cVisitorTest, TheCafeIsEmptyWhenEveryVisitorHasLeftThroughTheDoor)
    {
        place("table2", 5, 4);
        script({0.5f, 0.5f});
        cafeFrame(0.1f);
        cGameVisitor* visitor = mCafe->getVisitors().front();
        // The door's line is the z of this cell. Inside lies at greater z; a leaver exactly on the
        // line already counts as out.
        const float door = mPole->getCell(18, 1)->mZ;
        struct sCase
        {
            bool leaving;
            float z;
            bool empty;
        };
        // Both conditions are needed: a visitor beyond the line who isn't leaving keeps the café
        // occupied, as does a leaver still half a unit inside.
        for (const sCase& c : {sCase{false, door - 1, false}, sCase{true, door + 0.5f, false},
                               sCase{true, door, true}, sCase{true, door - 3, true}})
        {
            visitor->setLeaving(c.leaving);
            visitor->setPosition(tez::Vector3(0, 0, c.z));
            EXPECT_EQ(c.empty, mCafe->isCafeEmpty()) << c.leaving << " " << c.z;
        }
        // The visitor is still leaving and beyond the door from the last case, so from here on the
        // courier alone decides the answer.
        mCafe->addPersonalToScene("courier1");
        cGamePersonal* courier = mCafe->findPersonalByConfig("courier1");
        courier->setVisible(true, true);
        courier->setPosition(tez::Vector3(0, 0, door + 1));
        EXPECT_TRUE(mCafe->isCafeEmpty()) << "a courier without an order is at home, wherever its home lies";
        cCourierManager::getInstance()->setOrderTaken(true);
        EXPECT_FALSE(mCafe->isCafeEmpty()) << "the courier on an order is still inside";
        courier->setPosition(tez::Vector3(0, 0, door));
        EXPECT_TRUE(mCafe->isCafeEmpty()) << "the courier on an order is out of the door";
        // The order flag sits in the shared courier manager, not in the courier, so it is put back
        // before the test ends.
        cCourierManager::getInstance()->setOrderTaken(false);
    }

    TEST_F(cVisitorTest, RemovingAVisitorFreesItsSeatAndQueuePlace)
    {
        place("table2", 5, 4);
        script({0.5f, 0.5f});
        cafeFrame(0.1f);
        cGameVisitor* visitor = mCafe->getVisitors().front();
        // The seat is kept from before the removal, since the visitor must not be read afterwards.
        // The seat belongs to the table and outlives its guest.
        const sActionPoint* seat = visitor->getActionPoint();
        visitor->setQueuePlace(tez::test::holdQueuePlace(*mQueue));
        // Two of the three places are left, so the visitor's own arrival had taken none; the one
        // held here is handed to it to be released.
        EXPECT_EQ(2, mQueue->getFreeCount());
        mCafe->removeVisitor(visitor);
        EXPECT_EQ(3, mQueue->getFreeCount());
        EXPECT_EQ(sQueuePlace::STATE_FREE, mQueue->getPlaces()[0].state);
        EXPECT_FALSE(seat->occupied);
        EXPECT_TRUE(mCafe->getVisitors().empty());
    }

    TEST_F(cVisitorTest, AVisitorSlowsDownBehindAnotherWalkingTheSameWay)
    {
        place("table2", 5, 4);
        place("table2", 5, 6);
        script({0.5f, 0.5f});
        cafeFrame(0.1f);
        script({0.5f, 0.9f});
        cafeFrame(15.0f);
        ASSERT_EQ(2u, mCafe->getVisitors().size());
        cGameVisitor* ahead = mCafe->getVisitors()[0];
        cGameVisitor* behind = mCafe->getVisitors()[1];
        ASSERT_EQ("Wave", ahead->getMoveAnimation());
        ahead->setAnimation("Wave", true, false, 0);
        const auto facing = [](float _x) { return Ogre::Vector3::UNIT_X.getRotationTo(Ogre::Vector3(_x, 0, 0)); };
        ahead->setOrientation(facing(1));
        // A different length but the same direction: only where the two face counts, not the size
        // of the vector.
        behind->setOrientation(facing(2));
        struct sCase
        {
            float gap;
            float otherDirection;
            bool slowed;
        };
        // The gap runs along the walking direction. The limit lies between 0.49 and 0.51; a
        // negative gap puts the other visitor behind, and the last case has it close by but facing
        // the other way.
        for (const sCase& c : {sCase{0.49f, 1, true}, sCase{0.51f, 1, false}, sCase{-0.3f, 1, false},
                               sCase{0.3f, -1, false}})
        {
            ahead->setOrientation(facing(c.otherDirection));
            behind->setPosition(tez::Vector3(3, 0, 3));
            ahead->setPosition(tez::Vector3(3 + c.gap, 0, 3));
            EXPECT_EQ(c.slowed, mCafe->isVisitorAhead(behind)) << c.gap << " " << c.otherDirection;
            // isVisitorAhead sets the speed as well as answering. The slowed case comes first, so
            // the next one also proves that the normal speed is restored.
            EXPECT_FLOAT_EQ(c.slowed ? 0.2f : behind->getNormalSpeed(), behind->getSpeed()) << c.gap;
        }
        ahead->setAnimation("Idle", true, false, 0);
        ahead->setPosition(tez::Vector3(3.2f, 0, 3));
        EXPECT_FALSE(mCafe->isVisitorAhead(behind)) << "a visitor that is not walking is no one to follow";
    }

    TEST_F(cVisitorTest, AVisitorThatCannotBeMadeLeavesNothingBehind)
    {
        EXPECT_EQ(nullptr, mCafe->pushVisitor("nobody", "nobody1", 0, nullptr, false));
        // Counted after the unknown kind, which simply gives null, so the comparison covers only
        // the kind whose making throws.
        const size_t live = cGameActor::getInstances().size();
        EXPECT_THROW(mCafe->pushVisitor("z_broken", "z_broken1", 0, nullptr, false), tez::String);
        // Actors are destroyed through a queue, so it is run here by hand before the live actors
        // are counted again.
        tez::cActorManager::getInstance()->processDestroyQueue();
        EXPECT_TRUE(mCafe->getVisitors().empty());
        EXPECT_EQ(live, cGameActor::getInstances().size()) << "the half-made visitor is gone";
        EXPECT_EQ(0, countTasks("moving_action_point"));
    }

    TEST_F(cVisitorTest, AWalkWithoutPathTakesOutOnlyTheCafesVisitors)
    {
        place("table2", 5, 4);
        script({0.5f, 0.5f});
        cafeFrame(0.1f);
        cafeFrame(15.0f);
        ASSERT_FALSE(mCafe->getVisitors().empty());
        ASSERT_FALSE(mCafe->getPersonalOnScene().empty());
        cGameVisitor* visitor = mCafe->getVisitors().front();
        // Counted rather than assumed: the long frame above had no scripted values, so whether a
        // second visitor came is up to the seeded sequence.
        const size_t visitors = mCafe->getVisitors().size();
        EXPECT_FALSE(mCafe->removeVisitorActor(mCafe->getPersonalOnScene().front())) << "staff stay";
        EXPECT_EQ(visitors, mCafe->getVisitors().size());
        EXPECT_TRUE(mCafe->removeVisitorActor(visitor));
        EXPECT_EQ(visitors - 1, mCafe->getVisitors().size());
        // The removed visitor's pointer is used only as a value to search for and is never
        // followed.
        EXPECT_EQ(mCafe->getVisitors().end(),
                  std::find(mCafe->getVisitors().begin(), mCafe->getVisitors().end(), visitor));
    }
}
