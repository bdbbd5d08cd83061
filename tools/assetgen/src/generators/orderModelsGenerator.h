// What an order on a serving place shows, in the café style, added to the
// game pack:
//   models/orders/<product>.mesh  a card of kOrderCardSize units square
//                      (cameraCardMesh) in "order_<product>", for every
//                      product a recipe is made from
//   models/orders/order.mesh      the same card in "order_slip", for an order
//                      that still has to be cooked
//   models/orders/order_slip.png  128x128: an order slip with a pencilled
//                      list and a cup drawn on it
//   models/orders/ordermodels.material  "order_<product>" showing the
//                      product's portion icon (devicePortionsGenerator),
//                      "order_slip", and "plate_<recipe>" showing each
//                      recipe's large icon (recipeIconArt) on the plate
// The order model files of the data set ("game/orders/<product>.xml" and
// "game/orders/order.xml") place these. Every file comes out the same on
// every run.
#pragma once

#include "cGeneratorRegistry.h"
#include "cImage.h"
#include "cStaticMesh.h"

#include <string>
#include <vector>

namespace assetgen
{
    const char* const kOrderModelsMaterialFile = "models/orders/ordermodels.material";
    const char* const kOrderSlipTexture = "models/orders/order_slip.png";
    const char* const kOrderSlipMaterial = "order_slip";
    const char* const kOrderSlipMesh = "models/orders/order.mesh";
    // The card's side in model units.
    const double kOrderCardSize = 4.0;

    // The products a recipe is made from, as the game database names them.
    const std::vector<std::string>& orderedProducts();
    // "models/orders/<product>.mesh", "order_<product>" and "plate_<recipe>".
    std::string orderModelMesh(const std::string& _product);
    std::string orderModelMaterial(const std::string& _product);
    std::string plateRecipeMaterial(const std::string& _recipe);

    cImage orderSlipImage();
    std::string orderModelsMaterialScript();

    void registerOrderModelsGenerators(cGeneratorRegistry& _registry);
}
