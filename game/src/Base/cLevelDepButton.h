// The HUD's level-dependent animated button (recipes, shop, photo, inventory,
// lottery, move).
#pragma once

#include "tLevelDepControl.h"
#include "ui/views/uiAnimButton.h"

class cLevelDepButton : public tLevelDepControl<tez::cAnimButton>
{
public:
    cLevelDepButton(tez::cView* _parent, cWidgetKit& _kit);

    // The animated button's press.
    void clicked() override;

protected:
    ~cLevelDepButton() override = default;
};
