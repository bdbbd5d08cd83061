#include "Game/sTut.h"

#include "Data/cGameDb.h"
#include "Data/sTutorialTip.h"
#include "Game/cTutorial.h"
#include "utils/tezCallStack.h"

sTut::sTut(const tez::String& _id)
{
    try
    {
        if (const cGameDb* db = cGameDb::getInstance())
            mTip = db->findTutorialItem(_id);
    }
    catch (...)
    {
        tez::rethrowTraced("sTut::sTut");
    }
}

tez::Bool sTut::isDone() const
{
    const cTutorial* tutorial = cTutorial::getInstance();
    return !mTip || !tutorial || tutorial->isDone(*mTip);
}

tez::Bool sTut::canShow() const
{
    const cTutorial* tutorial = cTutorial::getInstance();
    return mTip && tutorial && tutorial->canShow(*mTip);
}

void sTut::show() const
{
    if (canShow())
        cTutorial::getInstance()->startTip(*mTip, nullptr, nullptr, mTip->mHasArrow);
}

void sTut::showOnButton(tez::cControl* _button) const
{
    if (canShow())
        cTutorial::getInstance()->startTip(*mTip, _button, nullptr, mTip->mHasArrow);
}

void sTut::showOnActor(cGameActor* _actor) const
{
    if (canShow())
        cTutorial::getInstance()->startTip(*mTip, nullptr, _actor, mTip->mHasArrow);
}
