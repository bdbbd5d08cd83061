// The courier: the staff member who delivers the phone orders.
#pragma once

#include "Game/scene/cGamePersonal.h"

class cCourier : public cGamePersonal
{
public:
    explicit cCourier(const tez::String& _name);

protected:
    ~cCourier() override;
};
