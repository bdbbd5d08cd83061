#include "Game/scene/cServable.h"

#include "Game/scene/iPointDevice.h"
#include "Game/scene/sActionPoint.h"

void cServable::freeActionPoint()
{
    if (mActionPoint && mActionPoint->occupied != sActionPoint::FREE)
    {
        mActionPoint->occupied = sActionPoint::FREE;
        // Only service points count as the device's free points (a damaged
        // save can seat a visitor on another kind).
        const tez::UInt role = mActionPoint->role;
        if (mActionPoint->device && role != 0 && (role & ~sActionPoint::ROLES_SERVICE) == 0)
        {
            iPointDevice& device = pointDevice(*mActionPoint->device);
            device.setFreeAP(device.getFreeAP() + 1);
        }
    }
    mActionPoint = nullptr;
}
