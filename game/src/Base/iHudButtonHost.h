// What the HUD's buttons and the windows opened from them need of the HUD's
// buttons: the hide button and the three buttons it keeps itself to the left
// of, the sliding of the button panels when the hide button expands or
// collapses the group, the menu, recipes and depot buttons the windows look
// at or dress, the marks of the recipes and shop buttons and the buttons
// that open windows over the café. The HUD's button host implements it and
// is plugged into the widget kit; without a HUD (menus, windows, tests of
// single buttons) a status change re-places nothing.
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    class cAnimButton;
    class cPicture;
    class cTextAnimButton;
}

class cLevelDepButton;
class iHideButton;

class iHudButtonHost
{
public:
    virtual ~iHudButtonHost() = default;

    // Each null while the HUD has not made it.
    virtual iHideButton* getHideButton() const = 0;
    virtual cLevelDepButton* getPhotoButton() const = 0;
    virtual cLevelDepButton* getInventoryButton() const = 0;
    virtual cLevelDepButton* getMoveButton() const = 0;
    virtual cLevelDepButton* getRecipesButton() const = 0;
    virtual tez::cTextAnimButton* getMenuButton() const = 0;
    // The depot button and the picture it stands on.
    virtual tez::cAnimButton* getDepotButton() const = 0;
    virtual tez::cPicture* getDepotButtonBack() const = 0;
    // The hide button expanded (true) or collapsed (false) the button group:
    // the HUD slides its panels in or out.
    virtual void onHide(tez::Bool _expanded) = 0;
    // Marks the recipes button while the café has new recipes; otherwise a
    // shown button loses the mark.
    virtual void updateRecipeButton() = 0;
    // Enables or disables the recipes, exterior shop and personnel buttons.
    virtual void enableWindowButtons(tez::Bool _enable) = 0;
};
