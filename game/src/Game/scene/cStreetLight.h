// A device: the street lamp outside the café.
#pragma once

#include "Game/scene/cGameDevice.h"

class cStreetLight : public cGameDevice
{
public:
    explicit cStreetLight(const tez::String& _name);

protected:
    ~cStreetLight() override;
};
