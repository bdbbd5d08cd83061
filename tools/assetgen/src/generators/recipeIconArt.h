// The icons of the default database's recipes, drawn in the café style: a cup
// of espresso or cappuccino on its saucer, a tea cup with its tag, a mug of
// cocoa, a glass of orange juice, a croissant, a blueberry muffin, a slice of
// cheesecake or chocolate cake, an ice-cream cone, a sundae; cream, chocolate
// and caramel show as a dollop and drizzles on top. Each recipe comes large
// (96x96, "game/tips/recipe_<id>.png") and small (44x44,
// "game/tips/recipe_<id>_small.png"), the names the database gives in each
// recipe's "Icon" and "IconSmall".
#pragma once

#include "cImage.h"

#include <string>
#include <vector>

namespace assetgen
{
    // The recipe Ids that have an icon, in the database's order.
    const std::vector<std::string>& recipeIconIds();

    // The icon of recipe _id drawn _side pixels square; an unknown Id throws
    // std::invalid_argument.
    cImage drawRecipeIcon(const std::string& _id, uint32_t _side);
}
