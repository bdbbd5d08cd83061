// How each recipe of the default database looks, the one table its icons
// (recipeIconArt.h) and the props a visitor eats it with
// (eatingPropsGenerator.h) are drawn from: what it is served in, the colour
// of the drink, pastry or scoop, and what goes on top.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen
{
    namespace recipeLook
    {
        enum eVessel
        {
            CUP,       // coffee cup on its saucer
            TEA_CUP,   // wide tea cup with the tag of its bag
            MUG,       // tall cocoa mug
            GLASS,     // juice glass with a slice and a straw
            CROISSANT,
            MUFFIN,
            SLICE,     // a wedge of cake on a plate
            CONE,      // an ice-cream cone
            SUNDAE     // scoops in a glass bowl
        };

        enum eTopping : unsigned
        {
            MILK = 1,       // a lighter, foamed drink
            CREAM = 2,      // a dollop of whipped cream
            CHOCOLATE = 4,  // a chocolate drizzle
            CARAMEL = 8     // a caramel drizzle
        };

        // The colours of the bodies that the drawings tell apart.
        const uint32_t kVanilla = 0xfbf1d5;
        const uint32_t kChocolateCake = 0x5b2e1a;
    }

    struct sRecipeLook
    {
        const char* id;
        recipeLook::eVessel vessel;
        uint32_t body;      // the drink, the pastry, the scoop (0xRRGGBB)
        unsigned toppings;  // recipeLook::eTopping bits
    };

    // Every recipe of the default database, in its order.
    const std::vector<sRecipeLook>& recipeLooks();
    // The look of the recipe _id; std::invalid_argument for an unknown one.
    const sRecipeLook& findRecipeLook(const std::string& _id);
}
