// The café clock on the wall: its hand turns once per café day while the
// café is open.
#pragma once

#include "Game/scene/cGameDevice.h"
#include "utils/tezSingleton.h"

class cClock : public cGameDevice, public tez::cSingleton<cClock>
{
public:
    // Stopped, speed 0.
    explicit cClock(const tez::String& _name);

    tez::Bool isRunning() const { return mRunning; }
    void setRunning(tez::Bool _running) { mRunning = _running; }
    // Radians per second of café time.
    tez::Float getSpeed() const { return mSpeed; }
    void setSpeed(tez::Float _speed) { mSpeed = _speed; }

    // Turns the hand on by the café time that passed.
    void advance(tez::Float _seconds);

protected:
    ~cClock() override;

private:
    tez::Bool mRunning = false;
    tez::Float mSpeed = 0.0f;
};
