/*
 * Drives a two-state HUD button whose look follows mExpanded and whose place depends on which
 * neighbouring buttons are shown. Loading, status changes and state changes all end in update,
 * which works out look and position afresh. Only switchExpanded, reached by a click, also tells
 * the host; setExpanded changes the button alone.
 */
#include "cExpandButton.h"

#include "cScreenMetrics.h"
#include "cWidgetKit.h"
#include "iTutorialGate.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

#include <algorithm>

namespace
{
    // A button the host does not have counts as not shown, just like one with status 0.
    bool isShown(const cLevelDepButton* _button)
    {
        return _button && _button->getStatus() != 0;
    }
}

cExpandButton::cExpandButton(tez::cView* _parent, cWidgetKit& _kit) : cLevelDepButton(_parent, _kit)
{
}

void cExpandButton::loadXML(tez::iXml* _xml)
{
    try
    {
        cLevelDepButton::loadXML(_xml);
        tez::iXml* state = nullptr;
        if (_xml->getChild("ExpandState", state))
            mExpandState.loadXML(state);
        if (_xml->getChild("CollapseState", state))
            mCollapseState.loadXML(state);
        tez::fromString(mPosMenu, _xml->getAttribute("PosMenu"));
        tez::fromString(mPosPhoto, _xml->getAttribute("PosPhoto"));
        tez::fromString(mPosLoop, _xml->getAttribute("PosLoop"));
        tez::fromString(mPosMove, _xml->getAttribute("PosMove"));
        tez::fromString(mPosInventory, _xml->getAttribute("PosInventory"));
        // The button starts expanded; update comes last because it needs the states and positions
        // read above.
        mExpanded = true;
        update();
    }
    catch (...)
    {
        tez::rethrowTraced("cExpandButton::loadXML");
    }
}

void cExpandButton::setState(const cStoredState& _state)
{
    try
    {
        _state.apply(this);
        setSize(_state.getSize());
        markChanged();
    }
    catch (...)
    {
        tez::rethrowTraced("cExpandButton::setState");
    }
}

void cExpandButton::update()
{
    try
    {
        const cStoredState& look = mExpanded ? mExpandState : mCollapseState;
        // A state without a picture is not applied, so the button keeps its present look.
        if (!look.getPicture().empty())
            setState(look);
        // Starts from the menu place each time, so the button moves back when a neighbour goes.
        // The leftmost place among the shown neighbours wins: with menu 900, photo 840 and
        // inventory 780, photo alone gives 840 and both give 780. The height stays that of
        // PosMenu.
        tez::cVector2 place = mPosMenu;
        const iHudButtonHost& hud = kit().get<iHudButtonHost>();
        if (isShown(hud.getPhotoButton()))
            place.x = std::min(place.x, mPosPhoto.x);
        if (isShown(hud.getInventoryButton()))
            place.x = std::min(place.x, mPosInventory.x);
        if (isShown(hud.getMoveButton()))
            place.x = std::min(place.x, mPosMove.x);
        const cScreenMetrics& screen = kit().getScreen();
        setPosition(screen.anchor(place, SA_RIGHT | SA_TOP, screen.getViewportSize()));
    }
    catch (...)
    {
        tez::rethrowTraced("cExpandButton::update");
    }
}

void cExpandButton::clicked()
{
    try
    {
        cLevelDepButton::clicked();
        // While the tutorial gate reports a tip up, the click still runs the base handling but
        // does not switch the state.
        if (!iTutorialGate::tipUp(mTutorial))
            switchExpanded();
    }
    catch (...)
    {
        tez::rethrowTraced("cExpandButton::clicked");
    }
}

void cExpandButton::switchExpanded()
{
    try
    {
        mExpanded = !mExpanded;
        update();
        // The host is told last, when the button already has its new look and place.
        kit().get<iHudButtonHost>().onHide(mExpanded);
    }
    catch (...)
    {
        tez::rethrowTraced("cExpandButton::switchExpanded");
    }
}

void cExpandButton::setStatus(tez::Int _status)
{
    cLevelDepButton::setStatus(_status);
    update();
}

void cExpandButton::setExpanded(tez::Bool _expanded)
{
    try
    {
        mExpanded = _expanded;
        update();
    }
    catch (...)
    {
        tez::rethrowTraced("cExpandButton::setExpanded");
    }
}
