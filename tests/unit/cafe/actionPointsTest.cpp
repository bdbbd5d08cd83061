// The café's action points: what mounted devices offer, the seat finders of
// lone visitors and groups, the mount-point finders and the save section.
#include "cafeWorld.h"

#include "Data/cDataReader.h"
#include "Data/cDataWriter.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGarbage.h"
#include "tezTestServable.h"
#include "utils/tezCallStack.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace cafe::test
{
    namespace
    {
        using tez::Int;
        using tez::UInt;

        // Places tables, chairs and a machine in a test café and checks the points that mounting
        // them adds to the shared mPoints map. The tests reach a point by its cell through at(),
        // change its occupied state or a device's free counter by hand, and ask the map's finders
        // for a seat. A seat finder called with true just looks; called with false it takes the
        // point and lowers its device's counter. The save tests write the map with section() and
        // load it with read(), which needs the devices still standing, because loaded points find
        // them again by id.
        class cActionPointTest : public cCafeTest
        {
        protected:
            // The point on that cell.
            sActionPoint& at(Int _column, Int _row)
            {
                // The cell must hold a point, since the result is dereferenced below. The
                // reference leads into the map itself, so a write through it changes what the
                // finders see; it must not be used after read() has cleared the map.
                sActionPoint* point = mPoints->findActionPoint(sCellPoint{_column, _row});
                EXPECT_NE(nullptr, point) << _column << "," << _row;
                return *point;
            }

            // Returns the saved points followed by a four-byte marker. The marker stands for
            // whatever would be saved next, so a reader that stops too early or too late finds
            // another value there.
            std::string section()
            {
                cDataWriter writer;
                mPoints->serialize(writer);
                uint32_t marker = 0xC0FFEE;
                writer << marker;
                // The bytes are copied into the string because the buffer belongs to the local
                // writer.
                return std::string(reinterpret_cast<const char*>(writer.getData()), writer.getSize());
            }

            // Empties the map and reads _bytes into it.
            void read(const std::string& _bytes, cDataReader& _reader)
            {
                // Cleared first, so that the points found afterwards come from the bytes and not
                // from the devices mounted earlier.
                mPoints->clear();
                _reader.setData(_bytes.data(), UInt(_bytes.size()));
                mPoints->serialize(_reader);
            }
        };

        // Gives the value's four bytes in the machine's own order, so that a test can splice a
        // number into saved bytes.
        std::string u32(uint32_t _value)
        {
            return std::string(reinterpret_cast<const char*>(&_value), 4);
        }
    }

    TEST_F(cActionPointTest, AMountedTableOffersItsFootprintsPointsWithEveryField)
    {
        cGameDevice* table = place("table2", 5, 4);
        // Table2 placed at 5,4 covers three cells in a row: seats at 4,4 and 6,4 with the flowers
        // point between them at 5,4.
        ASSERT_EQ(3u, mPoints->getActionPoints().size());
        const sActionPoint& seat = at(4, 4);
        EXPECT_EQ(sActionPoint::ROLE_TABLE_SEAT, seat.role);
        EXPECT_EQ(0, seat.index);
        EXPECT_FLOAT_EQ(90.0f, seat.angle);
        EXPECT_EQ(tez::Vector3(1, 2, 3), seat.garbageOffset);
        EXPECT_EQ(tez::Vector3(0, 4, 0), seat.cofeOffset);
        EXPECT_EQ(tez::Vector3(0, 5, 0), seat.tortOffset);
        EXPECT_EQ(tez::Vector3(0, 6, 0), seat.iceOffset);
        EXPECT_EQ(table, seat.device);
        EXPECT_EQ(sActionPoint::FREE, seat.occupied);
        EXPECT_FALSE(seat.claimedForCleaning);
        EXPECT_EQ(nullptr, seat.assignedWaiter);
        const sActionPoint& flowers = at(5, 4);
        EXPECT_EQ(sActionPoint::ROLE_FLOWERS, flowers.role);
        EXPECT_EQ(tez::Vector3::ZERO, flowers.cofeOffset) << "a mount point takes no products";
        EXPECT_EQ(1, at(6, 4).index);
        EXPECT_EQ(2u, table->getFreeAP()) << "the two seats; the mount point is not counted";
        EXPECT_EQ(2, table->getFreeSeatPoints());
        EXPECT_TRUE(seat.matches(sCellPoint{4, 4}));
        EXPECT_FALSE(seat.matches(sCellPoint{4, 5}));
    }

    TEST_F(cActionPointTest, ALoneVisitorSitsAtTheFreeCleanTableWithTheFewestFreePoints)
    {
        // Each row sets the counters by hand, apart from the real occupied states. A counter may
        // therefore differ from the seats present, such as 3 on a table for two, which shows that
        // the choice goes by the counter.
        const struct
        {
            const char* name;
            UInt counterA;
            UInt counterB;
            bool garbageAtA;
            bool seatTakenAtA;
            const char* winner;  // "A", "B" or "" for none
        } cases[] = {
            {"counters 1 and 3", 1, 3, false, false, "A"},
            {"counters 3 and 1", 3, 1, false, false, "B"},
            {"equal counters: the first in the list", 2, 2, false, false, "A"},
            {"a table with garbage is skipped", 1, 3, true, false, "B"},
            {"a table with one taken seat offers none", 1, 3, false, true, "B"},
            {"a counter of 0 is no candidate", 0, 3, false, false, "B"},
            {"no candidate at all", 0, 0, false, false, ""},
        };
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.name);
            cGameDevice* a = place("table2", 5, 4);
            cGameDevice* b = place("table2", 5, 7);
            cGameDevice* machine = place("coffee_machine", 10, 2);  // a staff point: never a visitor's
            // Set after mounting, because mounting already gives the table its own count of 2.
            a->setFreeAP(c.counterA);
            b->setFreeAP(c.counterB);
            if (c.garbageAtA)
                at(6, 4).makeGarbage();  // a visitor has left the seat
            // This changes the point but not the counter: A still says 1, the lowest, and yet B
            // must win. The finder thus has to look at the seats as well as at the counter.
            if (c.seatTakenAtA)
                at(6, 4).occupied = sActionPoint::SEATED;
            cGameDevice* winner = std::string(c.winner) == "A" ? a : std::string(c.winner) == "B" ? b : nullptr;

            // The peek comes before the take, so the two can be compared: both must name the same
            // point, and the peek must leave state and counter as they were.
            sActionPoint* peeked = mPoints->takeFreeActionPoint(true);
            EXPECT_EQ(winner, peeked ? peeked->device : nullptr);
            if (peeked)
            {
                EXPECT_EQ(sActionPoint::FREE, peeked->occupied) << "a peek takes nothing";
                EXPECT_EQ(winner == a ? c.counterA : c.counterB, winner->getFreeAP());
                sActionPoint* taken = mPoints->takeFreeActionPoint(false);
                EXPECT_EQ(peeked, taken);
                EXPECT_EQ(sActionPoint::TAKEN, taken->occupied);
                // Taking costs the winner one free point. In the first row A goes from 1 to 0, in
                // the second B goes from 1 to 0.
                EXPECT_EQ((winner == a ? c.counterA : c.counterB) - 1, winner->getFreeAP());
            }
            // Takes the row's devices down again, so that the next row starts with the same cells
            // free and no points left over.
            for (cGameDevice* device : {a, b, machine})
            {
                device->mount(false, false);
                mCafe->removeDevice(device);
            }
            // An assertion and not an expectation, because leftover points would spoil the rows
            // that follow.
            ASSERT_TRUE(mPoints->getActionPoints().empty());
        }
    }

    TEST_F(cActionPointTest, APointHasGarbageWhileItsPileIsShownEnabledAndNotBeingRemoved)
    {
        cGameDevice* table = place("table2", 5, 4);
        sActionPoint& seat = at(4, 4);
        const sActionPoint& other = at(6, 4);
        const sActionPoint& flowers = at(5, 4);
        EXPECT_FALSE(seat.hasGarbage()) << "the pile is there, hidden";

        // Makes the pile of this seat visible, as when a visitor leaves. One such pile is enough
        // to make the whole table unclean.
        seat.makeGarbage();
        EXPECT_TRUE(seat.hasGarbage());
        EXPECT_FALSE(other.hasGarbage()) << "each seat has its own pile";
        EXPECT_FALSE(flowers.hasGarbage()) << "a mount point has none";
        EXPECT_FALSE(table->isClean());

        // The device keeps its piles in the order of the seat indices, so the seat at 4,4 with
        // index 0 has the first pile.
        cGarbage* pile = table->getGarbage().at(UInt(seat.index));
        pile->setEnabled(false, true);
        EXPECT_FALSE(seat.hasGarbage()) << "a disabled pile does not count";
        // Enabled again first, so that the next check fails for one reason alone, the removal.
        pile->setEnabled(true, true);
        pile->startRemoving();
        EXPECT_FALSE(seat.hasGarbage()) << "a pile being removed does not count";
        // The table counts as clean as soon as the removal has begun; it doesn't wait for the pile
        // to be gone.
        EXPECT_TRUE(table->isClean());
    }

    TEST_F(cActionPointTest, AGroupSitsAtItsFriendsTableOrAtAWholeFreeTableLargeEnough)
    {
        cGameDevice* two = place("table2", 5, 4);
        cGameDevice* four = place("table4", 10, 5);
        tez::test::cTestServable first(mVisit), second(mVisit), third(mVisit);
        std::vector<cServable*> members{&first, &second, &third};

        // No member has a point yet, so the search is for a wholly free table with at least three
        // seats, which rules out table2.
        sActionPoint* peeked = mPoints->findGroupActionPoint(members, 3, true);
        ASSERT_NE(nullptr, peeked);
        EXPECT_EQ(four, peeked->device) << "a group of three skips the table for two";
        EXPECT_EQ(sActionPoint::FREE, peeked->occupied);
        EXPECT_EQ(4u, four->getFreeAP());

        // The member has to be given the point, because the next search finds the friends' table
        // through the points its members hold.
        first.setActionPoint(mPoints->findGroupActionPoint(members, 3, false));
        ASSERT_EQ(peeked, first.getActionPoint());
        EXPECT_EQ(sActionPoint::TAKEN, peeked->occupied);
        EXPECT_EQ(3u, four->getFreeAP());
        sActionPoint* next = mPoints->findGroupActionPoint(members, 3, false);
        ASSERT_NE(nullptr, next);
        EXPECT_EQ(four, next->device) << "the friend's table";
        EXPECT_NE(peeked, next);

        // Two seats of the table for four are gone by now. The two left would be enough for a
        // pair, but a new group needs a table with no seat taken, so the table for two is chosen.
        EXPECT_EQ(two, mPoints->findGroupActionPoint({}, 2, true)->device)
            << "a new pair: the table for four has taken seats";
        EXPECT_EQ(nullptr, mPoints->findGroupActionPoint({}, 5, true)) << "no table seats five";
    }

    TEST_F(cActionPointTest, AGroupWhoseFriendSitsAtAFullTableGetsNoSeat)
    {
        place("table2", 5, 4);
        place("table2", 5, 7);
        tez::test::cTestServable first(mVisit), second(mVisit), third(mVisit);
        // The visitor's point tells the finder where the group sits. The occupied states are set
        // by hand on both seats, which leaves this table with nothing to offer.
        first.setActionPoint(&at(4, 4));
        at(4, 4).occupied = sActionPoint::SEATED;
        at(6, 4).occupied = sActionPoint::SEATED;
        EXPECT_EQ(nullptr, mPoints->findGroupActionPoint({&first, &second, &third}, 3, false))
            << "the other table is free, but no other table is tried";
        EXPECT_EQ(sActionPoint::FREE, at(4, 7).occupied);
    }

    TEST_F(cActionPointTest, PointsAreFoundByCellLockedByDeviceAndIndexAndRemovedByCell)
    {
        cGameDevice* table = place("table2", 5, 4);
        place("bar_chair", 12, 3);
        EXPECT_EQ(nullptr, mPoints->findActionPoint(sCellPoint{0, 0}));

        // Locking goes by device id and point index, not by cell. Index 1 of this table is the
        // seat at column 6, and it becomes TAKEN at once.
        sActionPoint* locked = mPoints->lock(Int(table->getId()), 1);
        ASSERT_NE(nullptr, locked);
        EXPECT_EQ(6, locked->column);
        EXPECT_EQ(sActionPoint::TAKEN, locked->occupied);
        // An index the device doesn't have, or an id no device has, gives null and not a
        // neighbouring point.
        EXPECT_EQ(nullptr, mPoints->lock(Int(table->getId()), 7));
        EXPECT_EQ(nullptr, mPoints->lock(Int(table->getId()) + 100, 0));

        sActionPoint* flowers = mPoints->findFreeFlowersPoint();
        ASSERT_NE(nullptr, flowers);
        EXPECT_TRUE(flowers->matches(sCellPoint{5, 4}));
        // The finder returns the point without taking it; the caller marks it, and from then on it
        // is no longer offered.
        flowers->occupied = sActionPoint::TAKEN;
        EXPECT_EQ(nullptr, mPoints->findFreeFlowersPoint());
        // The placed devices bring no hinged or embed point, and the flowers point must not be
        // handed out in their place.
        EXPECT_EQ(nullptr, mPoints->findFreeHingedPoint());
        EXPECT_EQ(nullptr, mPoints->findFreeEmbedPoint());

        // The address is kept to show that removal doesn't move the other points, since visitors
        // and tests hold plain pointers to them.
        const sActionPoint* stays = &at(6, 4);
        mPoints->removeActionPoint(sCellPoint{4, 4});
        // Removing from a cell without a point does nothing. Of the four points, three from the
        // table and one from the chair, just the one at 4,4 goes.
        mPoints->removeActionPoint(sCellPoint{0, 0});
        EXPECT_EQ(nullptr, mPoints->findActionPoint(sCellPoint{4, 4}));
        EXPECT_EQ(stays, &at(6, 4)) << "the others keep their addresses";
        EXPECT_EQ(3u, mPoints->getActionPoints().size());
    }

    TEST_F(cActionPointTest, APointWithoutIndexIsAnAssertionFromTheDevicesConfiguration)
    {
        cGameDevice* table = place("table2", 5, 4);
        const size_t before = mPoints->getActionPoints().size();
        try
        {
            // The index -1 marks a point whose configuration gave none. It must raise an
            // assertion, which arrives here as a thrown string holding the call trace.
            mPoints->addActionPoint(sCellPoint{1, 1}, table, sActionPoint::ROLE_TABLE_SEAT, tez::Vector3::ZERO, 0, -1,
                                    tez::Vector3::ZERO, tez::Vector3::ZERO, tez::Vector3::ZERO);
            ADD_FAILURE() << "no assertion";
        }
        catch (const std::string& _trace)
        {
            // The lines are joined so that one search covers a message spread over several of
            // them.
            std::string logged;
            for (const std::string& line : log().lines())
                logged += line + "\n";
            EXPECT_THAT(logged, HasSubstr("No device action point id"));
            EXPECT_THAT(logged, HasSubstr("table2"));
            EXPECT_THAT(_trace, HasSubstr("cActionPointMap::addActionPoint"));
        }
        // The refused point must not have entered the list, which still holds the table's three.
        EXPECT_EQ(before, mPoints->getActionPoints().size());
        // With an index the same call succeeds and returns the old size, here 3, as the new
        // point's position. Index 5 is accepted although the table has two seats.
        EXPECT_EQ(Int(before), mPoints->addActionPoint(sCellPoint{1, 1}, table, 4, tez::Vector3::ZERO, 0, 5,
                                                       tez::Vector3::ZERO, tez::Vector3::ZERO, tez::Vector3::ZERO))
            << "the new point's place in the list";
    }

    TEST_F(cActionPointTest, SavedPointsComeBackWithTheirDevicesAndTheCountersFollow)
    {
        cGameDevice* table = place("table2", 5, 4);
        cGameDevice* bar = place("bar_chair", 12, 3);
        at(6, 4).occupied = sActionPoint::SEATED;
        at(12, 3).occupied = sActionPoint::TAKEN;
        const std::string bytes = section();
        // Four bytes of count, four points of 76 bytes and the four-byte marker make 312.
        EXPECT_EQ(4u + 4u * 76u + 4u, bytes.size()) << "76 bytes a point";

        cDataReader reader;
        read(bytes, reader);
        ASSERT_FALSE(reader.hasFailed()) << reader.getFailure();
        ASSERT_EQ(4u, mPoints->getActionPoints().size());
        const sActionPoint& seat = at(4, 4);
        EXPECT_EQ(table, seat.device);
        EXPECT_EQ(tez::Vector3(1, 2, 3), seat.garbageOffset);
        EXPECT_EQ(tez::Vector3(0, 6, 0), seat.iceOffset);
        EXPECT_FLOAT_EQ(90.0f, seat.angle);
        EXPECT_EQ(sActionPoint::SEATED, at(6, 4).occupied);
        EXPECT_EQ(1, at(6, 4).index);
        EXPECT_EQ(bar, at(12, 3).device);
        // The states were set without touching the counters, so these numbers come from loading:
        // the table has two seats with one SEATED, leaving 1, and the chair's single seat is
        // TAKEN, leaving 0.
        EXPECT_EQ(1u, table->getFreeAP()) << "one of its two seats is taken";
        EXPECT_EQ(0u, bar->getFreeAP());
        EXPECT_EQ(bytes, section()) << "saved again, the same bytes";
    }

    TEST_F(cActionPointTest, DamagedOrForeignSectionsDropOrFailWithoutHarm)
    {
        cGameDevice* table = place("table2", 5, 4);
        place("bar_chair", 12, 3);
        const std::string good = section();
        // The chair was placed last, so its record follows the count and the table's three points:
        // 4 + 228 = 232.
        const size_t barAt = 4 + 3 * 76;
        // Each row cuts or patches the good bytes. A record holds its occupied state at byte 12
        // and the device id in its last four bytes, from 72 to 75.
        const struct
        {
            const char* name;
            std::string bytes;
            // A failed read must leave no points at all, even when some were whole: the cut row
            // ends 30 bytes into the second point, and the complete first one is not kept. A point
            // of an unknown device isn't a failure; the other three stay.
            bool fails;
            size_t points;
            const char* warning;
        } cases[] = {
            {"no points", u32(0) + u32(0xC0FFEE), false, 0, ""},
            {"a point of a device the café does not have is dropped",
             good.substr(0, barAt + 72) + u32(400) + good.substr(barAt + 76), false, 3,
             "Warning: The saved action point at 12 3 belongs to no device of the café (id 400); it is dropped"},
            {"a count beyond the bytes left", u32(1000000) + good.substr(4), true, 0, ""},
            {"occupied 3", good.substr(0, 4 + 12) + u32(3) + good.substr(4 + 16), true, 0, ""},
            {"cut short inside a point", good.substr(0, 4 + 76 + 30), true, 0, ""},
            {"empty", std::string(), true, 0, ""},
        };
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.name);
            // Cleared for each row, so that a warning found below was written by this read.
            log().clear();
            cDataReader reader;
            read(c.bytes, reader);
            EXPECT_EQ(c.fails, reader.hasFailed()) << reader.getFailure();
            EXPECT_EQ(c.points, mPoints->getActionPoints().size());
            // The marker is looked for after good reads alone, since a failed one stops at no
            // defined place. A dropped point's 76 bytes must still be consumed, or the marker
            // would be missed.
            if (!c.fails)
            {
                uint32_t marker = 0;
                reader << marker;
                EXPECT_EQ(0xC0FFEEu, marker) << "the next section starts where this one ends";
            }
            if (*c.warning)
            {
                EXPECT_TRUE(log().contains(c.warning));
            }
        }
        for (const sActionPoint& point : mPoints->getActionPoints())
            EXPECT_EQ(table, point.device);
    }
}
