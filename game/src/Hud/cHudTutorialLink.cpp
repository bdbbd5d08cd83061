/*
 * Forwards the tutorial's requests to two collaborators held by reference, which must outlive this
 * object: the panel host switches the interface off and on, and the HUD view narrows input to one
 * control.
 */
#include "Hud/cHudTutorialLink.h"

#include "Base/cLevelDepButton.h"
#include "Base/iPanelHost.h"
#include "Hud/iHudView.h"
#include "Quests/cQuestButtonsPanel.h"

cHudTutorialLink::cHudTutorialLink(iHudView& _hud, iPanelHost& _panels) : mHud(_hud), mPanels(_panels)
{
}

tez::Bool cHudTutorialLink::isHudVisible() const
{
    return mHud.getView().isVisible();
}

void cHudTutorialLink::disableInterface()
{
    mPanels.disableInterface();
}

void cHudTutorialLink::enableInterface()
{
    mPanels.enableInterface();
}

void cHudTutorialLink::enableShopButton()
{
    mHud.enableOnly(mHud.getShopButton());
}

void cHudTutorialLink::enableQuestColumn()
{
    mHud.enableOnly(cQuestButtonsPanel::getInstance());
}
