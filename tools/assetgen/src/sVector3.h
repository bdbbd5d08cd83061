// A point or direction in model space (OGRE's axes: x to the right, y up,
// z towards the viewer), with the few operations the model builders need.
#pragma once

#include <cmath>

namespace assetgen
{
    struct sVector3
    {
        double x = 0.0, y = 0.0, z = 0.0;

        sVector3 operator+(const sVector3& _other) const { return {x + _other.x, y + _other.y, z + _other.z}; }
        sVector3 operator-(const sVector3& _other) const { return {x - _other.x, y - _other.y, z - _other.z}; }
        sVector3 operator*(double _factor) const { return {x * _factor, y * _factor, z * _factor}; }

        double dot(const sVector3& _other) const { return x * _other.x + y * _other.y + z * _other.z; }
        sVector3 cross(const sVector3& _other) const
        {
            return {y * _other.z - z * _other.y, z * _other.x - x * _other.z, x * _other.y - y * _other.x};
        }
        double length() const { return std::sqrt(dot(*this)); }
        // The same direction with length 1; the zero vector stays zero.
        sVector3 normalised() const
        {
            const double size = length();
            return size > 0.0 ? *this * (1.0 / size) : *this;
        }
        // Each component scaled by the matching one of _factors.
        sVector3 scaled(const sVector3& _factors) const { return {x * _factors.x, y * _factors.y, z * _factors.z}; }
    };
}
