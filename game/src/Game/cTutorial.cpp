#include "Game/cTutorial.h"

#include "Data/sTutorialTip.h"

cTutorial::cTutorial() : tez::cView(nullptr)
{
}

tez::Bool cTutorial::canShow(const sTutorialTip& _tip) const
{
    if (mCurrentTip || isTipDone(_tip.mId))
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
    mTarget = nullptr;
    return true;
}

void cTutorial::startTip(const sTutorialTip& _tip, cGameActor* _target, const tez::cVector2& /*_point*/,
                         const tez::cVector2& /*_arrowPoint*/, tez::Bool /*_arrow*/)
{
    // The tip's window and arrow come with the tutorial's screens; until
    // then the tip is only the current one.
    mCurrentTip = &_tip;
    mTarget = _target;
}

void cTutorial::finishStep(const sTutorialTip* _tip)
{
    if (_tip && _tip == mCurrentTip)
        stopTip(true);
}

tez::Bool cTutorial::isPaused() const
{
    return mCurrentTip && mCurrentTip->mPause;
}

void cTutorial::stopTip(tez::Bool _done)
{
    if (mCurrentTip && _done)
        mDone.insert(mCurrentTip->mId);
    mCurrentTip = nullptr;
    mTarget = nullptr;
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
