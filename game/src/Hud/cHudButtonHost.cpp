/*
 * Gives callers the HUD view's buttons by asking the view again on each call, so no button pointer
 * is stored here. The marks of the recipes and shop buttons take their state from the current café
 * profile and go through one shared helper. The list of level-dependent buttons serves both the
 * status lookup and the café save, so its order matters beyond this class.
 */
#include "Hud/cHudButtonHost.h"

#include "Base/cExpandButton.h"
#include "Base/cExperienceDependentButton.h"
#include "Base/cLevelDepButton.h"
#include "Game/cGameProfile.h"
#include "Hud/iHudView.h"

namespace
{
    void enableButton(tez::cView* _button, tez::Bool _enable)
    {
        if (!_button)
            return;
        if (_enable)
            _button->enable();
        else
            _button->disable();
    }
}

cHudButtonHost::cHudButtonHost(iHudView& _hud) : mHud(_hud)
{
}

cExpandButton* cHudButtonHost::getHideButton() const
{
    return mHud.getHideButton();
}

cLevelDepButton* cHudButtonHost::getPhotoButton() const
{
    return mHud.getPhotoButton();
}

cLevelDepButton* cHudButtonHost::getInventoryButton() const
{
    return mHud.getInventoryButton();
}

cLevelDepButton* cHudButtonHost::getMoveButton() const
{
    return mHud.getMoveButton();
}

cLevelDepButton* cHudButtonHost::getRecipesButton() const
{
    return mHud.getRecipesButton();
}

tez::cTextAnimButton* cHudButtonHost::getMenuButton() const
{
    return mHud.getMenuButton();
}

tez::cAnimButton* cHudButtonHost::getDepotButton() const
{
    return mHud.getDepotButton();
}

tez::cPicture* cHudButtonHost::getDepotButtonBack() const
{
    return mHud.getDepotButtonBack();
}

void cHudButtonHost::onHide(tez::Bool _expanded)
{
    mHud.onHide(_expanded);
}

// Status 2 is set even on a hidden button, but status 1 goes only to a visible one, so a hidden
// button without news keeps the status it had. _button must not be null.
void cHudButtonHost::markNew(cLevelDepButton* _button, tez::Bool _hasNew)
{
    if (_hasNew)
        _button->setStatus(2);
    else if (_button->isVisible())
        _button->setStatus(1);
}

void cHudButtonHost::updateRecipeButton()
{
    if (const cGameProfile* cafe = cGameProfile::getInstance())
        markNew(mHud.getRecipesButton(), !cafe->getNewRecipes().empty());
}

void cHudButtonHost::updateShopButton()
{
    if (const cGameProfile* cafe = cGameProfile::getInstance())
        markNew(mHud.getShopButton(), cafe->hasNewDevices());
}

void cHudButtonHost::enableWindowButtons(tez::Bool _enable)
{
    enableButton(mHud.getRecipesButton(), _enable);
    enableButton(mHud.getExteriorShopButton(), _enable);
    enableButton(mHud.getPersonnelButton(), _enable);
}

// The order must match eStatusButton and the save: swapping two entries would load each one's
// saved status into the other.
std::array<cLevelDepButton*, cHudButtonHost::STATUS_BUTTON_COUNT> cHudButtonHost::statusButtons() const
{
    return {mHud.getRecipesButton(), mHud.getShopButton(), mHud.getPhotoButton(), mHud.getInventoryButton(),
            mHud.getLotteryButton(), mHud.getHideButton(), mHud.getMoveButton()};
}

// _button must be below STATUS_BUTTON_COUNT, as it indexes the array directly: STATUS_PHOTO is 2
// and picks the third entry, the photo button.
tez::Int cHudButtonHost::getButtonStatus(eStatusButton _button) const
{
    const cLevelDepButton* button = statusButtons()[_button];
    return button ? button->getStatus() : 0;
}
