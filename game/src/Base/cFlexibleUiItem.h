// A face of a HUD class that re-places its views when the screen changes
// size. Constructing an item appends it to the flexible-layout manager's
// list; destroying it takes it out again.
#pragma once

#include "utils/tezVector2.h"

class cFlexibleUiItem
{
public:
    // Joins the manager's list (nothing without a manager).
    cFlexibleUiItem();
    // Leaves the manager's list. Never throws: an item the manager does not
    // hold, or one outliving the manager, is logged as a warning.
    virtual ~cFlexibleUiItem();

    // Re-places the views for a viewport of _screenSize pixels.
    virtual void updateLayout(const tez::cVector2& _screenSize) = 0;

    cFlexibleUiItem(const cFlexibleUiItem&) = delete;
    cFlexibleUiItem& operator=(const cFlexibleUiItem&) = delete;
};
