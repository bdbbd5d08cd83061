// A device on the café floor: mounting and unmounting its points, blocked
// cells and garbage piles, the mount point a decoration takes on its host,
// the wait points, the garbage map and what follows the device when it
// moves or hides.
#include "fakeCafe.h"
#include "garbageWorld.h"

#include "Data/sDeviceConfig.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/cGarbage.h"

using namespace actor_test;

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using tez::UInt;

namespace
{
    // Two table seats (indices 0 and 1, the first with its garbage offset)
    // either side of a blocked flower point (index 2); the middle cell is the
    // table's own.
    const char* const kTable =
        "<Area SizeX='3' SizeY='1' OrgX='1' OrgY='0'><cell role='1' index='0' GarbageOffset='0 1 0.5'/>"
        "<cell path='1' role='32' index='2'/><cell role='1' index='1' GarbageOffset='0 1 -0.5'/></Area>";

    // A staff member whose job a test sets.
    class cTestStaff : public cGamePersonal
    {
    public:
        using cGamePersonal::cGamePersonal;
        // A job to drop: an order it works on.
        void giveJob() { setOrderIndex(0); }
        // An order index of -1 stands for no job, so the index 0 that giveJob() sets already
        // counts as one.
        bool hasJob() const { return getOrderIndex() != -1; }

    protected:
        // Protected, so a test can neither put one on the stack nor delete it; the member is made
        // with new and handed to the scene.
        ~cTestStaff() override = default;
    };

    // Joins the garbage tests' scene and floor to a fake café, so that a mounted device can reach
    // the recipes, the regime, the staff and the visitors a test lists.
    class cDeviceMountTest : public cGarbageTest
    {
    protected:
        // The fake café holds a bare scene pointer that starts out null. The scene belongs to the
        // base fixture, which is built first, so it can be handed over here.
        cDeviceMountTest() { mCafe.mScene = mScene.get(); }

        cActionPointMap& points() { return *cActionPointMap::getInstance(); }
        // Looks the cell up anew on each call. A pointer kept from an earlier call must not be
        // used once the map has been cleared and refilled.
        const sActionPoint* pointAt(int _column, int _row) { return points().findActionPoint(sCellPoint{_column, _row}); }

        // The area's origin is its middle column, so a table on 3, 2 covers columns 2 to 4 of row
        // 2: seats on 2 and 4, the flower point on 3. The counter, shared with flower(), keeps the
        // names apart.
        cGameDevice* table(int _column, int _row) { return addDevice("Table" + std::to_string(++mTables), kTable, _column, _row); }

        // A flower decoration standing on _column, _row, not mounted.
        cGameDevice* flower(int _column, int _row)
        {
            cGameDevice* decoration = addDevice("Flower" + std::to_string(++mTables), "", _column, _row);
            // The flowers share one config object, so a test sets mIsFlowers on it before it makes
            // its first flower.
            decoration->setConfig(&mFlowerConfig);
            return decoration;
        }

        // A visitor of the café on _column, _row, at _point when one is given.
        cGameVisitor* visitor(const std::string& _name, int _column, int _row, sActionPoint* _point)
        {
            cGameVisitor* guest = new cGameVisitor("", mVisit);
            guest->loadXML(tez::test::layout("<node name='" + _name +
                                             "'><entity meshFile='rigged.mesh'/>"
                                             "<MoveAnimations><a s='Wave' ts='2'/></MoveAnimations></node>")
                               .get());
            mScene->addActor(guest);
            guest->setCellPos(_column, _row);
            // This ties the visitor to the point but does not mark the point as occupied; a test
            // that needs a taken seat sets that itself.
            guest->setActionPoint(_point);
            // Being listed is what makes the fake café's removeVisitorActor() take the visitor off
            // the list and answer true. For an unlisted character it answers mIsVisitor.
            mCafe.mVisitors.push_back(guest);
            return guest;
        }

        cFakeCafe mCafe;
        // Declared after mCafe because it refers to it: members are destroyed in reverse order, so
        // the seat goes before the café does.
        tCafeVisitSeat<iCafe> mCafeSeat{mVisit, mCafe};
        sDeviceConfig mFlowerConfig;
        int mTables = 0;
    };
}

TEST_F(cDeviceMountTest, ATwoSeatTableOffersItsPointsAndHiddenPilesUntilItIsUnmounted)
{
    cGameDevice* device = table(3, 2);
    EXPECT_TRUE(points().getActionPoints().empty()) << "a device stands unmounted until it is mounted";

    // The answer is about new recipes and not about success: the fake café has none to tell of, so
    // a mount that works still gives false.
    EXPECT_FALSE(device->mount(true, false));
    EXPECT_TRUE(device->isMounted());
    ASSERT_EQ(3u, points().getActionPoints().size());
    EXPECT_EQ(sActionPoint::ROLE_TABLE_SEAT, pointAt(2, 2)->role);
    EXPECT_EQ(sActionPoint::ROLE_FLOWERS, pointAt(3, 2)->role);
    EXPECT_EQ(sActionPoint::ROLE_TABLE_SEAT, pointAt(4, 2)->role);
    // Seats and flower points are counted apart, so the three points make 2 free seats and 1 free
    // flower point.
    EXPECT_EQ(2u, device->getFreeAP());
    EXPECT_EQ(1u, device->getFreeFlowersPoints());
    EXPECT_EQ(sPoleCell::STATE_BLOCKED, cell(3, 2)->mState);

    // A reference to the device's own map, not a copy, so it shows what later mounting and
    // unmounting do to the piles.
    const std::map<UInt, cGarbage*>& piles = device->getGarbage();
    ASSERT_EQ(2u, piles.size());
    // The map is ordered by index, so with two entries its first and last keys are all of them: 0
    // and 1. The flower point, index 2, gets no pile.
    EXPECT_EQ((std::vector<UInt>{0, 1}), (std::vector<UInt>{piles.begin()->first, piles.rbegin()->first}));
    for (const auto& [index, pile] : piles)
    {
        SCOPED_TRACE(index);
        EXPECT_FALSE(pile->isVisible());
        EXPECT_TRUE(pile->isEnabled());
        EXPECT_EQ(mScene.get(), pile->getScene());
        EXPECT_GT(pile->getClickPriority(), device->getClickPriority()) << "a click on the pile is the pile's";
        EXPECT_EQ(device->getPosition() + pile->getOwnerOffset(), pile->getPosition());
    }
    EXPECT_EQ(tez::Vector3(0, 1, 0.5f), piles.at(0)->getOwnerOffset());
    EXPECT_NE(piles.at(0)->getName(), piles.at(1)->getName());
    EXPECT_TRUE(device->isClean());

    // Mounting again changes nothing.
    cGarbage* first = piles.at(0);
    EXPECT_FALSE(device->mount(true, false));
    EXPECT_EQ(3u, points().getActionPoints().size());
    EXPECT_EQ(first, device->getGarbage().at(0));

    // Both piles are fetched before the unmounting, which empties the map. They can still be read
    // afterwards because they are only marked for destruction at that point.
    cGarbage* second = piles.at(1);
    EXPECT_FALSE(device->mount(false, false));
    EXPECT_FALSE(device->isMounted());
    EXPECT_TRUE(points().getActionPoints().empty());
    EXPECT_EQ(sPoleCell::STATE_FREE, cell(3, 2)->mState);
    EXPECT_TRUE(device->getGarbage().empty());
    EXPECT_TRUE(first->isPendingDestroy());
    EXPECT_TRUE(second->isPendingDestroy());
    EXPECT_EQ(0u, device->getFreeAP());
    EXPECT_EQ(0u, device->getFreeFlowersPoints());
    EXPECT_FALSE(device->mount(false, false)) << "unmounting twice changes nothing";
}

TEST_F(cDeviceMountTest, MountingTellsOfTheRecipesItMakesPossible)
{
    // The fake café answers true only when it has new recipes and was asked to tell of them, so of
    // the two mounts below just the first, with true as its second argument, gives true.
    mCafe.mNewRecipes = true;
    cGameDevice* device = table(3, 2);
    EXPECT_TRUE(device->mount(true, true));
    EXPECT_FALSE(device->mount(false, true)) << "unmounting answers false";
    EXPECT_FALSE(device->mount(true, false));
    // Each entry is the second argument of one mount. The unmounting between them also passed
    // true, so a check made there would show up as a third entry.
    EXPECT_THAT(mCafe.mRecipeChecks, ElementsAre(true, false)) << "only mounting rebuilds them";
}

TEST_F(cDeviceMountTest, AFlowerTakesOnlyAFreeFlowerPointOfItsHostAndGivesBackOnlyThatOne)
{
    mFlowerConfig.mIsFlowers = true;
    cGameDevice* host = table(3, 2);
    host->mount(true, false);
    const sActionPoint* flowerPoint = pointAt(3, 2);

    cGameDevice* onPoint = flower(3, 2);
    onPoint->mount(true, false);
    EXPECT_EQ(sActionPoint::TAKEN, flowerPoint->occupied);
    EXPECT_EQ(0u, host->getFreeFlowersPoints());

    // A second flower finds no free point there; unmounting it frees nothing.
    cGameDevice* second = flower(3, 2);
    // Mounting goes through although the point is taken. The device must remember that it took
    // nothing, or its unmounting would free the first flower's point and raise the host's count to
    // 1.
    second->mount(true, false);
    second->mount(false, false);
    EXPECT_EQ(sActionPoint::TAKEN, flowerPoint->occupied);
    EXPECT_EQ(0u, host->getFreeFlowersPoints()) << "never below 0, never given back twice";

    // A flower dragged onto a seat takes no seat.
    cGameDevice* onSeat = flower(2, 2);
    // Cell 2, 2 holds a seat, and a flower looks for a point of the flower role, so the seat stays
    // free and the host still counts 2 seats.
    onSeat->mount(true, false);
    EXPECT_EQ(sActionPoint::FREE, pointAt(2, 2)->occupied);
    EXPECT_EQ(2u, host->getFreeAP());
    onSeat->mount(false, false);

    onPoint->mount(false, false);
    EXPECT_EQ(sActionPoint::FREE, flowerPoint->occupied);
    EXPECT_EQ(1u, host->getFreeFlowersPoints());

    // The café is read back from its save, which lists its points anew: the
    // point taken on the flower's cell is the one it gives back.
    onPoint->mount(true, false);
    // A copy by value, since clear() on the next line empties the map the points are read from.
    const std::list<sActionPoint> saved = points().getActionPoints();
    points().clear();
    for (const sActionPoint& point : saved)
    {
        const sCellPoint key{point.column, point.row};
        points().addActionPoint(key, point.device, point.role, point.garbageOffset, point.angle, point.index,
                                point.tortOffset, point.cofeOffset, point.iceOffset);
        // addActionPoint() takes no occupied state, so it is set separately. Without this line the
        // flower's point would come back free and the check below would stop the test.
        points().findActionPoint(key)->occupied = point.occupied;
    }
    ASSERT_EQ(sActionPoint::TAKEN, pointAt(3, 2)->occupied);
    // The points are new objects by now, so the flower has to find its point by cell; a pointer
    // kept since mounting would no longer lead to it.
    onPoint->mount(false, false);
    EXPECT_EQ(sActionPoint::FREE, pointAt(3, 2)->occupied);
    EXPECT_EQ(1u, host->getFreeFlowersPoints());

    // The host goes first: the flower's unmounting has nothing to give back.
    onPoint->mount(true, false);
    // The host takes its three points with it, the taken flower point included, so the flower that
    // unmounts next finds no point on its cell and has to cope with that.
    host->mount(false, false);
    onPoint->mount(false, false);
    EXPECT_TRUE(points().getActionPoints().empty());
}

TEST_F(cDeviceMountTest, UnmountingWhileDevicesAreMovedWorksAroundTheCellTheDeviceStoodOn)
{
    const struct
    {
        const char* name;
        tez::Int regime;
        // Whether the points and the blocked cell of the place the device was mounted on outlast
        // the unmounting.
        bool pointsLeft;
    } cases[] = {
        {"moving devices: the saved cell", cCafeRegime::REGIME_MOVING, false},
        {"café open: the device's own cell", cCafeRegime::REGIME_OPEN, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        mCafe.mRegime.set(c.regime, false);
        cGameDevice* device = table(3, 2);
        device->mount(true, false);
        // The saved cell has to be taken before the device moves: it keeps 3, 2 while the device's
        // own cell becomes 3, 0.
        device->setSavedCell(device->getCellPos());
        device->setCellPos(3, 0);  // following the mouse
        // While devices are moved this clears around the saved cell 3, 2, where the points are.
        // With the café open it works around 3, 0, so the points and the blocked cell in row 2
        // remain.
        device->mount(false, false);
        EXPECT_EQ(c.pointsLeft, !points().getActionPoints().empty());
        EXPECT_EQ(c.pointsLeft, cell(3, 2)->mState == sPoleCell::STATE_BLOCKED);
        // Both cases mount on 3, 2, so leftover points and blocked cells are cleared to keep one
        // case from affecting the other.
        points().clear();
        mPole->resetCells();
    }
}

TEST_F(cDeviceMountTest, AVisitorWaitsAtTheFirstFreeWaitPointWhileItIsOnTheFloor)
{
    // An offset is subtracted from the device's cell: on 3, 2 the offset 1, 1 gives 2, 1, and
    // -1.5, 0.5 gives 4.5, 1.5. Five points are listed but four are handed out; the last is there
    // to show that it is not offered. The device is not mounted, and its wait points work all the
    // same.
    cGameDevice* device = addDevice("Waiting", std::string(kTable) +
                                                   "<QueuePoints><c PointOffset='0 1'/><c PointOffset='1 1'/>"
                                                   "<c PointOffset='-1.5 0.5'/><c PointOffset='0 -1'/>"
                                                   "<c PointOffset='0 0'/></QueuePoints>",
                                    3, 2);
    EXPECT_EQ(cell(3, 1), device->getWaitingPointByIndex());
    EXPECT_EQ(cell(2, 1), device->getWaitingPointByIndex());

    // Cleared so that the lines gathered below come from the third call alone: it passes points 0
    // and 1 as locked, then takes point 2.
    log().clear();
    EXPECT_EQ(cell(4, 1), device->getWaitingPointByIndex()) << "4.5, 1.5 truncated";
    EXPECT_TRUE(device->getWaitPoint(2).occupied);
    std::vector<std::string> lines;
    for (const std::string& line : log().lines())
        if (line.find("locked") != std::string::npos || line.find("free try") != std::string::npos)
            lines.push_back(line);
    EXPECT_THAT(lines, ElementsAre("0locked", "1locked", "2free try return", "2set locked 4.5 1.5", "2set locked 4 1"));

    EXPECT_EQ(cell(3, 3), device->getWaitingPointByIndex());
    log().clear();
    EXPECT_EQ(nullptr, device->getWaitingPointByIndex()) << "all four taken";
    EXPECT_TRUE(log().contains("cGameDevice::getWaitingPointByIndex Can`t find wait point"));

    device->freeWaitPoints();
    for (UInt k = 0; k < cGameDevice::kWaitPointCount; ++k)
        EXPECT_FALSE(device->getWaitPoint(k).occupied) << k;
    EXPECT_TRUE(log().contains("3 free"));

    // A wait point off the floor gives no cell and stays free.
    cGameDevice* byTheWall =
        addDevice("ByTheWall", std::string(kTable) + "<QueuePoints><c PointOffset='5 0'/></QueuePoints>", 3, 2);
    EXPECT_EQ(nullptr, byTheWall->getWaitingPointByIndex());
    EXPECT_FALSE(byTheWall->getWaitPoint(0).occupied);
    EXPECT_TRUE(log().contains("Warning: The wait point 0"));
}

TEST_F(cDeviceMountTest, AVisitorsLeavingShowsItsSeatsPileAndStaffClearItThroughTheDevice)
{
    cGameDevice* device = table(3, 2);
    device->mount(true, false);
    cGarbage* pile = device->getGarbage().at(1);

    device->makeGarbage(1);
    EXPECT_TRUE(pile->isVisible());
    EXPECT_TRUE(pile->isEnabled());
    EXPECT_FALSE(device->isClean());
    EXPECT_FALSE(device->getGarbage().at(0)->isVisible()) << "only that seat's pile";

    // Staff only start the removal here. No frame has run since, yet the quest report is already
    // made and the device already counts as clean.
    device->cleanGarbage(1);
    EXPECT_TRUE(pile->isRemoving());
    EXPECT_TRUE(device->isClean()) << "a pile being removed no longer counts";
    EXPECT_THAT(mQuests.mReported, ElementsAre("clean"));

    const struct
    {
        const char* caller;
        UInt index;
    } unknown[] = {{"cGameDevice::makeGarbage", 2 /* the flower point has no pile */}, {"cGameDevice::cleanGarbage", 7}};
    for (const auto& c : unknown)
    {
        SCOPED_TRACE(c.caller);
        log().clear();
        // A failed assertion arrives in these tests as a thrown string that names the caller,
        // while its message goes to the log, so the two are checked in different places.
        try
        {
            if (std::string(c.caller) == "cGameDevice::makeGarbage")
                device->makeGarbage(c.index);
            else
                device->cleanGarbage(c.index);
            ADD_FAILURE() << "no assertion";
        }
        catch (const std::string& _trace)
        {
            EXPECT_THAT(_trace, HasSubstr(c.caller));
            std::string logged;
            for (const std::string& line : log().lines())
                logged += line + "\n";
            EXPECT_THAT(logged, HasSubstr("No id in garbage map"));
        }
    }
    EXPECT_FALSE(device->getGarbage().at(0)->isVisible());
    EXPECT_THAT(mQuests.mReported, ElementsAre("clean")) << "nothing changed";
}

TEST_F(cDeviceMountTest, PilesAndTheCompanionFollowTheDeviceAndTheCompanionHidesWithIt)
{
    cGameDevice* device = table(3, 2);
    cGameDevice* shadow = addDevice("Shadow", "", 0, 0);
    // The companion is another device, placed away on 0, 0, so that the check after the move
    // proves it was brought along.
    device->setCompanion(shadow);
    device->mount(true, false);

    device->setCellPos(1, 1);
    EXPECT_EQ(cell(1, 1), shadow->getCellPos());
    for (const auto& [index, pile] : device->getGarbage())
        EXPECT_EQ(device->getPosition() + pile->getOwnerOffset(), pile->getPosition()) << index;

    device->setVisible(false, false);
    EXPECT_FALSE(shadow->isVisible()) << "the companion hides too, cascade or not";
    device->setVisible(true, false);
    EXPECT_TRUE(shadow->isVisible());
    device->mount(false, false);
}

TEST_F(cDeviceMountTest, BeforeItMovesADeviceSendsAwayTheVisitorsAtItsPointsAndStaffDropTheirJobs)
{
    cGameDevice* device = table(3, 2);
    device->mount(true, false);
    cTestStaff* waiter = new cTestStaff("Waiter", mVisit);
    mScene->addActor(waiter);
    waiter->giveJob();
    mCafe.mStaff.push_back(waiter);
    // Found through the map itself because pointAt() gives a const point, and this test has to
    // change its occupied state.
    sActionPoint* seat = points().findActionPoint(sCellPoint{4, 2});
    cGameVisitor* seated = visitor("Seated", 4, 2, seat);
    cGameVisitor* elsewhere = visitor("Elsewhere", 0, 3, nullptr);

    // The visitor already refers to the seat, but the seat's own state is still free, and it is
    // that state the device goes by.
    device->removeVisitorsFromDevice();
    EXPECT_TRUE(mCafe.mAsked.empty()) << "no point of the device is taken yet";
    EXPECT_TRUE(waiter->hasJob()) << "nobody to send away, no job dropped";

    // With the seat taken, the visitor on it is sent away. The other visitor has no action point
    // and is left alone, while the waiter drops its order.
    seat->occupied = sActionPoint::SEATED;
    device->removeVisitorsFromDevice();
    EXPECT_THAT(mCafe.mAsked, ElementsAre(seated));
    EXPECT_TRUE(seated->isLeaving()) << "it gave up its visit";
    EXPECT_EQ("out", seated->getTask().mName);
    EXPECT_THAT(mCafe.mVisitors, ElementsAre(elsewhere)) << "the other visitor stays";
    EXPECT_FALSE(elsewhere->isLeaving());
    EXPECT_FALSE(waiter->hasJob());
}

// The café's end takes the floor down before its last devices: unmounting
// then reads nothing of the floor that is gone (a sanitized run sees it).
TEST_F(cDeviceMountTest, ADeviceUnmountedAfterTheFloorIsGoneTouchesNothingOfIt)
{
    cGameDevice* device = table(3, 2);
    device->mount(true, false);
    ASSERT_TRUE(device->isMounted());
    // The floor goes while the device is still mounted on it, so the unmounting below has cells
    // and points to give back but no floor to give them to.
    mPole.reset();
    mVisit.seatStanding();
    device->mount(false, false);
    EXPECT_FALSE(device->isMounted());
    EXPECT_TRUE(device->getGarbage().empty()) << "the piles go with the mount";
}
