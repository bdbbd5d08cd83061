/*
 * Replaces the global new and delete with versions on malloc and free, and counts the calls to new
 * while allocationsDuring has counting switched on.
 */
#include "tezCountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
    std::atomic<bool> gCounting{false};
    std::atomic<long> gAllocations{0};

    void* allocate(std::size_t _size)
    {
        if (gCounting.load(std::memory_order_relaxed))
            gAllocations.fetch_add(1, std::memory_order_relaxed);
        // malloc(0) may return null without being out of memory, so a request for 0 bytes asks for
        // 1.
        if (void* memory = std::malloc(_size ? _size : 1))
            return memory;
        throw std::bad_alloc();
    }
}

namespace tez::test
{
    long allocationsDuring(void (*_work)(void*), void* _context)
    {
        // Flag and counter are process-wide, so allocations that other threads make while _work
        // runs count too.
        gAllocations = 0;
        gCounting = true;
        _work(_context);
        gCounting = false;
        return gAllocations;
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
