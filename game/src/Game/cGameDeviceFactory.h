// The factory "GameDevice" of the café's working devices (kind code 34).
#pragma once

#include "Game/scene/cGameDevice.h"
#include "Game/tGameActorFactory.h"

class cGameDeviceFactory : public tGameActorFactory<cGameDevice>
{
public:
    using tGameActorFactory<cGameDevice>::tGameActorFactory;

    tez::String getTypeName() const override { return "GameDevice"; }
    tez::UInt getType() const override { return cGameDevice::TYPE_DEVICE; }
};
