/*
 * Converts between world and camera-axis coordinates: toAxes takes dot products with the three
 * axes, and toWorld sums the axes scaled by those values, which undoes toAxes only while the axes
 * are orthogonal and of unit length.
 */
#include "cCameraAxes.h"

#include <OgreCamera.h>
#include <cmath>

cCameraAxes::cCameraAxes(const Ogre::Camera& _camera)
    : cCameraAxes(_camera.getDerivedRight(), _camera.getDerivedUp(), _camera.getDerivedDirection())
{
}

cCameraAxes::cCameraAxes(const Ogre::Vector3& _right, const Ogre::Vector3& _up, const Ogre::Vector3& _direction)
    : mRight(_right.normalisedCopy()), mUp(_up.normalisedCopy()), mDirection(_direction.normalisedCopy())
{
}

Ogre::Vector3 cCameraAxes::toAxes(const Ogre::Vector3& _world) const
{
    return Ogre::Vector3(mRight.dotProduct(_world), mUp.dotProduct(_world), mDirection.dotProduct(_world));
}

Ogre::Vector3 cCameraAxes::toWorld(const Ogre::Vector3& _axes) const
{
    return mRight * _axes.x + mUp * _axes.y + mDirection * _axes.z;
}

tez::Bool cCameraAxes::projectOntoFloor(Ogre::Vector3& _point) const
{
    if (std::fabs(mDirection.y) < kMinFloorSlope)
        return false;
    // From (0, 10, 0) along (0, -0.5, 0.866) the factor is 20 and the point lands at (0, 0,
    // 17.32). A negative factor moves it backwards along the view.
    _point += mDirection * (-_point.y / mDirection.y);
    return true;
}
