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
                if (node == end)
                {
                    writePath(end, _path);
                    _cost = mNodes[end].g;
                    return SOLVED;
                }
                learnEdges(node);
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
        mNodes.clear();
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
            mQuery = 1;
        }
    }

    UInt cPathSolver::nodeOf(void* _state)
    {
        const UInt next = static_cast<UInt>(mNodes.size());
        const UInt node = mIndex.findOrAdd(_state, next);
        if (node == next)
        {
            mNodes.emplace_back();
            mNodes.back().state = _state;
        }
        return node;
    }

    void cPathSolver::learnEdges(UInt _node)
    {
        if (mNodes[_node].edgesKnown)
            return;
        mAdjacent.clear();
        mGraph.adjacentCosts(mNodes[_node].state, mAdjacent);
        const UInt first = static_cast<UInt>(mEdges.size());
        for (const sPathStep& step : mAdjacent)
            mEdges.push_back(sEdge{nodeOf(step.state), step.cost});
        // nodeOf may have moved the nodes: look the node up again.
        sNode& node = mNodes[_node];
        node.firstEdge = first;
        node.edgeCount = static_cast<UInt>(mAdjacent.size());
        node.edgesKnown = true;
    }

    void cPathSolver::relax(UInt _node, UInt _parent, Float _g, void* _end)
    {
        sNode& node = mNodes[_node];
        if (node.query != mQuery)
        {
            node.query = mQuery;
            node.h = mGraph.leastCostEstimate(node.state, _end);
            node.reached = mReachCount++;
            node.heapSlot = kNone;
        }
        else if (_g >= node.g)
            return;
        node.g = _g;
        node.f = _g + node.h;
        node.parent = _parent;
        // A closed node found cheaper opens again, so an estimate that is
        // admissible but not consistent still gives the cheapest path.
        if (node.heapSlot == kNone)
            push(_node);
        else
            siftUp(node.heapSlot);
    }

    void cPathSolver::writePath(UInt _end, std::vector<void*>& _path) const
    {
        for (UInt node = _end; node != kNone; node = mNodes[node].parent)
            _path.push_back(mNodes[node].state);
        std::reverse(_path.begin(), _path.end());
    }

    // Lowest total first; then nearest the end; then the first reached.
    bool cPathSolver::cheaper(UInt _a, UInt _b) const
    {
        const sNode& a = mNodes[_a];
        const sNode& b = mNodes[_b];
        if (a.f != b.f)
            return a.f < b.f;
        if (a.h != b.h)
            return a.h < b.h;
        return a.reached < b.reached;
    }

    void cPathSolver::push(UInt _node)
    {
        mOpen.push_back(_node);
        mNodes[_node].heapSlot = static_cast<UInt>(mOpen.size() - 1);
        siftUp(mNodes[_node].heapSlot);
    }

    UInt cPathSolver::pop()
    {
        const UInt top = mOpen.front();
        const UInt last = mOpen.back();
        mOpen.pop_back();
        if (!mOpen.empty())
        {
            place(0, last);
            siftDown(0);
        }
        mNodes[top].heapSlot = kNone;
        return top;
    }

    void cPathSolver::siftUp(UInt _slot)
    {
        const UInt node = mOpen[_slot];
        while (_slot > 0)
        {
            const UInt parent = (_slot - 1) / 2;
            if (!cheaper(node, mOpen[parent]))
                break;
            place(_slot, mOpen[parent]);
            _slot = parent;
        }
        place(_slot, node);
    }

    void cPathSolver::siftDown(UInt _slot)
    {
        const UInt node = mOpen[_slot];
        const UInt count = static_cast<UInt>(mOpen.size());
        for (;;)
        {
            UInt child = 2 * _slot + 1;
            if (child >= count)
                break;
            if (child + 1 < count && cheaper(mOpen[child + 1], mOpen[child]))
                ++child;
            if (!cheaper(mOpen[child], node))
                break;
            place(_slot, mOpen[child]);
            _slot = child;
        }
        place(_slot, node);
    }

    void cPathSolver::place(UInt _slot, UInt _node)
    {
        mOpen[_slot] = _node;
        mNodes[_node].heapSlot = _slot;
    }
}
