// The allocator as the engine tunes it at start-up: blocks of a few megabytes,
// as the software GL driver allocates inside every draw of a large UI, come
// from the heap, beyond its top pad too, instead of each being a mapping of
// its own whose pages fault in afresh every frame; and freeing them keeps the
// heap as large, so that the next frame's blocks need no new pages.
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
    const size_t heapAtPeak = mallinfo2().arena;
    // Freed from the top down, as a frame's last buffers go first: each
    // free leaves the freed blocks at the heap's top.
    for (auto block = blocks.rbegin(); block != blocks.rend(); ++block)
        std::free(*block);
    EXPECT_GE(mallinfo2().arena, heapAtPeak) << "the heap gave back the freed top";
}
