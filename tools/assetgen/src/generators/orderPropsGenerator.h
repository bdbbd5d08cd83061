// The pictures that float over an order in the café scene, in the café
// style, with their materials (alpha blended, unlit, the texture in
// technique 0, pass 0, unit 0), added to the game pack:
//   models/orders/order_smell.png    512x256 a sheet of 4 x 2 frames of a
//                                    soft cloud of smell rising and swaying
//   models/orders/order_progress.png 1152x32 a strip of 9 frames of the
//                                    freshness bar, full and fresh green in
//                                    frame 0, through yellow, to a short red
//                                    stub in frame 8
//   models/orders/order_plate.png    256x160 a round plate seen from above at
//                                    the café camera's slant
//   models/orders/orderprops.material the materials "Garbage2" (the smell),
//                                    "stateProgress" and "plate"
// Every picture comes out the same on every run.
#pragma once

#include "cGeneratorRegistry.h"
#include "cImage.h"

#include <string>

namespace assetgen
{
    const char* const kOrderPropsMaterialFile = "models/orders/orderprops.material";
    const char* const kOrderSmellTexture = "models/orders/order_smell.png";
    const char* const kOrderProgressTexture = "models/orders/order_progress.png";
    const char* const kOrderPlateTexture = "models/orders/order_plate.png";

    // Frames of the smell sheet and of the freshness strip.
    const uint32_t kOrderSmellColumns = 4;
    const uint32_t kOrderSmellRows = 2;
    const uint32_t kOrderProgressFrames = 9;

    cImage orderSmellImage();
    cImage orderProgressImage();
    cImage orderPlateImage();
    // The three materials, each with its texture clamped at the edges.
    std::string orderPropsMaterialScript();

    void registerOrderPropsGenerators(cGeneratorRegistry& _registry);
}
