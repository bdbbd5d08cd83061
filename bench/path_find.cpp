// Path queries on a 64 x 64 grid with 30 % of its cells blocked, walked as the
// café floor walks (eight neighbours, orthogonal steps 1, diagonal √2, no
// diagonal past a blocked orthogonal cell), between start and end cells drawn
// from a fixed seed: the engine's solver against Boost Graph's astar_search on
// the same steps and the same octile estimate. Each iteration answers one
// query and writes its path; both sides cycle through the same queries.
//
// Boost's search stops at the end by throwing from its visitor, as its
// documentation shows; its property maps are made once, outside the loop.
// Counter "allocs_per_query": heap allocations per query, warm.
#include "tezCountingAllocator.h"
#include "tezTestPathGrid.h"
#include "utils/tezPathSolver.h"

#include <benchmark/benchmark.h>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#include <algorithm>
#include <cmath>
#include <random>

namespace
{
    using namespace tez;
    using namespace tez::test;

    const Int kSide = 64;
    const Int kBlockedPercent = 30;
    const UInt kGridSeed = 64;
    const size_t kQueryCount = 1024;

    struct sQuery
    {
        void* start;
        void* end;
    };

    // The grid and the queries both sides answer.
    struct sWorkload
    {
        cTestPathGrid grid{kSide, kSide, kBlockedPercent, kGridSeed};
        std::vector<sQuery> queries;

        sWorkload()
        {
            const std::vector<void*> cells = grid.freeCells();
            std::mt19937 random(17);
            while (queries.size() < kQueryCount)
            {
                void* start = cells[random() % cells.size()];
                void* end = cells[random() % cells.size()];
                if (start != end)
                    queries.push_back({start, end});
            }
        }

        UInt indexOf(const void* _state) const
        {
            return UInt(grid.at(_state).row * kSide + grid.at(_state).column);
        }
    };

    const sWorkload& workload()
    {
        static const sWorkload instance;
        return instance;
    }

    // Time and allocations per query over the workload's queries, round robin.
    template <typename F>
    void measure(benchmark::State& _state, F _query)
    {
        const std::vector<sQuery>& queries = workload().queries;
        for (const sQuery& query : queries)  // warm-up: every query once
            _query(query);
        size_t next = 0;
        long solved = 0;
        const long allocations = tez::test::allocationsOf([&] {
            for (auto _ : _state)
            {
                solved += _query(queries[next]);
                next = (next + 1) % queries.size();
            }
        });
        const double count = double(_state.iterations());
        _state.counters["allocs_per_query"] = double(allocations) / count;
        _state.counters["solved_share"] = double(solved) / count;
    }

    void PathFindEngine(benchmark::State& _state)
    {
        cPathSolver solver(workload().grid);
        std::vector<void*> path;
        measure(_state, [&](const sQuery& _query) {
            Float cost = 0;
            const bool solved = solver.solve(_query.start, _query.end, path, cost) == cPathSolver::SOLVED;
            benchmark::DoNotOptimize(path.data());
            return solved;
        });
    }
    BENCHMARK(PathFindEngine);

    typedef boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                  boost::property<boost::edge_weight_t, Float>>
        tBoostGraph;
    typedef boost::graph_traits<tBoostGraph>::vertex_descriptor tVertex;

    // The same steps as the engine's grid offers, one vertex per cell.
    tBoostGraph boostGraphOf(const sWorkload& _work)
    {
        tBoostGraph graph(size_t(kSide) * kSide);
        cTestPathGrid& grid = const_cast<cTestPathGrid&>(_work.grid);
        std::vector<sPathStep> adjacent;
        for (void* cell : grid.freeCells())
        {
            adjacent.clear();
            grid.adjacentCosts(cell, adjacent);
            for (const sPathStep& step : adjacent)
                boost::add_edge(_work.indexOf(cell), _work.indexOf(step.state), step.cost, graph);
        }
        return graph;
    }

    class cOctileEstimate : public boost::astar_heuristic<tBoostGraph, Float>
    {
    public:
        explicit cOctileEstimate(tVertex _end) : mEnd(_end) {}
        Float operator()(tVertex _vertex) const
        {
            const Int dx = std::abs(Int(_vertex % kSide) - Int(mEnd % kSide));
            const Int dy = std::abs(Int(_vertex / kSide) - Int(mEnd / kSide));
            const Int diagonal = std::min(dx, dy);
            return Float(std::max(dx, dy) - diagonal) + std::sqrt(2.0f) * Float(diagonal);
        }

    private:
        tVertex mEnd;
    };

    struct sFoundEnd
    {
    };

    class cStopAtEnd : public boost::default_astar_visitor
    {
    public:
        explicit cStopAtEnd(tVertex _end) : mEnd(_end) {}
        void examine_vertex(tVertex _vertex, const tBoostGraph&) const
        {
            if (_vertex == mEnd)
                throw sFoundEnd();
        }

    private:
        tVertex mEnd;
    };

    void PathFindBoost(benchmark::State& _state)
    {
        const sWorkload& work = workload();
        const tBoostGraph graph = boostGraphOf(work);
        const size_t count = boost::num_vertices(graph);
        std::vector<tVertex> predecessor(count);
        std::vector<Float> distance(count);
        std::vector<Float> rank(count);
        std::vector<boost::default_color_type> colour(count);
        std::vector<tVertex> path;
        measure(_state, [&](const sQuery& _query) {
            const tVertex start = work.indexOf(_query.start);
            const tVertex end = work.indexOf(_query.end);
            path.clear();
            try
            {
                boost::astar_search(graph, start, cOctileEstimate(end),
                                    boost::visitor(cStopAtEnd(end))
                                        .predecessor_map(predecessor.data())
                                        .distance_map(distance.data())
                                        .rank_map(rank.data())
                                        .color_map(colour.data()));
                return false;
            }
            catch (const sFoundEnd&)
            {
                for (tVertex v = end; v != start; v = predecessor[v])
                    path.push_back(v);
                path.push_back(start);
                std::reverse(path.begin(), path.end());
                benchmark::DoNotOptimize(path.data());
                return true;
            }
        });
    }
    BENCHMARK(PathFindBoost);
}

BENCHMARK_MAIN();
