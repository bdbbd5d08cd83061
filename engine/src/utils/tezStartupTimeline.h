// The start-up timeline: when the program reached each milestone of its
// start (packs indexed, configuration and database parsed, textures,
// sound, scene built, first screens), in milliseconds since the process
// began. Each milestone is told once, at verbose level, as
// "Start-up: <milestone> at <ms> ms"; later passes by the same milestone
// (a second visit of the café) are not the start any more.
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    namespace startup
    {
        // Milliseconds since the process began.
        Float elapsedMs();
        // Tells _milestone with the time it was reached, the first time only.
        void mark(const String& _milestone);
    }
}
