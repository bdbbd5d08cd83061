// Path queries on two floors, walked as the café floor walks (eight
// neighbours), between start and end cells drawn from a fixed seed: the
// engine's solver against Boost Graph's astar_search on the same steps and
// the same estimate. Each iteration answers one query and writes its path;
// both sides cycle through the same queries.
// - "grid64": a 64 x 64 grid with 30 % of its cells blocked, orthogonal steps
//   1, diagonal √2, no diagonal past a blocked orthogonal cell, octile estimate.
// - "cafe_floor": the largest café floor of the data set, the default
//   "game/pole.xml" with its default cells blocked, as the café floor itself
//   answers it (steps 1 and 2, Manhattan estimate).
//
// Boost's search stops at the end by throwing from its visitor, as its
// documentation shows; its property maps are made once, outside the loop.
// Counter "allocs_per_query": heap allocations per query, warm.
#include "Game/cCafeVisit.h"
#include "Game/scene/cGamePole.h"
#include "tezCountingAllocator.h"
#include "tezTestPathGrid.h"
#include "utils/tezPathSolver.h"
#include "utils/tezXmlManager.h"

#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <benchmark/benchmark.h>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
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

    // A floor and the queries both sides answer over it: every cell is a
    // vertex, numbered row by row.
    struct sWorkload
    {
        const iPathGraph* graph = nullptr;
        Int columns = 0;
        std::vector<void*> vertices;  // each vertex's state
        std::function<UInt(const void*)> indexOf;
        std::function<bool(const void*)> isFree;
        // The estimate's diagonal step: √2 (octile) or 2 (Manhattan).
        Float diagonal = 0;
        std::vector<sQuery> queries;

        void drawQueries()
        {
            std::vector<void*> cells;
            for (void* vertex : vertices)
                if (isFree(vertex))
                    cells.push_back(vertex);
            std::mt19937 random(17);
            while (queries.size() < kQueryCount)
            {
                void* start = cells[random() % cells.size()];
                void* end = cells[random() % cells.size()];
                if (start != end)
                    queries.push_back({start, end});
            }
        }
    };

    const sWorkload& grid64()
    {
        static cTestPathGrid grid{kSide, kSide, kBlockedPercent, kGridSeed};
        static const sWorkload work = [] {
            sWorkload made;
            made.graph = &grid;
            made.columns = kSide;
            for (Int row = 0; row < kSide; ++row)
                for (Int column = 0; column < kSide; ++column)
                    made.vertices.push_back(grid.cell(column, row));
            made.indexOf = [](const void* _state) {
                return UInt(grid.at(_state).row * kSide + grid.at(_state).column);
            };
            made.isFree = [](const void* _state) { return !grid.at(_state).blocked; };
            made.diagonal = std::sqrt(2.0f);
            made.drawQueries();
            return made;
        }();
        return work;
    }

    // The data set's floor, read as the game reads it.
    struct sCafeFloor
    {
        Ogre::Root root{"", "", ""};
        cXmlManager xml;
        // The floor on its own, in no café.
        cCafeVisit visit;
        std::unique_ptr<cGamePole> pole;

        sCafeFloor()
        {
            Ogre::ResourceGroupManager::getSingleton().addResourceLocation(TEZ_GAME_DATA_DIR, "FileSystem",
                                                                           "GameData", true);
            pole = std::make_unique<cGamePole>(visit);
            pole->resetCells();
        }
    };

    const sWorkload& cafeFloor()
    {
        static sCafeFloor floor;
        static const sWorkload work = [] {
            sWorkload made;
            const cGamePole& pole = *floor.pole;
            made.graph = &pole;
            made.columns = pole.getCellCountX();
            for (UInt index = 0; index < pole.getCellTotal(); ++index)
                made.vertices.push_back(const_cast<sPoleCell*>(pole.getCellByIndex(index)));
            made.indexOf = [](const void* _state) {
                return floor.pole->getCellIndex(*static_cast<const sPoleCell*>(_state));
            };
            made.isFree = [](const void* _state) {
                return static_cast<const sPoleCell*>(_state)->mState == sPoleCell::STATE_FREE;
            };
            made.diagonal = 2.0f;
            made.drawQueries();
            return made;
        }();
        return work;
    }

    // Time and allocations per query over the workload's queries, round robin.
    template <typename F>
    void measure(benchmark::State& _state, const sWorkload& _work, F _query)
    {
        const std::vector<sQuery>& queries = _work.queries;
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

    void PathFindEngine(benchmark::State& _state, const sWorkload& (*_workload)())
    {
        const sWorkload& work = _workload();
        cPathSolver solver(*work.graph);
        std::vector<void*> path;
        measure(_state, work, [&](const sQuery& _query) {
            Float cost = 0;
            const bool solved = solver.solve(_query.start, _query.end, path, cost) == cPathSolver::SOLVED;
            benchmark::DoNotOptimize(path.data());
            return solved;
        });
    }
    BENCHMARK_CAPTURE(PathFindEngine, grid64, &grid64);
    BENCHMARK_CAPTURE(PathFindEngine, cafe_floor, &cafeFloor);

    typedef boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                  boost::property<boost::edge_weight_t, Float>>
        tBoostGraph;
    typedef boost::graph_traits<tBoostGraph>::vertex_descriptor tVertex;

    // The same steps as the engine's graph offers, one vertex per cell.
    tBoostGraph boostGraphOf(const sWorkload& _work)
    {
        tBoostGraph graph(_work.vertices.size());
        std::vector<sPathStep> adjacent;
        for (void* cell : _work.vertices)
        {
            if (!_work.isFree(cell))
                continue;
            adjacent.clear();
            _work.graph->adjacentCosts(cell, adjacent);
            for (const sPathStep& step : adjacent)
                boost::add_edge(_work.indexOf(cell), _work.indexOf(step.state), step.cost, graph);
        }
        return graph;
    }

    // The engine graph's estimate: straight steps cost 1, each diagonal
    // step the workload's diagonal (2 makes it the Manhattan distance).
    class cGridEstimate : public boost::astar_heuristic<tBoostGraph, Float>
    {
    public:
        cGridEstimate(const sWorkload& _work, tVertex _end)
            : mColumns(_work.columns), mDiagonal(_work.diagonal), mEnd(_end)
        {
        }
        Float operator()(tVertex _vertex) const
        {
            const Int dx = std::abs(Int(_vertex % mColumns) - Int(mEnd % mColumns));
            const Int dy = std::abs(Int(_vertex / mColumns) - Int(mEnd / mColumns));
            const Int diagonal = std::min(dx, dy);
            return Float(std::max(dx, dy) - diagonal) + mDiagonal * Float(diagonal);
        }

    private:
        size_t mColumns;
        Float mDiagonal;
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

    void PathFindBoost(benchmark::State& _state, const sWorkload& (*_workload)())
    {
        const sWorkload& work = _workload();
        const tBoostGraph graph = boostGraphOf(work);
        const size_t count = boost::num_vertices(graph);
        std::vector<tVertex> predecessor(count);
        std::vector<Float> distance(count);
        std::vector<Float> rank(count);
        std::vector<boost::default_color_type> colour(count);
        std::vector<tVertex> path;
        measure(_state, work, [&](const sQuery& _query) {
            const tVertex start = work.indexOf(_query.start);
            const tVertex end = work.indexOf(_query.end);
            path.clear();
            try
            {
                boost::astar_search(graph, start, cGridEstimate(work, end),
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
    BENCHMARK_CAPTURE(PathFindBoost, grid64, &grid64);
    BENCHMARK_CAPTURE(PathFindBoost, cafe_floor, &cafeFloor);
}

BENCHMARK_MAIN();
