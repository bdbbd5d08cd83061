/*
 * Builds and applies plane rotations for row vectors; rotateVector gives the same turn as
 * transformPoint with a matrix from makeRotationMatrix, without building one.
 */
#include "tezMath2d.h"

#include <cmath>

namespace tez
{
    void makeRotationMatrix(Ogre::Matrix3& _out, Float _angle)
    {
        const Float c = std::cos(_angle);
        const Float s = std::sin(_angle);
        _out = Ogre::Matrix3(c, -s, 0, s, c, 0, 0, 0, 1);
    }

    cVector2 transformPoint(const cVector2& _p, const Ogre::Matrix3& _m)
    {
        return cVector2(_p.x * _m[0][0] + _p.y * _m[1][0] + _m[2][0],
                        _p.x * _m[0][1] + _p.y * _m[1][1] + _m[2][1]);
    }

    void transformPointInPlace(cVector2& _p, const Ogre::Matrix3& _m)
    {
        _p = transformPoint(_p, _m);
    }

    cVector2 rotateVector(const cVector2& _v, Float _angle)
    {
        const Float c = std::cos(_angle);
        const Float s = std::sin(_angle);
        // A quarter turn (c = 0, s = 1) takes (1, 0) to (0, -1).
        return cVector2(_v.x * c + _v.y * s, -_v.x * s + _v.y * c);
    }
}
