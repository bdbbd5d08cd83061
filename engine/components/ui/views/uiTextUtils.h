// Small text operations the text controls share: translation through the
// string manager, layout line breaks and whole-character editing of UTF-16
// text.
#pragma once

#include "utils/tezTypes.h"
#include <OgreFont.h>

namespace tez
{
    // The string manager's translation of _text; _text itself when it has
    // none or when there is no string manager.
    UTFString localizeText(const UTFString& _text);

    // _text with every two-character sequence backslash + "n" turned into a
    // newline character.
    UTFString expandLineBreaks(const UTFString& _text);

    // How many UTF-16 units the character starting at _index takes: 2 for a
    // surrogate pair, else 1.
    size_t codePointUnits(const UTFString& _text, size_t _index);

    // Removes the last character, a surrogate pair as a whole; false when the
    // text is empty.
    Bool removeLastCodePoint(UTFString& _text);

    // _text without leading and trailing spaces and tabs; unchanged when it
    // holds nothing else.
    UTFString trimBlanks(const UTFString& _text);

    // The font's glyph rectangle (texture coordinates) for _codePoint, or
    // null when the font has no glyph for it.
    const Ogre::Font::UVRect* findGlyph(const Ogre::Font& _font, Ogre::Font::CodePoint _codePoint);

    // The index of the last space (U+0020) at or before _from, or npos.
    size_t lastSpaceAtOrBefore(const UTFString& _text, size_t _from);
}
