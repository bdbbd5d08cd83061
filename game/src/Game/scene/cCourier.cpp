#include "Game/scene/cCourier.h"

cCourier::cCourier(const tez::String& _name) : cGamePersonal(_name)
{
}

cCourier::~cCourier() = default;
