// The props a seated visitor eats with, one for every recipe of the default
// database (recipeLooks.h), in the café style (cafeModelKit.h), added to the
// game pack as "models/props/<recipe>.mesh":
//   drinks     a cup, tea cup, mug or glass held by its side in the right
//              hand, upright at the lips in "SitDrink";
//   cakes      a forkful of the slice, or the croissant or muffin itself, in
//              the right hand, at the mouth in "SitEatCake";
//   ice cream  a cone or a sundae glass held up in the left hand in
//              "SitEatIcecream" while the right one spoons from it.
// The game hangs a prop on its hand bone unturned and unshifted, so each is
// built standing as the hand holds it at that moment of its animation and
// then moved into the hand bone's axes. A cup is a little bigger than a fist.
#pragma once

#include "cGeneratorRegistry.h"
#include "cSkinnedMesh.h"

#include <string>

namespace assetgen
{
    const char* const kEatingPropsFolder = "models/props";

    // "models/props/<recipe>.mesh".
    std::string eatingPropMesh(const std::string& _recipe);
    // Whether the visitor holds the recipe's prop in its left hand.
    bool eatingPropInLeftHand(const std::string& _recipe);
    // The animation the prop is held in and the moment of it (0 to 1) it is
    // built for.
    const char* eatingPropAnimation(const std::string& _recipe);
    double eatingPropMoment(const std::string& _recipe);

    // The prop of that recipe in its hand bone's axes; std::invalid_argument
    // for an unknown recipe.
    cSkinnedMesh buildEatingProp(const std::string& _recipe);

    void registerEatingPropGenerators(cGeneratorRegistry& _registry);
}
