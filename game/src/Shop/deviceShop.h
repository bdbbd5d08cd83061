// What the purchase, its confirmations and the rule panels do to the device
// shop window. Every operation does nothing while the café has no shop, so
// the panels work alone (tests, tools).
#pragma once

#include "utils/tezTypes.h"

namespace deviceShop
{
    // The shop's group of exterior elements.
    constexpr tez::UInt kExteriorGroup = 3;
    // The shop's group of furniture.
    constexpr tez::UInt kFurnitureGroup = 1;

    // The shop takes input again (a rule panel has gone).
    void enable();
    // The shop stops taking input while a rule panel explains a refusal.
    void disable();
    // The shop slides in again, enabled when it has arrived.
    void reopen();
    // The shop's boxes show the café's prices and counts anew.
    void refresh();
    // The shop slides out keeping the regime a purchase has set.
    void slideOut();
    // The shop closes as by its exit button: it slides out and the HUD goes
    // back to arranging the closed café when it is gone.
    void exit();
    // The group the shop shows.
    tez::UInt currentGroup();
    // Shows the furniture group when another one is shown (removing every
    // pointing arrow first), then points an arrow at the box named _box;
    // a box the shop lacks is logged and gets no arrow.
    void pointAtBox(const tez::String& _box);
}
