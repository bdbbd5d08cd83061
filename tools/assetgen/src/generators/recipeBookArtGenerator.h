// The art of the recipe book, the new-recipes panel and the arranging bar,
// in the café style of the interface art, added to the game pack as RGBA
// PNG files:
//   game/ui/recipe_book.png      768x512 the open book: a leather cover with
//                                two cream pages and the spine between them
//   game/ui/recipe_tab.png       256x64 a bookmark ribbon: frame 0 resting,
//                                frame 1 the open page's (128x64 each)
//   game/ui/recipe_card.png      512x128 a recipe card: cream paper with a
//                                caramel rim and a coffee-ring watermark
//   game/ui/recipe_edging<k>.png a frame of wells for a recipe of k = 0..3
//                                components: the main product's well, then
//                                "=" and the components' wells joined by "+"
//                                (96 high; 112 + 152 k wide)
//   game/ui/recipe_group_<product>.png  176x88 a tab's icon: frame 0 the
//                                product, frame 1 greyed with a padlock, for
//                                espresso, tea, croissant, vanilla_icecream
//   game/tips/product_<product>_shadow.png  88x88 the product's silhouette,
//                                shown while no device of the café makes it
//   game/ui/recipe_ornament.png  320x56 a caramel ribbon with three stars,
//                                over the new-recipes panel
//   game/ui/arrange_sell.png     512x128 a HUD medallion strip (normal,
//                                hover, pressed, disabled) with a coin
//   game/ui/recipe_clear.png     8x8 fully transparent: the look of the areas
//                                that only catch the pointer (a card's
//                                tooltip areas, the book's list)
// Every picture comes out the same on every run.
#pragma once

#include "cGeneratorRegistry.h"
#include "generators/uiArtGenerator.h"

#include <vector>

namespace assetgen
{
    // Every picture of the recipe windows and the arranging bar, in the
    // order they are registered.
    const std::vector<sUiArtImage>& recipeBookArtImages();

    // Adds every one of them as a PNG to the game pack.
    void registerRecipeBookArtGenerators(cGeneratorRegistry& _registry);
}
