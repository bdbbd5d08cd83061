// A device: the café's wall clock. Its face hangs where the device stands;
// its hands turn about the face's centre once per working day while the café
// is open (the running café turns them each frame, the open/closed sign
// starts and stops them) and keep their angle in the save. Clicks leave it
// alone. A café has one clock, reached through the singleton.
//
// Layout: the device's, and "Hands": "meshFile", the hands' model about its
// own origin, and "Centre", the face's centre in the device's model, where
// that origin goes.
#pragma once

#include "Game/scene/cGameDevice.h"
#include "utils/tezSingleton.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

namespace Ogre
{
    class Entity;
    class SceneNode;
}

class cClock : public cGameDevice, public tez::cSingleton<cClock>
{
public:
    // Stopped, speed 0; the clock of _visit while it lives. A second clock
    // raises "Object already exist."
    explicit cClock(const tez::String& _name, cCafeVisit& _visit);

    tez::Bool isRunning() const { return mIsRunning; }
    void setRunning(tez::Bool _running) { mIsRunning = _running; }
    // Radians per second of café time.
    tez::Float getSpeed() const { return mHandSpeed; }
    void setSpeed(tez::Float _speed) { mHandSpeed = _speed; }

    // Turns the hands on by the café time that passed: a roll about their
    // local z axis, through the face's centre, of -speed × _seconds.
    void advance(tez::Float _seconds);
    // The hands' turn (identity before the first).
    Ogre::Quaternion getHandsOrientation() const;
    // Where the hands turn, in the device's model; (0, 0, 0) without hands.
    Ogre::Vector3 getHandsCentre() const;

    // The device's layout, then the hands on a node of their own at the
    // face's centre. A clock without "Hands" turns nothing.
    void loadXML(tez::iXml* _xml) override;
    // The hand does nothing of a device's step: no cooking, no task, no
    // animation.
    void process(tez::Float _seconds) override;
    // The hand ignores clicks.
    void mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info) override;
    void mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info) override;
    // The device's section, then the hands' orientation as four Floats,
    // w, x, y, z. Read back, the hands take it; one that is not a unit
    // quaternion fails the archive.
    void serialize(iArch& _arch) override;

protected:
    ~cClock() override;

private:
    // The hands' node, a child of the device's at the face's centre, and
    // their model on it; null without hands.
    Ogre::SceneNode* mHands = nullptr;
    Ogre::Entity* mHandsEntity = nullptr;
    tez::Float mHandSpeed = 0.0f;
    tez::Bool mIsRunning = false;
};
