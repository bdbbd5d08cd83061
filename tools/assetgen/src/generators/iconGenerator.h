// The window icon: a steaming cup of coffee on its saucer, transparent around.
#pragma once

#include "cGeneratorRegistry.h"
#include "cImage.h"

#include <string>

namespace assetgen
{
    const uint32_t kIconSize = 64;
    // The engine loads the icon with resource id N as "icon" + N + ".png".
    const int kWindowIconId = 101;

    std::string iconFileName(int _iconId);

    cImage drawCafeIcon();

    // Adds the icon as a PNG at the top of the engine pack.
    void registerIconGenerators(cGeneratorRegistry& _registry);
}
