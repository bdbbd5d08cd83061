#include "Game/sTut.h"

#include "Game/cTutorial.h"
#include "Data/cGameDb.h"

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
