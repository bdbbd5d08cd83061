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
    }

    void keepHeapTop()
    {
        mallopt(M_TOP_PAD, TOP_PAD);
    }
}
