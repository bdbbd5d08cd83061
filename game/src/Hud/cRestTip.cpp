#include "Hud/cRestTip.h"

#include "Game/scene/cMusician.h"
#include "Hud/cWishTip.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"

cRestTip::cRestTip(cWidgetKit& _kit, cMusician& _musician)
{
    try
    {
        // A root view: the musician may outlive the HUD when the café is taken down.
        mTip.reset(new cWishTip(_kit));
        mTip->loadLayout(cMusician::kRestTipFile);
        mOverText = mTip->requireSubText("overText");
        mText = mTip->requireSubText("text");
        mTime = mTip->requireSubText("time");
        // Placed when it opens: the musician is not on the scene yet.
        mTip->setAnchor(static_cast<iScreenAnchor*>(&_musician));
        mTip->enable();
        mTip->hide();
    }
    catch (...)
    {
        tez::rethrowTraced("cRestTip::cRestTip");
    }
}

cRestTip::~cRestTip() = default;

void cRestTip::showOverText()
{
    open(true);
}

void cRestTip::showRestTime()
{
    open(false);
}

void cRestTip::setTime(const tez::String& _time)
{
    mTime->setString(_time);
}

void cRestTip::open(tez::Bool _overText)
{
    mOverText->setVisible(_overText);
    mText->setVisible(!_overText);
    mTime->setVisible(!_overText);
    mTip->updatePos();
    mTip->showAnimated(true);
}
