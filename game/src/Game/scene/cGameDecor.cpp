#include "Game/scene/cGameDecor.h"

cGameDecor::cGameDecor(const tez::String& _name) : cGameActor(_name)
{
}

cGameDecor::cGameDecor(const cGameDecor& _other) = default;

cGameDecor::~cGameDecor() = default;

tez::UInt cGameDecor::getType() const
{
    return TYPE_DECOR;
}
