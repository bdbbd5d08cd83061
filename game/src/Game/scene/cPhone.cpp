#include "Game/scene/cPhone.h"

cPhone::cPhone(const tez::String& _name) : cGameDevice(_name)
{
}

cPhone::~cPhone() = default;
