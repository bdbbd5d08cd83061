// A device: the hand of the café's wall clock. It turns once per working
// day while the café is open (the running café turns it each frame, the
// open/closed sign starts and stops it) and keeps its angle in the save.
// Clicks leave it alone. A café has one clock, reached through the
// singleton.
#pragma once

#include "Game/scene/cGameDevice.h"
#include "utils/tezSingleton.h"

class cClock : public cGameDevice, public tez::cSingleton<cClock>
{
public:
    // Stopped, speed 0. A second clock raises "Object already exist."
    explicit cClock(const tez::String& _name);

    tez::Bool isRunning() const { return mIsRunning; }
    void setRunning(tez::Bool _running) { mIsRunning = _running; }
    // Radians per second of café time.
    tez::Float getSpeed() const { return mHandSpeed; }
    void setSpeed(tez::Float _speed) { mHandSpeed = _speed; }

    // Turns the hand on by the café time that passed: a roll about its
    // local z axis of -speed × _seconds.
    void advance(tez::Float _seconds);

    // The hand does nothing of a device's step: no cooking, no task, no
    // animation.
    void process(tez::Float _seconds) override;
    // The hand ignores clicks.
    void mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info) override;
    void mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info) override;
    // The device's section, then the hand's orientation as four Floats,
    // w, x, y, z. Read back, the hand takes it; one that is not a unit
    // quaternion fails the archive.
    void serialize(iArch& _arch) override;

protected:
    ~cClock() override;

private:
    tez::Float mHandSpeed = 0.0f;
    tez::Bool mIsRunning = false;
};
