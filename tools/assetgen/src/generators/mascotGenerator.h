// The game's test mascot: a cheerful cup of coffee with a round foam head,
// stubby arms and a saucer to stand on, flat-shaded in vertex colours (about
// 280 triangles), on a skeleton of five bones with two animations:
//   "Idle" (2 s, loops without a seam): a gentle bob with a swaying head and arms;
//   "Wave" (1.5 s, starts and ends at rest): the right arm rises, waves twice
//   and comes down again.
// It faces +z with y up and stands on the origin, 1.9 units tall. The mesh
// links to its skeleton by the skeleton's name in the pack.
#pragma once

#include "cGeneratorRegistry.h"
#include "cSkeleton.h"
#include "cSkinnedMesh.h"

#include <string>

namespace assetgen
{
    const char* const kMascotMeshFile = "models/mascot.mesh";
    const char* const kMascotSkeletonFile = "models/mascot.skeleton";
    const char* const kMascotMaterialFile = "models/mascot.material";
    // The material the mesh names, defined in kMascotMaterialFile.
    const char* const kMascotMaterial = "Mascot";

    const char* const kMascotIdle = "Idle";
    const double kMascotIdleLength = 2.0;
    const char* const kMascotWave = "Wave";
    const double kMascotWaveLength = 1.5;

    // Bones: "Root" (the saucer) carries "Body" (the cup), which carries
    // "Head", "Hand_L" and "Hand_R" (the mascot's own left and right arms).
    cSkeleton buildMascotSkeleton();
    cSkinnedMesh buildMascotMesh(const cSkeleton& _skeleton);
    // One unlit pass: the vertex colours already hold the shading.
    std::string mascotMaterialScript();

    // Adds the binary mesh and skeleton (converted from their XML forms) and
    // the material script to the game pack.
    void registerMascotGenerators(cGeneratorRegistry& _registry);
}
