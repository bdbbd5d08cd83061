/*
 * Runs a refusal panel from its show to its hide. Showing it can take input from the HUD; OK,
 * Escape or a help button starts the animated hide, and endTransform then gives the HUD back and
 * enables the shop. mTookHud ties the two ends together, so the panel returns only what it took
 * itself.
 */
#include "cRulePanel.h"

#include "Hud/iGameHud.h"
#include "Hud/uiInputBinding.h"
#include "Shop/deviceShop.h"
#include "ui/views/uiOwnerOf.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

cRulePanel::cRulePanel(tez::cView* _parent, cWidgetKit& _kit, tez::Bool _help, void (*_onHelp)(tez::cView*))
    : cGamePanel(_parent, _kit),
      mOkButton(new tez::cTextAnimButton(this))
{
    try
    {
        if (_help)
        {
            mHelpButton = new tez::cTextAnimButton(this);
            mHelpButton->setOnClick(_onHelp);
        }
        mOkButton->setOnClick(onOkButton);
        hide();
        disable();
    }
    catch (...)
    {
        tez::rethrowTraced("cRulePanel::cRulePanel");
    }
}

cRulePanel::~cRulePanel()
{
    // A panel can be destroyed while still enabled, before disabled() has unbound the handler, and
    // the binding was made with this pointer.
    uiInputBinding::setKeyPress(this, &cRulePanel::onKeyPressed, false);
}

void cRulePanel::loadXML(tez::iXml* _xml)
{
    try
    {
        cGamePanel::loadXML(_xml);
        if (mHelpButton)
            bindChildren(_xml, {{"OkButton", mOkButton, OPTIONAL}, {"HelpBtn", mHelpButton, OPTIONAL}});
        else
            bindChildren(_xml, {{"OkButton", mOkButton, OPTIONAL}});
    }
    catch (...)
    {
        tez::rethrowTraced("cRulePanel::loadXML");
    }
}

void cRulePanel::enabled()
{
    cGamePanel::enabled();
    uiInputBinding::setKeyPress(this, &cRulePanel::onKeyPressed, true);
}

void cRulePanel::disabled()
{
    cGamePanel::disabled();
    uiInputBinding::setKeyPress(this, &cRulePanel::onKeyPressed, false);
}

void cRulePanel::showAnimated(tez::Bool _enableAfter)
{
    cGamePanel::showAnimated(_enableAfter);
    iGameHud* hud = iGameHud::getInstance();
    // A HUD that is already disabled is left alone and mTookHud stays false, so the later hide
    // does not enable a HUD that something else turned off.
    if (hud && !mTookHud && hud->isHudOwnEnabled())
    {
        hud->setHudEnabled(false);
        mTookHud = true;
    }
}

void cRulePanel::giveHudBack()
{
    if (!mTookHud)
        return;
    // Cleared before the call, so when close() and the end of a hide both come here, the HUD is
    // enabled once.
    mTookHud = false;
    if (iGameHud* hud = iGameHud::getInstance())
        hud->setHudEnabled(true);
}

void cRulePanel::close()
{
    cGamePanel::close();
    giveHudBack();
}

void cRulePanel::endTransform(tez::Bool _shown)
{
    cGamePanel::endTransform(_shown);
    // This also runs at the end of a show, when the HUD must stay taken and the shop disabled.
    if (!_shown)
    {
        giveHudBack();
        tez::log::info("Rule panel '" + getLayoutName() + "' hid: the shop takes input again");
        deviceShop::enable();
    }
}

void cRulePanel::onOkButton(tez::cView* _sender)
{
    if (cRulePanel* panel = tez::ownerOf<cRulePanel>(_sender))
        panel->hideAnimated();
}

tez::Bool cRulePanel::onKeyPressed(tez::cView* _owner, const OIS::KeyEvent& _event)
{
    if (_event.key == OIS::KC_ESCAPE)
        if (cRulePanel* panel = tez::ownerOf<cRulePanel>(_owner))
            panel->hideAnimated();
    return true;
}

void cRulePanel::helpTowards(tez::cView* _sender, const tez::String& _box)
{
    try
    {
        // The hide only starts here; the shop is pointed at the box at once, while its enabling
        // waits for endTransform.
        if (cRulePanel* panel = tez::ownerOf<cRulePanel>(_sender))
            panel->hideAnimated();
        deviceShop::pointAtBox(_box);
    }
    catch (...)
    {
        tez::rethrowTraced("cNoCupBoard::onHelpButton");
    }
}
