#include "tezHeapTuning.h"

#include <malloc.h>

namespace tez
{
    namespace
    {
        // The software GL driver allocates and frees buffers of a few hundred
        // kilobytes inside every draw and clear. With the allocator's default
        // pad, freeing them shrinks the heap's top and the next draw grows it
        // again, faulting its pages in anew. Measured with 10 000 moving UI
        // pictures of 16 x 16 in a 1024 x 768 window under Xvfb
        // (bench/ui_frame): 2 398 brk calls in a 260-frame run, 2 098 of them
        // inside the driver's draw; with a 16 MiB pad 12 in all, at start-up,
        // and a frame of 35 to 48 ms became one of 29 to 35 ms.
        const int TOP_PAD = 16 * 1024 * 1024;
        // Setting the pad also stops the allocator from raising its mapping
        // threshold as large blocks are freed, which it otherwise does by
        // itself: it stays at 128 KiB, and the driver's per-draw buffers of a
        // large UI (megabytes at 50 000 pictures) become fresh mappings whose
        // pages fault in on every frame. Blocks below this size come from the
        // heap and are reused.
        const int MMAP_THRESHOLD = 32 * 1024 * 1024;
        // The pad alone does not keep the heap: whenever a freed block leaves
        // more than the trim threshold free at the top, the allocator gives
        // back all but the pad, and a frame whose driver buffers end above
        // the pad faults them in again. The engine's UI of 50 000 moving
        // pictures (bench/ui_frame) took some 270 page faults a frame
        // that way while its bare peer took none; with the top kept up to
        // this size, neither takes any after its first frames.
        const int TRIM_THRESHOLD = 128 * 1024 * 1024;
    }

    void tuneHeap()
    {
        mallopt(M_TOP_PAD, TOP_PAD);
        mallopt(M_MMAP_THRESHOLD, MMAP_THRESHOLD);
        mallopt(M_TRIM_THRESHOLD, TRIM_THRESHOLD);
    }
}
