// A device: the serving table where prepared orders wait for the waiter.
#pragma once

#include "Game/scene/cGameDevice.h"

class cGameOrderTable : public cGameDevice
{
public:
    explicit cGameOrderTable(const tez::String& _name);

protected:
    ~cGameOrderTable() override;
};
