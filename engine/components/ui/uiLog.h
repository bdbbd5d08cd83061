// The UI's log lines. Views live in unit tests without a rendering root, so a
// line is dropped when no log exists.
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    void logUI(const String& _line);
}
