// The glow of the café's street lamp off the room's front corner, the café's
// street light device, added to the game pack:
//   models/devices/street_light_glow.png   256x128: on the left half a warm
//                                          halo round the lamp's glass, on
//                                          the right half the pool of light
//                                          it throws on the pavement
//   models/devices/street_light.mesh       the halo as a card turned to the
//                                          café camera, centred on the lamp's
//                                          glass at the origin, and the pool
//                                          lying on the ground under it
//   models/devices/street_light.material   "street_light_glow": alpha
//                                          blended and unlit, its texture in
//                                          technique 0, pass 0, unit 0, so
//                                          the glow fades by that unit's alpha
// Every file comes out the same on every run.
#pragma once

#include "cGeneratorRegistry.h"
#include "cImage.h"
#include "cStaticMesh.h"

#include <string>

namespace assetgen
{
    const char* const kStreetLightMesh = "models/devices/street_light.mesh";
    const char* const kStreetLightTexture = "models/devices/street_light_glow.png";
    const char* const kStreetLightMaterialFile = "models/devices/street_light.material";
    const char* const kStreetLightMaterial = "street_light_glow";
    // The glass's height over the ground: the device stands at the glass.
    const double kStreetLightGlassHeight = 32.0;

    cImage streetLightGlowImage();
    cStaticMesh streetLightGlowMesh();
    std::string streetLightMaterialScript();

    void registerStreetLightGlowGenerators(cGeneratorRegistry& _registry);
}
