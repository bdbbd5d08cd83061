#include "Game/scene/cBandPlayer.h"

#include "Game/cTutorial.h"
#include "Game/scene/cMusician.h"
#include "utils/tezCallStack.h"

cBandPlayer::cBandPlayer(const tez::String& _name, cMusician* _leader) : cGamePersonal(_name), mLeader(_leader)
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

void cBandPlayer::mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info)
{
    try
    {
        cGamePersonal::mouseReleased(_event, _button, _info);
        if (mLeader)
            mLeader->onPlayerClicked(*this);
    }
    catch (...)
    {
        tez::rethrowTraced("cBandPlayer::mouseReleased");
    }
}
