// What the phone needs of the order dialog the screens show. The dialog
// implements it and is reached through the singleton; without it (the café
// module has not made it) the phone offers nothing.
#pragma once

#include "utils/tezSingleton.h"

struct sPhoneOrder;

class iPhoneDialog : public tez::cSingleton<iPhoneDialog>
{
public:
    // Offers _order to the player: the scene and the HUD stop behind the
    // dialog while it shows; either answer, or its running out, closes it
    // and clears the placed phone's tip-shown flag.
    virtual void offerOrder(const sPhoneOrder& _order) = 0;
};
