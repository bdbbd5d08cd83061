/*
 * Checks the café floor: reading its file, linking cells to their neighbours, finding paths,
 * mapping positions to cells and saving the default cells. Each test writes a small pole.xml
 * through build. Cells come up free whatever the file lists, so a test that needs its '#' cells
 * blocked calls resetCells before it looks for a path. After that blockCell, unblockCell and
 * resetCells change cell states that the next findPath has to respect. Solved paths are judged by
 * rule and cost, not by an exact route, as several routes can cost the same.
 */
#include "floorFixture.h"

#include "Game/scene/iPlacementGrid.h"
#include "utils/tezPathSolver.h"

#include <gmock/gmock.h>
#include <cstdlib>

namespace floor_test
{
    namespace
    {
        using tez::Float;
        using tez::Int;
        using tez::UInt;

        struct sCellPos
        {
            Int column;
            Int row;
        };

        // A path that findPath solved runs from _start to _end, each step to
        // a neighbour that is free, and costs 1 per orthogonal and 2 per
        // diagonal step.
        void expectValidPath(const sPoleCell* _start, const sPoleCell* _end,
                             const std::vector<const sPoleCell*>& _path, Float _cost)
        {
            // Guards front() and back(); a solved path has at least its two different ends. A
            // failure leaves only this helper, and the calling test goes on.
            ASSERT_GE(_path.size(), 2u);
            EXPECT_EQ(_start, _path.front());
            EXPECT_EQ(_end, _path.back());
            Float sum = 0;
            for (size_t i = 1; i < _path.size(); ++i)
            {
                const sPoleCell& from = *_path[i - 1];
                const sPoleCell& to = *_path[i];
                // Compares addresses, so the path must hold the floor's own cells. Only the first
                // mNeighbourCount entries are searched, since a border cell has fewer than eight.
                const bool neighbour = std::find(from.mNeighbours, from.mNeighbours + from.mNeighbourCount, &to) !=
                                       from.mNeighbours + from.mNeighbourCount;
                EXPECT_TRUE(neighbour) << from.mColumn << "," << from.mRow << " to " << to.mColumn << "," << to.mRow;
                // Only cells that are stepped onto are checked; the state of the start cell is
                // left open.
                EXPECT_EQ(sPoleCell::STATE_FREE, to.mState) << to.mColumn << "," << to.mRow;
                // Column distance plus row distance gives 1 for an orthogonal and 2 for a diagonal
                // step: (0,0), (1,1), (2,1) costs 2 + 1 = 3.
                sum += Float(std::abs(to.mColumn - from.mColumn) + std::abs(to.mRow - from.mRow));
            }
            EXPECT_FLOAT_EQ(sum, _cost);
        }

        // The placement grid as the layout editor leaves it.
        class cFakeGrid : public iPlacementGrid
        {
        public:
            // All states start at 0, so a test sets just the cells it cares about.
            cFakeGrid(Int _columns, Int _rows) : mColumns(_columns), mRows(_rows), mStates(size_t(_columns * _rows)) {}

            // Cells are stored row by row: on 4 columns, (3, 2) is index 3 + 2 * 4 = 11. The index
            // is not checked here.
            void set(Int _column, Int _row, UInt _state) { mStates[size_t(_column + _row * mColumns)] = _state; }
            Int getCellCountX() const override { return mColumns; }
            Int getCellCountY() const override { return mRows; }
            // at() throws for an index past the grid, so a floor that reads too far fails the test
            // instead of picking up stray memory.
            UInt getCellState(UInt _index) const override { return mStates.at(_index); }

        private:
            Int mColumns;
            Int mRows;
            std::vector<UInt> mStates;
        };
    }

    TEST_F(cFloorTest, APoleFileGivesEveryFieldAndLaysTheCellsOutFromTheCorner)
    {
        // Width, height, both cell sizes and both offsets all differ, so a swap of x and z or of
        // columns and rows shows up in the results.
        const cGamePole& floor = build(pole(R"(CellCountX="4" CellCountY="3" CellSize="2 4" FloorLevel="0.5" )"
                                            R"(PoleOffset="10 -20" EnterPointX="0" EnterPointY="2" ExitPointX="3" )"
                                            R"(ExitPointY="1" MaxStickDistance="2.5")",
                                            R"(<DefaultCells><c x="1" y="0" s="2"/><c x="2" y="2"/></DefaultCells>)"));
        EXPECT_EQ(4, floor.getCellCountX());
        EXPECT_EQ(3, floor.getCellCountY());
        EXPECT_EQ(12u, floor.getCellTotal());
        EXPECT_EQ(tez::cVector2(2, 4), floor.getCellSize());
        EXPECT_FLOAT_EQ(0.5f, floor.getFloorLevel());
        EXPECT_EQ((sCellPoint{0, 2}), floor.getEnterPoint());
        EXPECT_EQ((sCellPoint{3, 1}), floor.getExitPoint());
        EXPECT_FLOAT_EQ(2.5f, floor.getMaxStickDistance());
        ASSERT_EQ(2u, floor.getDefaultCells().size());
        EXPECT_EQ(2u, floor.getDefaultCells()[0].s);
        EXPECT_EQ(0u, floor.getDefaultCells()[1].s) << "an entry without \"s\" is free";

        const sPoleCell& cell = *floor.getCell(3, 1);
        // Positions are cell centres: offset plus whole cells plus half a cell. For (3, 1) that is
        // x = 10 + 6 + 1 = 17 and z = -20 + 4 + 2 = -14.
        EXPECT_FLOAT_EQ(10 + 3 * 2 + 1, cell.mX);
        EXPECT_FLOAT_EQ(-20 + 1 * 4 + 2, cell.mZ);
        EXPECT_FLOAT_EQ(0.5f, cell.mY);
        // This cell is listed with s = 2, yet it stays free because only resetCells applies the
        // default cells.
        EXPECT_EQ(sPoleCell::STATE_FREE, floor.getCell(1, 0)->mState) << "cells start free";
        // Column 4 must be refused as a column: taken as a plain index, 4 + 0 * 4 would name the
        // existing cell (0, 1).
        EXPECT_EQ(nullptr, floor.getCell(4, 0));
        EXPECT_EQ(nullptr, floor.getCell(0, -1));

        // Row by row, 3 + 1 * 4 = 7. The last valid index is 11, so 12 is the first one outside.
        EXPECT_EQ(7u, floor.getCellIndex(cell));
        EXPECT_EQ(&cell, floor.getCellByIndex(7));
        EXPECT_EQ(nullptr, floor.getCellByIndex(12));
    }

    TEST_F(cFloorTest, AFileWithoutTheOptionalAttributesKeepsTheirDefaults)
    {
        const cGamePole& floor = build(pole(R"(CellCountX="2" CellCountY="2")"));
        EXPECT_FLOAT_EQ(1.0f, floor.getMaxStickDistance());
        EXPECT_FLOAT_EQ(0.0f, floor.getFloorLevel());
        EXPECT_TRUE(floor.getDefaultCells().empty());
    }

    TEST_F(cFloorTest, CornersHaveThreeNeighboursEdgesFiveInnerCellsEightInTheFixedOrder)
    {
        const cGamePole& floor = build(poleOfRows({"....", "....", "...."}));
        const struct
        {
            sCellPos cell;
            Int count;
        } cases[] = {{{0, 0}, 3}, {{3, 2}, 3}, {{1, 0}, 5}, {{0, 1}, 5}, {{3, 1}, 5}, {{1, 1}, 8}, {{2, 1}, 8}};
        for (const auto& c : cases)
            EXPECT_EQ(c.count, floor.getCell(c.cell.column, c.cell.row)->mNeighbourCount)
                << c.cell.column << "," << c.cell.row;

        const sPoleCell& inner = *floor.getCell(2, 1);
        // Row by row around the cell, leaving out the cell itself: for (2, 1) the list runs from
        // (1, 0) to (3, 2). The order matters because adjacentCosts is expected to hand out its
        // steps in the same sequence.
        const sCellPos order[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
        for (Int i = 0; i < 8; ++i)
            EXPECT_EQ(floor.getCell(2 + order[i].column, 1 + order[i].row), inner.mNeighbours[i]) << i;

        // This build destroys the floor made above, so floor and inner must not be used afterwards
        // and this check has to stay last.
        EXPECT_EQ(0, build(poleOfRows({"."})).getCell(0, 0)->mNeighbourCount) << "a 1 x 1 floor";
    }

    TEST_F(cFloorTest, PathsCostOnePerOrthogonalAndTwoPerDiagonalStep)
    {
        // In "round a wall" the only gap is (2, 1): (0,0), (1,0), (2,1), (1,2), (0,2) costs 1 + 2
        // + 2 + 1 = 6, as does the route of six orthogonal steps. In "walled off" all three
        // neighbours of (0, 0) are blocked.
        const struct
        {
            const char* name;
            std::vector<std::string> rows;
            sCellPos start;
            sCellPos end;
            Int result;
            // Expected to be 0 whenever no path is solved.
            Float cost;
        } cases[] = {
            {"orthogonal", {"....."}, {0, 0}, {4, 0}, tez::cPathSolver::SOLVED, 4},
            {"diagonal", {"...", "...", "..."}, {0, 0}, {2, 2}, tez::cPathSolver::SOLVED, 4},
            {"diagonal past blocked orthogonals", {".#", "#."}, {0, 0}, {1, 1}, tez::cPathSolver::SOLVED, 2},
            {"round a wall", {"...", "##.", "..."}, {0, 0}, {0, 2}, tez::cPathSolver::SOLVED, 6},
            {"walled off", {".#.", "##.", "..."}, {0, 0}, {2, 2}, tez::cPathSolver::NO_PATH, 0},
            {"onto a blocked cell", {"..#"}, {0, 0}, {2, 0}, tez::cPathSolver::NO_PATH, 0},
            {"start is end", {"...", "..."}, {1, 1}, {1, 1}, tez::cPathSolver::START_END_SAME, 0},
            {"1 x 1 floor", {"."}, {0, 0}, {0, 0}, tez::cPathSolver::START_END_SAME, 0},
        };
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.name);
            cGamePole& floor = build(poleOfRows(c.rows));
            // Without this the '#' cells would still be free, and the blocked cases would find a
            // straight way through.
            floor.resetCells();
            const sPoleCell* start = floor.getCell(c.start.column, c.start.row);
            const sPoleCell* end = floor.getCell(c.end.column, c.end.row);
            // The path starts with an entry and the cost at -1, so a findPath that appends to the
            // old path, or leaves either untouched when there is no way, is noticed.
            std::vector<const sPoleCell*> path{start};
            Float cost = -1;
            EXPECT_EQ(c.result, floor.findPath(start, end, path, cost));
            EXPECT_FLOAT_EQ(c.cost, cost);
            if (c.result == tez::cPathSolver::SOLVED)
                expectValidPath(start, end, path, cost);
            else
                EXPECT_TRUE(path.empty());
        }
    }

    TEST_F(cFloorTest, TheGraphEstimatesTheManhattanDistanceAndPrintsColumnAndRow)
    {
        cGamePole& floor = build(poleOfRows({"....", "....", "...."}));
        // The graph functions take cells as plain void pointers, while getCell gives const ones,
        // hence the cast.
        void* corner = const_cast<sPoleCell*>(floor.getCell(0, 0));
        void* far = const_cast<sPoleCell*>(floor.getCell(3, 2));
        // 3 columns and 2 rows make 5. As a diagonal step costs 2, no step covers more of this
        // distance than it costs, so the estimate cannot exceed the real cost.
        EXPECT_FLOAT_EQ(5, floor.leastCostEstimate(corner, far));
        EXPECT_FLOAT_EQ(5, floor.leastCostEstimate(far, corner));
        std::vector<tez::sPathStep> steps;
        // The corner's neighbours are (1, 0), (0, 1) and (1, 1). Blocking the first leaves the
        // other two in neighbour order, and the diagonal stays open beside a blocked orthogonal.
        floor.blockCell(1, 0);
        floor.adjacentCosts(corner, steps);
        ASSERT_EQ(2u, steps.size()) << "the blocked neighbour is left out";
        EXPECT_EQ(floor.getCell(0, 1), steps[0].state);
        EXPECT_FLOAT_EQ(1, steps[0].cost);
        EXPECT_EQ(floor.getCell(1, 1), steps[1].state);
        EXPECT_FLOAT_EQ(2, steps[1].cost);
        mLog.clear();
        floor.printStateInfo(far);
        EXPECT_THAT(mLog.lines(), ::testing::Contains(::testing::EndsWith("3 2")));
    }

    TEST_F(cFloorTest, ANullCellHasNoPath)
    {
        cGamePole& floor = build(poleOfRows({".."}));
        // The other end is a real, free cell in both calls, so the null alone is the reason for
        // the result.
        std::vector<const sPoleCell*> path;
        Float cost = 0;
        EXPECT_EQ(tez::cPathSolver::NO_PATH, floor.findPath(nullptr, floor.getCell(1, 0), path, cost));
        EXPECT_EQ(tez::cPathSolver::NO_PATH, floor.findPath(floor.getCell(1, 0), nullptr, path, cost));
    }

    TEST_F(cFloorTest, BlockingResettingAndUnblockingChangeTheNextPath)
    {
        cGamePole& floor = build(poleOfRows({"#....", "....."}));
        floor.resetCells();
        const sPoleCell* start = floor.getCell(0, 1);
        const sPoleCell* end = floor.getCell(4, 1);
        std::vector<const sPoleCell*> path;
        Float cost = 0;
        // Solves again on each call into the same path and cost, so results left from an earlier
        // call have to be replaced.
        const auto costNow = [&] {
            EXPECT_EQ(tez::cPathSolver::SOLVED, floor.findPath(start, end, path, cost));
            expectValidPath(start, end, path, cost);
            return cost;
        };
        EXPECT_FLOAT_EQ(4, costNow());
        // The way is now (0,1), (1,1), (2,0), (3,1), (4,1), which costs 1 + 2 + 2 + 1 = 6.
        floor.blockCell(2, 1);
        EXPECT_FLOAT_EQ(6, costNow()) << "two diagonal steps round the blocked cell";
        // With both cells of column 2 blocked the two-row floor is cut in half, since no single
        // step gets from column 1 to column 3.
        floor.blockCell(2, 0);
        EXPECT_EQ(tez::cPathSolver::NO_PATH, floor.findPath(start, end, path, cost)) << "the solver forgot the old steps";
        floor.unblockCell(2, 0);
        EXPECT_FLOAT_EQ(6, costNow());
        // Cell (2, 1) is still blocked too, so the reset has two cells to free: that one brings
        // the cost back to 4, and (3, 0) is checked by its state.
        floor.blockCell(3, 0);
        floor.resetCells();
        EXPECT_FLOAT_EQ(4, costNow()) << "reset frees what was blocked";
        EXPECT_EQ(sPoleCell::STATE_BLOCKED, floor.getCell(0, 0)->mState) << "and blocks the default cells again";
        EXPECT_EQ(sPoleCell::STATE_FREE, floor.getCell(3, 0)->mState);
    }

    TEST_F(cFloorTest, TheCellUnderAPositionTruncatesTowardZero)
    {
        // Cells of 2 by 4 from the corner (10, -20): 5 columns, 3 rows.
        const cGamePole& floor =
            build(pole(R"(CellCountX="5" CellCountY="3" CellSize="2 4" PoleOffset="10 -20" FloorLevel="3")"));
        // The column is (x - 10) / 2 and the row (z + 20) / 4, cut toward zero. So x = 17 gives
        // 3.5, column 3, while x = 9 gives -0.5 and x = 8.1 gives -0.95, both column 0. At x = 8
        // the result is -1 and there is no cell. The high side has no such margin: x = 20 gives
        // exactly 5 and is outside. The value 1e30 does not fit an Int, so it has to be refused
        // before the conversion.
        const struct
        {
            const char* name;
            Float x;
            Float z;
            sCellPos cell;  // column -1: no cell
        } cases[] = {
            {"inside", 17.0f, -14.0f, {3, 1}},
            {"on a cell's low edge", 12.0f, -16.0f, {1, 1}},
            {"half a cell before column 0", 9.0f, -14.0f, {0, 1}},
            {"half a cell before row 0", 17.0f, -22.0f, {3, 0}},
            {"just under one cell before column 0", 8.1f, -14.0f, {0, 1}},
            {"one cell before column 0", 8.0f, -14.0f, {-1, 0}},
            {"one cell before row 0", 17.0f, -24.0f, {-1, 0}},
            {"the last column", 19.9f, -14.0f, {4, 1}},
            {"past the last column", 20.0f, -14.0f, {-1, 0}},
            {"past the last row", 17.0f, -8.0f, {-1, 0}},
            {"far away", 1e30f, -1e30f, {-1, 0}},
        };
        for (const auto& c : cases)
        {
            // The height is far above the floor level of 3, to show that only x and z count.
            const sPoleCell* cell = floor.getCellByPos(tez::Vector3(c.x, 100.0f, c.z));
            if (c.cell.column < 0)
                EXPECT_EQ(nullptr, cell) << c.name;
            else
                EXPECT_EQ(floor.getCell(c.cell.column, c.cell.row), cell) << c.name;
        }
    }

    TEST_F(cFloorTest, SavingTheDefaultCellsWritesTheUserCopyAndResetsTheFloor)
    {
        const std::string file = pole(R"(CellCountX="4" CellCountY="3" CellSize="1 1" ExitPointX="3")",
                                      R"(<DefaultCells><cell x="0" y="0" s="2"/></DefaultCells>)"
                                      R"(<VisitorQueue><Points><p x="1" y="2"/></Points></VisitorQueue>)");
        cGamePole& floor = build(file);
        floor.resetCells();
        // Not a default cell, old or new, so it can only become free again if saving resets the
        // floor.
        floor.blockCell(2, 1);
        cFakeGrid grid(4, 3);
        grid.set(1, 0, iPlacementGrid::kBlocked);
        grid.set(3, 2, iPlacementGrid::kBlocked);
        // A state other than kBlocked must not become a default cell, which is why two entries are
        // expected and not three.
        grid.set(2, 2, 1);

        ASSERT_TRUE(floor.saveDefaultCells(grid, userFolder()));
        // The entries follow the grid row by row, so (1, 0), index 1, comes before (3, 2), index
        // 11.
        ASSERT_EQ(2u, floor.getDefaultCells().size());
        EXPECT_EQ(1, floor.getDefaultCells()[0].x);
        EXPECT_EQ(0, floor.getDefaultCells()[0].y);
        EXPECT_EQ(3, floor.getDefaultCells()[1].x);
        EXPECT_EQ(2, floor.getDefaultCells()[1].y);
        EXPECT_EQ(sPoleCell::STATE_FREE, floor.getCell(0, 0)->mState) << "the old default cell";
        EXPECT_EQ(sPoleCell::STATE_FREE, floor.getCell(2, 1)->mState) << "the floor was reset";
        EXPECT_EQ(sPoleCell::STATE_BLOCKED, floor.getCell(1, 0)->mState);
        EXPECT_EQ(sPoleCell::STATE_BLOCKED, floor.getCell(3, 2)->mState);

        // The copy, read as the game data, gives the same floor.
        std::ifstream in(userFolder() + "game/pole.xml", std::ios::binary);
        // The extra brackets round the first iterator keep this from being read as a function
        // declaration.
        const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_THAT(written, ::testing::HasSubstr("<Points>")) << "the rest of the file is kept";
        // Replaces the floor under test, so floor is no longer valid from here on.
        const cGamePole& reread = build(written);
        EXPECT_EQ(3, reread.getExitPoint().mX);
        ASSERT_EQ(2u, reread.getDefaultCells().size());
        EXPECT_EQ(3, reread.getDefaultCells()[1].x);
        EXPECT_EQ(2u, reread.getDefaultCells()[1].s);
    }

    TEST_F(cFloorTest, DefaultCellsThatCannotBeSavedKeepTheFloorAsItWasAndLogAnError)
    {
        const struct
        {
            const char* name;
            bool damageFile;
            bool folderIsAFile;
        } cases[] = {{"the user folder cannot be written", false, true}, {"the data file does not read", true, false}};
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.name);
            cGamePole& floor = build(poleOfRows({"#..", "..."}));
            floor.resetCells();
            // Blocked by hand and not a default cell: a reset would free it, so its state tells
            // afterwards whether one took place.
            floor.blockCell(2, 1);
            std::string folder = userFolder();
            if (c.folderIsAFile)
            {
                folder = mDir.path() + "/plain";
                std::ofstream(folder) << "a file";
            }
            // The file is damaged only after the floor was built from it, so the failure comes up
            // when saving reads it again. The next build would write it afresh.
            if (c.damageFile)
                write("game/pole.xml", "<Pole CellCountX=");
            mLog.clear();
            cFakeGrid grid(3, 2);
            grid.set(1, 1, iPlacementGrid::kBlocked);

            EXPECT_FALSE(floor.saveDefaultCells(grid, folder));
            EXPECT_TRUE(mLog.contains("Error: The default cells are not kept")) << ::testing::PrintToString(mLog.lines());
            // Still the '#' at (0, 0), not the grid's (1, 1): a failed save must leave both the
            // list and the cell states alone.
            ASSERT_EQ(1u, floor.getDefaultCells().size());
            EXPECT_EQ(0, floor.getDefaultCells()[0].x);
            EXPECT_EQ(sPoleCell::STATE_BLOCKED, floor.getCell(2, 1)->mState) << "not reset";
            EXPECT_EQ(sPoleCell::STATE_FREE, floor.getCell(1, 1)->mState);
        }
    }
}
