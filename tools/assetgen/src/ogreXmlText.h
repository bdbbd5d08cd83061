// Numbers and vectors written the way OGRE's XML mesh and skeleton formats
// read them, always giving the same text for the same value.
#pragma once

#include "sVector3.h"

#include <string>

namespace assetgen
{
    // Base 10 with "." as decimal point, at most six decimals, trailing zeros
    // dropped, and never "-0".
    std::string formatNumber(double _value);

    // The attributes ` x="…" y="…" z="…"`, with a leading blank.
    std::string xyzAttributes(const sVector3& _vector);
}
