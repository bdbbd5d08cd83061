// The café's people: visitors and staff as stylised figures with rounded
// bodies and heads, each kind in its own colours, hair and accessories (a
// barista's apron, a courier's cap, a tourist's sun hat ...), so a player
// tells them apart at a glance. Adults stand about 17 units tall, a child
// about 11; they face +x, their left on -z, and stand on the origin. Each
// figure is skinned to its own skeleton (cafeFigureRig.h), which carries
// every animation of cafeFigureAnimations.h at the figure's size.
#pragma once

#include "cGeneratorRegistry.h"
#include "cSkeleton.h"
#include "cSkinnedMesh.h"

#include <string>
#include <vector>

namespace assetgen
{
    // The folder of the figures in the game pack; a figure's mesh is
    // "<folder>/<kind>.mesh" and its skeleton "<folder>/<kind>.skeleton",
    // kind being a customer or staff record's Id.
    const char* const kCafeFigureFolder = "models/people";

    // The kinds there are figures for: every customer and staff record of
    // the default database.
    std::vector<std::string> cafeFigureKinds();
    // The customers' kinds among them.
    std::vector<std::string> cafeVisitorKinds();
    std::string cafeFigureMesh(const std::string& _kind);
    std::string cafeFigureSkeleton(const std::string& _kind);

    // The figure of that kind and its skeleton with every animation;
    // std::invalid_argument for another kind.
    cSkinnedMesh buildCafeFigure(const std::string& _kind);
    cSkeleton buildCafeFigureSkeleton(const std::string& _kind);
    // The figure of that kind as its skeleton holds it at _phase (0 to 1) of
    // the animation _name; std::invalid_argument for another kind or name.
    cSkinnedMesh posedCafeFigure(const std::string& _kind, const std::string& _animation, double _phase);

    void registerCafeFigureGenerators(cGeneratorRegistry& _registry);
}
