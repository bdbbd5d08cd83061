// The musician's rest bubble ("game/tips/RestTip.xml"), made by the café's
// views for the musician and going with it. It has three lines: "overText"
// (the band does not play now), "text" (the band rests) and "time" (the
// rest left). It opens with its own show and closes by itself after its
// display time.
#pragma once

#include "utils/tezTypes.h"

class iRestTip
{
public:
    virtual ~iRestTip() = default;

    // Opens with only the "overText" line.
    virtual void showOverText() = 0;
    // Opens with the "text" and "time" lines.
    virtual void showRestTime() = 0;
    // The "time" line's text.
    virtual void setTime(const tez::String& _time) = 0;
};
