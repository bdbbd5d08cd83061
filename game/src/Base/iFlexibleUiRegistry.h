// Where flexible-layout items sign in and out: an item joins when it is made
// and leaves when it is destroyed, and is laid out again on every screen
// change while it is in. The flexible-layout manager implements it and is
// plugged into the widget kit; without one an item is laid out by nobody.
#pragma once

class cFlexibleUiItem;

class iFlexibleUiRegistry
{
public:
    virtual ~iFlexibleUiRegistry() = default;

    // Appends _item to the items laid out.
    virtual void addItem(cFlexibleUiItem* _item) = 0;
    // Takes _item out; throws when it is not in.
    virtual void removeItem(cFlexibleUiItem* _item) = 0;
};
