#include "tezHeapTuning.h"

#include <malloc.h>

namespace tez
{
    namespace
    {
        // The software GL driver allocates and frees buffers of a few hundred
        // kilobytes inside every draw and clear. With the allocator's default
        // pad, freeing them shrinks the heap's top and the next draw grows it
        // again: with 10 000 UI sprites a frame made 8 to 9 brk calls, 2 098 of
        // 2 398 in a 260-frame run inside the driver's draw, and the page faults
        // that follow cost more than the UI's own work (20.9 ms a frame against
        // 12.2 ms for a plain OGRE program drawing the same quads). With a
        // 16 MiB pad the heap stays put and the same run costs 1.07 times the
        // plain program.
        const int TOP_PAD = 16 * 1024 * 1024;
    }

    void keepHeapTop()
    {
        mallopt(M_TOP_PAD, TOP_PAD);
    }
}
