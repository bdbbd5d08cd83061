// Counts the C++ heap allocations of a program that links the counting
// allocator (the object library tez_counting_allocator replaces the global
// operator new and delete for the whole program).
#pragma once

namespace tez::test
{
    // The allocations made while _work runs.
    long allocationsDuring(void (*_work)(void*), void* _context);

    template <typename F>
    long allocationsOf(const F& _work)
    {
        return allocationsDuring([](void* _f) { (*static_cast<const F*>(_f))(); },
                                 const_cast<F*>(&_work));
    }
}
