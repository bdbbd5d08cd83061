// One cell of a café object's footprint, from the "Area" of its geometry
// file: where it lies relative to the object's own cell, whether it blocks
// the walkways, and the action point roles it offers.
#pragma once

#include "utils/tezTypes.h"

struct sFootprintCell
{
    // Offset from the object's cell, the area's origin already taken off.
    tez::Int mX = 0;
    tez::Int mY = 0;
    tez::Bool mBlocksPath = false;
    tez::UInt mRoles = 0;
    tez::Float mAngle = 0.0f;
};
