// The soft dark blob under every walking character: the material
// "personageshadow" the game puts on the flat 70 by 70 unit square it lays
// under each visitor and staff member, and its texture. The blob fills only
// the middle of the texture, as wide as a figure's footprint on that square;
// the rest is clear.
#pragma once

#include "cGeneratorRegistry.h"
#include "cImage.h"

#include <string>

namespace assetgen
{
    const char* const kPersonageShadowMaterial = "personageshadow";
    const char* const kPersonageShadowMaterialFile = "models/people/personageshadow.material";
    const char* const kPersonageShadowTexture = "models/people/personageshadow.png";

    // The side of the square the game lays the texture on, in room units,
    // and the radius of the shadow it shows on it.
    const double kPersonageShadowPlane = 70.0;
    const double kPersonageShadowRadius = 4.2;

    // Black, its alpha falling from the middle to nothing at the blob's edge.
    cImage personageShadowImage();
    // Alpha blended, no depth writes, lifted off the floor by a depth bias;
    // the texture in technique 0, pass 0, texture unit 0.
    std::string personageShadowMaterialScript();

    void registerPersonageShadowGenerators(cGeneratorRegistry& _registry);
}
