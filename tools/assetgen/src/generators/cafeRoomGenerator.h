// The café room of the game's first scene, in the warm colours of the
// interface art: a tiled floor for a grid of 12 x 10 cells on a wooden base,
// a striped back wall with two windows and a menu board, a side wall with a
// door, both with wooden wainscot, and an L-shaped counter with an espresso
// machine in the back corner. Three static meshes (floor, walls, counter)
// converted from OGRE XML, one material script with fixed-function, lit
// materials, and the textures they use.
//
// Room space: y up, the floor's top at y = 0, the grid's cells kCafeCellSize
// wide with the floor's centre at the origin; the back wall stands at
// z = -kCafeFloorDepth / 2 and the side wall at x = -kCafeFloorWidth / 2.
#pragma once

#include "cGeneratorRegistry.h"
#include "cImage.h"
#include "cStaticMesh.h"

#include <string>

namespace assetgen
{
    const double kCafeCellSize = 10.0;
    const int kCafeGridColumns = 12;
    const int kCafeGridRows = 10;
    const double kCafeFloorWidth = kCafeCellSize * kCafeGridColumns;
    const double kCafeFloorDepth = kCafeCellSize * kCafeGridRows;
    const double kCafeWallHeight = 32.0;

    const char* const kCafeFloorMesh = "scene/cafe_floor.mesh";
    const char* const kCafeWallsMesh = "scene/cafe_walls.mesh";
    const char* const kCafeCounterMesh = "scene/cafe_counter.mesh";
    const char* const kCafeMaterialFile = "scene/cafe_room.material";

    cStaticMesh buildCafeFloor();
    cStaticMesh buildCafeWalls();
    cStaticMesh buildCafeCounter();
    // Every material the three meshes name.
    std::string cafeRoomMaterialScript();

    // The textures by file name in the pack.
    cImage drawCafeFloorTexture();
    cImage drawCafeWallTexture();
    cImage drawCafeWoodTexture();
    cImage drawCafeDoorTexture();
    cImage drawCafeWindowTexture();
    cImage drawCafeMenuBoardTexture();

    // Adds the meshes, the material script and the textures to the game pack.
    void registerCafeRoomGenerators(cGeneratorRegistry& _registry);
}
