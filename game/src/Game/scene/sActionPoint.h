// A place on the café floor where a character does something at a device:
// sits at a table or the bar, stands at a board, serves, uses a machine, or
// where a decoration is mounted.
#pragma once

#include "Data/sCellPoint.h"
#include "utils/tezTypes.h"

class cGameDevice;
class cGamePersonal;

struct sActionPoint
{
    // Roles, one per point.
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
        // The roles a visitor takes a place at.
        ROLES_SEAT = ROLE_TABLE_SEAT | ROLE_BAR_SEAT | ROLE_BOARD,
        // The roles of visitors' and staff's points, which the device's
        // free-point counter counts.
        ROLES_SERVICE = ROLES_SEAT | ROLE_OFICIANT | ROLE_USE,
        // The roles of decorations' mount points.
        ROLES_MOUNT = ROLE_FLOWERS | ROLE_HINGED | ROLE_EMBED
    };

    enum eOccupied : tez::UInt
    {
        FREE = 0,
        // Taken by a seat search or a lock.
        TAKEN = 1,
        // The visitor sits on it.
        SEATED = 2
    };

    // The key: the point's floor cell.
    tez::Int column = 0;
    tez::Int row = 0;
    tez::UInt role = 0;
    tez::UInt occupied = FREE;
    // The device's own number for the point (its footprint cell's "index").
    tez::Int index = -1;
    tez::Vector3 garbageOffset = tez::Vector3::ZERO;
    tez::Float angle = 0.0f;
    // Where products are put; zero for mount points.
    tez::Vector3 cofeOffset = tez::Vector3::ZERO;
    tez::Vector3 tortOffset = tez::Vector3::ZERO;
    tez::Vector3 iceOffset = tez::Vector3::ZERO;
    cGameDevice* device = nullptr;
    // A staff member has chosen the point's garbage to clear.
    bool claimedForCleaning = false;
    // The waiter who has claimed the seat's table for clearing.
    cGamePersonal* assignedWaiter = nullptr;

    tez::Bool matches(const sCellPoint& _key) const { return column == _key.mX && row == _key.mY; }
    // The owning device shows the point's garbage pile (a visitor has left
    // the seat); nothing without a device.
    void makeGarbage() const;
    // The owning device shows garbage on the point that is not being
    // removed already.
    tez::Bool hasGarbage() const;
};
