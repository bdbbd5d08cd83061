// The window's picture, for the harness's screenshots and pixel probes.
#pragma once

#include "utils/tezTypes.h"

#include <utility>
#include <vector>

namespace tez::harness
{
    // Renders the window once more and reads its back buffer once: prints
    // "pixel <x> <y> <r> <g> <b>" (bytes 0..255) for each window pixel asked,
    // then writes the picture to _path (PNG) unless _path is empty.
    void captureWindow(const std::vector<std::pair<int, int>>& _pixels, const String& _path);
}
