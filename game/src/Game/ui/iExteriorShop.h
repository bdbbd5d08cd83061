// The exterior shop as the café floor sees it. Reached through the
// singleton while the shop's window exists; without it the shop is never in
// the way.
#pragma once

#include "utils/tezSingleton.h"
#include "utils/tezTypes.h"

class iExteriorShop : public tez::cSingleton<iExteriorShop>
{
public:
    // The shop's window is shown.
    virtual tez::Bool isShown() const = 0;

protected:
    // The shop's window ends it, never the floor through its face.
    ~iExteriorShop() override = default;
};
