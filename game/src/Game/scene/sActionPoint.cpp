/*
 * Passes a point's garbage calls to its device by index; without a device nothing happens.
 */
#include "Game/scene/sActionPoint.h"

#include "Game/scene/iPointDevice.h"

void sActionPoint::makeGarbage() const
{
    if (device)
        pointDevice(*device).makeGarbage(tez::UInt(index));
}

tez::Bool sActionPoint::hasGarbage() const
{
    return device && pointDevice(*device).hasGarbage(tez::UInt(index));
}
