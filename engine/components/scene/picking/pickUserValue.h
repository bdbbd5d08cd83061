// The pick record that an object of an actor carries as its user value
// (cActor::attachPickInfo). Both strategies read it from what the mouse is
// over, in the middle of input handling or of a render.
#pragma once

#include "scene/scenePickInfo.h"
#include <OgreAny.h>

namespace tez
{
    // The record _value holds; null when it is empty or holds a value of
    // another kind (such an object is not pickable).
    inline sPickInfo* pickInfoOf(const Ogre::Any& _value)
    {
        sPickInfo* const* info = Ogre::any_cast<sPickInfo*>(&_value);
        return info ? *info : nullptr;
    }
}
