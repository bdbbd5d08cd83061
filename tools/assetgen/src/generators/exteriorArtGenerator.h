// The café's facade and its exterior elements, in the café's warm style,
// added to the game pack as RGBA PNG files:
//   game/ui/Exterior/facade.png        720x440 the café's front in a caramel
//                                      frame: cream plaster, a cornice, two
//                                      shop windows, a glazed wooden door and
//                                      the pavement
//   game/ui/Exterior/<element>.png     each element in its own rectangle of
//                                      the facade (exteriorElements()), to be
//                                      laid over the facade at that place
//   game/shop/exterior/<element>.png   100x100 its shop icon: the element on
//                                      a cream medallion
// The elements: the striped awning, the scalloped awning, the grand canopy,
// the chalk board, the painted sign, the window flower boxes, the string
// lanterns, the garden bench and the bicycle rack. Every picture comes out
// the same on every run.
#pragma once

#include "cGeneratorRegistry.h"
#include "cImage.h"

#include <string>
#include <vector>

namespace assetgen
{
    // Where an element's picture lies on the facade, in facade pixels.
    struct sExteriorElement
    {
        std::string id;
        double left = 0, top = 0, width = 0, height = 0;
    };

    // The facade's size in pixels.
    constexpr uint32_t kExteriorFacadeWidth = 720;
    constexpr uint32_t kExteriorFacadeHeight = 440;

    // Every element, in the order they are registered.
    const std::vector<sExteriorElement>& exteriorElements();
    // The facade; an element's picture (its place's size) and its icon
    // (std::invalid_argument for an unknown element).
    cImage drawExteriorFacade();
    cImage drawExteriorElement(const std::string& _id);
    cImage drawExteriorIcon(const std::string& _id);

    // Adds the facade, every element and every icon as PNGs to the game pack.
    void registerExteriorArtGenerators(cGeneratorRegistry& _registry);
}
