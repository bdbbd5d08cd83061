/*
 * Holds the table that gives each recipe Id its vessel, body colour and topping bits, and looks
 * rows up in it. Both functions work on one table built on the first call, so the reference
 * findRecipeLook returns points into that table and stays valid until the program ends.
 */
#include "generators/recipeLooks.h"

#include <stdexcept>

namespace assetgen
{
    namespace
    {
        using namespace recipeLook;

        // Body colours as 0xRRGGBB, private to this file; kVanilla and kChocolateCake, which the
        // table uses as well, come from the header.
        const uint32_t kEspresso = 0x3b2414;
        const uint32_t kTea = 0xb5651d;
        const uint32_t kCocoa = 0x5a3020;
        const uint32_t kLemon = 0xf5e66a;
        const uint32_t kChocolateIce = 0x7b4428;
        const uint32_t kMuffin = 0xc98a4b;
        const uint32_t kCheesecake = 0xf6e3a8;
        const uint32_t kCroissant = 0xe0a04a;
    }

    const std::vector<sRecipeLook>& recipeLooks()
    {
        // Toppings are bits joined with |, so one number carries several: grand_mocha gets MILK |
        // CREAM | CHOCOLATE = 1 + 2 + 4 = 7, and 0 means nothing on top. The values in a row
        // follow the field order of sRecipeLook.
        static const std::vector<sRecipeLook> looks = {
            {"espresso", CUP, kEspresso, 0},
            {"espresso1", CUP, kEspresso, CHOCOLATE},
            {"espresso_caramel", CUP, kEspresso, CARAMEL},
            {"cappuccino", CUP, kEspresso, MILK},
            {"espresso_con_panna", CUP, kEspresso, CREAM},
            {"latte_caramel", CUP, kEspresso, MILK | CARAMEL},
            {"mocha", CUP, kEspresso, MILK | CHOCOLATE},
            {"viennese", CUP, kEspresso, CREAM | CHOCOLATE},
            {"mocha_caramel", CUP, kEspresso, CHOCOLATE | CARAMEL},
            {"grand_mocha", CUP, kEspresso, MILK | CREAM | CHOCOLATE},
            {"tea", TEA_CUP, kTea, 0},
            {"tea1", TEA_CUP, kTea, MILK},
            {"tea_caramel", TEA_CUP, kTea, CARAMEL},
            {"cocoa", MUG, kCocoa, 0},
            {"cocoa_cream", MUG, kCocoa, CREAM},
            {"cocoa_deluxe", MUG, kCocoa, CREAM | CHOCOLATE},
            {"orange_juice", GLASS, 0xf7a21b, 0},
            {"croissant", CROISSANT, kCroissant, 0},
            {"croissant_chocolate", CROISSANT, kCroissant, CHOCOLATE},
            {"muffin", MUFFIN, kMuffin, 0},
            {"muffin_cream", MUFFIN, kMuffin, CREAM},
            {"cheesecake", SLICE, kCheesecake, 0},
            {"cheesecake_caramel", SLICE, kCheesecake, CARAMEL},
            {"chocolate_cake", SLICE, kChocolateCake, 0},
            {"chocolate_cake_cream", SLICE, kChocolateCake, CREAM},
            {"icecream_lemon", CONE, kLemon, 0},
            {"icecream_lemon1", CONE, kLemon, CHOCOLATE},
            {"icecream_vanilla", CONE, kVanilla, 0},
            {"icecream_vanilla_caramel", CONE, kVanilla, CARAMEL},
            {"icecream_chocolate", CONE, kChocolateIce, 0},
            {"icecream_chocolate_cream", CONE, kChocolateIce, CREAM},
            {"sundae", SUNDAE, kVanilla, CHOCOLATE | CREAM},
            {"icecream_trio", SUNDAE, kChocolateIce, CARAMEL | CREAM},
        };
        return looks;
    }

    // Scans the rows in order and compares whole Ids, case included, so "tea" does not match
    // "tea1"; were an Id listed twice, the first row would win.
    const sRecipeLook& findRecipeLook(const std::string& _id)
    {
        for (const sRecipeLook& look : recipeLooks())
            if (_id == look.id)
                return look;
        throw std::invalid_argument("no look for the recipe '" + _id + "'");
    }
}
