// The allocator as the engine tunes it at start-up: blocks of a few megabytes,
// as the software GL driver allocates inside every draw of a large UI, come
// from the heap, beyond its top pad too, instead of each being a mapping of
// its own whose pages fault in afresh every frame.
#include "shell/tezHeapTuning.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <malloc.h>
#include <vector>

using namespace tez;

TEST(HeapTuning, BlocksOfAFewMegabytesComeFromTheHeapNotFromMappingsOfTheirOwn)
{
    tuneHeap();
    const size_t size = 4 * 1024 * 1024;
    const size_t mappedBefore = mallinfo2().hblks;
    // 48 MiB: more than the heap's top pad holds.
    std::vector<void*> blocks;
    for (int i = 0; i < 12; ++i)
    {
        blocks.push_back(std::malloc(size));
        ASSERT_NE(nullptr, blocks.back());
        std::memset(blocks.back(), 1, size);
    }
    EXPECT_EQ(mappedBefore, mallinfo2().hblks);
    for (void* block : blocks)
        std::free(block);
}
