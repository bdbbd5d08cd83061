// The HUD's buttons as the buttons themselves and the windows opened from
// them see them (iHudButtonHost): the buttons of the HUD view, the sliding of
// its panels when the hide button expands or collapses the group, the marks
// of the recipes and shop buttons, the buttons that open windows over the
// café, and the seven level-dependent buttons whose statuses the café save
// keeps. The HUD view owns it and plugs it into its widget kit while it
// lives.
#pragma once

#include "Base/cExpandButton.h"
#include "Base/iHudButtonHost.h"

#include <array>

class iHudView;

class cHudButtonHost : public iHudButtonHost
{
public:
    // The level-dependent buttons in the order of the save and of initDefault.
    enum eStatusButton : tez::UInt
    {
        STATUS_RECIPES = 0,
        STATUS_SHOP,
        STATUS_PHOTO,
        STATUS_INVENTORY,
        STATUS_LOTTERY,
        STATUS_HIDE,
        STATUS_MOVE,
        STATUS_BUTTON_COUNT
    };

    // The buttons of _hud, asked for on each use.
    explicit cHudButtonHost(iHudView& _hud);

    cExpandButton* getHideButton() const override;
    cLevelDepButton* getPhotoButton() const override;
    cLevelDepButton* getInventoryButton() const override;
    cLevelDepButton* getMoveButton() const override;
    cLevelDepButton* getRecipesButton() const override;
    tez::cTextAnimButton* getMenuButton() const override;
    tez::cAnimButton* getDepotButton() const override;
    tez::cPicture* getDepotButtonBack() const override;
    // The HUD view slides its three carrier panels in (true) or out.
    void onHide(tez::Bool _expanded) override;
    void updateRecipeButton() override;
    // Marks the shop button while the café has new devices; otherwise a
    // shown button loses the mark.
    void updateShopButton();
    void enableWindowButtons(tez::Bool _enable) override;

    // The seven level-dependent buttons in eStatusButton order.
    std::array<cLevelDepButton*, STATUS_BUTTON_COUNT> statusButtons() const;
    // The status of one level-dependent button; 0 when it does not exist.
    tez::Int getButtonStatus(eStatusButton _button) const;

private:
    // Marks a button with status 2 when _hasNew, else status 1 when shown.
    static void markNew(cLevelDepButton* _button, tez::Bool _hasNew);

    iHudView& mHud;
};
