// The player's inventory as the café's rewards reach it. Reached through the
// singleton while an inventory exists; nothing in the game makes one (a test
// may), so an item reward is only logged without it.
#pragma once

#include "utils/tezSingleton.h"

struct sInventoryItem;

class iInventory : public tez::cSingleton<iInventory>
{
public:
    // Stores _item: a depot product goes into the depot first, and only
    // what does not fit is kept; an item of a name already kept adds its
    // amount to it and becomes the newest.
    virtual void addItem(const sInventoryItem& _item) = 0;

protected:
    // Its owner ends it, never a caller through its face.
    ~iInventory() override = default;
};
