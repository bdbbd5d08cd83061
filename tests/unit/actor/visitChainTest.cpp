// The visit as a chain of the visitor's tasks: the successor of every task
// that decides by the visitor's flags, a whole visit from the seat to the
// exit on the test clock, the garbage left by the café's count of seated
// departures, a walk that finds no path ending the visit, the plates on the
// visitor's table, and a visit saved and read back going on where it was.
#include "fakeCafe.h"
#include "garbageWorld.h"

#include "Data/cDataReader.h"
#include "Data/cDataWriter.h"
#include "Data/cGameDb.h"
#include "Data/sCustomerConfig.h"
#include "Data/sCustomerGroupConfig.h"
#include "Data/sProductConfig.h"
#include "Data/sRecipeConfig.h"
#include "Game/cafeActors.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/cGameOrder.h"
#include "Game/scene/cGarbage.h"
#include "Game/scene/cOrderModels.h"
#include "Game/scene/visitTransitions.h"
#include "scene/sceneActorManager.h"
#include "tezTestRandom.h"
#include "tezTestUi.h"

#include <OgreEntity.h>
#include <OgreTagPoint.h>
#include <gtest/gtest.h>

#include <algorithm>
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
        // Both the set and the flag are padded with spaces, so only whole words match: "group
        // slave" becomes " group slave ", in which " slave " is found. An empty set matches no
        // flag.
        const auto has = [&_set](const char* _flag) { return (" " + _set + " ").find(std::string(" ") + _flag + " ") != std::string::npos; };
        sVisitFlags result;
        result.mFood = has("food");
        result.mSatisfied = has("satisfied");
        result.mPaid = has("paid");
        // Alone and master are read inverted, so an empty set stands for a lone master with no
        // other flag up, and a case has to name only what differs from that.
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

    // The fixture of a visit: a fake café holding the visitors, a scripted source of chance, and
    // helpers that put a visitor on a seat, drive the clock and record the tasks it passes
    // through. Tests start a task by hand and let the visitor's own chain go on from it.
    class cVisitChainTest : public cGarbageTest
    {
    protected:
        cVisitChainTest()
        {
            // The café works in the scene that the base fixture owns; it gets the bare pointer and
            // no ownership.
            mCafe.mScene = mScene.get();
            Ogre::Math::SetRandomValueProvider(&mRandom);
            mEspressoProduct.mId = "espresso";
            mEspresso.mId = "espresso";
            // This recipe and its product live in the fixture and not in the database, which is
            // enough to order, serve and eat. Tests that read a visit back look recipes up by id,
            // so they use the database's own espresso.
            mEspresso.mType = sRecipeConfig::KIND_DRINK;
            mEspresso.mMainProduct = &mEspressoProduct;
            mModels.load();
        }

        // Ogre keeps the provider as a bare static pointer. It is cleared here, while mRandom
        // still exists, so that no later draw reaches a destroyed member.
        ~cVisitChainTest() override { Ogre::Math::SetRandomValueProvider(nullptr); }

        // The database's garbage values.
        void garbageRules(int _first, float _probability)
        {
            // The first value is the number of the seated departure that leaves garbage for
            // certain; the second is the chance for the departures after it.
            mDb->loadXML(*tez::test::layout("<GameDb FirstGarbage='" + std::to_string(_first) +
                                            "' GarbageProbability='" + std::to_string(_probability) + "'/>"));
        }

        // A mounted two-seat table on _column, _row.
        cGameDevice* table(int _column, int _row)
        {
            // The area's origin is its middle cell, so a table on column 3, row 2 has seat 0 on
            // (2, 2) and seat 1 on (4, 2). The tests below rely on these cells.
            cGameDevice* device = addDevice("Table", kTwoSeatTable, _column, _row);
            device->mount(true, false);
            return device;
        }

        sActionPoint* pointAt(int _column, int _row)
        {
            // The lookup needs the point to be in the map already, so a table has to be mounted,
            // or a point added by hand, before this is called.
            return cActionPointMap::getInstance()->findActionPoint(sCellPoint{_column, _row});
        }

        // A visitor of the café alone on _column, _row, taking _seat, wishing
        // an espresso, which it eats for one "Wave" holding a cup in its
        // right hand; its seated waits are "Wave" too.
        cGameVisitor* visitor(int _column, int _row, sActionPoint* _seat)
        {
            cGameVisitor* guest = describedGuest();
            guest->setCellPos(_column, _row);
            // The seat is marked as taken, not as seated, which fits a visitor still on its way.
            // Without a seat the visitor gets a null action point.
            if (_seat)
                _seat->occupied = sActionPoint::TAKEN;
            guest->setActionPoint(_seat);
            guest->setWishes({&mEspresso, nullptr, nullptr}, 1);
            // Being in this list is what isListed() tests and what lets run() go on: a visitor
            // outside it is taken as gone after one frame.
            mCafe.mVisitors.push_back(guest);
            return guest;
        }

        // A guest of the description above, in the scene, not in the café.
        cGameVisitor* describedGuest()
        {
            cGameVisitor* guest = new cGameVisitor("", mVisit);
            // The counter gives every guest a name of its own, which matters when reload() has the
            // old guest and its replacement in the scene together. One animation, "Wave", serves
            // for all the waits and actions, so a single known length times them.
            guest->loadXML(tez::test::layout(
                               "<node name='Guest" + std::to_string(++mGuests) +
                               "' EatingCofeeAnimation='Wave' PayAnimationTable='Wave' MakeOrderAnimationTable='Wave'>"
                               "<entity meshFile='rigged.mesh'/>"
                               "<IdleAnimations><a s='Wave'/></IdleAnimations>"
                               "<IdleSeatWaitOficiantAnimations><a s='Wave'/></IdleSeatWaitOficiantAnimations>"
                               "<EatingConfig><e Recipe='espresso' Mesh='box.mesh' Material='GarbageTest'/></EatingConfig>"
                               "<MoveAnimations><a s='Wave' ts='2'/></MoveAnimations></node>")
                               .get());
            mScene->addActor(guest);
            guest->setCurrentSpeed(1.0f);
            return guest;
        }

        // _guest saved and read back into a new guest in its place, as the
        // café's save and load do; _guest goes, its seat left to the new one.
        cGameVisitor* reload(cGameVisitor* _guest)
        {
            cDataWriter writer;
            // The same serialize() writes here and reads below; which it does depends on the
            // object it is given.
            _guest->serialize(writer);
            cGameVisitor* back = describedGuest();
            // The new guest takes over the old one's place in the list before the old one is
            // destroyed, so the café holds no pointer to a destroyed visitor, and the new one is
            // already a visitor of the café when it reads its state.
            std::replace(mCafe.mVisitors.begin(), mCafe.mVisitors.end(), _guest, back);
            tez::cActorManager::getInstance()->destroyActor(_guest);
            cDataReader reader;
            reader.setData(writer.getData(), writer.getPosition());
            back->serialize(reader);
            // Together the two checks say that reading took exactly the bytes that writing
            // produced. They are not the fatal kind, because gtest's fatal assertions cannot be
            // used in a function that returns a value.
            EXPECT_FALSE(reader.hasFailed()) << reader.getFailure();
            EXPECT_TRUE(reader.atEnd());
            return back;
        }

        // Frames of 1/20 s for _seconds, each task the visitor starts
        // recorded once in mTasks (a task run again in a row counts once).
        void run(cGameVisitor* _visitor, float _seconds)
        {
            // Adding a half rounds to the nearest frame, so float error cannot drop one: 0.1 s
            // gives int(2.5), two frames, and 3 s gives sixty.
            for (int frame = 0; frame < int(_seconds * 20.0f + 0.5f); ++frame)
            {
                step(0.05f);
                // This comes before the task is read, because a visitor that has left the café may
                // no longer exist.
                if (!isListed(_visitor))
                    return;
                // The name is sampled after the frame. A task that was running before the call and
                // ends in the first frame is therefore not recorded, which is why some expected
                // lists begin with the successor.
                const std::string task = _visitor->getTask().mName;
                if (mTaskNames.empty() || mTaskNames.back() != task)
                    mTaskNames.push_back(task);
            }
        }

        // Frames until _visitor runs _task (at most _seconds).
        void runUntil(cGameVisitor* _visitor, const std::string& _task, float _seconds = 10.0f)
        {
            // Each frame goes through run(), so the tasks passed on the way are recorded as well.
            // If the task is running already, no frame is run and nothing is recorded.
            for (int frame = 0; frame < int(_seconds * 20.0f) && _visitor->getTask().mName != _task; ++frame)
                run(_visitor, 0.05f);
            // A fatal assertion returns from this helper only; the calling test carries on with
            // its next line.
            ASSERT_EQ(_task, _visitor->getTask().mName);
        }

        bool isListed(cGameVisitor* _visitor) const
        {
            return std::find(mCafe.mVisitors.begin(), mCafe.mVisitors.end(), _visitor) != mCafe.mVisitors.end();
        }

        cFakeCafe mCafe;
        // It is built from mCafe, so it has to be declared after it: members are constructed in
        // the order of declaration and destroyed in reverse, and the café outlives its seat in the
        // visit.
        tCafeVisitSeat<iCafe> mCafeSeat{mVisit, mCafe};
        // Draws come from mScript and are used up, so a test can tell from what is left how many
        // were made.
        tez::test::cScriptedRandom mRandom;
        cOrderModels mModels;
        sProductConfig mEspressoProduct;
        sRecipeConfig mEspresso;
        // The list grows over all calls of run() in a test. A test that wants only the later part
        // clears it first.
        std::vector<std::string> mTaskNames;
        // The number of guests made so far, which keeps their names apart.
        int mGuests = 0;
    };
}

TEST(VisitTransitions, EveryDecidingTaskGoesOnAsItsFlagsSay)
{
    // Neighbouring rows differ by few flags, to show which one decides. After "make_order" with
    // food and satisfied, "group" gives eating, since the others are not served; adding
    // "allSatisfied" gives pay; adding "slave" gives eating again, since paying is left to the
    // master. A slave waiting for its friends stays even with "allWaiting paid" and goes on
    // "masterOut". The last row expects an empty name for a task whose successor the flags do not
    // decide.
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
    // The first seated departure is certain to leave garbage and chance adds none, so the check
    // after getting up does not depend on a draw.
    garbageRules(1, 0.0f);
    cGameDevice* device = table(3, 2);
    sActionPoint* seat = pointAt(2, 2);
    ASSERT_NE(nullptr, seat);
    cGameVisitor* guest = visitor(1, 0, seat);
    // Only this first task is started by hand. From here the chain runs by itself and stops twice
    // for the outside world: in "wait_make_order" until a conversation starts, and in "wait_food"
    // until a recipe is given.
    ASSERT_TRUE(mTasks.runTask("moving_action_point", guest));

    runUntil(guest, "wait_make_order");
    EXPECT_TRUE(guest->isMoodStarted()) << "seated, its mood runs";
    // Three seconds are sixty frames; had the wait a short limit of its own, the task would have
    // changed by then.
    run(guest, 3.0f);
    EXPECT_EQ("wait_make_order", guest->getTask().mName) << "it waits for as long as nobody talks to it";
    // This stands for somebody talking to the visitor. It lets "hello" and "make_order" run, and
    // by "wait_food" the mark is down again.
    guest->setConversationStarted(true);
    runUntil(guest, "wait_food");
    EXPECT_FALSE(guest->isConversationStarted());

    Bool substitute = false;
    // The one wish is now met. With food, satisfied and not paid, "wait_food" is followed by
    // "pay", and "pay" with food still to eat by "eating", so the money is taken before the meal.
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
    // Ogre hangs an object attached to a bone on a tag point, and the tag point's parent is the
    // bone itself. The cast is valid only for an object attached that way, and the next check
    // reads the bone's name.
    const auto* hand = static_cast<const Ogre::TagPoint*>(body->getAttachedObjects()[0]->getParentNode());
    EXPECT_EQ("Hand_R", hand->getParent()->getName());
    // Stopping 0.2 s before the end of the animation shows that the meal lasts the whole of it.
    // The next half second then covers the rest of the meal and getting up.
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
    // The whole chain in order, each task once. "pay" stands before "eating", and
    // "free_action_point" is recorded although the test did not stop there.
    EXPECT_EQ((std::vector<std::string>{"moving_action_point", "ocupy_action_point", "wait_make_order", "hello",
                                        "make_order", "wait_food", "pay", "eating", "free_action_point", "out"}),
              mTaskNames);
    EXPECT_EQ(1u, mCafe.mAsked.size());
}

TEST_F(cVisitChainTest, GarbageComesOnTheFirstGarbageThDepartureThenByItsProbability)
{
    // Departure 1 comes before the first garbage and leaves none; departure 2 is the first garbage
    // and is certain. Departure 3 draws 0.7, which is not below 0.5, and leaves none; departure 4
    // draws 0.3 and leaves some.
    garbageRules(2, 0.5f);
    cGameDevice* device = table(3, 2);
    cGarbage* pile = device->getGarbage().at(0);
    // The draws of the third and fourth departures.
    mRandom.mScript = {0.7f, 0.3f};
    const bool expected[] = {false, true, false, true};
    for (int departure = 0; departure < 4; ++departure)
    {
        SCOPED_TRACE(departure + 1);
        // The visitor is put straight onto its seat's cell and told to get up; the walk and the
        // meal play no part in the count.
        cGameVisitor* guest = visitor(2, 2, pointAt(2, 2));
        ASSERT_TRUE(mTasks.runTask("free_action_point", guest));
        // No frame has run since the task was started, so both the count and the garbage are
        // settled at the start of getting up, not at its end.
        EXPECT_EQ(departure + 1, mCafe.mSeatsLeft);
        EXPECT_EQ(expected[departure], pile->isVisible());
        // The pile is the same object every time. It has to be cleared, and given two seconds to
        // go, or the next departure would be judged by the old garbage.
        if (pile->isVisible())
            device->cleanGarbage(0);
        run(guest, 2.0f);
        EXPECT_FALSE(pile->isVisible() && pile->isEnabled()) << "cleared before the next one";
    }
    // The script held two draws for four departures. That it is used up, with the results above,
    // shows that departures 1 and 2 took none of them.
    EXPECT_EQ(0u, mRandom.mScript.size()) << "a draw only after the first garbage";
}

TEST_F(cVisitChainTest, AStandingVisitorLeavesNoGarbageAndIsNotCountedAsSeated)
{
    // With these values every counted departure would be bound to leave garbage, so only not being
    // counted keeps this one out of it.
    garbageRules(1, 1.0f);
    // The point belongs to no device and has the board's role, which makes its visitor a standing
    // one.
    cActionPointMap::getInstance()->addActionPoint(sCellPoint{4, 0}, nullptr, sActionPoint::ROLE_BOARD,
                                                   tez::Vector3::ZERO, 0.0f, 0, tez::Vector3::ZERO,
                                                   tez::Vector3::ZERO, tez::Vector3::ZERO);
    cGameVisitor* guest = visitor(4, 0, pointAt(4, 0));
    ASSERT_TRUE(mTasks.runTask("free_action_point", guest));
    EXPECT_EQ(0, mCafe.mSeatsLeft);
    // Two frames are enough to reach "out", far less than a "Wave" would take.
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
    // Starting the task still succeeds. The missing path is found during this call, so the café
    // has been asked to remove the visitor before any frame runs.
    ASSERT_TRUE(mTasks.runTask("moving_action_point", guest));
    EXPECT_EQ(1u, mCafe.mAsked.size()) << "the café takes it out";
    EXPECT_FALSE(guest->isTaskActive());
    // Two more frames give a successor or a second request for removal the chance to show up.
    step(0.05f);
    step(0.05f);
    EXPECT_EQ("moving_action_point", guest->getTask().mName) << "nothing follows the walk";
    EXPECT_EQ(1u, mCafe.mAsked.size()) << "taken out once";
}

TEST_F(cVisitChainTest, AGroupWhoseTableHasGarbageWaitsByItsWaitPointUntilItIsClean)
{
    // The queue point's offset is taken away from the table's cell: for a table on (3, 2) the
    // offset (-1, 2) gives (3 + 1, 2 - 2), the cell (4, 0) expected below.
    cGameDevice* device =
        addDevice("Table", std::string(kTwoSeatTable) + "<QueuePoints><c PointOffset='-1 2'/></QueuePoints>", 3, 2);
    device->mount(true, false);
    // The garbage has to lie there before the visitor sets out, since "move_to_table" takes the
    // wait point as soon as it starts.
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
    // Cells are compared by address, here and in the checks below: equal pointers mean that the
    // visitor has not left its cell.
    const sPoleCell* waitCell = guest->getCellPos();
    run(guest, 5.0f);
    EXPECT_EQ("wait_table", guest->getTask().mName) << "it waits for as long as the table is dirty";
    EXPECT_EQ(waitCell, guest->getCellPos());
    EXPECT_EQ(cell(4, 0), waitCell) << "on its wait point by the table";

    // Cleaning is the only thing that changes here, so it alone lets the visitor go on from its
    // wait point to its seat.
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
    // The shared group and the equal group number are what make the two one party. Both are served
    // in full before either starts to eat, so the group is satisfied from the first frame.
    for (cGameVisitor* member : {master, slave})
    {
        member->setGroup(&pair);
        member->setGroupNumber(1);
        Bool substitute = false;
        ASSERT_TRUE(member->giveRecipe(mEspresso, substitute));
    }
    // The other visitor is left as it was made, which is as a master.
    slave->setMaster(false);
    ASSERT_TRUE(mTasks.runTask("eating", slave));
    ASSERT_TRUE(mTasks.runTask("eating", master));

    // The whole group has everything: the master stops eating to pay.
    run(slave, 0.1f);
    // Two frames are far too short to finish a meal. The master leaves its food because it is a
    // satisfied master of a satisfied group that has not paid; the slave, under the same flags,
    // keeps eating.
    EXPECT_EQ("pay", master->getTask().mName);
    runUntil(slave, "wait_friend");
    EXPECT_FALSE(slave->hasPaid()) << "a slave never pays";

    // Once both wait for their friends the master gets up, and the slave after it.
    run(slave, 6.0f);
    EXPECT_TRUE(master->hasPaid());
    // Each hand-over reports its own pair first. Then the single payment reports the service of
    // one member, the group, and the service of the other.
    EXPECT_EQ((std::vector<std::string>{"sell_xxx", "serve_drink_to_client", "sell_xxx", "serve_drink_to_client",
                                        "client_service", "client_service_ok_xxx", "client_service_ok", "group_serviced",
                                        "client_service", "client_service_ok_xxx", "client_service_ok"}),
              mQuests.mReported)
        << "one payment reports the service of both";
    // These are the slave's tasks alone, as run() was given the slave. It has no "pay" among them
    // and leaves "wait_friend" only once the master is out.
    EXPECT_EQ((std::vector<std::string>{"eating", "wait_friend", "free_action_point", "out"}), mTaskNames);
    // The test for an empty list keeps front() from being called on it; a null then simply fails
    // the comparison.
    EXPECT_EQ(master, mCafe.mAsked.empty() ? nullptr : mCafe.mAsked.front()) << "the master walks out first";
}

TEST_F(cVisitChainTest, WhatAVisitorGetsStandsOnItsTableIsLiftedToBeEatenAndGoesWhenItGetsUp)
{
    garbageRules(1, 0.0f);
    // The first seat has a separate place for each kind of dish. The espresso is expected at
    // CofeOffset and the ice cream at IceOffset, both measured from the table's position.
    cGameDevice* device = addDevice("Table",
                                    "<Area SizeX='3' SizeY='1' OrgX='1' OrgY='0'><cell role='1' index='0' "
                                    "CofeOffset='-1 7 0.5' TortOffset='-1 7 -0.5' IceOffset='-1.5 7 0'/>"
                                    "<cell path='1'/><cell role='1' index='1'/></Area>",
                                    3, 2);
    device->mount(true, false);
    // A drink is lifted to be drunk; an ice cream is eaten where it stands.
    sRecipeConfig iceCream = mEspresso;
    // As a copy of the espresso it keeps the same main product, so one check of the plate's
    // product holds for both cases. Only the kind, which picks the place and the way of eating,
    // differs.
    iceCream.mId = "gelato";
    iceCream.mType = sRecipeConfig::KIND_ICE_CREAM;
    const struct
    {
        const sRecipeConfig* recipe;
        tez::Vector3 offset;
        bool shownWhileEaten;
    } cases[] = {{&mEspresso, {-1, 7, 0.5f}, false}, {&iceCream, {-1.5f, 7, 0}, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.recipe->mId);
        cGameVisitor* guest = visitor(2, 2, pointAt(2, 2));
        // This replaces the espresso that visitor() wished for, so that the recipe given below is
        // the one wanted.
        guest->setWishes({c.recipe, nullptr, nullptr}, 1);
        ASSERT_TRUE(mTasks.runTask("wait_food", guest));
        Bool substitute = false;
        ASSERT_TRUE(guest->giveRecipe(*c.recipe, substitute));
        // The plate exists as soon as the recipe is handed over, before any frame runs. Slot 0
        // belongs to the first thing received.
        cGameOrder* plate = guest->getTableOrder(0);
        ASSERT_NE(nullptr, plate);
        EXPECT_EQ(device->getPosition() + c.offset, plate->getPosition()) << "at the seat's place for its kind";
        EXPECT_EQ(tez::Vector3(cGameVisitor::kTableOrderScale), plate->getScale());
        EXPECT_EQ(&mEspressoProduct, plate->getProduct());
        EXPECT_TRUE(plate->isVisible());
        EXPECT_FALSE(plate->isActive()) << "a served plate does not spoil";

        runUntil(guest, "eating");
        EXPECT_EQ(c.shownWhileEaten, plate->isVisible());
        runUntil(guest, "free_action_point");
        // The frame that starts getting up may already have deleted the plate, so the pointer is
        // tested for being live before it is used.
        EXPECT_TRUE(!cGameActor::isLive(plate) || plate->isPendingDestroy()) << "it goes when the visitor gets up";
        EXPECT_EQ(nullptr, guest->getTableOrder(0));
        // The visitor has to be gone before the next case, which puts its own guest on the same
        // seat.
        run(guest, 12.0f);
        ASSERT_FALSE(isListed(guest));
    }
}

TEST_F(cVisitChainTest, AGroupThatGivesUpTakesItsPlatesAlong)
{
    table(3, 2);
    sCustomerGroupConfig pair;
    pair.mId = "pair";
    pair.mCount = 2;
    std::vector<cGameVisitor*> members = {visitor(2, 2, pointAt(2, 2)), visitor(4, 2, pointAt(4, 2))};
    for (cGameVisitor* member : members)
    {
        member->setGroup(&pair);
        member->setGroupNumber(1);
        Bool substitute = false;
        ASSERT_TRUE(member->giveRecipe(mEspresso, substitute));
        ASSERT_NE(nullptr, member->getTableOrder(0));
    }
    // The plate watched is that of the member who does not decline, to show that giving up reaches
    // the whole group.
    cGameOrder* plate = members[1]->getTableOrder(0);
    members[0]->decline(false);
    // No frame has run since the plates were dropped, so the plate is only marked for destruction
    // and its pointer can still be read.
    EXPECT_TRUE(plate->isPendingDestroy());
    for (cGameVisitor* member : members)
    {
        EXPECT_EQ(nullptr, member->getTableOrder(0));
        // Both go straight to "out", without getting up by "free_action_point" first.
        EXPECT_EQ("out", member->getTask().mName);
    }
}

namespace
{
    // The visits saved and read back: the database's recipe "espresso" of
    // the product "espresso" (the table's model) and its six moods; a
    // customer whose stages last 10 to 20 seconds; the HUD's record.
    class cSavedVisitTest : public cVisitChainTest
    {
    protected:
        // It loads the database that saved visits are read back against. Recipes and moods come
        // back as pointers into it, so the tests can compare addresses.
        cSavedVisitTest()
        {
            std::string moods;
            for (int level = 1; level <= 6; ++level)
                moods += "<Mood Id='mood" + std::to_string(level) + "' Index='" + std::to_string(level - 1) +
                         "' TipAmount='100' ExpAmount='1'/>";
            mDb->loadXML(*tez::test::layout(
                "<GameDb FirstGarbage='1' GarbageProbability='0'><ProductList><Product Id='espresso' ReceptType='0'/>"
                "</ProductList><RecipeList><Recipe Id='espresso' MainProduct='espresso' Type='0' Cost='10'/>"
                "</RecipeList><CustomerMoodList>" + moods + "</CustomerMoodList></GameDb>"));
            mKind.mId = "regular";
            mKind.mStageWaitTime = tez::cVector2(10, 20);
            mKind.mSpeed = 1.0f;
            mKind.mRotSpeed = 1.0f;
            mCafe.mHud = &mHud;
            // The lookup has to follow loadXML(), which creates the recipe it points to. The
            // pointer belongs to the database.
            mRecipe = mDb->findRecipe("espresso");
        }

        // A guest of the kind on _column, _row taking the table's first seat
        // (seated unless it walks there), wishing _wishes espressos.
        cGameVisitor* guest(int _column, int _row, unsigned _wishes = 1)
        {
            // The seat is the same for every guest, so a table has to stand on (3, 2) before this
            // is called; _column and _row only say where the guest begins.
            sActionPoint* seat = pointAt(2, 2);
            cGameVisitor* guest = visitor(_column, _row, seat);
            // visitor() has marked the seat as taken. A guest that begins on the seat's own cell
            // counts as sitting already; one that begins elsewhere leaves it as taken.
            if (cell(2, 2) == guest->getCellPos())
                seat->occupied = sActionPoint::SEATED;
            guest->setCustomer(&mKind);
            // The second slot is filled only for more than one wish, so _wishes should be 1 or 2:
            // the third slot stays empty.
            guest->setWishes({mRecipe, _wishes > 1 ? mRecipe : nullptr, nullptr}, _wishes);
            return guest;
        }

        int payments() const
        {
            // Searching backwards from position 0 can match only at the start, so this counts the
            // HUD calls that begin with "money ".
            return int(std::count_if(mHud.mCalls.begin(), mHud.mCalls.end(),
                                     [](const std::string& _call) { return _call.rfind("money ", 0) == 0; }));
        }

        sCustomerConfig mKind;
        cRecordingHud mHud;
        const sRecipeConfig* mRecipe = nullptr;
    };
}

TEST_F(cSavedVisitTest, ComesBackWithItsWishesMealMoodPropAndPlates)
{
    table(3, 2);
    cGameVisitor* saved = guest(2, 2, 2);
    saved->startMood();
    // Four seconds are less than the shortest stage of ten, so the visit is saved in the middle of
    // a stage and the timer has a value worth comparing.
    saved->runMoodClock(4.0f);
    Bool substitute = false;
    ASSERT_TRUE(saved->giveRecipe(*mRecipe, substitute));
    // A recipe the database does not hold, of a product it does.
    sRecipeConfig ristretto = *mRecipe;
    // Only the id is changed. The product is still the database's, which is what is left to
    // recognise the dish by after reading.
    ristretto.mId = "ristretto";
    saved->addGotRecipe(0, ristretto, true);
    ASSERT_TRUE(mTasks.runTask("eating", saved));
    // The values are taken now because reload() destroys the visitor they come from. The mood is a
    // pointer to the database's record and stays valid.
    const float moodTimer = saved->getMoodTimer();
    const float moodTime = saved->getMoodTime();
    const sCustomerMoodConfig* mood = saved->getMood();
    ASSERT_NE(nullptr, mood);

    cGameVisitor* back = reload(saved);
    EXPECT_EQ("eating", back->getTask().mName);
    EXPECT_EQ(2u, back->getWishCount());
    EXPECT_EQ(mRecipe, back->getWishes()[1]);
    ASSERT_EQ(2u, back->getReceivedCount());
    EXPECT_EQ("espresso", back->getReceived()[0].mId);
    // The other recipe came back by its id. This one's id is not found, so it returns without an
    // id and its plate is made from the product alone.
    EXPECT_EQ("", back->getReceived()[1].mId) << "an unknown recipe keeps only its product";
    EXPECT_EQ(mRecipe->mMainProduct, back->getReceived()[1].mMainProduct);
    EXPECT_EQ(mood, back->getMood());
    EXPECT_TRUE(back->isMoodStarted());
    EXPECT_FLOAT_EQ(moodTimer, back->getMoodTimer());
    EXPECT_FLOAT_EQ(moodTime, back->getMoodTime());
    EXPECT_FALSE(back->isSatisfied());
    // The espresso being drunk is lifted and in the hand; the other stands
    // on the table as its product's first recipe.
    ASSERT_NE(nullptr, back->getTableOrder(0));
    ASSERT_NE(nullptr, back->getTableOrder(1));
    EXPECT_FALSE(back->getTableOrder(0)->isVisible());
    EXPECT_TRUE(back->getTableOrder(1)->isVisible());
    EXPECT_EQ(mRecipe->mMainProduct, back->getTableOrder(1)->getProduct());
    EXPECT_EQ(1u, back->getEntity()->getAttachedObjects().size());
    // The search for the next thing to eat skips the espresso already begun and finds the second,
    // so the meal is not started over.
    EXPECT_EQ(&back->getReceived()[1], back->findToEat()) << "the first espresso stays eaten";
}

TEST_F(cSavedVisitTest, AVisitorWhoseMoodRanOutComesBackLeaving)
{
    table(3, 2);
    cGameVisitor* saved = guest(2, 2);
    saved->startMood();
    // Each round runs the clock one second past what is left of the stage, which ends that stage
    // whatever length was drawn. The limit of ten rounds keeps the test from hanging should the
    // visitor not leave.
    for (int stage = 0; stage < 10 && saved->getTask().mName != "out"; ++stage)
        saved->runMoodClock(saved->getMoodTimer() + 1.0f);
    ASSERT_EQ("out", saved->getTask().mName);
    EXPECT_FLOAT_EQ(0.0f, saved->getMoodTimer());

    cGameVisitor* back = reload(saved);
    // "mood1" is the mood of index 0, where the stages ended. The null check turns a lost mood
    // into a failed comparison and not a crash.
    EXPECT_EQ("mood1", back->getMood() ? back->getMood()->mId : std::string());
    EXPECT_FLOAT_EQ(0.0f, back->getMoodTimer());
}

// Each case starts a task, saves in the same or a later one, reads the visit back and follows it
// for twelve seconds. The money is counted over both halves, so a payment lost or repeated by
// saving would show.
TEST_F(cSavedVisitTest, AVisitSavedMidTaskGoesOnFromThereAndPaysOnce)
{
    // "task" is started by hand and "savedIn" is the one running when the visit is saved;
    // "paidBefore" counts the payments made by then. "after" lists what run() records from the
    // visitor read back. "hello" is missing from its own row because it ends within the first
    // frame, and so is "free_action_point".
    const struct
    {
        const char* task;
        const char* savedIn;
        bool walking;
        bool served;
        int paidBefore;
        std::vector<std::string> after;
    } cases[] = {
        {"moving_action_point", "moving_action_point", true, false, 0,
         {"moving_action_point", "ocupy_action_point", "wait_make_order"}},
        {"wait_make_order", "wait_make_order", false, false, 0, {"wait_make_order"}},
        {"hello", "hello", false, false, 0, {"make_order", "wait_food"}},
        {"make_order", "make_order", false, false, 0, {"make_order", "wait_food"}},
        {"wait_food", "wait_food", false, false, 0, {"wait_food"}},
        {"pay", "pay", false, true, 1, {"pay", "eating", "free_action_point", "out"}},
        // Paid, and eating what it paid for.
        {"pay", "eating", false, true, 1, {"eating", "free_action_point", "out"}},
        // Served whole and saved before its first bite: it stops eating to pay.
        {"eating", "eating", false, true, 0, {"pay", "wait_friend", "free_action_point", "out"}},
        {"free_action_point", "free_action_point", false, false, 0, {"out"}},
        {"out", "out", false, false, 0, {"out"}},
    };
    // One table serves all the cases, so every visitor has to leave the seat before the next case
    // begins.
    table(3, 2);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.task) + " saved in " + c.savedIn);
        mHud.mCalls.clear();
        cGameVisitor* saved = c.walking ? guest(1, 0) : guest(2, 2);
        if (c.served)
        {
            Bool substitute = false;
            // Serving comes before the task starts, so "pay" and "eating" begin with everything
            // received.
            ASSERT_TRUE(saved->giveRecipe(*mRecipe, substitute));
        }
        ASSERT_TRUE(mTasks.runTask(c.task, saved));
        // Four frames put the visitor on its way, not yet at the seat.
        if (c.walking)
            run(saved, 0.2f);
        else if (c.savedIn != std::string(c.task))
            runUntil(saved, c.savedIn);
        ASSERT_EQ(c.savedIn, saved->getTask().mName);
        // For the case saved in "pay" no frame has run yet and one payment is already counted: the
        // money is taken when the task starts, and reading the task back must not take it again.
        ASSERT_EQ(c.paidBefore, payments());

        cGameVisitor* back = reload(saved);
        EXPECT_EQ(c.savedIn, back->getTask().mName);
        mTaskNames.clear();
        run(back, 12.0f);
        EXPECT_EQ(c.after, mTaskNames);
        // A served visit pays once in all, before or after the save; one that was not served pays
        // nothing.
        EXPECT_EQ(c.served ? 1 : 0, payments()) << "the visit is paid once, whenever it was saved";
        // Waiting for somebody to talk or to bring food has no end here, so such a visitor is
        // still listed after twelve seconds. It is sent out by hand to free the seat.
        if (isListed(back))
        {
            cafeActors::runTask("out", back);
            run(back, 12.0f);
        }
        ASSERT_FALSE(isListed(back));
    }
}

TEST_F(cSavedVisitTest, TheProfileValuesCarryTheVisitAndASeatedVisitorSitsDownAgain)
{
    cGameDevice* device = table(3, 2);
    // Two wishes with one recipe given make the received count differ from the wish count, so a
    // mix-up of the two would show.
    cGameVisitor* saved = guest(2, 2, 2);
    saved->startMood();
    Bool substitute = false;
    ASSERT_TRUE(saved->giveRecipe(*mRecipe, substitute));
    // Paying is started by hand although a wish is still open. It stops the mood and takes the
    // money, the two marks that have to survive the profile.
    ASSERT_TRUE(mTasks.runTask("pay", saved));
    ASSERT_EQ(1, payments());
    const sCustomerMoodConfig* mood = saved->getMood();
    ASSERT_NE(nullptr, mood);
    // The name becomes the prefix of each value's key, as in "visitor7.configId".
    saved->saveToProfile("visitor7");
    EXPECT_EQ("regular", mProfile->getString("visitor7.configId"));
    // The seat is stored as its index together with the id of its device, and found again by the
    // two.
    EXPECT_EQ(tez::UInt(0), mProfile->getUInt("visitor7.actionPointIndex"));
    EXPECT_EQ(device->getId(), mProfile->getUInt("visitor7.actionPointDevice"));
    EXPECT_EQ("espresso", mProfile->getString("visitor7.wishRecipieId1"));
    EXPECT_EQ("espresso", mProfile->getString("visitor7.gotRecipieId0"));
    // Converted to unsigned, -1 is the largest value the type holds, and it is read back as that.
    EXPECT_EQ(tez::UInt(-1), mProfile->getUInt("visitor7.registeredOrderTask"));

    // Its seat is taken again by the one read back.
    pointAt(2, 2)->occupied = sActionPoint::FREE;
    cGameVisitor* back = describedGuest();
    // The same order as in reload(): the place in the list is handed over, the old visitor
    // destroyed, and only then the state read.
    std::replace(mCafe.mVisitors.begin(), mCafe.mVisitors.end(), saved, back);
    tez::cActorManager::getInstance()->destroyActor(saved);
    back->loadFromProfile("visitor7");
    EXPECT_EQ(pointAt(2, 2), back->getActionPoint());
    // The seat was set free above, so this mark comes from loading and not from the old visitor.
    EXPECT_EQ(sActionPoint::SEATED, pointAt(2, 2)->occupied);
    EXPECT_EQ(2u, back->getWishCount());
    EXPECT_EQ(1u, back->getReceivedCount());
    EXPECT_EQ(mood, back->getMood());
    EXPECT_FALSE(back->isMoodStarted()) << "paying stopped it";
    EXPECT_TRUE(back->isPaymentCollected());
    // The visit was in "pay" when it was written. Unlike serialize(), the profile does not bring
    // back the running task; the visitor starts again from sitting down.
    EXPECT_EQ("ocupy_action_point", back->getTask().mName) << "a visitor at its seat sits down again";
    mTaskNames.clear();
    run(back, 0.5f);
    // From sitting down it goes on to "wait_make_order" as a newcomer would, and the last check
    // shows that this does not take the money a second time.
    EXPECT_EQ((std::vector<std::string>{"wait_make_order"}), mTaskNames);
    EXPECT_EQ(1, payments());
}
