#include "Game/scene/cBarista.h"

cBarista::cBarista(const tez::String& _name) : cGamePersonal(_name)
{
}

cBarista::~cBarista() = default;
