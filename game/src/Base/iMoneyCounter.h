// What the widget kit needs of the HUD's money counter: the money that
// priced buttons compare with, and where money rewards fly to and what they
// do on landing. The counter implements it and is plugged into the widget
// kit; without one (menus, tests of single widgets) nothing is there.
#pragma once

#include "utils/tezTypes.h"
#include "utils/tezVector2.h"

class iMoneyCounter
{
public:
    virtual ~iMoneyCounter() = default;

    virtual tez::Int getMoney() const = 0;
    // The flight target of money rewards, in UI units.
    virtual tez::cVector2 getMoneyPanelPos() const = 0;
    // Writes the money into its counter (a landed reward shows it).
    virtual void updateText() = 0;
};
