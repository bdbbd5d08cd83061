// What the café's furniture and people have in common: flat-shaded models in
// vertex colours, lit once by the afternoon light of the café scene, drawn
// with one material that keeps those colours, and written into the game pack
// as binary meshes without skeletons.
//
// Model space is room space: y up, the floor at y = 0, the front towards +z
// (where the café's camera looks from), one floor cell kCafeModelCell units
// wide.
#pragma once

#include "cGeneratorRegistry.h"
#include "cSkinnedMesh.h"
#include "meshSolids.h"

#include <functional>
#include <string>

namespace assetgen
{
    // The width of a floor cell of "game/pole.xml".
    const double kCafeModelCell = 5.0;
    // The top of a chair's or sofa's seat over the floor: where a sitting
    // figure's hips rest with its feet on the floor.
    const double kCafeSeatHeight = 4.4;

    const char* const kCafeModelMaterialFile = "models/cafe_models.material";
    // The material every café model names, defined in kCafeModelMaterialFile.
    const char* const kCafeModelMaterial = "CafeModel";

    // An empty model lit from the scene's sun.
    cSkinnedMesh newCafeModel();
    // A surface of that colour (0xRRGGBB).
    sSurface paint(uint32_t _rgb);

    // One unlit pass: the vertex colours already hold the shading.
    std::string cafeModelMaterialScript();

    // Adds the model _build makes to the game pack as the binary mesh _path.
    void addCafeModel(cGeneratorRegistry& _registry, const std::string& _path,
                      const std::function<cSkinnedMesh()>& _build);
    // Adds the material script to the game pack.
    void registerCafeModelMaterial(cGeneratorRegistry& _registry);
}
