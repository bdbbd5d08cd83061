#include "Hud/cMoodTip.h"

#include "Data/sCustomerMoodConfig.h"
#include "ui/views/uiProgressFloat.h"
#include "utils/tezCallStack.h"
#include "utils/tezXml.h"

cMoodTip::cMoodTip()
    : cTipBase(nullptr), mFace(new tez::cPicture(this)), mBar(new tez::cProgressFloat(this))
{
}

void cMoodTip::loadXML(tez::iXml* _xml)
{
    try
    {
        cTipBase::loadXML(_xml);
        bindChildren(_xml, {{"Face", mFace, REQUIRED}, {"Progress", mBar, REQUIRED}});
    }
    catch (...)
    {
        tez::rethrowTraced("void cMoodTip::loadXML(tez::iXml* _xml)");
    }
}

void cMoodTip::endTransform(tez::Bool _shown)
{
    try
    {
        cTipBase::endTransform(_shown);
        if (_shown && mOnShow)
            mOnShow(this);
    }
    catch (...)
    {
        tez::rethrowTraced("void cMoodTip::endTransform(tez::Bool _shown)");
    }
}

void cMoodTip::setMood(tez::Float _fraction)
{
    try
    {
        mBar->setCurrentValue(mBar->getMaxValue() * _fraction);
        mBar->progressChanged();
    }
    catch (...)
    {
        tez::rethrowTraced("void cMoodTip::setMood(tez::Float _fraction)");
    }
}

void cMoodTip::setFace(const sCustomerMoodConfig& _mood)
{
    try
    {
        mFace->setSize(_mood.mIcon.getSize());
        _mood.mIcon.apply(mFace);
        mBar->setAnimFrame(_mood.mIndex);
        mFace->markChanged();
    }
    catch (...)
    {
        tez::rethrowTraced("void cMoodTip::setFace(const sCustomerMoodConfig& _mood)");
    }
}
