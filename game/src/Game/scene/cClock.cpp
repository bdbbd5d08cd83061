#include "Game/scene/cClock.h"

#include <OgreSceneNode.h>

cClock::cClock(const tez::String& _name) : cGameDevice(_name)
{
}

cClock::~cClock() = default;

void cClock::advance(tez::Float _seconds)
{
    if (Ogre::SceneNode* node = getSceneNode())
        node->roll(Ogre::Radian(-mSpeed * _seconds));
}
