// Damaged saves of a real café: every mutant either loads a café that saves
// and loads again unchanged, or is rejected with a log line and leaves a new
// café; none crashes, hangs or asks for a large block of memory.
#include "cafeSaveWorld.h"

#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/cVisitorQueue.h"
#include "Hud/cGameMoney.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <random>
#include <set>

namespace
{
    // The largest single block asked for while the café loads.
    std::atomic<bool> gWatchAllocations{false};
    std::atomic<size_t> gLargestAllocation{0};
}

// The replacements pair malloc with free; seen through inlining at a call
// site, the compiler takes them for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t _size)
{
    if (gWatchAllocations.load(std::memory_order_relaxed))
    {
        size_t largest = gLargestAllocation.load(std::memory_order_relaxed);
        while (_size > largest && !gLargestAllocation.compare_exchange_weak(largest, _size))
        {
        }
    }
    if (void* block = std::malloc(_size ? _size : 1))
        return block;
    throw std::bad_alloc();
}

// The library's temporary buffers ask without exceptions; they are freed
// through the plain delete above, so they come from the same heap.
void* operator new(std::size_t _size, const std::nothrow_t&) noexcept
{
    try
    {
        return ::operator new(_size);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

void operator delete(void* _block) noexcept
{
    std::free(_block);
}

void operator delete(void* _block, std::size_t) noexcept
{
    std::free(_block);
}

#pragma GCC diagnostic pop

namespace cafe::test
{
    namespace
    {
        const int kMutants = 10000;
        const size_t kAllocationLimit = 4u << 20;
        const std::chrono::seconds kLoadLimit{2};

        class cMutator
        {
        public:
            explicit cMutator(const std::string& _good) : mGood(_good) {}

            // One damaged copy of the good blob, and what was done to it.
            std::string mutate(std::string& _what)
            {
                std::string bytes = mGood;
                switch (pick(5))
                {
                case 0:
                    _what = "bit flips";
                    for (size_t n = 1 + pick(3); n > 0; --n)
                        bytes[pick(bytes.size())] ^= char(1 << pick(8));
                    break;
                case 1:
                    _what = "truncation";
                    bytes.resize(pick(bytes.size()));
                    break;
                case 2:
                {
                    // A count, length or id: a value that is out of place at
                    // any offset, written over four bytes.
                    _what = "count corruption";
                    const uint32_t values[] = {0, 1, 2, 3, 255, 511, 512, 513, 0x7FFFFFFFu, 0x80000000u,
                                               0xFFFFFFFFu, uint32_t(mRandom())};
                    const uint32_t value = values[pick(sizeof(values) / sizeof(values[0]))];
                    const size_t at = pick(bytes.size() - 3);
                    for (int i = 0; i < 4; ++i)
                        bytes[at + i] = char(value >> (8 * i));
                    break;
                }
                case 3:
                {
                    _what = "random bytes";
                    const size_t at = pick(bytes.size());
                    for (size_t n = std::min<size_t>(1 + pick(16), bytes.size() - at); n > 0; --n)
                        bytes[at + n - 1] = char(mRandom());
                    break;
                }
                default:
                    _what = "a blob of random bytes";
                    bytes.assign(pick(2 * mGood.size()), '\0');
                    for (char& byte : bytes)
                        byte = char(mRandom());
                    break;
                }
                return bytes;
            }

        private:
            size_t pick(size_t _count) { return size_t(mRandom() % _count); }

            std::string mGood;
            std::mt19937 mRandom{20261214};
        };

        class cCafeSaveFuzz : public cSaveTest
        {
        protected:
            // Loads the stored save, watching the allocations and the time.
            void watchedReload(const std::string& _what)
            {
                replaceCafe();
                // Only this load's lines: thousands of loads would fill the captured log.
                mLog.clear();
                log().clear();
                gLargestAllocation = 0;
                gWatchAllocations = true;
                const auto start = std::chrono::steady_clock::now();
                mCafe->load();
                const auto spent = std::chrono::steady_clock::now() - start;
                gWatchAllocations = false;
                EXPECT_LE(gLargestAllocation.load(), kAllocationLimit) << _what;
                EXPECT_LT(spent, kLoadLimit) << _what;
            }

            // What must hold in any café that loaded.
            void expectConsistentCafe(const std::string& _what)
            {
                std::set<tez::UInt> ids;
                for (const cGameDevice* device : mCafe->getDevices())
                {
                    EXPECT_TRUE(ids.insert(device->getId()).second) << _what;
                    EXPECT_FALSE(mCafe->getFreeDeviceIds().isFree(device->getId())) << _what;
                }
                std::set<const sActionPoint*> seats;
                for (const cGameVisitor* visitor : mCafe->getVisitors())
                {
                    EXPECT_NE(nullptr, visitor->getCustomer()) << _what;
                    EXPECT_LT(visitor->getQueuePlace(), tez::Int(mQueue->getPlaceCount())) << _what;
                    if (const sActionPoint* seat = visitor->getActionPoint())
                    {
                        EXPECT_TRUE(seat->occupied) << _what;
                        EXPECT_TRUE(seats.insert(seat).second) << _what;
                    }
                }
                EXPECT_GE(mMoney->getMoney(), 0) << _what;
            }
        };
    }

    TEST_F(cCafeSaveFuzz, EveryMutantLoadsWholeOrIsRejected)
    {
        buildBusyCafe();
        cMutator mutator(blob());
        storeBlob(blob());
        watchedReload("the good save");
        ASSERT_FALSE(loadFailed());
        ASSERT_GT(gLargestAllocation.load(), 0u) << "the watcher sees the allocations of a load";
        int loaded = 0;
        int rejected = 0;
        for (int n = 0; n < kMutants; ++n)
        {
            std::string what;
            const std::string mutant = mutator.mutate(what);
            what += " #" + std::to_string(n);
            storeBlob(mutant);
            mLog.clear();
            watchedReload(what);
            ASSERT_TRUE(mCafe->isLoaded()) << what;
            if (loadFailed())
            {
                ++rejected;
                EXPECT_TRUE(mCafe->getDevices().empty()) << what;
                EXPECT_TRUE(mCafe->getVisitors().empty()) << what;
                continue;
            }
            ++loaded;
            expectConsistentCafe(what);
            // What loaded is a whole café: it saves and comes back unchanged.
            const std::string again = blob();
            storeBlob(again);
            replaceCafe();
            mCafe->load();
            ASSERT_FALSE(loadFailed()) << what;
            ASSERT_EQ(again, blob()) << what;
            if (HasFailure())
                return;
        }
        EXPECT_GT(loaded, kMutants / 20);
        EXPECT_GT(rejected, kMutants / 2);
        std::printf("%d mutants loaded, %d rejected\n", loaded, rejected);
    }
}
