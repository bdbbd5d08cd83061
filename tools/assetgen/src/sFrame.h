// A place and three axes at right angles, each of length 1, given in a
// model's space: where a bone is and how it is turned.
#pragma once

#include "sVector3.h"

namespace assetgen
{
    struct sFrame
    {
        sVector3 origin;
        sVector3 axes[3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};

        // A direction or point given in the frame's axes, in the model's space.
        sVector3 directionFrom(const sVector3& _local) const
        {
            return axes[0] * _local.x + axes[1] * _local.y + axes[2] * _local.z;
        }
        sVector3 pointFrom(const sVector3& _local) const { return origin + directionFrom(_local); }
        // A direction or point of the model's space in the frame's axes.
        sVector3 directionIn(const sVector3& _model) const
        {
            return {_model.dot(axes[0]), _model.dot(axes[1]), _model.dot(axes[2])};
        }
        sVector3 pointIn(const sVector3& _model) const { return directionIn(_model - origin); }
    };
}
