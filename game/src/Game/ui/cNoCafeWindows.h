// The windows of a café that has none (a test's, a menu's, or a café before
// its visit hands it the real ones): nothing is there, open or in the way,
// nothing opens and no anchor is found.
#pragma once

#include "Game/ui/iCafeWindows.h"

class cNoCafeWindows final : public iCafeWindows
{
public:
    using iCafeWindows::open;

    tez::Bool has(eWindow) const override { return false; }
    tez::Bool open(eWindow, const sOpen&) override { return false; }
    tez::Bool isOpen(eWindow) const override { return false; }
    void close(eWindow) override {}
    void letGo(eWindow) override {}
    void placeBy(eWindow, const tez::cVector2&, const tez::cRect&) override {}
    void setShownEnabled(eWindow, tez::Bool) override {}
    tez::Bool isPointerOver(eWindow) const override { return false; }
    void refresh(eWindow) override {}
    tez::cView* anchor(eAnchor, const tez::String&) override { return nullptr; }
    tez::cView* view(eWindow) const override { return nullptr; }
    tez::Bool store(const sInventoryItem&) override { return false; }
};
