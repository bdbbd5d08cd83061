#include "Game/cTutorial.h"

#include "Data/sTutorialTip.h"

cTutorial::cTutorial() : tez::cView(nullptr)
{
}

tez::Bool cTutorial::canShow(const sTutorialTip& _tip) const
{
    if (mCurrentTip)
        return false;
    for (const sTutorialTip* required : _tip.mRequiredTips)
        if (required && !isTipDone(required->mId))
            return false;
    return true;
}

tez::Bool cTutorial::showTip(const sTutorialTip& _tip)
{
    if (!canShow(_tip))
        return false;
    mCurrentTip = &_tip;
    return true;
}

void cTutorial::stopTip(tez::Bool _done)
{
    if (mCurrentTip && _done)
        mDone.insert(mCurrentTip->mId);
    mCurrentTip = nullptr;
}

tez::Bool cTutorial::isTipDone(const tez::String& _id) const
{
    return mDone.count(_id) != 0;
}

void cTutorial::setTipDone(const tez::String& _id, tez::Bool _done)
{
    if (_done)
        mDone.insert(_id);
    else
        mDone.erase(_id);
}
