/*
 * Adds two things to the staff member: its frame is skipped while the tutorial has a current tip,
 * and a mouse release is passed on to the leader.
 */
#include "Game/scene/cBandPlayer.h"

#include "Game/cCafeVisit.h"
#include "Game/cTutorial.h"
#include "utils/tezCallStack.h"

cBandPlayer::cBandPlayer(const tez::String& _name, cCafeVisit& _visit, fOnClicked _onClicked)
    : cGamePersonal(_name, _visit), mOnClicked(std::move(_onClicked))
{
}

cBandPlayer::~cBandPlayer() = default;

void cBandPlayer::process(tez::Float _seconds)
{
    const cTutorial* tutorial = visit().askAfter<cTutorial>();
    if (tutorial && tutorial->getCurrentTip())
        return;
    cGamePersonal::process(_seconds);
}

void cBandPlayer::mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info)
{
    try
    {
        cGamePersonal::mouseReleased(_event, _button, _info);
        // Calling an empty std::function would throw, so a player without a leader skips this.
        if (mOnClicked)
            mOnClicked(*this);
    }
    catch (...)
    {
        tez::rethrowTraced("cBandPlayer::mouseReleased");
    }
}
