// The two engine-wide flag values of picking. An object whose query flags are
// PICK_QUERY_FLAGS can be found by the mouse ray; NOT_PICKABLE_QUERY_FLAGS
// hides it from the ray. An object whose visibility flags are
// SELECTION_VISIBILITY_FLAGS lies on the mouse ray in the current frame and
// is drawn by the selection pass; every other object carries
// NOT_SELECTED_VISIBILITY_FLAGS.
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    const UInt PICK_QUERY_FLAGS = 15;
    const UInt NOT_PICKABLE_QUERY_FLAGS = ~PICK_QUERY_FLAGS;
    const UInt SELECTION_VISIBILITY_FLAGS = 15;
    const UInt NOT_SELECTED_VISIBILITY_FLAGS = ~SELECTION_VISIBILITY_FLAGS;
}
