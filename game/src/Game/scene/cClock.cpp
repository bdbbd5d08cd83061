#include "Game/scene/cClock.h"

#include "Data/iArch.h"
#include "utils/tezCallStack.h"

#include <OgreQuaternion.h>
#include <OgreSceneNode.h>

#include <cmath>
#include <string>

cClock::cClock(const tez::String& _name) : cGameDevice(_name)
{
}

cClock::~cClock() = default;

void cClock::advance(tez::Float _seconds)
{
    if (Ogre::SceneNode* node = getSceneNode())
        node->roll(Ogre::Radian(-mHandSpeed * _seconds));
}

void cClock::process(tez::Float /*_seconds*/)
{
}

void cClock::mousePressed(const OIS::MouseEvent& /*_event*/, OIS::MouseButtonID /*_button*/, tez::sPickInfo& /*_info*/)
{
}

void cClock::mouseReleased(const OIS::MouseEvent& /*_event*/, OIS::MouseButtonID /*_button*/,
                           tez::sPickInfo& /*_info*/)
{
}

void cClock::serialize(iArch& _arch)
{
    try
    {
        cGameDevice::serialize(_arch);
        const Ogre::Quaternion orientation = getSceneNode() ? getOrientation() : Ogre::Quaternion::IDENTITY;
        tez::Float w = orientation.w, x = orientation.x, y = orientation.y, z = orientation.z;
        _arch << w << x << y << z;
        if (!_arch.isReading() || _arch.hasFailed())
            return;
        const tez::Float norm = w * w + x * x + y * y + z * z;
        if (!(std::fabs(norm - 1.0f) < 1e-3f))
            return _arch.fail("the clock hand's orientation is not a rotation (norm " + std::to_string(norm) + ")");
        if (getSceneNode())
            setOrientation(Ogre::Quaternion(w, x, y, z));
    }
    catch (...)
    {
        tez::rethrowTraced("cClock::serialize");
    }
}
