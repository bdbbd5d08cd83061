// A player of the musician's band: a plain staff member the musician owns,
// leads through its own behaviour machine and pays with itself. It chooses
// no job; while a tutorial tip is up it stands completely still, as the
// musician does. A click on it is a click on the band: its leader hears of
// it.
#pragma once

#include "Game/scene/cGamePersonal.h"

#include <functional>

class cBandPlayer : public cGamePersonal
{
public:
    // What a click on the player tells its leader.
    typedef std::function<void(cBandPlayer&)> fOnClicked;

    // Led by the one _onClicked tells (empty: by nobody).
    cBandPlayer(const tez::String& _name, cCafeVisit& _visit, fOnClicked _onClicked);

    // Nothing at all while a tutorial tip is up (not even its animation);
    // otherwise the staff member's frame.
    void process(tez::Float _seconds) override;
    // The staff member's release, then the leader's click by a player
    // (a press and its release may fall in one frame, in which the player
    // is never seen held).
    void mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info) override;

protected:
    ~cBandPlayer() override;

private:
    fOnClicked mOnClicked;
};
