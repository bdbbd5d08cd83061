// The devices a café has one of (the wall clock, the street light, the
// open/closed sign), found in the café's scene: the café adds every device it
// makes to its scene, where the device stays, placed or not, until it is
// deleted.
#pragma once

#include "scene/sceneScene.h"

namespace oneOfAKind
{
    // The device of class T among the actors of _scene; null without a
    // scene or without such a device.
    template <typename T>
    T* find(const tez::cScene* _scene)
    {
        if (!_scene)
            return nullptr;
        for (const auto& entry : _scene->getActors())
            if (T* device = dynamic_cast<T*>(entry.second))
                return device;
        return nullptr;
    }
}
