/*
 * Builds the hands as a child scene node of the device, turns that node step by step and saves
 * nothing of it but its orientation. All of this hangs on mHands: while it is null, advancing does
 * nothing and the getters give neutral values. The per-frame step is empty, so the hands move when
 * advance is called or an archive is read. The layout has to be loaded before an archive is read,
 * or the stored turn is checked and then dropped.
 */
#include "Game/scene/cClock.h"

#include "Data/iArch.h"
#include "Game/cCafeVisit.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

#include <OgreQuaternion.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <cmath>
#include <string>

cClock::cClock(const tez::String& _name, cCafeVisit& _visit) : cGameDevice(_name, _visit)
{
    _visit.seat(*this);
}

cClock::~cClock()
{
    visit().unseat(*this);
    if (!mHands)
        return;
    // The node is asked for its scene manager while it still exists; the entity is detached before
    // it is destroyed, so the node never holds a dead object.
    Ogre::SceneManager* scene = mHands->getCreator();
    mHands->detachAllObjects();
    scene->destroyEntity(mHandsEntity);
    scene->destroySceneNode(mHands);
}

void cClock::loadXML(tez::iXml* _xml)
{
    try
    {
        cGameDevice::loadXML(_xml);
        tez::iXml* hands = nullptr;
        // A second load keeps the hands already built; new ones would overwrite the pointers the
        // destructor needs to destroy the first pair.
        if (mHands || !_xml->getChild("Hands", hands))
            return;
        Ogre::Vector3 centre = Ogre::Vector3::ZERO;
        tez::fromString(centre, hands->getAttribute("Centre"));
        mHandsEntity = getSceneManager()->createEntity(hands->getAttribute("meshFile"));
        mHands = getSceneNode()->createChildSceneNode(centre);
        mHands->attachObject(mHandsEntity);
    }
    catch (...)
    {
        tez::rethrowTraced("void cClock::loadXML(iXml* _xml)");
    }
}

void cClock::advance(tez::Float _seconds)
{
    // At speed 0.1, a step of 2 seconds rolls by -0.2 radians. The running flag is not looked at
    // here, so the caller must skip the call for a stopped clock.
    if (mHands)
        mHands->roll(Ogre::Radian(-mHandSpeed * _seconds));
}

Ogre::Quaternion cClock::getHandsOrientation() const
{
    return mHands ? mHands->getOrientation() : Ogre::Quaternion::IDENTITY;
}

Ogre::Vector3 cClock::getHandsCentre() const
{
    return mHands ? mHands->getPosition() : Ogre::Vector3::ZERO;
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
        const Ogre::Quaternion orientation = getHandsOrientation();
        tez::Float w = orientation.w, x = orientation.x, y = orientation.y, z = orientation.z;
        _arch << w << x << y << z;
        if (!_arch.isReading() || _arch.hasFailed())
            return;
        const tez::Float norm = w * w + x * x + y * y + z * z;
        // The squared norm may be off by less than 0.001: (1, 0, 0, 0) passes, (0.9, 0, 0, 0)
        // gives 0.81 and fails. The negated test also catches NaN, for which the comparison is
        // false.
        if (!(std::fabs(norm - 1.0f) < 1e-3f))
            return _arch.fail("the clock hand's orientation is not a rotation (norm " + std::to_string(norm) + ")");
        if (mHands)
            mHands->setOrientation(Ogre::Quaternion(w, x, y, z));
    }
    catch (...)
    {
        tez::rethrowTraced("cClock::serialize");
    }
}
