// The factory "GamePersonage" of the café's walking characters (kind code 35).
#pragma once

#include "Game/scene/cGamePersonage.h"
#include "Game/tGameActorFactory.h"

class cGamePersonageFactory : public tGameActorFactory<cGamePersonage>
{
public:
    using tGameActorFactory<cGamePersonage>::tGameActorFactory;

    tez::String getTypeName() const override { return "GamePersonage"; }
    tez::UInt getType() const override { return cGamePersonage::TYPE_PERSONAGE; }
};
