// A face of a HUD class that re-places its views when the screen changes
// size. Constructing an item appends it to the list of the flexible-layout
// registry plugged into its kit; destroying it takes it out again.
#pragma once

#include "utils/tezVector2.h"

class cWidgetKit;
class iFlexibleUiRegistry;

class cFlexibleUiItem
{
public:
    // Joins the list of _kit's registry (nothing while none is plugged in);
    // _kit outlives the item.
    explicit cFlexibleUiItem(cWidgetKit& _kit);
    // Leaves the registry's list. Never throws: an item the registry does not
    // hold, or one outliving the registry it joined, is logged as a warning.
    virtual ~cFlexibleUiItem();

    // Re-places the views for a viewport of _screenSize pixels.
    virtual void updateLayout(const tez::cVector2& _screenSize) = 0;

    cFlexibleUiItem(const cFlexibleUiItem&) = delete;
    cFlexibleUiItem& operator=(const cFlexibleUiItem&) = delete;

private:
    cWidgetKit& mKit;
    // The registry the item joined.
    iFlexibleUiRegistry& mRegistry;
};
