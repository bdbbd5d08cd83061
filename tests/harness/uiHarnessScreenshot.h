// The window's picture, for the harness's screenshots and pixel probes.
#pragma once

#include "utils/tezTypes.h"

#include <utility>
#include <vector>

namespace tez::harness
{
    // Renders the window once more and writes its back buffer to _path (PNG).
    void saveScreenshot(const String& _path);
    // Renders the window once more and prints "pixel <x> <y> <r> <g> <b>"
    // (bytes 0..255) for each window pixel asked.
    void printPixels(const std::vector<std::pair<int, int>>& _pixels);
}
