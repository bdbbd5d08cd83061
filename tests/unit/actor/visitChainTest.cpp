// The visit as a chain of the visitor's tasks: the successor of every task
// that decides by the visitor's flags, a whole visit from the seat to the
// exit on the test clock, the garbage left by the café's count of seated
// departures, and a walk that finds no path ending the visit.
#include "fakeCafe.h"
#include "garbageWorld.h"

#include "Data/cGameDb.h"
#include "Data/sCustomerGroupConfig.h"
#include "Data/sRecipeConfig.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/cGarbage.h"
#include "Game/scene/visitTransitions.h"
#include "tezTestRandom.h"
#include "tezTestUi.h"

#include <OgreEntity.h>
#include <OgreTagPoint.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace actor_test;

using tez::Bool;

namespace
{
    // The flags of a case, named by what is set: food, satisfied, paid,
    // group (not alone), slave (not master), board, all satisfied (the
    // group), all waiting (the group), master out, more to eat.
    sVisitFlags caseFlags(const std::string& _set)
    {
        const auto has = [&_set](const char* _flag) { return (" " + _set + " ").find(std::string(" ") + _flag + " ") != std::string::npos; };
        sVisitFlags result;
        result.mFood = has("food");
        result.mSatisfied = has("satisfied");
        result.mPaid = has("paid");
        result.mAlone = !has("group");
        result.mMaster = !has("slave");
        result.mBoard = has("board");
        result.mSlaveSatisfied = has("allSatisfied");
        result.mSlaveWaitFriends = has("allWaiting");
        result.mMasterOut = has("masterOut");
        result.mMoreToEat = has("more");
        return result;
    }

    // Two table seats of one table (indices 0 and 1), its own cell between.
    const char* const kTwoSeatTable = "<Area SizeX='3' SizeY='1' OrgX='1' OrgY='0'><cell role='1' index='0'/>"
                               "<cell path='1'/><cell role='1' index='1'/></Area>";

    class cVisitChainTest : public cGarbageTest
    {
    protected:
        cVisitChainTest()
        {
            mCafe.mScene = mScene.get();
            Ogre::Math::SetRandomValueProvider(&mRandom);
            mEspresso.mId = "espresso";
            mEspresso.mType = 0;
        }

        ~cVisitChainTest() override { Ogre::Math::SetRandomValueProvider(nullptr); }

        // The database's garbage values.
        void garbageRules(int _first, float _probability)
        {
            mDb->loadXML(*tez::test::layout("<GameDb FirstGarbage='" + std::to_string(_first) +
                                            "' GarbageProbability='" + std::to_string(_probability) + "'/>"));
        }

        // A mounted two-seat table on _column, _row.
        cGameDevice* table(int _column, int _row)
        {
            cGameDevice* device = addDevice("Table", kTwoSeatTable, _column, _row);
            device->mount(true, false);
            return device;
        }

        sActionPoint* pointAt(int _column, int _row)
        {
            return cActionPointMap::getInstance()->findActionPoint(sCellPoint{_column, _row});
        }

        // A visitor of the café alone on _column, _row, taking _seat, wishing
        // an espresso, which it eats for one "Wave" holding a cup in its
        // right hand; its seated waits are "Wave" too.
        cGameVisitor* visitor(int _column, int _row, sActionPoint* _seat)
        {
            cGameVisitor* guest = new cGameVisitor("");
            guest->loadXML(tez::test::layout(
                               "<node name='Guest" + std::to_string(++mGuests) +
                               "' EatingCofeeAnimation='Wave' PayAnimationTable='Wave'><entity meshFile='rigged.mesh'/>"
                               "<IdleAnimations><a s='Wave'/></IdleAnimations>"
                               "<IdleSeatWaitOficiantAnimations><a s='Wave'/></IdleSeatWaitOficiantAnimations>"
                               "<EatingConfig><e Recipe='espresso' Mesh='box.mesh' Material='GarbageTest'/></EatingConfig>"
                               "<MoveAnimations><a s='Wave' ts='2'/></MoveAnimations></node>")
                               .get());
            mScene->addActor(guest);
            guest->setCurrentSpeed(1.0f);
            guest->setCellPos(_column, _row);
            if (_seat)
                _seat->occupied = sActionPoint::TAKEN;
            guest->setActionPoint(_seat);
            guest->setWishes({&mEspresso, nullptr, nullptr}, 1);
            mCafe.mVisitors.push_back(guest);
            return guest;
        }

        // Frames of 1/20 s for _seconds, each task the visitor starts
        // recorded once in mTasks (a task run again in a row counts once).
        void run(cGameVisitor* _visitor, float _seconds)
        {
            for (int frame = 0; frame < int(_seconds * 20.0f + 0.5f); ++frame)
            {
                step(0.05f);
                if (!isListed(_visitor))
                    return;
                const std::string task = _visitor->getTask().mName;
                if (mTaskNames.empty() || mTaskNames.back() != task)
                    mTaskNames.push_back(task);
            }
        }

        // Frames until _visitor runs _task (at most _seconds).
        void runUntil(cGameVisitor* _visitor, const std::string& _task, float _seconds = 10.0f)
        {
            for (int frame = 0; frame < int(_seconds * 20.0f) && _visitor->getTask().mName != _task; ++frame)
                run(_visitor, 0.05f);
            ASSERT_EQ(_task, _visitor->getTask().mName);
        }

        bool isListed(cGameVisitor* _visitor) const
        {
            return std::find(mCafe.mVisitors.begin(), mCafe.mVisitors.end(), _visitor) != mCafe.mVisitors.end();
        }

        cFakeCafe mCafe;
        tez::test::cScriptedRandom mRandom;
        sRecipeConfig mEspresso;
        std::vector<std::string> mTaskNames;
        int mGuests = 0;
    };
}

TEST(VisitTransitions, EveryDecidingTaskGoesOnAsItsFlagsSay)
{
    const struct
    {
        const char* ended;
        const char* set;
        const char* next;
    } cases[] = {
        {"make_order", "", "wait_food"},
        {"make_order", "satisfied", "wait_food"},
        {"make_order", "food satisfied", "pay"},
        {"make_order", "food satisfied group allSatisfied", "pay"},
        {"make_order", "food satisfied group", "eating"},
        {"make_order", "food satisfied group slave allSatisfied", "eating"},
        {"make_order", "food satisfied paid", "eating"},
        {"make_order", "food", "eating"},
        {"wait_food", "satisfied", "wait_food"},
        {"wait_food", "food board satisfied", "pay"},
        {"wait_food", "food board satisfied paid", "wait_food"},
        {"wait_food", "food board", "wait_food"},
        {"wait_food", "food satisfied", "pay"},
        {"wait_food", "food satisfied paid", "eating"},
        {"wait_food", "food", "eating"},
        {"wait_food", "food group allSatisfied", "pay"},
        {"wait_food", "food group allSatisfied paid", "pay"},
        {"wait_food", "food group", "eating"},
        {"wait_food", "food group slave allSatisfied", "eating"},
        {"eating", "more satisfied", "eating"},
        {"eating", "more board satisfied", "pay"},
        {"eating", "satisfied", "pay"},
        {"eating", "satisfied paid", "free_action_point"},
        {"eating", "", "wait_food"},
        {"eating", "group", "wait_food"},
        {"eating", "group satisfied allSatisfied", "pay"},
        {"eating", "group satisfied allSatisfied paid allWaiting", "free_action_point"},
        {"eating", "group satisfied allSatisfied paid", "wait_friend"},
        {"eating", "group satisfied", "wait_friend"},
        {"eating", "group slave", "wait_food"},
        {"eating", "group slave satisfied allSatisfied", "wait_friend"},
        {"pay", "food", "eating"},
        {"pay", "", "wait_friend"},
        {"wait_friend", "group allWaiting paid", "free_action_point"},
        {"wait_friend", "group allWaiting", "pay"},
        {"wait_friend", "group allSatisfied", "pay"},
        {"wait_friend", "group allSatisfied paid", "wait_friend"},
        {"wait_friend", "group", "wait_friend"},
        {"wait_friend", "allWaiting paid", "free_action_point"},
        {"wait_friend", "group slave masterOut", "free_action_point"},
        {"wait_friend", "group slave allWaiting paid", "wait_friend"},
        {"hello", "food", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.next, nextVisitTask(c.ended, caseFlags(c.set))) << c.ended << " with " << c.set;
}

TEST_F(cVisitChainTest, AVisitorAloneSitsGreetsOrdersPaysEatsGetsUpAndWalksOut)
{
    garbageRules(1, 0.0f);
    cGameDevice* device = table(3, 2);
    sActionPoint* seat = pointAt(2, 2);
    ASSERT_NE(nullptr, seat);
    cGameVisitor* guest = visitor(1, 0, seat);
    ASSERT_TRUE(mTasks.runTask("moving_action_point", guest));

    runUntil(guest, "wait_make_order");
    EXPECT_TRUE(guest->isMoodStarted()) << "seated, its mood runs";
    run(guest, 3.0f);
    EXPECT_EQ("wait_make_order", guest->getTask().mName) << "it waits for as long as nobody talks to it";
    guest->setConversationStarted(true);
    runUntil(guest, "wait_food");
    EXPECT_FALSE(guest->isConversationStarted());

    Bool substitute = false;
    ASSERT_TRUE(guest->giveRecipe(mEspresso, substitute));
    runUntil(guest, "eating");
    EXPECT_TRUE(guest->hasPaid()) << "it paid as soon as everything had come";
    EXPECT_TRUE(guest->isPaymentCollected()) << "paying collected the visit's money";
    EXPECT_FALSE(guest->isMoodStarted()) << "a paid visitor's mood stops";
    // The hand-over's own reports, then the visit's.
    EXPECT_EQ((std::vector<std::string>{"sell_xxx", "serve_drink_to_client", "client_service", "client_service_ok_xxx",
                                        "client_service_ok"}),
              mQuests.mReported);

    // It eats for one "Wave", the cup in its right hand.
    const Ogre::Entity* body = guest->getEntity();
    ASSERT_EQ(1u, body->getAttachedObjects().size());
    const auto* hand = static_cast<const Ogre::TagPoint*>(body->getAttachedObjects()[0]->getParentNode());
    EXPECT_EQ("Hand_R", hand->getParent()->getName());
    run(guest, tez::test::kWaveLength - 0.2f);
    EXPECT_EQ("eating", guest->getTask().mName);
    runUntil(guest, "out", 0.5f);
    EXPECT_TRUE(body->getAttachedObjects().empty()) << "the cup is put down";
    EXPECT_EQ(nullptr, guest->getActionPoint()) << "the seat is given up";
    EXPECT_EQ(sActionPoint::FREE, seat->occupied);
    EXPECT_TRUE(device->getGarbage().at(0)->isVisible()) << "the first departure leaves garbage";
    EXPECT_EQ(1, mCafe.mSeatsLeft);

    run(guest, 10.0f);
    EXPECT_FALSE(isListed(guest)) << "out at the exit, the café removes it";
    EXPECT_EQ((std::vector<std::string>{"moving_action_point", "ocupy_action_point", "wait_make_order", "hello",
                                        "make_order", "wait_food", "pay", "eating", "free_action_point", "out"}),
              mTaskNames);
    EXPECT_EQ(1u, mCafe.mAsked.size());
}

TEST_F(cVisitChainTest, GarbageComesOnTheFirstGarbageThDepartureThenByItsProbability)
{
    garbageRules(2, 0.5f);
    cGameDevice* device = table(3, 2);
    cGarbage* pile = device->getGarbage().at(0);
    // The draws of the third and fourth departures.
    mRandom.mScript = {0.7f, 0.3f};
    const bool expected[] = {false, true, false, true};
    for (int departure = 0; departure < 4; ++departure)
    {
        SCOPED_TRACE(departure + 1);
        cGameVisitor* guest = visitor(2, 2, pointAt(2, 2));
        ASSERT_TRUE(mTasks.runTask("free_action_point", guest));
        EXPECT_EQ(departure + 1, mCafe.mSeatsLeft);
        EXPECT_EQ(expected[departure], pile->isVisible());
        if (pile->isVisible())
            device->cleanGarbage(0);
        run(guest, 2.0f);
        EXPECT_FALSE(pile->isVisible() && pile->isEnabled()) << "cleared before the next one";
    }
    EXPECT_EQ(0u, mRandom.mScript.size()) << "a draw only after the first garbage";
}

TEST_F(cVisitChainTest, AStandingVisitorLeavesNoGarbageAndIsNotCountedAsSeated)
{
    garbageRules(1, 1.0f);
    cActionPointMap::getInstance()->addActionPoint(sCellPoint{4, 0}, nullptr, sActionPoint::ROLE_BOARD,
                                                   tez::Vector3::ZERO, 0.0f, 0, tez::Vector3::ZERO,
                                                   tez::Vector3::ZERO, tez::Vector3::ZERO);
    cGameVisitor* guest = visitor(4, 0, pointAt(4, 0));
    ASSERT_TRUE(mTasks.runTask("free_action_point", guest));
    EXPECT_EQ(0, mCafe.mSeatsLeft);
    run(guest, 0.1f);
    EXPECT_EQ("out", guest->getTask().mName) << "up at once, without an animation";
}

TEST_F(cVisitChainTest, AWalkThatFindsNoPathEndsTheVisitAtOnce)
{
    // The seat lies on the floor's blocked cell.
    cActionPointMap::getInstance()->addActionPoint(sCellPoint{2, 1}, nullptr, sActionPoint::ROLE_TABLE_SEAT,
                                                   tez::Vector3::ZERO, 0.0f, 0, tez::Vector3::ZERO,
                                                   tez::Vector3::ZERO, tez::Vector3::ZERO);
    cGameVisitor* guest = visitor(0, 0, pointAt(2, 1));
    ASSERT_TRUE(mTasks.runTask("moving_action_point", guest));
    EXPECT_EQ(1u, mCafe.mAsked.size()) << "the café takes it out";
    EXPECT_FALSE(guest->isTaskActive());
    step(0.05f);
    step(0.05f);
    EXPECT_EQ("moving_action_point", guest->getTask().mName) << "nothing follows the walk";
    EXPECT_EQ(1u, mCafe.mAsked.size()) << "taken out once";
}

TEST_F(cVisitChainTest, AGroupWhoseTableHasGarbageWaitsByItsWaitPointUntilItIsClean)
{
    cGameDevice* device =
        addDevice("Table", std::string(kTwoSeatTable) + "<QueuePoints><c PointOffset='-1 2'/></QueuePoints>", 3, 2);
    device->mount(true, false);
    device->makeGarbage(0);
    sCustomerGroupConfig pair;
    pair.mId = "pair";
    pair.mCount = 2;
    cGameVisitor* guest = visitor(0, 0, pointAt(2, 2));
    guest->setGroup(&pair);
    guest->setGroupNumber(1);
    ASSERT_TRUE(mTasks.runTask("move_to_table", guest));
    EXPECT_TRUE(device->getWaitPoint(0).occupied) << "its wait point is taken";

    runUntil(guest, "wait_table");
    const sPoleCell* waitCell = guest->getCellPos();
    run(guest, 5.0f);
    EXPECT_EQ("wait_table", guest->getTask().mName) << "it waits for as long as the table is dirty";
    EXPECT_EQ(waitCell, guest->getCellPos());
    EXPECT_EQ(cell(4, 0), waitCell) << "on its wait point by the table";

    device->cleanGarbage(0);
    runUntil(guest, "ocupy_action_point");
    EXPECT_FALSE(device->getWaitPoint(0).occupied) << "the wait point is free again";
    EXPECT_EQ(cell(2, 2), guest->getCellPos());
    EXPECT_EQ((std::vector<std::string>{"move_to_table", "wait_table", "moving_action_point", "ocupy_action_point"}),
              mTaskNames);
}

TEST_F(cVisitChainTest, AGroupPaysOnceThroughItsMasterAndTheSlaveGetsUpOnlyAfterIt)
{
    table(3, 2);
    sCustomerGroupConfig pair;
    pair.mId = "pair";
    pair.mCount = 2;
    cGameVisitor* master = visitor(2, 2, pointAt(2, 2));
    cGameVisitor* slave = visitor(4, 2, pointAt(4, 2));
    for (cGameVisitor* member : {master, slave})
    {
        member->setGroup(&pair);
        member->setGroupNumber(1);
        Bool substitute = false;
        ASSERT_TRUE(member->giveRecipe(mEspresso, substitute));
    }
    slave->setMaster(false);
    ASSERT_TRUE(mTasks.runTask("eating", slave));
    ASSERT_TRUE(mTasks.runTask("eating", master));

    // The whole group has everything: the master stops eating to pay.
    run(slave, 0.1f);
    EXPECT_EQ("pay", master->getTask().mName);
    runUntil(slave, "wait_friend");
    EXPECT_FALSE(slave->hasPaid()) << "a slave never pays";

    // Once both wait for their friends the master gets up, and the slave after it.
    run(slave, 6.0f);
    EXPECT_TRUE(master->hasPaid());
    EXPECT_EQ((std::vector<std::string>{"sell_xxx", "serve_drink_to_client", "sell_xxx", "serve_drink_to_client",
                                        "client_service", "client_service_ok_xxx", "client_service_ok", "group_serviced",
                                        "client_service", "client_service_ok_xxx", "client_service_ok"}),
              mQuests.mReported)
        << "one payment reports the service of both";
    EXPECT_EQ((std::vector<std::string>{"eating", "wait_friend", "free_action_point", "out"}), mTaskNames);
    EXPECT_EQ(master, mCafe.mAsked.empty() ? nullptr : mCafe.mAsked.front()) << "the master walks out first";
}
