// What a staff member shows over itself and the café, made by the café's
// views for the member and going with it: the tip that it needs its
// salary.
#pragma once

#include "utils/tezTypes.h"

class iStaffDisplays
{
public:
    virtual ~iStaffDisplays() = default;

    // The need-money tip over the member ("game/tips/NeedMoneyTip.xml"),
    // bobbing; a click on it does nothing.
    virtual void showNeedMoney() = 0;
    virtual void hideNeedMoney() = 0;
    virtual tez::Bool isNeedMoneyShown() const = 0;
};
