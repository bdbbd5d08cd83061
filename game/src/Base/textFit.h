// A text line's string kept within a width: a name too long for its panel
// is cut and ends in "..." rather than running off the panel.
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    class cTextLine;
}

namespace textFit
{
    // Sets _text on _line when its laid-out width is at most _maxWidth;
    // otherwise the longest beginning of _text (its trailing blanks dropped)
    // followed by "..." that fits, or "..." alone. A line without a font
    // measures 0 and takes the whole text.
    void setStringWithin(tez::cTextLine& _line, const tez::UTFString& _text, tez::Float _maxWidth);
}
