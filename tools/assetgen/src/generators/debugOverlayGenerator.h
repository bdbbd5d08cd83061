// What the engine's debug overlay draws with, besides its scripts: the
// monospaced font it rasterises at start-up, copied from the system's font
// package (fonts-dejavu-core), and the translucent background of its panel.
#pragma once

#include "cGeneratorRegistry.h"
#include "cImage.h"

namespace assetgen
{
    // The font as fonts-dejavu-core installs it.
    extern const char* const kDebugFontSource;
    // Names in the engine pack, as the debug overlay's scripts name them.
    extern const char* const kDebugFontPath;
    extern const char* const kDebugPanelPath;

    // A small even tile of dark slate, about two thirds opaque.
    cImage drawDebugPanel();

    void registerDebugOverlayGenerators(cGeneratorRegistry& _registry);
}
