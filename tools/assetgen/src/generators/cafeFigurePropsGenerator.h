// The things the café's people carry on their bones: the waiters' and
// baristas' salver (on "Wrist_L"), the courier's bag (on "Wrist_R"), the
// musician's guitar and the saxophonist's saxophone (on the instrument bone
// in front of the chest). Each is modelled around its bone's origin in the
// bone's resting axes, which are the figure's own (cafeFigureRig.h): y up,
// the figure facing +z, its left on +x. With them the band's microphone
// stand, which stands on the floor at its origin, y up.
#pragma once

#include "cGeneratorRegistry.h"
#include "cSkinnedMesh.h"

#include <string>
#include <vector>

namespace assetgen
{
    const char* const kSalverMesh = "models/people/salver.mesh";
    const char* const kCourierBagMesh = "models/people/courier_bag.mesh";
    const char* const kGuitarMesh = "models/people/guitar.mesh";
    const char* const kSaxophoneMesh = "models/people/saxophone.mesh";
    const char* const kMicrophoneMesh = "models/people/microphone.mesh";

    // The paths above; std::invalid_argument for another.
    std::vector<std::string> cafeFigurePropNames();
    cSkinnedMesh buildCafeFigureProp(const std::string& _path);

    void registerCafeFigurePropGenerators(cGeneratorRegistry& _registry);
}
