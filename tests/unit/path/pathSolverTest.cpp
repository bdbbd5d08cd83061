/*
 * Holds the path solver to answers found in other ways: costs worked out by hand on small drawn
 * grids, and a plain Dijkstra search on random ones. The tests take opaque state pointers from a
 * grid and pass them to solve, which fills in the path and the cost. expectValidPath then walks
 * the path again by the grid's own steps, so a right cost over a wrong path is caught too. The
 * solver keeps what it learns of a grid between queries, so a test that changes its grid calls
 * reset before asking again.
 */
#include "tezTestPathGrid.h"
#include "utils/tezPathSolver.h"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <random>
#include <stdexcept>

namespace
{
    using namespace tez;
    using namespace tez::test;

    const Float kDiagonal = std::sqrt(2.0f);

    struct sCellPos
    {
        Int column;
        Int row;
    };

    // The cost of the step from _from to _to as the grid offers it, or a
    // negative value when the grid offers no such step.
    Float stepCost(const cTestPathGrid& _grid, void* _from, void* _to)
    {
        std::vector<sPathStep> adjacent;
        _grid.adjacentCosts(_from, adjacent);
        for (const sPathStep& step : adjacent)
            if (step.state == _to)
                return step.cost;
        return -1;
    }

    // A solved path runs from _start to _end through steps the grid offers,
    // and _cost is the sum of those steps.
    void expectValidPath(const cTestPathGrid& _grid, void* _start, void* _end, const std::vector<void*>& _path,
                         Float _cost)
    {
        // A solved path has at least its two ends, since equal ends are answered with
        // START_END_SAME. The assertion also keeps front and back from being called on an empty
        // vector.
        ASSERT_GE(_path.size(), 2u);
        EXPECT_EQ(_path.front(), _start);
        EXPECT_EQ(_path.back(), _end);
        Float sum = 0;
        for (size_t i = 1; i < _path.size(); ++i)
        {
            const Float step = stepCost(_grid, _path[i - 1], _path[i]);
            ASSERT_GT(step, 0) << "no step from " << _grid.at(_path[i - 1]).column << "," << _grid.at(_path[i - 1]).row
                               << " to " << _grid.at(_path[i]).column << "," << _grid.at(_path[i]).row;
            sum += step;
        }
        EXPECT_FLOAT_EQ(_cost, sum);
    }

    // The cheapest cost from _start to every state, by plain Dijkstra over
    // the grid's steps; infinity where there is no path.
    std::vector<Float> dijkstra(cTestPathGrid& _grid, void* _start)
    {
        // States are numbered row by row: in a grid of 20 columns, column 3 of row 2 is 2 * 20 + 3
        // = 43.
        const auto indexOf = [&](void* _state) {
            return size_t(_grid.at(_state).row) * _grid.getColumns() + _grid.at(_state).column;
        };
        std::vector<Float> cost(size_t(_grid.getColumns()) * _grid.getRows(), std::numeric_limits<Float>::infinity());
        typedef std::pair<Float, void*> tEntry;
        // std::greater puts the lowest cost on top. Ties fall to the order of the pointers, which
        // changes the order of visits but not the costs found.
        std::priority_queue<tEntry, std::vector<tEntry>, std::greater<tEntry>> open;
        cost[indexOf(_start)] = 0;
        open.push({0, _start});
        std::vector<sPathStep> adjacent;
        while (!open.empty())
        {
            const tEntry top = open.top();
            open.pop();
            // The queue can't lower an entry in place, so a state that gets cheaper is pushed
            // again. Its older, dearer entry comes up later and is dropped here.
            if (top.first > cost[indexOf(top.second)])
                continue;
            adjacent.clear();
            _grid.adjacentCosts(top.second, adjacent);
            for (const sPathStep& step : adjacent)
                if (top.first + step.cost < cost[indexOf(step.state)])
                {
                    cost[indexOf(step.state)] = top.first + step.cost;
                    open.push({top.first + step.cost, step.state});
                }
        }
        return cost;
    }

    // One query on a drawn grid, where '#' is a blocked cell and '.' a free one. The cost is what
    // solve must report, which is 0 for every result but SOLVED.
    struct sCostCase
    {
        const char* name;
        std::vector<String> rows;
        sCellPos start;
        sCellPos end;
        Int result;
        Float cost;
    };

    TEST(PathSolver, CostTable)
    {
        // A diagonal step needs both cells beside it free, so the detour can't cut the corner at
        // the wall's foot. One diagonal and two straight steps lead to column 1, row 3, two
        // straight steps pass under the wall, and a last diagonal reaches column 4, row 2: 4 + 2 *
        // kDiagonal.
        const std::vector<sCostCase> cases = {
            {"orthogonal", {"....."}, {0, 0}, {4, 0}, cPathSolver::SOLVED, 4},
            {"diagonal", {"....", "....", "....", "...."}, {0, 0}, {3, 3}, cPathSolver::SOLVED, 3 * kDiagonal},
            {"knight's move", {"...", "...", "..."}, {0, 0}, {2, 1}, cPathSolver::SOLVED, 1 + kDiagonal},
            {"detour around a wall",
             {"..#..", "..#..", "..#..", "....."},
             {0, 0},
             {4, 2},
             cPathSolver::SOLVED,
             4 + 2 * kDiagonal},
            {"diagonal past one blocked orthogonal", {".#", ".."}, {0, 0}, {1, 1}, cPathSolver::SOLVED, 2},
            {"diagonal between two blocked orthogonals", {".#", "#."}, {0, 0}, {1, 1}, cPathSolver::NO_PATH, 0},
            {"walled-off end", {"...#.", "...#.", "...#."}, {0, 1}, {4, 1}, cPathSolver::NO_PATH, 0},
            {"blocked end", {"..#"}, {0, 0}, {2, 0}, cPathSolver::NO_PATH, 0},
            {"start equals end", {"...", "..."}, {1, 1}, {1, 1}, cPathSolver::START_END_SAME, 0},
        };
        for (const sCostCase& c : cases)
        {
            SCOPED_TRACE(c.name);
            cTestPathGrid grid(c.rows);
            cPathSolver solver(grid);
            void* start = grid.cell(c.start.column, c.start.row);
            void* end = grid.cell(c.end.column, c.end.row);
            std::vector<void*> path = {start};  // stale content is replaced
            // A value no case expects, so a cost of 0 shows that solve wrote it even when it found
            // no path.
            Float cost = -1;
            ASSERT_EQ(solver.solve(start, end, path, cost), c.result);
            EXPECT_FLOAT_EQ(cost, c.cost);
            if (c.result == cPathSolver::SOLVED)
                expectValidPath(grid, start, end, path, cost);
            else
                EXPECT_TRUE(path.empty());
        }
    }

    // One solver answers many queries on each grid, so the cached steps and
    // the reused nodes of earlier queries are exercised as well.
    TEST(PathSolver, CheapestOnRandomGridsAsDijkstraFinds)
    {
        std::mt19937 random(20240611);
        for (UInt seed = 1; seed <= 10; ++seed)
        {
            cTestPathGrid grid(20, 20, 30, seed);
            const std::vector<void*> cells = grid.freeCells();
            cPathSolver solver(grid);
            std::vector<void*> path;
            for (Int query = 0; query < 30; ++query)
            {
                void* start = cells[random() % cells.size()];
                void* end = cells[random() % cells.size()];
                const Float cheapest = dijkstra(grid, start)[size_t(grid.at(end).row) * 20 + grid.at(end).column];
                SCOPED_TRACE("grid " + std::to_string(seed) + " query " + std::to_string(query));
                Float cost = -1;
                const Int result = solver.solve(start, end, path, cost);
                // Equal ends are sorted out first: Dijkstra gives them cost 0, which would
                // otherwise count as a path to be solved.
                if (start == end)
                    EXPECT_EQ(result, cPathSolver::START_END_SAME);
                else if (std::isinf(cheapest))
                    EXPECT_EQ(result, cPathSolver::NO_PATH);
                else
                {
                    ASSERT_EQ(result, cPathSolver::SOLVED);
                    expectValidPath(grid, start, end, path, cost);
                    // Equally cheap paths may add their straight and diagonal steps in different
                    // orders, and the float sums can then differ slightly, so the costs need only
                    // be near.
                    EXPECT_NEAR(cost, cheapest, 1e-4f);
                }
            }
        }
    }

    TEST(PathSolver, ResetAfterTheGridChangesGivesTheNewAnswer)
    {
        cTestPathGrid grid(std::vector<String>{".....", ".....", "....."});
        cPathSolver solver(grid);
        void* start = grid.cell(0, 1);
        void* end = grid.cell(4, 1);
        std::vector<void*> path;
        Float cost = 0;
        ASSERT_EQ(solver.solve(start, end, path, cost), cPathSolver::SOLVED);
        EXPECT_FLOAT_EQ(cost, 4);

        // With the middle blocked, no diagonal may brush past it either: one diagonal to an outer
        // row, two straight steps and one diagonal back make 2 + 2 * kDiagonal.
        grid.setBlocked(2, 1, true);
        solver.reset();
        ASSERT_EQ(solver.solve(start, end, path, cost), cPathSolver::SOLVED);
        expectValidPath(grid, start, end, path, cost);
        EXPECT_FLOAT_EQ(cost, 2 + 2 * kDiagonal);

        grid.setBlocked(2, 0, true);
        grid.setBlocked(2, 2, true);
        solver.reset();
        EXPECT_EQ(solver.solve(start, end, path, cost), cPathSolver::NO_PATH);

        // Only the middle cell opens again, which brings back the straight way of four steps. The
        // reset has to drop what the solver learnt from a failed query too.
        grid.setBlocked(2, 1, false);
        solver.reset();
        ASSERT_EQ(solver.solve(start, end, path, cost), cPathSolver::SOLVED);
        EXPECT_FLOAT_EQ(cost, 4);
    }

    // The same grid with its cell records in opposite address order: among
    // the many equally cheap paths, both pick the same cells.
    TEST(PathSolver, EqualCostsAreSettledByReachOrderNotByAddress)
    {
        // The same sizes and seed give the same layout in both grids; only the order of the
        // records differs.
        cTestPathGrid forward(24, 24, 20, 7, cTestPathGrid::ROW_MAJOR);
        cTestPathGrid reversed(24, 24, 20, 7, cTestPathGrid::REVERSED);
        cPathSolver forwardSolver(forward);
        cPathSolver reversedSolver(reversed);
        std::mt19937 random(99);
        const std::vector<void*> cells = forward.freeCells();
        for (Int query = 0; query < 40; ++query)
        {
            // Each grid has pointers of its own, so a query is drawn as positions and looked up in
            // both.
            const sCellPos start{forward.at(cells[random() % cells.size()]).column,
                                 forward.at(cells[random() % cells.size()]).row};
            const sCellPos end{forward.at(cells[random() % cells.size()]).column,
                               forward.at(cells[random() % cells.size()]).row};
            std::vector<void*> forwardPath, reversedPath;
            Float forwardCost = 0, reversedCost = 0;
            const Int forwardResult = forwardSolver.solve(forward.cell(start.column, start.row),
                                                          forward.cell(end.column, end.row), forwardPath, forwardCost);
            const Int reversedResult = reversedSolver.solve(reversed.cell(start.column, start.row),
                                                            reversed.cell(end.column, end.row), reversedPath,
                                                            reversedCost);
            ASSERT_EQ(forwardResult, reversedResult);
            // Compared exactly, because the same steps added in the same order give the same
            // float.
            EXPECT_EQ(forwardCost, reversedCost);
            ASSERT_EQ(forwardPath.size(), reversedPath.size());
            for (size_t i = 0; i < forwardPath.size(); ++i)
            {
                EXPECT_EQ(forward.at(forwardPath[i]).column, reversed.at(reversedPath[i]).column);
                EXPECT_EQ(forward.at(forwardPath[i]).row, reversed.at(reversedPath[i]).row);
            }
        }
    }

    // The only opening is column 2 of the middle row, and the blocked cell beside it rules out
    // diagonals. That leaves one cheapest path, so the printed text, a column and a row per line,
    // can be compared whole.
    TEST(PathSolver, PrintsThePathThroughTheGraphInOrder)
    {
        cTestPathGrid grid(std::vector<String>{"...", "##.", "..."});
        cPathSolver solver(grid);
        std::vector<void*> path;
        Float cost = 0;
        ASSERT_EQ(solver.solve(grid.cell(0, 0), grid.cell(0, 2), path, cost), cPathSolver::SOLVED);
        solver.printPath(path);
        EXPECT_EQ(grid.getPrinted(), "0 0\n1 0\n2 0\n2 1\n2 2\n1 2\n0 2\n");
    }

    // A graph whose steps fail: the error leaves solve with its signature
    // added to the trace.
    class cFailingGraph : public iPathGraph
    {
    public:
        Float leastCostEstimate(void*, void*) const override { return 0; }
        void adjacentCosts(void*, std::vector<sPathStep>&) const override { throw String("no floor"); }
        void printStateInfo(void*) const override {}
    };

    TEST(PathSolver, GraphErrorsAreTraced)
    {
        cFailingGraph graph;
        cPathSolver solver(graph);
        // The graph doesn't read its states, so the addresses of two variables will do. They must
        // differ, or this would be a query with equal ends.
        Int a = 0, b = 0;
        std::vector<void*> path;
        Float cost = 0;
        try
        {
            solver.solve(&a, &b, path, cost);
            FAIL() << "solve did not throw";
        }
        catch (const String& trace)
        {
            // The signature follows the graph's message on a new line, so a change to solve's
            // signature has to be carried into this text.
            EXPECT_EQ(trace, "no floor\nInt cPathSolver::solve(void*, void*, std::vector<void*>&, Float&)");
        }
    }
}
