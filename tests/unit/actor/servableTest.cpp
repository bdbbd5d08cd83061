// The servable face: the service lock and the order flags, the release of a
// client (its staff task and job, its seat) and the freeing of the action
// point it holds.
#include "fakeCafe.h"
#include "garbageWorld.h"

#include "Base/cTipBase.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePersonal.h"
#include "tezTestServable.h"

using namespace actor_test;

using tez::UInt;

namespace servable_test
{
    // Two table seats either side of a flower point, and two wait points.
    const char* const kTable =
        "<Area SizeX='3' SizeY='1' OrgX='1' OrgY='0'><cell role='1' index='0'/>"
        "<cell path='1' role='32' index='2'/><cell role='1' index='1'/></Area>"
        "<QueuePoints><c PointOffset='0 1'/><c PointOffset='1 1'/></QueuePoints>";

    const char* const kFreeLine = "cServable::freeActionPoint free device wait points";

    // A staff member whose job the tests can see: an order index of -1 means no job, and giveJob
    // sets index 0, which is a valid one.
    class cServedStaff : public cGamePersonal
    {
    public:
        using cGamePersonal::cGamePersonal;
        // A job to drop: an order it works on.
        void giveJob() { setOrderIndex(0); }
        bool hasJob() const { return getOrderIndex() != -1; }

    protected:
        // Protected, so a test cannot delete a member directly after staff() has handed it to the
        // scene.
        ~cServedStaff() override = default;
    };

    class cServableTest : public cGarbageTest
    {
    protected:
        // Gives the café the fixture's scene, so that code reaching the scene through the café
        // meets the members that staff() adds.
        cServableTest() { mCafe.mScene = mScene.get(); }

        // A staff member with a job, in the scene.
        cServedStaff* staff(const std::string& _name)
        {
            cServedStaff* member = new cServedStaff("", mVisit);
            // The name comes from the description; the constructor gets an empty one.
            member->loadXML(tez::test::layout("<node name='" + _name +
                                              "'><entity meshFile='rigged.mesh'/>"
                                              "<MoveAnimations><a s='Wave'/></MoveAnimations></node>")
                                .get());
            mScene->addActor(member);
            member->giveJob();
            return member;
        }

        // A mounted table on (3, 2) whose left seat (2, 2) is taken as a
        // seat search takes it, and one of its wait points held.
        cGameDevice* tableWithTakenSeat()
        {
            // The area is three cells wide with its origin at index 1, so a table on (3, 2) covers
            // (2, 2) to (4, 2), with the flower point in the middle.
            cGameDevice* table = addDevice("Table", kTable, 3, 2);
            table->mount(true, false);
            // The seat's state and the table's count of free seats are kept apart, so both have to
            // change: the count goes from 2 to 1.
            seat().occupied = sActionPoint::TAKEN;
            table->setFreeAP(table->getFreeAP() - 1);
            table->getWaitingPointByIndex();
            return table;
        }
        // Looked up on each call because the tests clear the map between tables; a reference kept
        // from one case would not belong to the next table.
        sActionPoint& seat() { return *cActionPointMap::getInstance()->findActionPoint(sCellPoint{2, 2}); }
        sActionPoint& flowerPoint() { return *cActionPointMap::getInstance()->findActionPoint(sCellPoint{3, 2}); }

        cFakeCafe mCafe;
        tCafeVisitSeat<iCafe> mCafeSeat{mVisit, mCafe};
        tez::test::cTestServable mClient{mVisit};
    };
}

using namespace servable_test;

TEST_F(cServableTest, AFaceIsLockedByItsStaffAndUnlockingClearsTheOrderButKeepsTheStaffMember)
{
    cServedStaff* barista = staff("Barista");
    EXPECT_FALSE(mClient.isServiceLocked());
    EXPECT_EQ(nullptr, mClient.getStaff());
    EXPECT_EQ(cServable::kNoTask, mClient.getTaskId());
    EXPECT_EQ(cServable::kPlayer, mClient.getOrderTaker());
    EXPECT_EQ(nullptr, mClient.getOrderTip()) << "the face itself has no order bubble";

    mClient.lockService(barista);
    EXPECT_EQ(barista, mClient.getStaff());
    EXPECT_FALSE(mClient.isServiceLocked()) << "the face counts the order taken, not the staff member";
    mClient.setOrderTaker(3);
    mClient.setOrderTaken(true);
    mClient.setConversationStarted(true);
    EXPECT_TRUE(mClient.isServiceLocked());
    // A started conversation alone has not ended; it also takes the order bubble having been seen,
    // which the next step sets.
    EXPECT_FALSE(mClient.conversationEnded());
    mClient.setOrderTipSeen(true);
    EXPECT_TRUE(mClient.conversationEnded());

    mClient.unlockService();
    EXPECT_FALSE(mClient.isServiceLocked());
    EXPECT_FALSE(mClient.isOrderTaken());
    EXPECT_FALSE(mClient.isOrderTipSeen());
    EXPECT_FALSE(mClient.isConversationStarted());
    EXPECT_EQ(cServable::kPlayer, mClient.getOrderTaker());
    EXPECT_EQ(barista, mClient.getStaff()) << "unlocking leaves the staff member assigned";
}

TEST_F(cServableTest, ReleaseCancelsTheStaffJobOnlyWhenATaskIsRegisteredAndAlwaysFreesTheSeat)
{
    const struct
    {
        const char* name;
        tez::Int taskId;
        bool jobLeft;
    } cases[] = {
        {"no staff task: the member keeps its job", cServable::kNoTask, true},
        {"a staff task: the member drops its job", 4, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The task id goes into the name so that the two members, both in the scene, are called
        // differently.
        cServedStaff* waiter = staff(std::string("Waiter") + std::to_string(c.taskId + 2));
        cGameDevice* table = tableWithTakenSeat();
        mClient.lockService(waiter);
        mClient.setTaskId(c.taskId);
        mClient.setActionPoint(&seat());

        mClient.release();
        EXPECT_EQ(c.jobLeft, waiter->hasJob());
        EXPECT_EQ(cServable::kNoTask, mClient.getTaskId());
        EXPECT_EQ(waiter, mClient.getStaff()) << "the staff member stays assigned";
        EXPECT_EQ(nullptr, mClient.getActionPoint());
        EXPECT_EQ(sActionPoint::FREE, seat().occupied);
        // The count returns from 1 to 2 in both cases, since freeing the seat does not depend on
        // the staff task.
        EXPECT_EQ(2u, table->getFreeAP());
        // The next case mounts its table on the same cells, so the old points and the marks on the
        // floor have to go first.
        cActionPointMap::getInstance()->clear();
        mPole->resetCells();
    }
}

TEST_F(cServableTest, FreeingTheActionPointFreesItAndCountsItBackOnItsDeviceOnce)
{
    enum eWhich
    {
        SEAT,
        FLOWER,
        LOOSE
    };
    const struct
    {
        const char* name;
        eWhich which;
        tez::Int occupied;
        UInt freeAfter;
        bool logged;
    } cases[] = {
        {"a device's taken seat", SEAT, sActionPoint::TAKEN, 2, true},
        {"a device's seated seat", SEAT, sActionPoint::SEATED, 2, true},
        {"a device's seat freed already: not counted twice", SEAT, sActionPoint::FREE, 1, true},
        {"a flower point is no service point", FLOWER, sActionPoint::TAKEN, 1, true},
        {"a point without device", LOOSE, sActionPoint::SEATED, 1, false},
    };
    // Belongs to no table, so freeing it must leave the table's count and wait points alone.
    sActionPoint loose;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A table is made for the loose point too, to show that it stays untouched.
        cGameDevice* table = tableWithTakenSeat();
        sActionPoint* point = c.which == SEAT ? &seat() : c.which == FLOWER ? &flowerPoint() : &loose;
        // Overrides the state the helper left, while the table's count stays at 1. A seat that is
        // free already must therefore not raise it to 2.
        point->occupied = c.occupied;
        mClient.setActionPoint(point);
        log().clear();

        mClient.freeActionPoint();
        EXPECT_EQ(nullptr, mClient.getActionPoint());
        EXPECT_EQ(sActionPoint::FREE, point->occupied);
        EXPECT_EQ(c.freeAfter, table->getFreeAP());
        EXPECT_EQ(c.logged, log().contains(kFreeLine));
        // The helper held this wait point. It is released along with a seat or the flower point
        // and stays held when the loose point is freed.
        EXPECT_EQ(!c.logged, table->getWaitPoint(0).occupied) << "the device's wait points are freed with its point";
        cActionPointMap::getInstance()->clear();
        mPole->resetCells();
    }

    // The last case has left the client without a point, so this call is a second release in a
    // row.
    log().clear();
    mClient.freeActionPoint();
    EXPECT_EQ(nullptr, mClient.getActionPoint()) << "without a point nothing happens";
    EXPECT_FALSE(log().contains(kFreeLine));
}
