#include "Game/scene/cMusician.h"

cMusician::cMusician(const tez::String& _name) : cGamePersonal(_name)
{
}

cMusician::~cMusician() = default;

void cMusician::onRemovedFromScene()
{
    mPlaying = false;
}
