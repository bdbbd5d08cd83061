/*
 * Finds cheapest paths by A*: solve seeds a heap with the start, then keeps popping the cheapest
 * open node, caching its edges and relaxing its neighbours, until the end itself is popped or the
 * heap runs dry. Nodes are numbers from nodeOf that index mNodes and mStates alike and hold until
 * reset. Search fields carry the number of the query that wrote them, so a new query needs no
 * sweep over the nodes. Each open node's heapSlot follows its entry in mOpen, so a cheaper path
 * moves that entry up instead of adding a second.
 */
#include "utils/tezPathSolver.h"

#include "utils/tezCallStack.h"
#include <algorithm>

namespace tez
{
    cPathSolver::cPathSolver(const iPathGraph& _graph) : mGraph(_graph)
    {
    }

    Int cPathSolver::solve(void* _start, void* _end, std::vector<void*>& _path, Float& _cost)
    {
        try
        {
            _path.clear();
            _cost = 0;
            if (_start == _end)
                return START_END_SAME;

            beginQuery();
            const UInt end = nodeOf(_end);
            relax(nodeOf(_start), kNone, 0, _end);
            while (!mOpen.empty())
            {
                const UInt node = pop();
                // The test waits for the pop, as a cheaper way to the end may still be open when
                // it is first reached. With steps S-E 5, S-A 1, A-E 1 and estimates of 0, E enters
                // at 5, falls to 2 when A is expanded and is popped at 2.
                if (node == end)
                {
                    writePath(end, _path);
                    _cost = mNodes[end].g;
                    return SOLVED;
                }
                learnEdges(node);
                // Taken only after learnEdges, which may move the nodes; relax adds none, so the
                // reference holds through the loop.
                const sNode& current = mNodes[node];
                for (UInt e = current.firstEdge; e < current.firstEdge + current.edgeCount; ++e)
                    relax(mEdges[e].node, node, current.g + mEdges[e].cost, _end);
            }
            return NO_PATH;
        }
        catch (...)
        {
            rethrowTraced("Int cPathSolver::solve(void*, void*, std::vector<void*>&, Float&)");
        }
    }

    void cPathSolver::reset()
    {
        // These go together: the index yields node numbers, and each node's firstEdge points into
        // mEdges.
        mNodes.clear();
        mStates.clear();
        mEdges.clear();
        mIndex.clear();
        mOpen.clear();
    }

    void cPathSolver::printPath(const std::vector<void*>& _path) const
    {
        for (void* state : _path)
            mGraph.printStateInfo(state);
    }

    void cPathSolver::beginQuery()
    {
        mOpen.clear();
        mReachCount = 0;
        if (++mQuery == 0)
        {
            // The counter wrapped: no node may look as if this query had met it.
            for (sNode& node : mNodes)
                node.query = 0;
            // Zero stays reserved: nodes are created with it, so a new node always counts as
            // unmet.
            mQuery = 1;
        }
    }

    UInt cPathSolver::nodeOf(void* _state)
    {
        const UInt next = static_cast<UInt>(mNodes.size());
        // Stored numbers are all below next, so getting next back means the state was new.
        const UInt node = mIndex.findOrAdd(_state, next);
        if (node == next)
        {
            mNodes.emplace_back();
            mStates.push_back(_state);
        }
        return node;
    }

    void cPathSolver::learnEdges(UInt _node)
    {
        if (mNodes[_node].firstEdge != kNone)
            return;
        mAdjacent.clear();
        mGraph.adjacentCosts(mStates[_node], mAdjacent);
        const UInt first = static_cast<UInt>(mEdges.size());
        for (const sPathStep& step : mAdjacent)
            mEdges.push_back(sEdge{nodeOf(step.state), step.cost});
        // nodeOf may have moved the nodes: look the node up again.
        sNode& node = mNodes[_node];
        // Set even when there are no steps: edgeCount is then 0, and the graph is not asked again.
        node.firstEdge = first;
        node.edgeCount = static_cast<UInt>(mAdjacent.size());
    }

    void cPathSolver::relax(UInt _node, UInt _parent, Float _g, void* _end)
    {
        sNode& node = mNodes[_node];
        // An old query number means that g, parent and heapSlot are left over from another search
        // and must not be compared with. The estimate is asked for once per query, since the end
        // stays the same.
        if (node.query != mQuery)
        {
            node.query = mQuery;
            node.h = mGraph.leastCostEstimate(mStates[_node], _end);
            node.reached = mReachCount++;
            node.heapSlot = kNone;
        }
        else if (_g >= node.g)
            return;
        // A node already met gets here only with a strictly lower g, so among equal paths the
        // first parent stays.
        node.g = _g;
        node.parent = _parent;
        // A closed node found cheaper opens again, so an estimate that is
        // admissible but not consistent still gives the cheapest path.
        open(_node);
    }

    void cPathSolver::writePath(UInt _end, std::vector<void*>& _path) const
    {
        // Parents lead from the end back to the start, whose parent is kNone, so the states are
        // gathered backwards and then reversed.
        for (UInt node = _end; node != kNone; node = mNodes[node].parent)
            _path.push_back(mStates[node]);
        std::reverse(_path.begin(), _path.end());
    }

    // Lowest total first; then nearest the end; then the first reached.
    bool cPathSolver::cheaper(const sOpenEntry& _a, const sOpenEntry& _b)
    {
        if (_a.f != _b.f)
            return _a.f < _b.f;
        // With f equal at 10, an entry with h 2 goes before one with h 4.
        if (_a.h != _b.h)
            return _a.h < _b.h;
        return _a.reached < _b.reached;
    }

    void cPathSolver::open(UInt _node)
    {
        const sNode& node = mNodes[_node];
        const sOpenEntry entry{node.g + node.h, node.h, node.reached, _node};
        // A node still in the heap comes here only after its g fell while h stayed, so its entry
        // never has to move down.
        if (node.heapSlot != kNone)
        {
            siftUp(node.heapSlot, entry);
            return;
        }
        mOpen.push_back(entry);
        siftUp(static_cast<UInt>(mOpen.size() - 1), entry);
    }

    UInt cPathSolver::pop()
    {
        const UInt top = mOpen.front().node;
        // Copied before it is removed, because it refills the hole at the root. If it was the only
        // entry, nothing is left to sift.
        const sOpenEntry last = mOpen.back();
        mOpen.pop_back();
        if (!mOpen.empty())
            siftDown(0, last);
        // Marks the node as closed, so that open pushes it afresh if a cheaper path turns up.
        mNodes[top].heapSlot = kNone;
        return top;
    }

    // Moves _entry up from the free _slot to where it belongs.
    void cPathSolver::siftUp(UInt _slot, sOpenEntry _entry)
    {
        while (_slot > 0)
        {
            // Slot 5 has parent 2, and slot 2 has children 5 and 6.
            const UInt parent = (_slot - 1) / 2;
            if (!cheaper(_entry, mOpen[parent]))
                break;
            place(_slot, mOpen[parent]);
            _slot = parent;
        }
        place(_slot, _entry);
    }

    // Moves _entry down from the free _slot to where it belongs.
    void cPathSolver::siftDown(UInt _slot, sOpenEntry _entry)
    {
        const UInt count = static_cast<UInt>(mOpen.size());
        for (;;)
        {
            UInt child = 2 * _slot + 1;
            if (child >= count)
                break;
            // The cheaper child, taken without a branch: which one wins is
            // too random to predict.
            if (child + 1 < count)
                child += UInt(cheaper(mOpen[child + 1], mOpen[child]));
            if (!cheaper(mOpen[child], _entry))
                break;
            place(_slot, mOpen[child]);
            _slot = child;
        }
        place(_slot, _entry);
    }

    void cPathSolver::place(UInt _slot, const sOpenEntry& _entry)
    {
        // Entry and heapSlot change together here; a heap write that skipped this would make open
        // sift from the wrong slot.
        mOpen[_slot] = _entry;
        mNodes[_entry.node].heapSlot = _slot;
    }
}
