// The visitor's walking tasks on the test floor: along the entrance queue to
// its front, waiting there for a seat (alone for as long as it takes, a
// group until its patience is over), to a seat and onto it, and out.
#include "actorWorld.h"
#include "fakeCafe.h"

#include "Data/sCustomerGroupConfig.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/cVisitorQueue.h"
#include "tezTestQueue.h"

#include <OgreSceneNode.h>
#include <gtest/gtest.h>


namespace actor_test
{
    namespace
    {
        // Fixture that plays a walk frame by frame and then looks at where the visitor stands,
        // which task it is in and what the queue or the café has noted.
        class cVisitorWalk : public cActorTest
        {
        protected:
            // A visitor on _column, _row walking one unit a second and
            // turning at once, with a one-second idle and a seated wait.
            cGameVisitor* addVisitor(const std::string& _name, int _column, int _row,
                                     const sCustomerGroupConfig* _group = nullptr)
            {
                cGameVisitor* visitor = new cGameVisitor("", mVisit);
                visitor->loadXML(tez::test::layout("<node name='" + _name +
                                                   "'><entity meshFile='rigged.mesh'/>"
                                                   "<IdleAnimations><a s='Wave'/></IdleAnimations>"
                                                   "<IdleSeatWaitOficiantAnimations><a s='Wave'/></IdleSeatWaitOficiantAnimations>"
                                                   "<MoveAnimations><a s='Wave' ts='2'/></MoveAnimations></node>")
                                     .get());
                mScene->addActor(visitor);
                visitor->setCurrentSpeed(1.0f);
                visitor->setGroup(_group);
                // Visitors made with a group record get number 1, so those of one test form one
                // group. Without a record the visitor is alone.
                visitor->setGroupNumber(_group ? 1 : cGameVisitor::kNoGroup);
                visitor->setCellPos(_column, _row);
                mCafe.mVisitors.push_back(visitor);
                return visitor;
            }

            // _seconds of frames of 1/20 s.
            void run(float _seconds)
            {
                // Adds a half before cutting to int, so that a product just below a whole number
                // does not lose a frame: 10 seconds are 200 frames.
                for (int frame = 0; frame < int(_seconds * 20.0f + 0.5f); ++frame)
                    step(0.05f);
            }

            cFakeCafe mCafe;
            tCafeVisitSeat<iCafe> mCafeSeat{mVisit, mCafe};
            // Bound when the fixture is built, so the queue has to exist by then.
            cVisitorQueue& mQueue = *cVisitorQueue::getInstance();
        };
    }

    // The visitor starts at place 0, the back of the queue, and has to move up through 1 to 2, the
    // front. Each place it leaves must be free for the next one.
    TEST_F(cVisitorWalk, AVisitorAloneStepsUpToTheFrontOfTheQueueAndWaitsThereForASeat)
    {
        cGameVisitor* visitor = addVisitor("Queued", 0, 1);
        visitor->setQueuePlace(tez::test::holdQueuePlace(mQueue));
        ASSERT_EQ(0, visitor->getQueuePlace());
        ASSERT_TRUE(mTasks.runTask("moving_queue_point", visitor));

        // At one unit a second this leaves ample time for the walk and for some waiting at the
        // front.
        run(20.0f);
        EXPECT_EQ(2, visitor->getQueuePlace()) << "at the front";
        EXPECT_EQ(cell(3, 3), visitor->getCellPos());
        EXPECT_EQ(sQueuePlace::STATE_STANDING, mQueue.getPlaces()[2].state);
        EXPECT_EQ(sQueuePlace::STATE_FREE, mQueue.getPlaces()[0].state) << "the places behind are free again";
        EXPECT_EQ(sQueuePlace::STATE_FREE, mQueue.getPlaces()[1].state);
        EXPECT_EQ("wait_queue_point", visitor->getTask().mName);
        EXPECT_TRUE(visitor->isTaskActive()) << "alone it waits for as long as it takes";
        // The café has not been asked to remove the visitor, so it has not given up.
        EXPECT_TRUE(mCafe.mAsked.empty());
    }

    TEST_F(cVisitorWalk, AGroupAtTheFrontWithoutATableGivesUpAfterItsPatienceAndLeavesTogether)
    {
        sCustomerGroupConfig pair;
        pair.mId = "pair";
        pair.mCount = 2;
        cGameVisitor* first = addVisitor("First", 3, 3, &pair);
        cGameVisitor* second = addVisitor("Second", 4, 3, &pair);
        // Holds two places for the two visitors. The places returned are not used, as the visitors
        // are set on the front place 2 and on place 1 by hand.
        tez::test::holdQueuePlace(mQueue);
        tez::test::holdQueuePlace(mQueue);
        first->setQueuePlace(2);
        second->setQueuePlace(1);
        ASSERT_TRUE(mTasks.runTask("wait_queue_point", first));
        ASSERT_TRUE(mTasks.runTask("wait_queue_point", second));

        // One idle ("Wave", kWaveLength), then the group's patience.
        run(tez::test::kWaveLength + cGameVisitor::kGroupWaitTime - 0.5f);
        EXPECT_EQ("wait_queue_point", first->getTask().mName) << "still waiting";
        // The first run stopped half a second before the patience ends and this one goes half a
        // second past it, so the moment of giving up lies between the two checks.
        run(1.0f);
        EXPECT_EQ("out", first->getTask().mName);
        EXPECT_EQ("out", second->getTask().mName) << "the whole group leaves";
        EXPECT_TRUE(first->isLeaving());

        run(10.0f);
        EXPECT_EQ(2u, mCafe.mAsked.size()) << "both walked out at the exit and were removed";
        // The visitor can still be read after the café was asked to remove it, so its last
        // position shows where it went out.
        EXPECT_NEAR(cell(0, 2)->mX, first->getPosition().x, 1e-3f) << "at the exit cell";
        EXPECT_NEAR(cell(0, 2)->mZ, first->getPosition().z, 1e-3f) << "at the exit cell";
    }

    // Follows one visitor from the entrance to a table seat, into the seated wait and out again,
    // with the seat's state changing along the way.
    TEST_F(cVisitorWalk, AVisitorWalksToItsSeatSitsDownFacingThePointAndWaitsSeated)
    {
        cGameVisitor* visitor = addVisitor("Guest", 0, 1);
        cActionPointMap& points = *cActionPointMap::getInstance();
        points.addActionPoint(sCellPoint{4, 1}, nullptr, sActionPoint::ROLE_TABLE_SEAT, tez::Vector3::ZERO, 90.0f, 0,
                              tez::Vector3::ZERO, tez::Vector3::ZERO, tez::Vector3::ZERO);
        sActionPoint* seat = points.findActionPoint(sCellPoint{4, 1});
        ASSERT_NE(nullptr, seat);
        // The seat is marked as taken before the walk starts. Arriving must turn this into seated.
        seat->occupied = sActionPoint::TAKEN;
        visitor->setActionPoint(seat);
        ASSERT_TRUE(mTasks.runTask("moving_action_point", visitor));

        run(10.0f);
        EXPECT_EQ(cell(4, 1), visitor->getCellPos()) << "round the blocked cell to the seat";
        EXPECT_EQ("wait_make_order", visitor->getTask().mName);
        EXPECT_TRUE(visitor->isTaskActive());
        EXPECT_EQ(sActionPoint::SEATED, seat->occupied);
        // The visitor's front is its x axis. Turned by 90 degrees about the upright axis, (1, 0,
        // 0) becomes (0, 0, -1).
        const tez::Vector3 facing = visitor->getOrientation() * tez::Vector3::UNIT_X;
        EXPECT_NEAR(0.0f, facing.x, 1e-4f);
        EXPECT_NEAR(-1.0f, facing.z, 1e-4f) << "turned by the point's 90 degrees";

        // Started from the seated wait, so the visitor has to get up before it can walk to the
        // exit.
        ASSERT_TRUE(mTasks.runTask("out", visitor));
        run(10.0f);
        ASSERT_EQ(1u, mCafe.mAsked.size()) << "out at the exit, the café removes it";
    }
}
