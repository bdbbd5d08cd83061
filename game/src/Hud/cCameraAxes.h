// The screen axes of a camera as a frame of the café floor: a world point p
// has the camera-axis coordinates (right . p, up . p, direction . p), taken
// from the camera's derived (world) right, up and view direction, so the
// café's scroll bounds can be written as a rectangle on the screen axes. The
// floor is the plane y = 0.
#pragma once

#include "utils/tezTypes.h"

#include <OgreVector.h>

namespace Ogre
{
    class Camera;
}

class cCameraAxes
{
public:
    // How close to the floor's plane a view direction may run before a
    // projection along it is refused.
    static constexpr tez::Float kMinFloorSlope = 1e-4f;

    // The camera's derived right, up and direction, normalised.
    explicit cCameraAxes(const Ogre::Camera& _camera);
    // Axes given directly (normalised here); they must be orthogonal.
    cCameraAxes(const Ogre::Vector3& _right, const Ogre::Vector3& _up, const Ogre::Vector3& _direction);

    // World point -> camera-axis coordinates.
    Ogre::Vector3 toAxes(const Ogre::Vector3& _world) const;
    // Camera-axis coordinates -> world point.
    Ogre::Vector3 toWorld(const Ogre::Vector3& _axes) const;
    // Moves _point along the view direction onto the floor (y = 0). False,
    // leaving the point alone, when the direction runs (nearly) parallel to
    // the floor and no such point exists.
    tez::Bool projectOntoFloor(Ogre::Vector3& _point) const;

    const Ogre::Vector3& getDirection() const { return mDirection; }

private:
    Ogre::Vector3 mRight;
    Ogre::Vector3 mUp;
    Ogre::Vector3 mDirection;
};
