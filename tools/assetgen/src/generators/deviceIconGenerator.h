// The device shop's item icons: every café model (cafeFurnitureGenerator.h)
// drawn as the player sees it on the café floor, from above and to the
// front-right, centred in a 128x128 RGBA picture with a soft shadow under
// it, added to the game pack as "game/shop/<model name>.png". A device's
// record names the icon of the model its geometry file places.
// Every picture comes out the same on every run.
#pragma once

#include "cGeneratorRegistry.h"
#include "cImage.h"
#include "cSkinnedMesh.h"

#include <cstdint>

namespace assetgen
{
    // Side of every device icon.
    const uint32_t kDeviceIconSize = 128;
    // The folder of the icons in the game pack.
    const char* const kDeviceIconFolder = "game/shop";

    // The flat-shaded mesh seen from the café camera's side, fitted into a
    // _size x _size picture with a margin; transparent around it.
    cImage drawMeshIcon(const cSkinnedMesh& _mesh, uint32_t _size);

    // Adds the icon of every café model as a PNG to the game pack.
    void registerDeviceIconGenerators(cGeneratorRegistry& _registry);
}
