// Once a solver has met the states of a set of queries, asking them again
// allocates nothing.
#include "tezTestPathGrid.h"
#include "utils/tezPathSolver.h"

#include <gtest/gtest.h>
#include <atomic>
#include <cstdlib>
#include <new>
#include <random>

namespace
{
    // Every C++ allocation of this test program goes through here; counted
    // while a test asks for it.
    std::atomic<bool> gCounting{false};
    std::atomic<long> gAllocations{0};

    void* allocate(std::size_t _size)
    {
        if (gCounting)
            ++gAllocations;
        if (void* memory = std::malloc(_size ? _size : 1))
            return memory;
        throw std::bad_alloc();
    }
}

void* operator new(std::size_t _size)
{
    return allocate(_size);
}

void* operator new[](std::size_t _size)
{
    return allocate(_size);
}

void operator delete(void* _memory) noexcept
{
    std::free(_memory);
}

void operator delete[](void* _memory) noexcept
{
    std::free(_memory);
}

void operator delete(void* _memory, std::size_t) noexcept
{
    std::free(_memory);
}

void operator delete[](void* _memory, std::size_t) noexcept
{
    std::free(_memory);
}

namespace
{
    using namespace tez;
    using namespace tez::test;

    // The allocations made by _work.
    template <typename F>
    long allocationsOf(F _work)
    {
        gAllocations = 0;
        gCounting = true;
        _work();
        gCounting = false;
        return gAllocations;
    }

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
