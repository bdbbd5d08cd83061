// Glyph atlases for text drawn as quads laid edge to edge. Every glyph gets a
// cell as wide as its advance and as tall as the font's line, with the baseline
// on the same row in every cell, so that a line drawn cell after cell is spaced
// as the font spaces it without bearings or kerning; a cell's aspect ratio is
// the glyph's. The cells are packed row after row, in the order asked for,
// into the smallest square power-of-two picture that holds them with a
// transparent pixel between each other and the picture's border. Glyphs are
// white with their coverage as alpha; the rest is transparent white.
#pragma once

#include "cFontFace.h"
#include "cImage.h"

#include <cstdint>
#include <vector>

namespace assetgen
{
    // One glyph's cell, in pixels of the atlas.
    struct sGlyphCell
    {
        uint32_t codePoint;
        uint32_t x, y, width, height;
    };

    struct sFontAtlas
    {
        cImage image;
        uint32_t lineHeight; // every cell's height
        uint32_t baseline;   // rows from a cell's top to the baseline
        std::vector<sGlyphCell> cells;
    };

    const uint32_t kMaxAtlasSide = 4096;

    // The line holds the face's ascent and descent and every glyph's ink. Ink
    // outside its advance is moved inside when it fits there, else centred on
    // the cell and cut at its sides. Throws std::runtime_error for an empty
    // list, a code point that is listed twice or missing from the face, a glyph
    // without advance, or cells that need a side above kMaxAtlasSide.
    sFontAtlas buildFontAtlas(const cFontFace& _face, const std::vector<uint32_t>& _codePoints);
}
