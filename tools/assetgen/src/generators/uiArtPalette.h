// The colours of the café style every interface picture is drawn in: coffee
// browns, caramel, latte, cream and foam, with a shadow and a gloss.
#pragma once

#include "sColour.h"

namespace assetgen::uiart
{
    inline const sColour kEspresso = sColour::fromRgb(0x4b2e1f);
    inline const sColour kMocha = sColour::fromRgb(0x7a4d2e);
    inline const sColour kCaramelDark = sColour::fromRgb(0x9c6434);
    inline const sColour kCaramel = sColour::fromRgb(0xc08552);
    inline const sColour kCaramelLight = sColour::fromRgb(0xdeac7c);
    inline const sColour kLatte = sColour::fromRgb(0xe6cfaf);
    inline const sColour kCream = sColour::fromRgb(0xf7eddc);
    inline const sColour kFoam = sColour::fromRgb(0xfffaf1);

    inline sColour withAlpha(const sColour& _colour, float _alpha)
    {
        return {_colour.r, _colour.g, _colour.b, _alpha};
    }

    inline const sColour kShadow = withAlpha(kEspresso, 0.38f);
    inline const sColour kGloss = withAlpha(kFoam, 0.38f);
    inline const sColour kGlossFaded = withAlpha(kFoam, 0.04f);
}
