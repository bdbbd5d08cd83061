// The café's devices and decorations as the floor places them: drink
// machines on small wooden cabinets, glass showcases with cakes, pastries and
// ice cream, a chest freezer, bar counters, cash desks, cupboards, serving
// tables, tables with chairs, stools, sofas, flowers, lamps, a wall clock,
// the open/closed sign and what closes the café's expansions
// (cafeExpansionGenerator.h), in the warm woods and creams of the café.
//
// Each model stands on the centre of its device's origin cell; the cells of
// its footprint ("Area" of the device's geometry file) reach towards +x
// (columns) and +z (rows), kCafeModelCell units each, and the side a barista
// or a guest uses faces +z. Styles come in pine, walnut and marble.
#pragma once

#include "cGeneratorRegistry.h"
#include "cSkinnedMesh.h"

#include <string>
#include <vector>

namespace assetgen
{
    // The folder of the devices' meshes in the game pack; a device's mesh is
    // "<folder>/<name>.mesh", the name its geometry file gives.
    const char* const kCafeFurnitureFolder = "models/devices";

    // The names there are models for: every device geometry of the default data.
    std::vector<std::string> cafeFurnitureNames();
    // The model of that name; std::invalid_argument for another name.
    cSkinnedMesh buildCafeFurniture(const std::string& _name);

    void registerCafeFurnitureGenerators(cGeneratorRegistry& _registry);
}
