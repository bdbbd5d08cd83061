// Where a device with local mount cells may stand: the mount area of the
// café's expansion, the cells related devices need, the local cells painted
// green or red on the placement grid (never off it), the first valid place
// for a bought device, and the painting when a device is put down outside
// the open café.
#include "gridWorld.h"

#include "Data/sCafeLevelInfo.h"
#include "Data/sDeviceConfig.h"
#include "Game/scene/cGameDevice.h"

#include <memory>

using namespace actor_test;

using tez::Int;

namespace
{
    // Cells compared by their column and row. The order matters, because the tests compare lists
    // as text.
    typedef std::vector<sCellPoint> tCells;

    // The colours the local mount cells of a valid and of an invalid place show.
    const tez::Color kValid(0.0f, 0.9f, 0.0f, 0.3f);
    const tez::Color kInvalid(1.0f, 0.0f, 0.0f, 0.3f);

    // Row-major number of a cell, the inverse of the split in cellsIn(). Nothing is range-checked:
    // with the six columns the cases below count on, (6, 1) gives 12, which is also (0, 2). Pass
    // only cells on the grid.
    int index(const sCellPoint& _cell)
    {
        return _cell.mY * kColumns + _cell.mX;
    }

    // Turns a list into a string so that a failed comparison prints the cells themselves. Order
    // and duplicates are kept, so equal texts mean equal lists; an empty list gives an empty
    // string.
    std::string text(const tCells& _cells)
    {
        std::string all;
        for (const sCellPoint& cell : _cells)
            all += " (" + std::to_string(cell.mX) + ", " + std::to_string(cell.mY) + ")";
        return all;
    }

    class cDeviceMountAreaTest : public cGridWorldTest
    {
    protected:
        // The grid made, devices are moved.
        cDeviceMountAreaTest()
        {
            grid();
            // In this regime setCellPos() also paints the device's mount area, as the last test
            // shows, so a test that sets cell states by hand has to do it after moving a device.
            mCafe.mRegime.set(cCafeRegime::REGIME_MOVING, false);
        }

        // A device on _column, _row of a configuration of its own made by
        // _configure, with the local mount offsets _offsets ("x y" each).
        cGameDevice* device(int _column, int _row, const std::vector<std::string>& _offsets,
                            const std::function<void(sDeviceConfig&)>& _configure = {})
        {
            // The device gets a raw pointer to this configuration. Holding each one through a
            // unique_ptr keeps its address fixed when the vector grows with later devices.
            mConfigs.push_back(std::make_unique<sDeviceConfig>());
            sDeviceConfig& config = *mConfigs.back();
            // The number is the count after the push, so ids run device1, device2 and so on
            // without repeats within a test; two devices share an id only where a test gives them
            // one configuration.
            config.mId = "device" + std::to_string(mConfigs.size());
            if (_configure)
                _configure(config);
            // The offsets go into the node's LocalMountArea, not into the configuration, so a
            // device keeps its local cells when a test later swaps or removes its configuration.
            // An empty list leaves the element empty.
            std::string area;
            for (const std::string& offset : _offsets)
                area += "<c PointOffset='" + offset + "'/>";
            cGameDevice* made = new cGameDevice("", mVisit);
            made->setConfig(&config);
            made->loadXML(tez::test::layout("<node name='" + config.mId + "' CellX='" + std::to_string(_column) +
                                            "' CellY='" + std::to_string(_row) + "'><LocalMountArea>" + area +
                                            "</LocalMountArea></node>")
                              .get());
            mScene->addActor(made);
            return made;
        }

        // Cells with the colour expected on top of their state's colour; if a cell is listed
        // twice, the later entry wins.
        typedef std::vector<std::pair<sCellPoint, tez::Color>> tPainted;

        // The grid's cells: every one in the colour of its state, but the listed ones.
        std::vector<uint32_t> expected(const tPainted& _painted)
        {
            // The base colours come from the grid's present states, so call this after the
            // painting. A wrong state would colour both sides alike, which is why the tests check
            // the states separately through cellsIn().
            std::vector<uint32_t> all;
            for (Int cell = 0; cell < kColumns * kRows; ++cell)
                all.push_back(drawn(grid().getStateColor(grid().getState(cell))));
            // Listed cells must lie on the grid, because index() checks nothing and the result is
            // used directly as a subscript.
            for (const auto& painted : _painted)
                all[size_t(index(painted.first))] = drawn(painted.second);
            return all;
        }

        // The cells in state _state, row by row.
        tCells cellsIn(Int _state)
        {
            tCells found;
            for (Int cell = 0; cell < kColumns * kRows; ++cell)
                if (grid().getState(cell) == _state)
                    found.push_back(sCellPoint{cell % kColumns, cell / kColumns});
            return found;
        }

        // Owns the configurations the devices point to, including those a test has detached from
        // their device.
        std::vector<std::unique_ptr<sDeviceConfig>> mConfigs;
    };
}

TEST_F(cDeviceMountAreaTest, TheLocalCellsShowGreenOnAFreeMountPlaceAndRedElsewhereNeverOffTheGrid)
{
    // A related device on a cell with one local offset: it blocks the cell
    // the offset names (the difference truncated).
    struct sBlocker
    {
        sCellPoint at;
        const char* offset;
    };
    // One row per situation: area, blockers, offsets and at are the input; inArea, blocked and
    // painted are the expected free cells, taken cells and overlay colours. A local cell is the
    // device's cell minus the offset, so "0 1" at (2, 3) is (2, 2). The offset is cut before
    // subtracting, so "0.9 1.7" gives the same cell, whereas a blocker at column 3 with 0.5 blocks
    // column 2, from 2.5.
    const struct
    {
        const char* what;
        tCells area;
        std::vector<sBlocker> blockers;
        std::vector<std::string> offsets;
        sCellPoint at;
        // Written row by row, as cellsIn() finds them, which may differ from the order in area:
        // (5, 1) comes before (0, 2).
        tCells inArea;
        tCells blocked;
        tPainted painted;
    } cases[] = {
        {"in the mount area", {{1, 2}, {2, 2}, {3, 2}}, {}, {"0 1"}, {2, 3}, {{1, 2}, {2, 2}, {3, 2}}, {},
         {{{2, 2}, kValid}}},
        {"offsets truncated toward zero", {{1, 2}, {2, 2}, {3, 2}}, {}, {"0.9 1.7"}, {2, 3}, {{1, 2}, {2, 2}, {3, 2}},
         {}, {{{2, 2}, kValid}}},
        {"one local cell out of the area: all red", {{1, 2}, {2, 2}}, {}, {"0 1", "-1 1"}, {2, 3}, {{1, 2}, {2, 2}},
         {}, {{{2, 2}, kInvalid}, {{3, 2}, kInvalid}}},
        {"taken by a related device", {{1, 2}, {2, 2}, {3, 2}}, {{{3, 2}, "1 0"}}, {"0 1"}, {2, 3}, {{1, 2}, {3, 2}},
         {{2, 2}}, {{{2, 2}, kInvalid}}},
        {"a blocked cell is the difference truncated", {{1, 2}, {2, 2}, {3, 2}}, {{{3, 2}, "0.5 0"}}, {"0 1"}, {3, 3},
         {{1, 2}, {3, 2}}, {{2, 2}}, {{{3, 2}, kValid}}},
        // Unchecked, (6, 1) would be the cell (0, 2), (-1, 1) the cell (5, 0)
        // and (2, 4) a cell past the grid's last.
        {"a column past the grid", {{0, 2}, {5, 1}}, {}, {"-1 0"}, {5, 1}, {{5, 1}, {0, 2}}, {}, {}},
        {"a negative column", {{5, 0}, {1, 1}}, {}, {"1 0"}, {0, 1}, {{5, 0}, {1, 1}}, {}, {}},
        {"a row past the grid", {{2, 2}}, {}, {"0 -1"}, {2, 3}, {{2, 2}}, {}, {}},
        {"a valid cell, then one off the grid", {{2, 2}}, {}, {"0 1", "0 -1"}, {2, 3}, {{2, 2}}, {},
         {{{2, 2}, kInvalid}}},
        {"area and blocked cells off the grid", {{9, 1}, {-1, 2}, {1, 2}, {6, 0}}, {{{0, 0}, "2 0"}, {{0, 0}, "0 -9"}},
         {"0 1"}, {1, 3}, {{1, 2}}, {}, {{{1, 2}, kValid}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<cGameDevice*> made;
        for (const sBlocker& blocker : c.blockers)
            made.push_back(device(blocker.at.mX, blocker.at.mY, {blocker.offset}));
        cGameDevice* placed = device(c.at.mX, c.at.mY, c.offsets, [&](sDeviceConfig& _config) { _config.mMountArea = c.area; });
        made.push_back(placed);
        // Stops before the last entry, which is the placed device itself; without blockers the
        // loop does not run.
        for (size_t k = 0; k + 1 < made.size(); ++k)
            placed->addBlockedMountCells(*made[k]);

        // The blocked cells must be added first, since the painting turns them from free to taken.
        placed->paintLocalMountArea();
        EXPECT_EQ(text(c.inArea), text(cellsIn(cGrid::kFree)));
        EXPECT_EQ(text(c.blocked), text(cellsIn(cGrid::kTaken)));
        EXPECT_EQ(expected(c.painted), drawnCells());
        // Each case checks the whole grid, so its devices are removed before the next case makes
        // its own.
        for (cGameDevice* one : made)
            destroyNow(one);
    }
}

TEST_F(cDeviceMountAreaTest, ADeviceWithoutLocalCellsLeavesTheGridAndNeedsNoPlace)
{
    // Cell 7 is (1, 1), the very cell of the chair's mount area, so a painting that went ahead
    // without local cells would turn it from marked to free. Cell 3 is (3, 0), outside the area.
    grid().setCell(3, cGrid::kTaken);
    grid().setCell(7, cGrid::kMarked);
    const std::vector<uint32_t> before = drawnCells();
    cGameDevice* chair = device(4, 3, {}, [](sDeviceConfig& _config) { _config.mMountArea = {{1, 1}}; });
    chair->paintLocalMountArea();
    EXPECT_EQ(cGrid::kTaken, grid().getState(3));
    EXPECT_EQ(cGrid::kMarked, grid().getState(7));
    EXPECT_EQ(cGrid::kFree, grid().getState(0));
    EXPECT_EQ(before, drawnCells());

    // Success is expected although (4, 3) is not in the mount area: without local cells there is
    // nothing to fit.
    EXPECT_TRUE(chair->findMountPlace());
    EXPECT_EQ(cell(4, 3), chair->getCellPos()) << "it stays where it is";
}

TEST_F(cDeviceMountAreaTest, ABoughtDeviceGoesToTheFirstFreeMountPlaceOfTheLastPaint)
{
    // The floor's cell (2, 1) is blocked; a related stool needs (3, 1).
    cGameDevice* stool = device(3, 1, {"0 0"});
    // With the offset "0 0" the only local cell is the device's own, so each area cell is judged
    // by itself. (2, 1) and (3, 1) drop out, and (4, 1) wins over (5, 1) because it comes first.
    cGameDevice* chair = device(0, 0, {"0 0"}, [](sDeviceConfig& _config) {
        _config.mMountArea = {{2, 1}, {3, 1}, {4, 1}, {5, 1}};
    });
    chair->addBlockedMountCells(*stool);
    chair->paintLocalMountArea();
    EXPECT_TRUE(chair->findMountPlace());
    EXPECT_EQ(cell(4, 1), chair->getCellPos()) << "past the blocked floor cell and the taken mount cell";

    // A local cell off the grid never fits: unchecked, (6, 1) would be (0, 2).
    cGameDevice* wide = device(0, 0, {"0 0", "-2 0"}, [](sDeviceConfig& _config) {
        _config.mMountArea = {{4, 1}, {0, 2}};
    });
    wide->paintLocalMountArea();
    EXPECT_FALSE(wide->findMountPlace());
    EXPECT_EQ(cell(0, 0), wide->getCellPos()) << "no place: it stays";

    // Only the last paint counts: with every cell taken there is no place.
    chair->setCellPos(0, 0);
    // This has to follow setCellPos(), which in the moving regime paints the area again and would
    // bring free cells back.
    grid().setAllCells(cGrid::kTaken);
    EXPECT_FALSE(chair->findMountPlace());
    EXPECT_EQ(cell(0, 0), chair->getCellPos());
}

TEST_F(cDeviceMountAreaTest, RelatedDevicesBlockEachOthersLocalCells)
{
    // The three kinds have different zones, so a relation between two of them cannot come from the
    // zone. The cases that need an equal or another zone set it in a lambda of their own.
    const auto barSeat = [](sDeviceConfig& _config) {
        _config.mIsBarSeat = true;
        _config.mMountZone = 1;
    };
    const auto table = [](sDeviceConfig& _config) {
        _config.mIsTable2x = true;
        _config.mMountZone = 2;
    };
    const auto sofa = [](sDeviceConfig& _config) {
        _config.mIsSofa = true;
        _config.mMountZone = 3;
    };
    const struct
    {
        const char* what;
        std::function<void(sDeviceConfig&)> mine;
        std::function<void(sDeviceConfig&)> other;
        bool sameId;
        bool related;
    } cases[] = {
        {"two bar seats", barSeat, [](sDeviceConfig& _config) { _config.mIsBarSeat = true; _config.mMountZone = 5; },
         false, true},
        {"a bar seat and a table", barSeat, table, false, false},
        {"a bar seat and a table of its zone", barSeat, [](sDeviceConfig& _config) { _config.mIsTable4x = true; _config.mMountZone = 1; },
         false, true},
        {"a table and a sofa", table, sofa, false, true},
        {"one configuration", table, table, true, true},
        {"a sofa and a plain device of another zone", sofa, [](sDeviceConfig& _config) { _config.mMountZone = 4; },
         false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        cGameDevice* mine = device(1, 2, {"0 0"}, [&](sDeviceConfig& _config) {
            c.mine(_config);
            _config.mMountArea = {{1, 2}, {3, 2}, {4, 2}};
        });
        // Its offsets block (3, 2) and, as 3 minus -1, (4, 2), both within the first device's
        // mount area.
        cGameDevice* other = device(3, 2, {"0 0", "-1 0"}, c.other);
        // Only the configuration is shared; the local offsets came from the node, so the expected
        // cells stay the same.
        if (c.sameId)
            other->setConfig(mine->getConfig());
        // A device without a configuration is no one's relative.
        cGameDevice* bare = device(4, 2, {"0 0"});
        bare->setConfig(nullptr);
        // The collecting device is in the list too. Its own cell (1, 2) is in its area and is not
        // expected among the blocked ones, so it must skip itself.
        mCafe.mDevices = {other, mine, bare};

        mine->collectBlockedMountCells();
        const tCells blocked = c.related ? tCells{{3, 2}, {4, 2}} : tCells{};
        EXPECT_EQ(text(blocked), text(mine->getBlockedMountCells()));
        EXPECT_EQ(text(blocked), text(cellsIn(cGrid::kTaken))) << "and painted";
        mine->clearBlockedMountCells();
        EXPECT_TRUE(mine->getBlockedMountCells().empty());
        // The list holds plain pointers, so it is emptied before the devices are destroyed.
        mCafe.mDevices.clear();
        for (cGameDevice* one : {mine, other, bare})
            destroyNow(one);
    }
}

TEST_F(cDeviceMountAreaTest, TheMountAreaGrowsWithTheExpansionsThroughTheNumberedAreas)
{
    // Differs from every numbered area, so the result shows which source was used. With fewer than
    // two numbered areas the plain one counts, even without an expansion; otherwise areas 0 up to
    // the expansion's id are joined, and an id outside the list, or no expansion, gives nothing.
    const tCells plain{{0, 0}};
    const std::vector<tCells> numbered{{{1, 0}}, {{2, 0}, {3, 0}}, {{4, 0}}};
    sCafeLevelInfo expansion;
    const struct
    {
        const char* what;
        size_t areas;
        Int expansionId;
        bool hasExpansion;
        tCells area;
    } cases[] = {
        {"no numbered area", 0, 2, true, plain},
        {"a single numbered area", 1, 2, true, plain},
        {"expansion 0", 3, 0, true, {{1, 0}}},
        {"expansion 1", 3, 1, true, {{1, 0}, {2, 0}, {3, 0}}},
        {"expansion 2", 3, 2, true, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {"an expansion past the numbered areas", 3, 3, true, {}},
        {"a negative expansion", 3, -1, true, {}},
        {"no expansion", 3, 0, false, {}},
        {"no expansion and no numbered area", 0, 0, false, plain},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        cGameDevice* chair = device(0, 0, {"0 0"}, [&](sDeviceConfig& _config) {
            _config.mMountArea = plain;
            // Takes the first c.areas numbered areas; zero leaves the list empty.
            _config.mMountAreas.assign(numbered.begin(), numbered.begin() + ptrdiff_t(c.areas));
        });
        expansion.mId = c.expansionId;
        EXPECT_EQ(text(c.area), text(chair->collectMountArea(c.hasExpansion ? &expansion : nullptr)));
        destroyNow(chair);
    }

    cGameDevice* chair = device(0, 0, {"0 0"}, [&](sDeviceConfig& _config) { _config.mMountAreas = numbered; });
    // A single numbered area comes back by itself, not joined with the earlier ones; index 3 is
    // one past the last and gives an empty list.
    EXPECT_EQ(text(numbered[1]), text(chair->getMountArea(1)));
    EXPECT_TRUE(chair->getMountArea(3).empty());
    // Painted for the café's expansion: an index past the database's list has none.
    mCafe.mExpansion = 1;
    chair->paintLocalMountArea();
    EXPECT_EQ(text({{1, 0}, {2, 0}, {3, 0}}), text(cellsIn(cGrid::kFree)));
    // The cells freed by the painting before must be gone as well, so painting an empty area still
    // has to reset the old free cells.
    mCafe.mExpansion = 7;
    chair->paintLocalMountArea();
    EXPECT_TRUE(cellsIn(cGrid::kFree).empty());
}

TEST_F(cDeviceMountAreaTest, ADevicePutDownOutsideTheOpenCafePaintsItsPlace)
{
    cGameDevice* chair = device(0, 0, {"0 1"}, [](sDeviceConfig& _config) { _config.mMountArea = {{3, 1}, {4, 1}}; });
    const struct
    {
        Int regime;
        bool paints;
    } regimes[] = {{cCafeRegime::REGIME_OPEN, false},     {cCafeRegime::REGIME_MOVING, true},
                   {cCafeRegime::REGIME_PLACING, true},   {cCafeRegime::REGIME_DAY_END, true},
                   {cCafeRegime::REGIME_CLOSED, true}};
    for (const auto& c : regimes)
    {
        SCOPED_TRACE(c.regime);
        mCafe.mRegime.set(c.regime, false);
        // With every cell marked, a free cell afterwards can only come from the setCellPos()
        // below. From the second round on the chair already stands on (3, 2), so putting it down
        // on the same cell must paint too.
        grid().setAllCells(cGrid::kMarked);
        chair->setCellPos(3, 2);
        const tCells free = c.paints ? tCells{{3, 1}, {4, 1}} : tCells{};
        EXPECT_EQ(text(free), text(cellsIn(cGrid::kFree)));
        if (c.paints)
        {
            // The local cell is (3, 2) minus (0, 1), that is (3, 1), which is in the area and so
            // shows green; (4, 1) keeps the plain colour of a free cell.
            EXPECT_EQ(expected({{{3, 1}, kValid}}), drawnCells());
        }
    }
}
