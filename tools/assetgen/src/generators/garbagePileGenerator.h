// The leftovers a visitor leaves on a table, in the café style, added to the
// game pack:
//   models/garbage/garbage.png       256x128: a crumpled napkin, a cup on its
//                                    side with a drop of coffee, crumbs
//   models/garbage/garbage.mesh      one card of 3.2 x 1.6 units standing on its
//                                    bottom edge at the origin, turned to the
//                                    café camera and leaning back as the
//                                    camera looks down, so the pile reads as
//                                    a picture from where the player looks
//   models/garbage/garbage.material  "garbage": alpha blended and unlit, its
//                                    texture in technique 0, pass 0, unit 0,
//                                    so a pile fades by that unit's alpha
// Every file comes out the same on every run.
#pragma once

#include "cGeneratorRegistry.h"
#include "cImage.h"
#include "cStaticMesh.h"

#include <string>

namespace assetgen
{
    const char* const kGarbageMesh = "models/garbage/garbage.mesh";
    const char* const kGarbageTexture = "models/garbage/garbage.png";
    const char* const kGarbageMaterialFile = "models/garbage/garbage.material";
    const char* const kGarbageMaterial = "garbage";
    // The card's size in model units.
    const double kGarbageWidth = 3.2;
    const double kGarbageHeight = 1.6;

    cImage garbagePileImage();
    cStaticMesh garbagePileMesh();
    std::string garbageMaterialScript();

    void registerGarbagePileGenerators(cGeneratorRegistry& _registry);
}
