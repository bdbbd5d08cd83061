// The device shop as the café floor sees it. Reached through the singleton
// while the shop's window exists; without it the shop is never in the way.
#pragma once

#include "utils/tezSingleton.h"
#include "utils/tezTypes.h"

class iDeviceMarket : public tez::cSingleton<iDeviceMarket>
{
public:
    // The shop's window is shown.
    virtual tez::Bool isShown() const = 0;
    // The pointer is over the shop's panel or tabs, the HUD claims it, or
    // the shop is sliding.
    virtual tez::Bool isMouseOver() const = 0;
    // Its boxes show the prices, locks and marks of the café as it is now.
    virtual void updateContent() = 0;

protected:
    // The shop's window ends it, never the floor through its face.
    ~iDeviceMarket() override = default;
};
