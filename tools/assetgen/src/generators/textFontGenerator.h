// The fonts of the game's texts: DejaVu Sans (fonts-dejavu-core) rasterised
// into OGRE image fonts in three sizes. Each font is a glyph atlas
// "fonts/<name>.png" and its script "fonts/<name>.fontdef" in the game pack;
// the font resource is called <name>. The glyph rectangles are the glyphs'
// advance boxes on one common line (see fontAtlas.h), so a text line that
// lays glyph quads edge to edge, centred on one row, spaces them as the font
// does; a blank's width in pixels is the space glyph's rectangle width.
#pragma once

#include "cGeneratorRegistry.h"
#include "fontAtlas.h"

#include <string>
#include <vector>

namespace assetgen
{
    struct sTextFont
    {
        const char* name;   // the font resource's name
        uint32_t pixelSize; // the em size the face is rasterised at
    };

    extern const char* const kTextFontSource;

    // Small print, the body text and headings.
    const std::vector<sTextFont>& textFonts();

    // What every text font holds, ascending: printable ASCII (with "_", the
    // text input's caret), Latin-1 from the no-break space on, the further
    // characters of Windows-1252 (typographic quotes, dashes, ellipsis, euro
    // sign, ...) and U+FFFD, the stand-in for characters the font lacks.
    const std::vector<uint32_t>& textFontCodePoints();

    std::string textFontScriptPath(const sTextFont& _font);
    std::string textFontTexturePath(const sTextFont& _font);

    sFontAtlas drawTextFont(const sTextFont& _font);

    // Adds every font's atlas (PNG) and script to the game pack.
    void registerTextFontGenerators(cGeneratorRegistry& _registry);
}
