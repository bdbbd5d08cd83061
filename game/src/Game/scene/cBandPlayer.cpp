#include "Game/scene/cBandPlayer.h"

#include "Game/cTutorial.h"
#include "utils/tezCallStack.h"

cBandPlayer::cBandPlayer(const tez::String& _name, fOnClicked _onClicked)
    : cGamePersonal(_name), mOnClicked(std::move(_onClicked))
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
        if (mOnClicked)
            mOnClicked(*this);
    }
    catch (...)
    {
        tez::rethrowTraced("cBandPlayer::mouseReleased");
    }
}
