#include "Game/scene/cWaiter.h"

cWaiter::cWaiter(const tez::String& _name) : cGamePersonal(_name)
{
}

cWaiter::~cWaiter() = default;
