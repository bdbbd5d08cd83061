// What the café's camera sees around the room: the ground the room stands on,
// a pavement of light stones around it with a path from the door, warm grass
// beyond with low hedges along the pavement's edge, trees and street lamps.
// One static model in vertex colours (the café models' material), so it is
// flat-shaded in the same afternoon light as the furniture.
//
// Room space as the café room's (cafeRoomGenerator.h): the floor's top at
// y = 0, its wooden base down to y = kCafeGroundLevel, where the ground lies.
// The ground reaches kCafeGroundReach units from the room's centre every way,
// beyond what any view of the café shows.
#pragma once

#include "cGeneratorRegistry.h"
#include "cSkinnedMesh.h"

namespace assetgen
{
    const char* const kCafeSurroundingsMesh = "scene/cafe_surroundings.mesh";
    const double kCafeGroundLevel = -4.0;
    const double kCafeGroundReach = 800.0;
    // Where the café's own street lamp stands, on the pavement off the
    // room's front corner by the door wall, where the camera sees it whole;
    // its glass is 30 to 34 units over the ground.
    const double kCafeStreetLampX = -67.0;
    const double kCafeStreetLampZ = 57.0;

    cSkinnedMesh buildCafeSurroundings();

    void registerCafeSurroundingsGenerator(cGeneratorRegistry& _registry);
}
