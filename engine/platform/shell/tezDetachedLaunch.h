// Starting another program without waiting for it: found on PATH, started
// with an argument vector (never through a shell), its exit collected in the
// background so that it leaves no zombie behind.
#pragma once

#include "utils/tezTypes.h"

#include <vector>

namespace tez
{
    // Starts _program with _arguments (the program's name goes first in the
    // vector it receives). False, with the reason in _error, when it could
    // not be started (not found, not executable, no resources).
    Bool launchDetached(const String& _program, const std::vector<String>& _arguments, String& _error);
}
