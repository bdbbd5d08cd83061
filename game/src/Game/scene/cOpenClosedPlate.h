// A device: the café's open/closed sign by the door.
#pragma once

#include "Game/scene/cGameDevice.h"

class cOpenClosedPlate : public cGameDevice
{
public:
    explicit cOpenClosedPlate(const tez::String& _name);

protected:
    ~cOpenClosedPlate() override;
};
