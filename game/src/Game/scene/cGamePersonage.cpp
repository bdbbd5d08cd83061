#include "Game/scene/cGamePersonage.h"

tez::UInt cGamePersonage::msInstanceCounter = 0;

cGamePersonage::cGamePersonage(const tez::String& _name) : cGameActor(_name), mSerial(msInstanceCounter++)
{
}

cGamePersonage::cGamePersonage(const cGamePersonage& _other)
    : cGameActor(_other), mSerial(msInstanceCounter++), mDirection(_other.mDirection)
{
}

cGamePersonage::~cGamePersonage() = default;

tez::UInt cGamePersonage::getType() const
{
    return TYPE_PERSONAGE;
}

tez::Float cGamePersonage::getSpeed() const
{
    return 0.0f;
}

tez::Float cGamePersonage::getRotSpeed() const
{
    return 0.0f;
}
