// One cell of a café object's footprint, a child of its "Area".
#pragma once

#include "utils/tezTypes.h"
#include "utils/tezVector2.h"

struct sGeometryCell
{
    // No index: the cell is no action point of its own.
    static constexpr tez::UInt kNoIndex = 0xFFFFFFFFu;

    // Column and row in the footprint.
    tez::Int x = 0;
    tez::Int y = 0;
    // 1: the floor cell under it is blocked for walking while the object is placed.
    tez::UInt path = 0;
    // The action-point role (sActionPoint::eRole); 0 for none.
    tez::UInt role = 0;
    // Where garbage, a drink, a cake and an ice cream go, from the object.
    tez::Vector3 GarbageOffset = tez::Vector3::ZERO;
    tez::Vector3 CofeOffset = tez::Vector3::ZERO;
    tez::Vector3 TortOffset = tez::Vector3::ZERO;
    tez::Vector3 IceOffset = tez::Vector3::ZERO;
    // How a character at the point faces.
    tez::Float angle = 0.0f;
    // The object's own number for the point.
    tez::UInt index = kNoIndex;
    tez::cVector2 orgOffset{0, 0};
};
