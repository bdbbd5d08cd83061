/*
 * Checks the line of waiting places: reading them from the floor's file, moving along, freeing,
 * and saving and loading. The tests bring a queue into a given state by reading a hand-made saved
 * section, then act on it and compare the states, the free count and the carried values. Places
 * are indexed from the back of the line, 0, to the front, and state 0 means free. What a section
 * does not hold, the cells of the places, comes from pole.xml.
 */
#include "floorFixture.h"

#include "Data/cDataReader.h"
#include "Data/cDataWriter.h"
#include "Game/scene/cVisitorQueue.h"

#include <gmock/gmock.h>

namespace floor_test
{
    namespace
    {
        using tez::Int;

        // Three places from the back (1, 4) to the front (1, 2).
        const std::string kQueue = R"(<VisitorQueue><Points><p x="1" y="4"/><p x="1" y="3"/><p x="1" y="2"/></Points></VisitorQueue>)";

        // Builds the floor, then takes the queue from its global access point. It also offers
        // helpers to make, read and print queue states.
        class cQueueTest : public cFloorTest
        {
        protected:
            cVisitorQueue& queue(const std::string& _children = kQueue)
            {
                // The build has to come first, as the queue's places are those of the file it
                // writes.
                build(pole(R"(CellCountX="4" CellCountY="6")", _children));
                return *cVisitorQueue::getInstance();
            }

            // The places' states in line order, as text: "0 1 2".
            static std::string states(const cVisitorQueue& _queue)
            {
                std::string text;
                for (const sQueuePlace& place : _queue.getPlaces())
                    text += (text.empty() ? "" : " ") + std::to_string(place.state);
                return text;
            }

            // A saved queue section: the free count, the place count and
            // (state, carried) pairs, then a marker the next section would read.
            static std::string section(uint32_t _free, uint32_t _count, std::vector<std::pair<uint32_t, uint64_t>> _pairs)
            {
                // The count is written as given and not taken from _pairs, so a test can make a
                // section that claims more or fewer pairs than it holds.
                cDataWriter writer;
                writer << _free << _count;
                for (auto& pair : _pairs)
                    writer << pair.first << pair.second;
                uint32_t marker = 0xC0FFEE;
                writer << marker;
                return std::string(reinterpret_cast<const char*>(writer.getData()), writer.getSize());
            }

            static void read(cVisitorQueue& _queue, const std::string& _bytes, cDataReader& _reader)
            {
                // The reader belongs to the caller, who can then ask it for a failure or read on
                // after the section.
                _reader.setData(_bytes.data(), tez::UInt(_bytes.size()));
                _queue.serialize(_reader);
            }
        };
    }

    TEST_F(cQueueTest, ThePointsOfTheFileAreFreePlacesInLineOrder)
    {
        const cVisitorQueue& line = queue();
        ASSERT_EQ(3u, line.getPlaceCount());
        EXPECT_EQ(3, line.getFreeCount());
        EXPECT_EQ(1, line.getPlaces()[0].x);
        EXPECT_EQ(4, line.getPlaces()[0].y);
        EXPECT_EQ(2, line.getPlaces()[2].y) << "the last point is the front";
        EXPECT_EQ("0 0 0", states(line));
        EXPECT_EQ(0u, line.getPlaces()[1].carried);
    }

    TEST_F(cQueueTest, WithoutPointsNoPlaceIsFreeAndTheLogSaysNoVisitorComes)
    {
        // A missing element and one without "Points" must behave the same.
        for (const char* children : {"", "<VisitorQueue/>"})
        {
            mLog.clear();
            const cVisitorQueue& line = queue(children);
            EXPECT_EQ(0u, line.getPlaceCount()) << children;
            EXPECT_EQ(0, line.getFreeCount()) << children;
            EXPECT_TRUE(mLog.contains("Warning: game/pole.xml has no \"VisitorQueue\"/\"Points\": no visitor comes in"))
                << children;
        }
    }

    TEST_F(cQueueTest, MovingForwardTakesTheNextFreePlaceAndLeavesFromTheFront)
    {
        cVisitorQueue& line = queue();
        cDataReader reader;
        // The line starts as "2 0 2" with one free place: the back can move, the front is held.
        read(line, section(1, 3, {{2, 77}, {0, 0}, {2, 5}}), reader);
        ASSERT_FALSE(reader.hasFailed()) << reader.getFailure();

        EXPECT_EQ(1, line.moveForward(0)) << "the next place is free";
        EXPECT_EQ("0 1 2", states(line));
        EXPECT_EQ(77u, line.getPlaces()[1].carried) << "the carried value moves on";
        EXPECT_EQ(1, line.getFreeCount()) << "a place was left and one taken";

        // A visitor who cannot move gets the index it already has, and nothing changes.
        EXPECT_EQ(1, line.moveForward(1)) << "the front place is held";
        EXPECT_EQ("0 1 2", states(line));

        // Here -1 means that the visitor has left by the front, so the free count goes up by one.
        EXPECT_EQ(-1, line.moveForward(2)) << "the front leaves the line";
        EXPECT_EQ("0 1 0", states(line));
        EXPECT_EQ(2, line.getFreeCount());
        EXPECT_EQ(2, line.moveForward(1));
        // Also -1, but nobody left, so the free count must stay at 2.
        EXPECT_EQ(-1, line.moveForward(3)) << "outside the line";
        EXPECT_EQ(2, line.getFreeCount());
    }

    TEST_F(cQueueTest, AOnePlaceQueueFreesItsPlaceWhenTheVisitorMovesOn)
    {
        cVisitorQueue& line = queue(R"(<VisitorQueue><Points><p x="2" y="2"/></Points></VisitorQueue>)");
        cDataReader reader;
        // The only place is back and front at once, so moving on from index 0 has to leave the
        // line, not look for a place 1.
        read(line, section(0, 1, {{2, 9}}), reader);
        ASSERT_FALSE(reader.hasFailed()) << reader.getFailure();
        EXPECT_EQ(-1, line.moveForward(0));
        EXPECT_EQ("0", states(line));
        EXPECT_EQ(1, line.getFreeCount());
    }

    TEST_F(cQueueTest, FreeingAHeldPlaceCountsItOnceMore)
    {
        cVisitorQueue& line = queue();
        cDataReader reader;
        read(line, section(2, 3, {{0, 0}, {1, 0}, {0, 0}}), reader);
        line.freePlace(1);
        EXPECT_EQ("0 0 0", states(line));
        EXPECT_EQ(3, line.getFreeCount());
        // Place 1 is free by now, and -1 and 3 lie just outside the three places; none of these
        // may raise the count above 3.
        line.freePlace(1);
        line.freePlace(-1);
        line.freePlace(3);
        EXPECT_EQ(3, line.getFreeCount()) << "a free place, or none, is not freed again";
    }

    TEST_F(cQueueTest, ASavedQueueComesBackAsItWas)
    {
        cVisitorQueue& line = queue();
        cDataReader reader;
        // The value 1 << 40 needs more than 32 bits, so it only survives if the carried value is
        // kept whole.
        read(line, section(1, 3, {{2, 11}, {1, 1ull << 40}, {0, 0}}), reader);
        cDataWriter writer;
        line.serialize(writer);
        // 4 + 4 + 3 * 12 = 44 bytes. There is no marker, as that is added by section() and not by
        // the queue.
        EXPECT_EQ(4u + 4u + 3u * 12u, writer.getSize()) << "UInt32 free count and count, UInt32 and UInt64 per place";

        // A new queue starts with all places free, so the states seen below can only come from the
        // saved bytes.
        cVisitorQueue& restored = queue();
        cDataReader again;
        again.setData(writer.getData(), writer.getSize());
        restored.serialize(again);
        ASSERT_FALSE(again.hasFailed()) << again.getFailure();
        EXPECT_EQ("2 1 0", states(restored));
        EXPECT_EQ(1, restored.getFreeCount());
        EXPECT_EQ(1ull << 40, restored.getPlaces()[1].carried);
        EXPECT_EQ(4, restored.getPlaces()[0].y) << "cells come from the file";
    }

    TEST_F(cQueueTest, SavedSectionsThatDoNotFitTheFileAreReadOrRejectedWhole)
    {
        const struct
        {
            const char* name;
            // The cut case keeps 8 bytes of counts, one pair of 12 and 6 bytes of the next. Its
            // first pair is readable, yet must not be applied. A count of 1000000 would need
            // 12,000,000 bytes where 16 are left.
            std::string bytes;
            bool fails;
            std::string states;  // after reading
            // The count is taken from the section and not worked out from the states: "no pairs"
            // ends with three free places and a count of 0. After a failure it is the 3 of a new
            // queue.
            Int freeCount;
        } cases[] = {
            {"more pairs than places: the extra ones are read and ignored",
             section(0, 5, {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {1, 5}}), false, "2 2 2", 0},
            {"fewer pairs than places: the others stay as they were", section(1, 1, {{1, 1}}), false, "1 0 0", 1},
            {"no pairs", section(0, 0, {}), false, "0 0 0", 0},
            {"a state outside 0 to 2", section(2, 3, {{0, 0}, {3, 0}, {0, 0}}), true, "0 0 0", 3},
            {"more free places than places", section(4, 3, {{0, 0}, {0, 0}, {0, 0}}), true, "0 0 0", 3},
            {"a count past the bytes left", section(0, 1000000, {{2, 0}}), true, "0 0 0", 3},
            {"cut short inside a pair", section(1, 3, {{2, 0}, {2, 0}}).substr(0, 8 + 12 + 6), true, "0 0 0", 3},
            {"empty", std::string(), true, "0 0 0", 3},
        };
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.name);
            // A new queue for each case, so "0 0 0" with 3 free means that a rejected section
            // changed nothing.
            cVisitorQueue& line = queue();
            cDataReader reader;
            read(line, c.bytes, reader);
            EXPECT_EQ(c.fails, reader.hasFailed()) << reader.getFailure();
            EXPECT_EQ(c.states, states(line));
            EXPECT_EQ(c.freeCount, line.getFreeCount());
            if (!c.fails)
            {
                // With five pairs for three places, leaving the extra two unread would give the
                // fourth pair's state, 2, here instead of the marker.
                uint32_t marker = 0;
                reader << marker;
                EXPECT_EQ(0xC0FFEEu, marker) << "the next section starts where this one ends";
            }
        }
    }
}
