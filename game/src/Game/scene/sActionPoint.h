// A place on the café floor where a character does something at a device:
// sits at a table or the bar, serves, uses a machine, or where a decoration
// is mounted.
#pragma once

#include "utils/tezTypes.h"

class cGameDevice;

struct sActionPoint
{
    // Role bits.
    enum eRole : tez::UInt
    {
        ROLE_TABLE_SEAT = 1,
        ROLE_BAR_SEAT = 2,
        ROLE_BOARD = 4,
        ROLE_OFICIANT = 8,
        ROLE_USE = 16,
        ROLE_FLOWERS = 32,
        ROLE_HINGED = 64,
        ROLE_EMBED = 128,
        // The roles a visitor can sit down at.
        ROLES_SEAT = ROLE_TABLE_SEAT | ROLE_BAR_SEAT | ROLE_BOARD
    };

    tez::Int mX = 0;
    tez::Int mY = 0;
    tez::UInt mRoles = 0;
    // Degrees a character at the point turns to face the device.
    tez::Float mAngle = 0.0f;
    tez::Bool mOccupied = false;
    // The device the point belongs to.
    cGameDevice* mDevice = nullptr;
};
