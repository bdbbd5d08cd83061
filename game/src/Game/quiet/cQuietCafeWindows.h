// The café's windows of a visit without screens: none exists, opens or is
// under the pointer; nothing is stored.
#pragma once

#include "Game/ui/iCafeWindows.h"

class cQuietCafeWindows : public iCafeWindows
{
public:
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
