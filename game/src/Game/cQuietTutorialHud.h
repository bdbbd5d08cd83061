// The HUD as the tutorial sees it in a visit without one (a menu, a test of
// the café alone): never visible, so no tip opens; nothing to disable or
// enable.
#pragma once

#include "Game/iTutorialHud.h"

class cQuietTutorialHud : public iTutorialHud
{
public:
    tez::Bool isHudVisible() const override { return false; }
    void disableInterface() override {}
    void enableInterface() override {}
    void enableShopButton() override {}
    void enableQuestColumn() override {}
};
