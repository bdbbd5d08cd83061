// The serving-table list before the real one is made (on its first opening)
// or in a visit without one: never shown, settled, never under the cursor;
// anchoring, opening, refreshing and scrolling do nothing.
#pragma once

#include "Game/scene/iServingTableList.h"

class cQuietServingTableList : public iServingTableList
{
public:
    void anchorAt(iScreenAnchor*) override {}
    void open() override {}
    tez::Bool isShown() const override { return false; }
    tez::Bool isSettled() const override { return true; }
    tez::Bool isUnderCursor() const override { return false; }
    void updateContent() override {}
    void scrollToTop() override {}
    tez::cVector2 getFlightTarget() const override { return tez::cVector2(); }
    tez::Float getFlightDepth() const override { return 0.0f; }
};
