// What the HUD's buttons need of the HUD: the hide button and the three
// buttons it keeps itself to the left of, and the sliding of the button
// panels when the hide button expands or collapses the group. The HUD
// implements it and is reached through the singleton; without a HUD (menus,
// windows, tests of single buttons) a status change re-places nothing.
#pragma once

#include "utils/tezSingleton.h"
#include "utils/tezTypes.h"

class cLevelDepButton;
class iHideButton;

class iHudButtonHost : public tez::cSingleton<iHudButtonHost>
{
public:
    // Each null while the HUD has not made it.
    virtual iHideButton* getHideButton() const = 0;
    virtual cLevelDepButton* getPhotoButton() const = 0;
    virtual cLevelDepButton* getInventoryButton() const = 0;
    virtual cLevelDepButton* getMoveButton() const = 0;
    // The hide button expanded (true) or collapsed (false) the button group:
    // the HUD slides its panels in or out.
    virtual void onHide(tez::Bool _expanded) = 0;
};
