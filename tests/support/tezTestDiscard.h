// Views are deleted only by the scavenger. A test that needs a view gone
// before it goes on (a singleton made again, the engine shut down, a count
// of the views left) discards it and frees the discarded views at once.
#pragma once

#include "ui/uiScavenger.h"

namespace tez::test
{
    // Discards _view (null: nothing) and deletes every discarded view now.
    inline void discardNow(cView* _view)
    {
        discard(_view);
        cScavenger::freeAll();
    }
}
