#include "Game/sTut.h"

#include "Game/cTutorial.h"
#include "Data/cGameDb.h"
#include "Data/sTutorialTip.h"

sTut::sTut(const tez::String& _id)
{
    if (const cGameDb* db = cGameDb::getInstance())
        mTip = db->findTutorialItem(_id);
}

tez::Bool sTut::isDone() const
{
    const cTutorial* tutorial = cTutorial::getInstance();
    return !mTip || !tutorial || tutorial->isTipDone(mTip->mId);
}

void sTut::show() const
{
    if (cTutorial* tutorial = cTutorial::getInstance())
        if (mTip)
            tutorial->showTip(*mTip);
}

tez::Bool sTut::canShow() const
{
    const cTutorial* tutorial = cTutorial::getInstance();
    return mTip && tutorial && tutorial->canShow(*mTip);
}

tez::Bool sTut::showOnActor(cGameActor* _actor) const
{
    if (!canShow())
        return false;
    cTutorial::getInstance()->startTip(*mTip, _actor, mTip->mPoint, mTip->mArrowPoint, mTip->mHasArrow);
    return true;
}
