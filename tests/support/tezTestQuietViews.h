// The café's views that show nothing (the café layer's quiet views, the
// visit's stand-in): a test's own views derive from it and record what they
// care for.
#pragma once

#include "Game/cQuietCafeViews.h"

namespace tez::test
{
    class cQuietCafeViews : public ::cQuietCafeViews
    {
    };
}
