/*
 * Runs a money pop-up from a small clock: begin sets a delay and zeroes the elapsed time, process
 * runs the delay down and then adds frame time to the elapsed time, and finish ends it once "Time"
 * is exceeded. Position and opacity are worked out afresh by layout from the elapsed time, so the
 * motion does not depend on the frame rate. A loaded or copied pop-up stays hidden and disabled
 * until it is started.
 */
#include "cFlyMoney.h"

#include "Base/cWidgetKit.h"
#include "resources/tezResourceManager.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiPicture.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"
#include "utils/tezXmlResource.h"

#include <OgreMath.h>
#include <cmath>
#include <string>

const char* const cFlyMoney::LAYOUT = "game/effects/flymoney.xml";

cFlyMoney::cFlyMoney(const tez::String& _xmlFile, tez::cView* _parent, cWidgetKit& _kit)
    : tez::cTextLine(_parent),
      mKit(_kit),
      mIcon(new tez::cPicture(this)),
      mTipText(new tez::cTextLine(this)),
      mPlusText(new tez::cTextLine(this))
{
    // With an empty name the children exist but nothing is read, so the defaults stand: a rise of
    // 24 units within 0.5 seconds.
    if (_xmlFile.empty())
        return;
    try
    {
        tez::XmlResourcePtr document(mKit.getResources().getXmlResource(_xmlFile));
        loadXML(document->getXml());
    }
    catch (...)
    {
        tez::rethrowTraced("cFlyMoney::cFlyMoney(const tez::String& _xmlFile, tez::cView* _parent)");
    }
}

cFlyMoney::cFlyMoney(const cFlyMoney& _prototype)
    : tez::cTextLine(_prototype),
      mKit(_prototype.mKit),
      mHeight(_prototype.mHeight),
      mTime(_prototype.mTime),
      mIcon(new tez::cPicture(*_prototype.mIcon)),
      mTipText(new tez::cTextLine(*_prototype.mTipText)),
      mPlusText(new tez::cTextLine(*_prototype.mPlusText)),
      mPlusOffset(_prototype.mPlusOffset),
      mTipOffset(_prototype.mTipOffset)
{
    // The copied children must hang under this copy. The clock and start point are not taken from
    // the prototype; begin sets them.
    mIcon->setParent(this);
    mTipText->setParent(this);
    mPlusText->setParent(this);
    hide();
    disable();
}

void cFlyMoney::loadXML(tez::iXml* _xml)
{
    try
    {
        tez::cTextLine::loadXML(_xml);
        bindChildren(_xml, {{"Icon", mIcon, OPTIONAL},
                            {"TipMoney", mTipText, REQUIRED},
                            {"Plus", mPlusText, REQUIRED}});
        tez::fromString(mHeight, _xml->getAttribute("Height"));
        tez::fromString(mTime, _xml->getAttribute("Time"));
        tez::fromString(mPlusOffset, _xml->getAttribute("plus_offset"));
        tez::fromString(mTipOffset, _xml->getAttribute("tip_offset"));
        hide();
        disable();
    }
    catch (...)
    {
        tez::rethrowTraced("void cFlyMoney::loadXML(tez::iXml* _xml)");
    }
}

cFlyMoney* cFlyMoney::create(const cFlyMoney& _prototype, const tez::cVector2& _point, tez::Int _amount,
                             tez::Float _delay)
{
    cFlyMoney* popUp = new cFlyMoney(_prototype);
    popUp->start(_point, _amount, _delay);
    return popUp;
}

void cFlyMoney::begin(const tez::cVector2& _point, tez::Int _amount, tez::Float _delay)
{
    show();
    enable();
    setString(std::to_string(_amount));
    mElapsed = 0;
    mStart = _point;
    mDelay = _delay;
}

void cFlyMoney::start(const tez::cVector2& _point, tez::Int _amount, tez::Float _delay)
{
    begin(_point, _amount, _delay);
    layout();
}

void cFlyMoney::startWithTip(tez::Int _amount, tez::Int _tip, const tez::cVector2& _point, tez::Float _delay)
{
    begin(_point, _amount, _delay);
    mTipText->show();
    mTipText->enable();
    mPlusText->show();
    mPlusText->enable();
    mTipText->setString(std::to_string(_tip));
    layout();
    const tez::Float plusWidth = mPlusText->getWidth();
    // Neighbouring centres lie half the sum of their widths apart, so the strings must be set
    // before measuring. With an amount 40 wide, a plus 10 and a tip 30, the plus goes to (40 + 10)
    // / 2 = 25 and the tip to 25 + (10 + 30) / 2 = 45. This replaces the offsets read from the
    // layout file.
    mPlusOffset = tez::cVector2((getWidth() + plusWidth) * 0.5f, 0);
    mTipOffset = tez::cVector2(mPlusOffset.x + (plusWidth + mTipText->getWidth()) * 0.5f, mPlusOffset.y);
}

void cFlyMoney::process()
{
    try
    {
        tez::cTextLine::process();
        const tez::Float dt = mKit.getTime().getFrameTime();
        if (mDelay > 0)
        {
            // The overshoot is not carried into the elapsed time. A delay of 0.1 with frames of
            // 0.06 ends at -0.02 on the second frame, which shows the pop-up at its start point;
            // the rise begins on the third.
            mDelay -= dt;
            layout();
            return;
        }
        mElapsed += dt;
        if (mElapsed > mTime)
            finish();
        else
            layout();
    }
    catch (...)
    {
        tez::rethrowTraced("void cFlyMoney::process()");
    }
}

void cFlyMoney::layout()
{
    // A time of 0 or less counts as finished, which avoids dividing by zero.
    const tez::Float k = mTime > 0 ? mElapsed / mTime : 1;
    // Half a sine wave gives both rise and fall. With the default height and time, 0.25 seconds
    // gives k = 0.5 and s = 1: 24 units up, alpha 1. At 0.125 seconds s is about 0.71: 17 units
    // up, alpha about 0.85.
    const tez::Float s = std::sin(Ogre::Math::PI * k);
    const tez::cVector2 position(mStart.x, mStart.y - mHeight * s);
    setPosition(position);
    mTipText->setPosition(tez::cVector2(position.x + mTipOffset.x, position.y + mTipOffset.y));
    mPlusText->setPosition(tez::cVector2(position.x + mPlusOffset.x, position.y + mPlusOffset.y));
    const tez::Float alpha = mDelay > 0 ? 0 : 0.5f + 0.5f * s;
    setAlpha(alpha);
    mTipText->setAlpha(alpha);
    mPlusText->setAlpha(alpha);
    mIcon->setAlpha(alpha);
}

void cFlyMoney::finish()
{
    hide();
    disable();
    mTipText->hide();
    mTipText->disable();
    mPlusText->hide();
    mPlusText->disable();
    // The discard comes last, and process touches no member after finish returns.
    tez::discard(this);
}
