// How the C library's allocator is set up for the game's frame loop.
#pragma once

namespace tez
{
    // Keeps a pad of free memory at the top of the main heap, and up to a
    // hundred megabytes freed at its top, instead of giving them back to the
    // system whenever the top is freed, and serves
    // blocks of up to a few megabytes from the heap instead of from fresh
    // mappings. Called once at start-up, before the rendering library starts;
    // the benchmarks' bare-OGRE peers call it too, so that both sides of a
    // comparison run with the same allocator.
    void tuneHeap();
}
