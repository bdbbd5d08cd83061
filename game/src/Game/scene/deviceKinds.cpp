/*
 * Derives a device's actor class and render groups purely from the text of its configuration Id,
 * matched case-sensitively.
 */
#include "Game/scene/deviceKinds.h"

namespace
{
    bool contains(const tez::String& _text, const char* _part)
    {
        return _text.find(_part) != tez::String::npos;
    }
}

eDeviceClass deviceClassOf(const tez::String& _configId)
{
    if (contains(_configId, "oficiant_table"))
        return DC_ORDER_TABLE;
    // The order of the tests matters for an Id holding several parts: "phone_arrow" gives
    // DC_PHONE, never DC_CLOCK.
    if (contains(_configId, "phone"))
        return DC_PHONE;
    if (contains(_configId, "arrow"))
        return DC_CLOCK;
    if (contains(_configId, "door_tab"))
        return DC_OPEN_CLOSED_PLATE;
    if (_configId == "street_light")
        return DC_STREET_LIGHT;
    return DC_DEVICE;
}

sDeviceRenderGroups deviceRenderGroupsOf(const tez::String& _configId)
{
    sDeviceRenderGroups groups;
    if (contains(_configId, "window"))
        groups.mEntity = 80;
    if (contains(_configId, "door_tab"))
        groups.mEntity = 90;
    if (contains(_configId, "garbage"))
        groups.mEntity = 90;
    // Whole Ids are compared here, so "Aquarium_2" keeps the default. Only the billboard's group
    // changes; the entity's stays kNoRenderGroup for these two.
    if (_configId == "FloorFlower_1" || _configId == "Aquarium")
        groups.mBillboard = 91;
    if (_configId == "street_light")
        groups.mEntity = 79;
    if (_configId == "floor_light")
        groups.mEntity = 49;
    return groups;
}
