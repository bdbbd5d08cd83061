/*
 * Adds a countdown to the base tip: loadXML reads its length, showed starts it, and process runs
 * it down and hides the tip.
 */
#include "cLevelUpAwardTip.h"

#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"

const char* const cLevelUpAwardTip::LAYOUT = "game/tips/levelupawardtip.xml";

cLevelUpAwardTip::cLevelUpAwardTip(tez::cView* _parent, cWidgetKit& _kit) : cTipBase(_parent, _kit)
{
    try
    {
        loadLayout(LAYOUT);
    }
    catch (...)
    {
        tez::rethrowTraced("cLevelUpAwardTip::cLevelUpAwardTip(tez::cView* _parent)");
    }
}

void cLevelUpAwardTip::loadXML(tez::iXml* _xml)
{
    try
    {
        cTipBase::loadXML(_xml);
        tez::fromString(mVisibleTime, _xml->getAttribute("VisibleTime"));
        // The results are dropped: these lookups make a layout without either tag fail at loading,
        // before setDevice needs them.
        requireSubMultitext("name");
        requireSubMultitext("level");
    }
    catch (...)
    {
        tez::rethrowTraced("void cLevelUpAwardTip::loadXML(tez::iXml* _xml)");
    }
}

void cLevelUpAwardTip::showed()
{
    cTipBase::showed();
    mRemainingTime = mVisibleTime;
}

void cLevelUpAwardTip::process()
{
    try
    {
        cTipBase::process();
        if (mRemainingTime == 0)
            return;
        mRemainingTime -= tez::iTime::getInstance()->getFrameTime();
        // With 0.01 left and a frame of 0.016 the rest is -0.006; storing 0 makes later calls
        // return early instead of hiding again.
        if (mRemainingTime <= 0)
        {
            mRemainingTime = 0;
            hide();
            disable();
        }
    }
    catch (...)
    {
        tez::rethrowTraced("void cLevelUpAwardTip::process()");
    }
}
