// The spline a walking character follows: turning along an arc, walking
// straight from cell centre to cell centre, and its two saves.
#include "actorWorld.h"

#include "Data/cDataReader.h"
#include "Data/cDataWriter.h"
#include "Game/scene/cMoveSpline.h"

#include <OgreMath.h>
#include <cmath>
#include <cstring>
#include <vector>

using namespace actor_test;

namespace
{
    const float kPi = Ogre::Math::PI;

    // The tests compare cells by address, so the splines and the expected cells must come from the
    // same floor, the one the base fixture provides through cell().
    class cMoveSplineTest : public cActorTest
    {
    protected:
        // A spline over the cells (column, row), set up facing _direction
        // at speed 1 and 10 rad/s.
        cMoveSpline walk(const std::vector<std::pair<int, int>>& _cells,
                         const tez::Vector3& _direction = tez::Vector3::UNIT_X)
        {
            cMoveSpline spline(mVisit);
            // The path has to be complete before setup, which works out the first turn from it.
            // The spline starts at the centre of the first cell: cell (3, 2) gives the position
            // (3.5, 2.5), with the row as y.
            for (const auto& c : _cells)
                spline.getPath().push_back(cell(c.first, c.second));
            spline.setup(_direction, 1.0f, 10.0f);
            return spline;
        }

        static std::vector<uint8_t> save(cMoveSpline& _spline)
        {
            cDataWriter writer;
            _spline.serialize(writer);
            // The bytes are copied out because the writer and its buffer end with this function.
            return std::vector<uint8_t>(writer.getData(), writer.getData() + writer.getPosition());
        }

        static bool load(cMoveSpline& _spline, const std::vector<uint8_t>& _bytes)
        {
            cDataReader reader;
            reader.setData(_bytes.data(), tez::UInt(_bytes.size()));
            _spline.serialize(reader);
            // True means that the reading failed, so a good load is expected to return false.
            return reader.hasFailed();
        }

        // Speed, goal angle and reach time are not compared here. A test that cares about them has
        // to run both splines on and compare again.
        static void expectSamePhase(const cMoveSpline& _a, const cMoveSpline& _b)
        {
            EXPECT_EQ(_a.isEndReached(), _b.isEndReached());
            EXPECT_EQ(_a.getPath(), _b.getPath());
            EXPECT_EQ(_a.getCurrentCell(), _b.getCurrentCell());
            EXPECT_EQ(_a.getCellFrom(), _b.getCellFrom());
            EXPECT_EQ(_a.isRotating(), _b.isRotating());
            EXPECT_FLOAT_EQ(_a.getCellReachTimer(), _b.getCellReachTimer());
            EXPECT_FLOAT_EQ(_a.getAngle(), _b.getAngle());
            EXPECT_FLOAT_EQ(_a.getPos().x, _b.getPos().x);
            EXPECT_FLOAT_EQ(_a.getPos().y, _b.getPos().y);
        }
    };
}

TEST_F(cMoveSplineTest, TheFirstTurnTakesTheShortWayWithPlusPiUnwrapped)
{
    struct sCase
    {
        std::pair<int, int> to;   // from (3, 2)
        tez::Vector3 facing;
        // The signed change of angle, where an angle is atan2(z, x). For the last case the facing
        // is at pi - 0.01 and the goal at -pi/2, a difference of -3/2 pi + 0.01; adding 2 pi gives
        // pi/2 + 0.01.
        float turn;
    };
    const sCase cases[] = {
        {{2, 2}, tez::Vector3::UNIT_X, kPi},                 // +x to -x: +pi, not wrapped
        {{3, 1}, tez::Vector3::UNIT_X, -kPi / 2},            // +x to -z
        {{4, 2}, tez::Vector3::UNIT_X, 0},                   // straight on
        {{3, 3}, tez::Vector3(0, 0, -1), kPi},               // -z to +z: the +pi of -pi/2 to pi/2
        {{2, 2}, tez::Vector3(0, 0, -1), -kPi / 2},          // -z to -x: -pi/2 the short way
        {{3, 1}, tez::Vector3(-1, 0, 0.01f), kPi / 2 + 0.01f},  // -3/2 pi the long way becomes +pi/2
    };
    for (const sCase& c : cases)
    {
        const cMoveSpline spline = walk({{3, 2}, c.to}, c.facing);
        EXPECT_NEAR(c.turn, spline.getGoalAngleDelta(), 1e-3) << c.to.first << "," << c.to.second;
        // This holds for the straight-on case as well: a turn of zero still begins in the rotating
        // phase.
        EXPECT_TRUE(spline.isRotating());
        EXPECT_FALSE(spline.isEndReached());
        EXPECT_EQ(cell(3, 2), spline.getCurrentCell());
    }
}

TEST_F(cMoveSplineTest, AOneCellPathEndsAtOnceWhereItIs)
{
    cMoveSpline spline = walk({{3, 2}, {4, 2}});
    // Moves the spline off its starting state, so that the comparisons below would notice a setup
    // that resets the position.
    spline.update(0.1f);
    const tez::cVector2 before = spline.getPos();
    const float angle = spline.getAngle();
    spline.getPath().assign(1, cell(1, 1));
    // The new direction differs from the old one by a quarter turn and cell (1, 1) lies elsewhere,
    // so a changed angle or position could not go unnoticed.
    spline.setup(tez::Vector3::UNIT_Z, 5, 5);
    EXPECT_TRUE(spline.isEndReached());
    EXPECT_EQ(cell(1, 1), spline.getCurrentCell());
    EXPECT_EQ(before, spline.getPos()) << "nothing else changes";
    EXPECT_FLOAT_EQ(angle, spline.getAngle());
}

TEST_F(cMoveSplineTest, LongFramesAreIgnoredAndATurnMovesAlongAnArc)
{
    // Facing +x, the path turns to -z: a quarter turn at 10 rad/s.
    cMoveSpline spline = walk({{3, 2}, {3, 1}, {3, 0}});
    spline.update(0.25f);
    EXPECT_FLOAT_EQ(0, spline.getCellReachTimer()) << "a frame over 0.2 s changes nothing";
    EXPECT_EQ(tez::cVector2(3.5f, 2.5f), spline.getPos());
    spline.update(0.2f);
    EXPECT_FALSE(spline.isRotating()) << "0.2 s itself is processed: the quarter turn is over";

    // A fresh spline is needed, because the single 0.2 s step above has already finished the other
    // one's turn.
    cMoveSpline arc = walk({{3, 2}, {3, 1}, {3, 0}});
    EXPECT_NEAR(kPi / 2 / 10, arc.getCellReachTime(), 1e-5) << "the turn lasts about 0.157 s";
    float travelled = 0;
    tez::cVector2 last = arc.getPos();
    int frames = 0;
    // The frame limit stops the test from hanging if the turn never ends. At 0.01 s a frame, a
    // turn of 0.157 s is over in the 16th.
    while (arc.isRotating() && frames < 100)
    {
        arc.update(0.01f);
        // This adds up chords, not arcs. At 1 unit and 10 rad per second the circle has a radius
        // of 0.1, and the chord of a 0.01 step is about 0.000004 shorter than its arc. Over 16
        // frames that makes some 0.00007, inside the tolerance of 1e-4 used below.
        travelled += std::hypot(arc.getPos().x - last.x, arc.getPos().y - last.y);
        last = arc.getPos();
        ++frames;
    }
    EXPECT_EQ(16, frames);
    EXPECT_NEAR(0.16f, travelled, 1e-4) << "1 unit per second along the arc, 16 frames of 0.01 s";
    // Sixteen frames at 10 rad/s would turn 1.6 rad where the quarter turn needs 1.571. The
    // expected angle is therefore taken from the position where the arc ended towards (3.5, 1.5),
    // the centre of the next cell.
    EXPECT_NEAR(std::atan2(1.5f - last.y, 3.5f - last.x), arc.getAngle(), 1e-5)
        << "the walk faces its goal: the overshoot of the last turning step is gone";
    EXPECT_FALSE(arc.isRotating());
    // At speed 1 the time to the goal has the same number as the distance to it.
    EXPECT_NEAR(std::hypot(3.5f - last.x, 1.5f - last.y), arc.getCellReachTime(), 1e-5)
        << "the straight move starts where the arc ended";
}

TEST_F(cMoveSplineTest, TheWalkEndsOnTheLastCellsCentre)
{
    cMoveSpline spline = walk({{0, 0}, {1, 0}, {2, 0}, {3, 1}});
    int frames = 0;
    std::vector<const sPoleCell*> passed;
    while (!spline.isEndReached() && frames < 1000)
    {
        spline.update(0.05f);
        // Only changes are recorded. A frame covers 0.05 units and the cells are 1 unit apart, so
        // no cell can be stepped over between two looks.
        if (passed.empty() || passed.back() != spline.getCurrentCell())
            passed.push_back(spline.getCurrentCell());
        ++frames;
    }
    ASSERT_TRUE(spline.isEndReached());
    EXPECT_EQ((std::vector<const sPoleCell*>{cell(0, 0), cell(1, 0), cell(2, 0), cell(3, 1)}), passed);
    EXPECT_EQ(tez::cVector2(3.5f, 1.5f), spline.getPos());
    // The last segment goes from (2, 0) to (3, 1), hence pi/4. The tolerance is wide because the
    // straight part starts where the arc ended, slightly off the line between the centres.
    EXPECT_NEAR(kPi / 4, spline.getAngle(), 0.05) << "facing along the last segment, from where its turn ended";
    spline.update(0.05f);
    EXPECT_EQ(tez::cVector2(3.5f, 1.5f), spline.getPos()) << "an ended walk stays";
}

TEST_F(cMoveSplineTest, BothSavesContinueTheSamePhase)
{
    cMoveSpline saved = walk({{0, 0}, {1, 0}, {2, 1}});
    // Three frames make 0.21 s. The first turn is zero and the first segment 1 unit long, so the
    // save is taken in the middle of a straight move, which the next assertion confirms.
    for (int i = 0; i < 3; ++i)
        saved.update(0.07f);
    ASSERT_FALSE(saved.isRotating());

    cMoveSpline fromBlob(mVisit);
    EXPECT_FALSE(load(fromBlob, save(saved)));
    expectSamePhase(saved, fromBlob);

    saved.save("walker");
    // The key really has a double l. It is part of the stored format, so it must be kept as it is
    // here.
    EXPECT_FLOAT_EQ(saved.getPos().x, mProfile->getFloat("walker.spllinePosX"));
    EXPECT_FLOAT_EQ(3.0f, mProfile->getFloat("walker.splinePathSize"));
    EXPECT_EQ(mPole->getCellIndex(*cell(2, 1)), mProfile->getUInt("walker.splinePathCell2"));
    // On the first segment, from cell 0 to cell 1 of the path, the stored index is 1.
    EXPECT_EQ(1u, mProfile->getUInt("walker.splineMCellIndex"));
    cMoveSpline fromProfile(mVisit);
    fromProfile.load("walker");
    expectSamePhase(saved, fromProfile);

    // Three more seconds are enough for the whole path of about 2.41 units and the turn of pi/4,
    // so the comparison afterwards covers the second segment and the end.
    for (int i = 0; i < 60; ++i)
    {
        saved.update(0.05f);
        fromBlob.update(0.05f);
        fromProfile.update(0.05f);
    }
    expectSamePhase(saved, fromBlob);
    expectSamePhase(saved, fromProfile);
    EXPECT_TRUE(fromBlob.isEndReached());
}

TEST_F(cMoveSplineTest, ADamagedSaveEndsTheWalkOnACellTheFloorHasOrNone)
{
    cMoveSpline saved = walk({{0, 0}, {1, 0}, {2, 1}});
    saved.update(0.1f);
    const std::vector<uint8_t> whole = save(saved);
    // Byte offsets: the path count at 66, its cells from 70, the current
    // cell's flag and index at 82 and 86.
    ASSERT_EQ(90u, whole.size());
    const auto patched = [&](size_t _at, uint32_t _value) {
        // Each case starts from its own copy of the good save, so it has just one damage.
        std::vector<uint8_t> bytes = whole;
        std::memcpy(bytes.data() + _at, &_value, sizeof _value);   // little-endian, as the archive writes
        return bytes;
    };
    // Indices run from 0, so the total is the first one the floor does not have.
    const tez::UInt past = mPole->getCellTotal();
    struct sCase
    {
        const char* what;
        std::vector<uint8_t> bytes;
        bool failed;
        bool ended;
        // Compared only when the load did not fail; in the failing cases the null is just a
        // filler.
        const sPoleCell* current;
    };
    // In the case with a count of 1, the cell at 70 is the whole path, the flag is read from 74,
    // where the index of (1, 0) stands, and the current cell from 78, where (2, 1) stands. The 8
    // bytes left over do not count as a failure.
    const sCase cases[] = {
        {"a huge cell count", patched(66, 0x7FFFFFFF), true, true, nullptr},
        {"a path cell past the floor", patched(74, past), false, true, cell(0, 0)},
        // The walk goes on; its next segment names the cell again.
        {"a current cell past the floor", patched(86, past + 5), false, false, nullptr},
        // One path cell read; the next ones read as the current cell: (2, 1).
        {"a path shorter than its segment", patched(66, 1), false, true, cell(2, 1)},
        {"a cut blob", std::vector<uint8_t>(whole.begin(), whole.begin() + 70), true, true, nullptr},
    };
    for (const sCase& c : cases)
    {
        // The target already has another walk, so cells left over from it would show up in the
        // checks of the path and the current cell.
        cMoveSpline loaded = walk({{4, 3}, {5, 3}});
        EXPECT_EQ(c.failed, load(loaded, c.bytes)) << c.what;
        EXPECT_EQ(c.ended, loaded.isEndReached()) << c.what;
        EXPECT_EQ(c.ended, loaded.getPath().empty()) << c.what;
        if (!c.failed)
        {
            EXPECT_EQ(c.current, loaded.getCurrentCell()) << c.what;
        }
        // Frames of 0.1 s are under the 0.2 s limit and so are processed. Ten seconds in all let
        // the one case that goes on reach its end too.
        for (int i = 0; i < 100; ++i)
            loaded.update(0.1f);   // nothing to crash on
        EXPECT_TRUE(loaded.isEndReached()) << c.what;
    }

    // The same kind of damage in the profile save: an impossible path size with the walk marked as
    // not ended. The current cell is valid, so the walk has to end on it, with a warning that
    // names its column and row.
    mProfile->setFloat("bad.splinePathSize", 1e9f);
    mProfile->setBool("bad.splineEndReach", false);
    mProfile->setUInt("bad.splineMCellIndex", 1);
    mProfile->setUInt("bad.splineMCell", mPole->getCellIndex(*cell(5, 1)));
    cMoveSpline loaded(mVisit);
    loaded.load("bad");
    EXPECT_TRUE(loaded.isEndReached());
    EXPECT_TRUE(loaded.getPath().empty());
    EXPECT_EQ(cell(5, 1), loaded.getCurrentCell());
    EXPECT_TRUE(log().contains("Warning: A saved walk cannot go on: it ends on cell 5, 1"));
}
