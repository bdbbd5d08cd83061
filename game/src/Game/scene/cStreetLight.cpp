#include "Game/scene/cStreetLight.h"

cStreetLight::cStreetLight(const tez::String& _name) : cGameDevice(_name)
{
}

cStreetLight::~cStreetLight() = default;
