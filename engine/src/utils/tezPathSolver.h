// A* over an iPathGraph. The solver remembers every state it has met and each
// state's adjacent steps between queries, so a query over states it already
// knows allocates nothing; reset() forgets them and must follow any change of
// the graph's steps or costs. Equal-cost choices are settled by the order in
// which states were reached, so the same graph and query give the same path
// in every run.
#pragma once

#include "utils/tezPathGraph.h"
#include "utils/tezPathStateIndex.h"
#include <vector>

namespace tez
{
    class cPathSolver
    {
    public:
        enum eResult
        {
            SOLVED = 0,
            NO_PATH = 1,
            START_END_SAME = 2
        };

        // The graph is not owned and must outlive the solver.
        explicit cPathSolver(const iPathGraph& _graph);

        // The cheapest path from _start to _end: SOLVED fills _path with the
        // states from _start to _end inclusive and _cost with the sum of its
        // steps; NO_PATH and START_END_SAME leave _path empty and _cost 0.
        // Rethrows what the graph throws, traced.
        Int solve(void* _start, void* _end, std::vector<void*>& _path, Float& _cost);

        // Forgets every state and cached step; keeps the memory.
        void reset();

        // Prints each state of _path through the graph, in order.
        void printPath(const std::vector<void*>& _path) const;

    private:
        static constexpr UInt kNone = ~0u;

        struct sEdge
        {
            UInt node;
            Float cost;
        };

        // A state met since the last reset; its state pointer lives apart in
        // mStates, as only the graph needs it. The search fields hold only
        // while query equals the solver's current query.
        struct sNode
        {
            UInt firstEdge = kNone;  // kNone until the node's steps are cached
            UInt edgeCount = 0;

            UInt query = 0;
            Float g = 0;       // cost from the start
            Float h = 0;       // estimate to the end
            UInt parent = kNone;
            UInt reached = 0;  // order of first reach in this query: the tie-break
            UInt heapSlot = kNone;
        };

        // An entry of the open list: a copy of the node's order keys, so that
        // sifting compares entries without visiting the nodes.
        struct sOpenEntry
        {
            Float f;  // g + h
            Float h;
            UInt reached;
            UInt node;
        };

        const iPathGraph& mGraph;
        std::vector<sNode> mNodes;
        std::vector<void*> mStates;  // each node's state, by node number
        std::vector<sEdge> mEdges;
        cPathStateIndex mIndex;
        std::vector<sOpenEntry> mOpen;  // binary heap, cheapest first
        std::vector<sPathStep> mAdjacent;
        UInt mQuery = 0;
        UInt mReachCount = 0;

        void beginQuery();
        UInt nodeOf(void* _state);
        // Caches the node's steps on its first expansion.
        void learnEdges(UInt _node);
        // Offers _node a path through _parent costing _g.
        void relax(UInt _node, UInt _parent, Float _g, void* _end);
        void writePath(UInt _end, std::vector<void*>& _path) const;

        static bool cheaper(const sOpenEntry& _a, const sOpenEntry& _b);
        // Puts the node in the open list, or moves it up after its g fell.
        void open(UInt _node);
        UInt pop();
        void siftUp(UInt _slot, sOpenEntry _entry);
        void siftDown(UInt _slot, sOpenEntry _entry);
        void place(UInt _slot, const sOpenEntry& _entry);
    };
}
