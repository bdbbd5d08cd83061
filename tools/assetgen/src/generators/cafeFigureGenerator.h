// The café's people: visitors and staff as stylised figures with rounded
// bodies and heads, each kind in its own colours, hair and accessories (a
// barista's apron, a courier's cap, a tourist's sun hat ...), so a player
// tells them apart at a glance. Adults stand about 17 units tall, a child
// about 11; they face +z and stand on the origin. No skeleton: they move
// as a whole.
#pragma once

#include "cGeneratorRegistry.h"
#include "cSkinnedMesh.h"

#include <string>
#include <vector>

namespace assetgen
{
    // The folder of the figures in the game pack; a figure's mesh is
    // "<folder>/<kind>.mesh", kind being a customer or staff record's Id.
    const char* const kCafeFigureFolder = "models/people";
    // The ground shadow of the characters: its material and texture.
    const char* const kPersonageShadowMaterial = "personageshadow";
    const char* const kPersonageShadowTexture = "models/people/personageshadow.png";

    // The kinds there are figures for: every customer and staff record of
    // the default database.
    std::vector<std::string> cafeFigureKinds();
    // The figure of that kind; std::invalid_argument for another kind.
    cSkinnedMesh buildCafeFigure(const std::string& _kind);

    void registerCafeFigureGenerators(cGeneratorRegistry& _registry);
}
