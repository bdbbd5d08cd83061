/*
 * Looks the tip up once, when the handle is made, and from then on passes each question and start
 * to the tutorial with that tip.
 */
#include "Game/sTut.h"

#include "Data/sTutorialTip.h"
#include "Game/cTutorial.h"

sTut::sTut(cTutorial* _tutorial, const tez::String& _id)
    : mTutorial(_tutorial), mTip(_tutorial ? _tutorial->findTip(_id) : nullptr)
{
}

tez::Bool sTut::isDone() const
{
    // A tip is found only through a tutorial, so testing mTip also covers a null mTutorial.
    return !mTip || mTutorial->isDone(*mTip);
}

tez::Bool sTut::canShow() const
{
    return mTip && mTutorial->canShow(*mTip);
}

void sTut::show() const
{
    if (canShow())
        mTutorial->startTip(*mTip, nullptr, nullptr, mTip->mHasArrow);
}

void sTut::showOnButton(tez::cControl* _button) const
{
    if (canShow())
        mTutorial->startTip(*mTip, _button, nullptr, mTip->mHasArrow);
}

void sTut::showOnActor(cGameActor* _actor) const
{
    if (canShow())
        mTutorial->startTip(*mTip, nullptr, _actor, mTip->mHasArrow);
}
