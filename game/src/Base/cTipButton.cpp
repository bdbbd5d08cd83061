/*
 * Ties a tip to the hover state of a button: hovering refreshes and shows it, and leaving,
 * disabling or hiding the button hides it. Each event handler runs the button's own handler first
 * and then acts on the tip. The tip is created with the button, but it is anchored and placed only
 * when a layout with a "Tip" child is loaded.
 */
#include "cTipButton.h"

#include "iTutorialGate.h"
#include "cTipBase.h"
#include "ui/views/uiButton.h"
#include "utils/tezCallStack.h"
#include "utils/tezXml.h"

template <class Button, class Tip>
cTipButton<Button, Tip>::cTipButton(tez::cView* _parent, cWidgetKit& _kit)
    : Button(_parent), mTip(new Tip(this, _kit))
{
}

template <class Button, class Tip>
void cTipButton<Button, Tip>::loadXML(tez::iXml* _xml)
{
    try
    {
        Button::loadXML(_xml);
        tez::iXml* tip = nullptr;
        // Without a "Tip" child the tip is left as constructed: not enabled, anchored or placed
        // here.
        if (!_xml->getChild("Tip", tip))
            return;
        mTip->loadXML(tip);
        mTip->enable();
        mTip->setAnchor(this);
        mTip->updatePos();
    }
    catch (...)
    {
        tez::rethrowTraced("cTipButton::loadXML");
    }
}

template <class Button, class Tip>
void cTipButton<Button, Tip>::hovered()
{
    try
    {
        Button::hovered();
        if (!mTip || iTutorialGate::tipUp(mTutorial) || this->isFrozen())
            return;
        updateContent();
        // A plain show leaves the transform state idle, and cTipBase counts its delay only while
        // showing, so neither delay nor fade applies.
        mTip->show();
    }
    catch (...)
    {
        tez::rethrowTraced("cTipButton::hovered");
    }
}

template <class Button, class Tip>
void cTipButton<Button, Tip>::unhovered()
{
    try
    {
        Button::unhovered();
        mTip->hide();
    }
    catch (...)
    {
        tez::rethrowTraced("cTipButton::unhovered");
    }
}

template <class Button, class Tip>
void cTipButton<Button, Tip>::disabled()
{
    try
    {
        Button::disabled();
        mTip->hide();
    }
    catch (...)
    {
        tez::rethrowTraced("cTipButton::disabled");
    }
}

template <class Button, class Tip>
void cTipButton<Button, Tip>::hid()
{
    try
    {
        Button::hid();
        mTip->hide();
    }
    catch (...)
    {
        tez::rethrowTraced("cTipButton::hid");
    }
}

template <class Button, class Tip>
void cTipButton<Button, Tip>::disableButton()
{
    // The base class depends on a template parameter, so "this->" is needed for the compiler to
    // find disable.
    this->disable();
}

template <class Button, class Tip>
void cTipButton<Button, Tip>::enableButton()
{
    this->enable();
}

template <class Button, class Tip>
void cTipButton<Button, Tip>::updateContent()
{
    try
    {
        if (onUpdateContent && mTip)
            onUpdateContent(mTip, userValue);
    }
    catch (...)
    {
        tez::rethrowTraced("cTipButton::updateContent");
    }
}

// The member definitions are in this source file, so each further pair of button and tip needs its
// own instantiation line here, or it will not link.
template class cTipButton<tez::cButton, cTipBase>;
