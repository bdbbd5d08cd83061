// The bubble of a visitor offered the wrong recipe ("game/tips/WrongWishTip.xml"):
// what it wished next to what it was offered, through the wrong-offer setup of
// cWishTip. An offer of the recipe Id "unknown" shows the layout's sub-text
// tagged "Unknown" instead of a recipe text.
#pragma once

#include "Hud/cWishTip.h"

class cWrongWishTip : public cWishTip
{
public:
    using cWishTip::cWishTip;

    // The wish bubble's layout; a layout without the sub-text tagged
    // "Unknown" is a data error naming the layout.
    void loadXML(tez::iXml* _xml) override;

protected:
    ~cWrongWishTip() override = default;
};
