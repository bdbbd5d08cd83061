// 2D rotations with row vectors: (x, y) maps to
// (x*m00 + y*m10 + m20, x*m01 + y*m11 + m21). Angles in radians.
#pragma once

#include "tezVector2.h"
#include <OgreMatrix3.h>

namespace tez
{
    // _out = [[cos a, -sin a, 0], [sin a, cos a, 0], [0, 0, 1]].
    void makeRotationMatrix(Ogre::Matrix3& _out, Float _angle);
    cVector2 transformPoint(const cVector2& _p, const Ogre::Matrix3& _m);
    void transformPointInPlace(cVector2& _p, const Ogre::Matrix3& _m);
    // (v.x cos a + v.y sin a, -v.x sin a + v.y cos a).
    cVector2 rotateVector(const cVector2& _v, Float _angle);
}
