#include "Game/scene/cBandPlayer.h"

#include "Game/cTutorial.h"

cBandPlayer::cBandPlayer(const tez::String& _name) : cGamePersonal(_name)
{
}

cBandPlayer::~cBandPlayer() = default;

void cBandPlayer::process(tez::Float _seconds)
{
    const cTutorial* tutorial = cTutorial::getInstance();
    if (tutorial && tutorial->getCurrentTip())
        return;
    cGamePersonal::process(_seconds);
}
