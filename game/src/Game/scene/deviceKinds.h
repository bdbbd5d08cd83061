// What a device's configuration Id decides about its actor: the class made
// for it and the render queue groups its entity and billboard are drawn in.
#pragma once

#include "utils/tezTypes.h"

enum eDeviceClass
{
    DC_ORDER_TABLE,          // Id contains "oficiant_table"
    DC_PHONE,                // Id contains "phone"
    DC_CLOCK,                // Id contains "arrow"
    DC_OPEN_CLOSED_PLATE,    // Id contains "door_tab"
    DC_STREET_LIGHT,         // Id is "street_light"
    DC_DEVICE                // anything else
};

// The tests in the order above; the first that matches wins.
eDeviceClass deviceClassOf(const tez::String& _configId);

// Render queue groups; kNoRenderGroup leaves the library's default.
struct sDeviceRenderGroups
{
    static constexpr tez::Int kNoRenderGroup = -1;

    tez::Int mEntity = kNoRenderGroup;
    tez::Int mBillboard = kNoRenderGroup;
};

// Each test applied on its own, in order, a later one overriding an earlier:
// "window" 80, "door_tab" 90, "garbage" 90 (contained); "FloorFlower_1" or
// "Aquarium" 91 for the billboard, "street_light" 79, "floor_light" 49 (equal).
sDeviceRenderGroups deviceRenderGroupsOf(const tez::String& _configId);

// The group of a device's shadow companion.
constexpr tez::Int kShadowRenderGroup = 90;
