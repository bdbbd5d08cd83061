/*
 * Supplies the engine pack with a font file and a small panel tile of one colour. Registration
 * only hands over functions: the font is read, and the tile drawn and encoded, when those
 * functions are called.
 */
#include "generators/debugOverlayGenerator.h"

#include "fileIo.h"
#include "pngEncoder.h"

namespace assetgen
{
    const char* const kDebugFontSource = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    const char* const kDebugFontPath = "fonts/DejaVuSansMono.ttf";
    const char* const kDebugPanelPath = "debug/DebugPanel.png";

    namespace
    {
        const uint32_t kPanelSize = 8;
        const sRgba8 kPanelColour = {20, 26, 36, 166};
    }

    cImage drawDebugPanel()
    {
        cImage image(kPanelSize, kPanelSize);
        for (uint32_t y = 0; y < kPanelSize; ++y)
            for (uint32_t x = 0; x < kPanelSize; ++x)
                image.setPixel(x, y, kPanelColour);
        return image;
    }

    void registerDebugOverlayGenerators(cGeneratorRegistry& _registry)
    {
        // The source is an absolute path on the building machine, so the font must be installed
        // there before this entry's function runs.
        _registry.add({"engine", kDebugFontPath, [] { return readFile(kDebugFontSource); }});
        _registry.add({"engine", kDebugPanelPath, [] { return encodePng(drawDebugPanel()); }});
    }
}
