// Writes OGRE font scripts (".fontdef") for image fonts: the font's name,
// "type image", the atlas picture as its source and one
// "glyph u<code point> <u1> <v1> <u2> <v2>" line per cell. Every code point is
// written as a decimal number, so no character can clash with the script's
// syntax, and the texture coordinates are the cells' exact pixel edges.
#pragma once

#include "cByteWriter.h"
#include "fontAtlas.h"

#include <string>

namespace assetgen
{
    // Each line of _about becomes a comment line above the font. Throws
    // std::invalid_argument when the name or the texture is empty or holds a
    // blank, a quote or a brace, which the script cannot carry. The same
    // arguments always give the same bytes.
    tBytes writeImageFontdef(const std::string& _fontName, const std::string& _texture,
                             const sFontAtlas& _atlas, const std::string& _about);
}
