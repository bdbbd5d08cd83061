// The shop's texts with a placeholder: a paragraph is given a text key, its
// translation is read back and "{0}" in it (its first occurrence) becomes a
// number.
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    class cMultilineText;
}

namespace shopText
{
    // _text with its first "{0}" replaced by _value; unchanged without one.
    tez::UTFString fill(const tez::UTFString& _text, tez::Int _value);
    // _paragraph shows _format (translated when the paragraph is localized)
    // with its first "{0}" replaced by _value; the lines are rebuilt at once.
    void fillParagraph(tez::cMultilineText* _paragraph, const tez::UTFString& _format, tez::Int _value);
}
