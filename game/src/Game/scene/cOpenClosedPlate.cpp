#include "Game/scene/cOpenClosedPlate.h"

cOpenClosedPlate::cOpenClosedPlate(const tez::String& _name) : cGameDevice(_name)
{
}

cOpenClosedPlate::~cOpenClosedPlate() = default;
