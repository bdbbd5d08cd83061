/*
 * Fades and moves a panel through its show and hide, and keeps two registrations in step with it.
 * Membership of the host's open panels follows showing and hiding, while the Escape binding
 * follows enabling and disabling. The destructor drops both, as each holds a pointer to the panel.
 */
#include "cGamePanel.h"

#include "cWidgetKit.h"
#include "iPanelHost.h"
#include "ui/input/uiInputManager.h"
#include "ui/views/uiButtonPrototype.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

#include <OgreMath.h>
#include <cmath>

cGamePanel::cGamePanel(tez::cView* _parent, cWidgetKit& _kit) : cUnion(_parent, _kit)
{
}

cGamePanel::~cGamePanel()
{
    bindEscape(false);
    kit().get<iPanelHost>().removeOpenPanel(this);
}

void cGamePanel::loadXML(tez::iXml* _xml)
{
    try
    {
        cUnion::loadXML(_xml);
        tez::fromString(mMaxHeight, _xml->getAttribute("MaxHeight"));
        mRestPosition = getPosition();
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePanel::loadXML");
    }
}

void cGamePanel::registerOpen()
{
    if (mCountsAsOpen)
        kit().get<iPanelHost>().addOpenPanel(this);
}

void cGamePanel::showAnimated(tez::Bool _enableAfter)
{
    cUnion::showAnimated(_enableAfter);
    // Joins as the fade begins, so a panel still appearing already counts as open; showed joins
    // again for a show without animation.
    registerOpen();
}

void cGamePanel::enabled()
{
    cUnion::enabled();
    // The button is looked at only here, so closeOnEscape called on an enabled panel takes effect
    // at its next enabling.
    bindEscape(mEscapeButton != nullptr);
}

void cGamePanel::disabled()
{
    cUnion::disabled();
    bindEscape(false);
}

void cGamePanel::bindEscape(tez::Bool _bound)
{
    tez::cInputManagerUI& input = kit().getInput();
    // Asking for the present binding first makes repeated calls harmless: the handler is neither
    // bound twice nor unbound when absent.
    if (input.isKeyPressBinded(this, &cGamePanel::onKeyPressed) == _bound)
        return;
    if (_bound)
        input.bindKeyPress(this, &cGamePanel::onKeyPressed);
    else
        input.unbindKeyPress(this, &cGamePanel::onKeyPressed);
}

tez::Bool cGamePanel::onKeyPressed(tez::cView* _owner, const OIS::KeyEvent& _event)
{
    try
    {
        const cGamePanel* panel = dynamic_cast<cGamePanel*>(_owner);
        tez::cButtonPrototype* button = panel ? panel->mEscapeButton : nullptr;
        if (_event.key != OIS::KC_ESCAPE || !button || !button->isEnabledInChain() || !button->isVisible())
            return true;
        if (tez::fOnButton click = button->getOnClick())
            click(button);
        return true;
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePanel::onKeyPressed");
    }
}

void cGamePanel::showed()
{
    cUnion::showed();
    registerOpen();
}

void cGamePanel::hid()
{
    cUnion::hid();
    iPanelHost& host = kit().get<iPanelHost>();
    // In menu mode a hidden panel stays in the set, because the HUD calls onModal on the open
    // panels once the menu has closed.
    if (!host.isMenuMode())
        host.removeOpenPanel(this);
}

void cGamePanel::transform(tez::Float _k)
{
    setAlpha(_k);
    // With MaxHeight 10 the offset is 0 at k = 0, 10 units up at k = 0.5 and 0 again at k = 1, so
    // show and hide both end at rest.
    setPosition(tez::cVector2(mRestPosition.x, mRestPosition.y - mMaxHeight * std::sin(_k * Ogre::Math::PI)));
}

void cGamePanel::close()
{
    hide();
}

void cGamePanel::onModal()
{
}
