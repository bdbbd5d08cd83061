// How the C library's allocator is set up for the game's frame loop.
#pragma once

namespace tez
{
    // Keeps a pad of free memory at the top of the main heap instead of
    // giving it back to the system whenever the top is freed. Called once at
    // start-up, before the rendering library starts.
    void keepHeapTop();
}
