// Once a solver has met the states of a set of queries, asking them again
// allocates nothing.
#include "tezCountingAllocator.h"
#include "tezTestPathGrid.h"
#include "utils/tezPathSolver.h"

#include <gtest/gtest.h>
#include <random>

namespace
{
    using namespace tez;
    using namespace tez::test;

    TEST(PathSolverAllocations, NoneOnceTheQueriesAreWarm)
    {
        cTestPathGrid grid(20, 20, 30, 3);
        const std::vector<void*> cells = grid.freeCells();
        std::mt19937 random(5);
        std::vector<std::pair<void*, void*>> queries;
        for (Int i = 0; i < 50; ++i)
            queries.push_back({cells[random() % cells.size()], cells[random() % cells.size()]});

        cPathSolver solver(grid);
        std::vector<void*> path;
        Int solved = 0;
        const auto askAll = [&] {
            for (const auto& query : queries)
            {
                Float cost = 0;
                solved += solver.solve(query.first, query.second, path, cost) == cPathSolver::SOLVED;
            }
        };
        EXPECT_GT(allocationsOf(askAll), 0);  // the first round meets the states
        EXPECT_GT(solved, 20);
        EXPECT_EQ(allocationsOf(askAll), 0);

        // After a reset the memory is kept: warming up again allocates nothing.
        solver.reset();
        EXPECT_EQ(allocationsOf(askAll), 0);
    }
}
