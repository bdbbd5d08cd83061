#include "Game/scene/cServable.h"

#include "Game/scene/iPointDevice.h"
#include "Game/scene/sActionPoint.h"

void cServable::freeActionPoint()
{
    if (mActionPoint && mActionPoint->occupied != sActionPoint::FREE)
    {
        mActionPoint->occupied = sActionPoint::FREE;
        if (mActionPoint->device)
        {
            iPointDevice& device = pointDevice(*mActionPoint->device);
            device.setFreeAP(device.getFreeAP() + 1);
        }
    }
    mActionPoint = nullptr;
}
