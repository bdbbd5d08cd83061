// What the inventory's window and item panel ask of the inventory that owns
// them: the kept items, pouring a good into the depot, and each other.
#pragma once

#include "Data/sInventoryItem.h"

#include <map>

class iInventoryStore
{
public:
    virtual const std::map<tez::String, sInventoryItem>& getItems() const = 0;
    // The kept item of _name; null when none is.
    virtual const sInventoryItem* findItem(const tez::String& _name) const = 0;
    // Pours the depot product _item into the depot, reducing its amount;
    // true when nothing of it is left.
    virtual tez::Bool tryUseResource(sInventoryItem& _item) = 0;
    // Keeps _item as it is now: an amount of 0 drops it.
    virtual void keepAfterUse(const sInventoryItem& _item) = 0;
    // Opens the item panel for _item over the window.
    virtual void openItem(const sInventoryItem& _item) = 0;
    // Lists the items in the window again, at its current group.
    virtual void refreshWindow() = 0;

protected:
    ~iInventoryStore() = default;
};
