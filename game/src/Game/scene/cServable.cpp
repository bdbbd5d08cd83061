#include "Game/scene/cServable.h"

#include "Game/scene/sActionPoint.h"

void cServable::freeActionPoint()
{
    if (mActionPoint)
        mActionPoint->mOccupied = false;
    mActionPoint = nullptr;
}
