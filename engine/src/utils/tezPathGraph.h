// What the path solver asks of a graph. A state is an opaque non-owning
// pointer the graph hands out (the café floor hands out its cells); the solver
// only compares states for identity and passes them back.
#pragma once

#include "utils/tezTypes.h"
#include <vector>

namespace tez
{
    // One state reachable in a single step, and what the step costs.
    struct sPathStep
    {
        void* state = nullptr;
        Float cost = 0;
    };

    class iPathGraph
    {
    public:
        virtual ~iPathGraph() = default;

        // A cost that never exceeds the cheapest path from _start to _end.
        virtual Float leastCostEstimate(void* _start, void* _end) const = 0;
        // Appends every state one step from _state, each with its step's
        // cost (> 0), in the graph's own fixed order. _adjacent arrives empty.
        virtual void adjacentCosts(void* _state, std::vector<sPathStep>& _adjacent) const = 0;
        // Writes a short description of _state to the log.
        virtual void printStateInfo(void* _state) const = 0;
    };
}
