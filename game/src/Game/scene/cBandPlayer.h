// A player of the musician's band: a plain staff member the musician owns,
// leads through its own behaviour machine and pays with itself. It chooses
// no job; while a tutorial tip is up it stands completely still, as the
// musician does.
#pragma once

#include "Game/scene/cGamePersonal.h"

class cBandPlayer : public cGamePersonal
{
public:
    explicit cBandPlayer(const tez::String& _name);

    // Nothing at all while a tutorial tip is up (not even its animation);
    // otherwise the staff member's frame.
    void process(tez::Float _seconds) override;

protected:
    ~cBandPlayer() override;
};
