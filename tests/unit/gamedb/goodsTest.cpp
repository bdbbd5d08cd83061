// Depot products, products, recipes, wishes and whether a recipe can be made.
#include "Data/recipeAvailability.h"
#include "tezTestGameDb.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace gamedb::test
{
    namespace
    {
        // The prices 5, 2 and 3 feed the cost sums expected below, so changing one breaks those
        // numbers. Component is spelled once as true and once as 1. The string is a complete
        // ProductList, so a test can append further lists after it.
        const std::string kProducts = R"(<ProductList>
            <P Id="coffee" Price="5" ReceptType="0"/>
            <P Id="milk" Price="2" Component="true"/>
            <P Id="syrup" Price="3" Component="1"/>
        </ProductList>)";
    }

    // Loads all the recipes in one document, then reads each back by its number and compares it
    // with the row it was made from.
    TEST_F(cGameDbTest, ARecipeCostsTheSumOfItsProductsUnlessTheFileGivesACost)
    {
        struct sCase
        {
            std::string attributes;
            tez::UInt cost;
            tez::UInt components;
        };
        // Coffee 5, milk 2 and syrup 3 add up to 10, and the Cost of 7 in the second row replaces
        // that sum. A product named twice is paid and counted twice: 5 + 2 + 2 + 3 = 12 with three
        // components.
        const sCase cases[] = {
            {R"(MainProduct="coffee" Component1="milk" Component2="syrup")", 10, 2},
            {R"(MainProduct="coffee" Component1="milk" Component2="syrup" Cost="7")", 7, 2},
            {R"(MainProduct="coffee")", 5, 0},
            {R"(MainProduct="coffee" Component2="syrup")", 8, 1},
            {R"(MainProduct="coffee" Component1="milk" Component2="milk" Component3="syrup")", 12, 3},
        };
        std::string recipes = "<RecipeList>";
        // The id is the row's index, which ties each generated recipe to its expected values. The
        // checks on r3 after the loop rely on the row with just Component2 staying fourth.
        for (size_t i = 0; i < std::size(cases); ++i)
            recipes += R"(<R Id="r)" + std::to_string(i) + "\" " + cases[i].attributes + "/>";
        const cGameDb& db = load(document(kProducts + recipes + "</RecipeList>"));
        for (size_t i = 0; i < std::size(cases); ++i)
        {
            const sRecipeConfig* recipe = db.findRecipe("r" + std::to_string(i));
            // Stops the test here if the recipe is missing, because the next lines read through
            // the pointer.
            ASSERT_NE(nullptr, recipe);
            EXPECT_EQ(cases[i].cost, recipe->mCost) << cases[i].attributes;
            EXPECT_EQ(cases[i].components, recipe->mComponentCount) << cases[i].attributes;
        }
        // An empty Component1 leaves no gap: the syrup takes the first slot.
        EXPECT_EQ(db.findProduct("syrup"), db.findRecipe("r3")->mComponents[0]);
        // With one component given, the slot after it stays null.
        EXPECT_EQ(nullptr, db.findRecipe("r3")->mComponents[1]);
        // The missing Component1 of r3 is not reported: a warning is for a name that matches no
        // product, not for an attribute left out.
        EXPECT_TRUE(linesStartingWith("Warning: ").empty());
    }

    // A component that cannot be found adds nothing to the cost, so mocha costs the 5 of its
    // coffee, but it still blocks the recipe even though the mounted machine makes the coffee.
    TEST_F(cGameDbTest, ARecipeNamingAMissingProductCostsNothingForItWithAWarningAndIsNeverAvailable)
    {
        // The device entry below names this file as its Geometry, so it is written before the
        // load.
        write("machine.xml", "<Device/>");
        const cGameDb& db = load(document(kProducts + R"(
            <RecipeList><R Id="mocha" MainProduct="coffee" Component1="chocolate"/></RecipeList>
            <DeviceList><Automat>
              <D Id="machine" Geometry="machine.xml" Output="coffee"/>
            </Automat></DeviceList>)"));
        const sRecipeConfig* mocha = db.findRecipe("mocha");
        ASSERT_NE(nullptr, mocha);
        EXPECT_EQ(5u, mocha->mCost);
        // The count covers the components the file names, found or not. Here a count of 1 goes
        // with a null first slot, so code that walks the slots by this count has to expect null.
        EXPECT_EQ(1u, mocha->mComponentCount);
        EXPECT_EQ(nullptr, mocha->mComponents[0]);
        const auto warnings = linesStartingWith("Warning: ");
        // Exactly one warning is expected, and the assertion also guards the reads of warnings[0]
        // below.
        ASSERT_EQ(1u, warnings.size());
        // The warning has to name the file, the list, the recipe and the missing product, which
        // together lead to the entry to correct.
        EXPECT_THAT(warnings[0], HasSubstr("game/gamedb.xml"));
        EXPECT_THAT(warnings[0], HasSubstr("RecipeList"));
        EXPECT_THAT(warnings[0], HasSubstr("\"mocha\""));
        EXPECT_THAT(warnings[0], HasSubstr("\"chocolate\""));
        // The machine's two empty output slots must not match the missing product.
        EXPECT_FALSE(isRecipeAvailable(*mocha, {db.findDevice("machine")}));
    }

    TEST_F(cGameDbTest, ARecipeIsAvailableWhenMountedDevicesMakeEveryProduct)
    {
        write("g.xml", "<Device/>");
        const cGameDb& db = load(document(kProducts + R"(
            <RecipeList>
              <R Id="latte" MainProduct="coffee" Component1="milk"/>
              <R Id="plain" MainProduct="coffee"/>
            </RecipeList>
            <DeviceList><Automat>
              <D Id="espresso" Geometry="g.xml" Output="coffee"/>
              <D Id="fridge" Geometry="g.xml" Output1="milk"/>
              <D Id="empty" Geometry="g.xml"/>
            </Automat></DeviceList>)"));
        // The cases below compare and pass on the loaded records themselves, so they hold pointers
        // into the database.
        const sRecipeConfig& latte = *db.findRecipe("latte");
        const sDeviceConfig* espresso = db.findDevice("espresso");
        const sDeviceConfig* fridge = db.findDevice("fridge");
        const sDeviceConfig* empty = db.findDevice("empty");
        struct sCase
        {
            const sRecipeConfig* recipe;
            std::vector<const sDeviceConfig*> mounted;
            bool available;
        };
        // Latte needs coffee and milk, which come from two devices, so either one alone is not
        // enough. The fourth row puts a device without outputs first and shows that neither it nor
        // the order stops the search. The last row shows that the main product is required even
        // when a recipe has no components.
        const sCase cases[] = {
            {&latte, {}, false},
            {&latte, {espresso}, false},
            {&latte, {fridge}, false},
            {&latte, {empty, fridge, espresso}, true},
            {db.findRecipe("plain"), {espresso}, true},
            {db.findRecipe("plain"), {empty}, false},
        };
        for (const sCase& c : cases)
            EXPECT_EQ(c.available, isRecipeAvailable(*c.recipe, c.mounted))
                << c.recipe->mId << " with " << c.mounted.size() << " devices";
    }

    TEST_F(cGameDbTest, DepotProductsReadFourReloadStepsAndIndexTheirUpgrades)
    {
        // The list gives six reload steps, of which the first four are kept, and its upgrades in
        // falling Id order, so that reading them by position would give the wrong result.
        const cGameDb& db = load(document(R"(<DepotProductList>
            <D Id="beans" Price="20" Name="Beans" Desc="Roasted" DescUnavaliable="Later" DefaultLoad="30">
              <Reload>
                <S PriceCoef="1" Time="0" InCrystal="0"/><S PriceCoef="0.5" Time="60" InCrystal="0"/>
                <S PriceCoef="2" Time="120" InCrystal="1"/><S PriceCoef="3" Time="5" InCrystal="1"/>
                <S PriceCoef="9" Time="9"/><S PriceCoef="9" Time="9"/>
              </Reload>
              <Upgrades>
                <U Id="1" Volume="60" Price="500" Crystals="2"/>
                <U Id="0" Volume="40" Price="0"/>
              </Upgrades>
            </D>
        </DepotProductList>
        <ProductList><P Id="espresso" DepotProduct="beans"/><P Id="water" DepotProduct="tap"/></ProductList>)"));
        const sDepotProductConfig& beans = *db.findDepotProduct("beans");
        EXPECT_EQ(20u, beans.mPrice);
        // The attribute in the data is spelled DescUnavaliable, unlike the field, and the reader
        // has to match the data.
        EXPECT_EQ("Later", beans.mDescUnavailable);
        EXPECT_EQ(30u, beans.mDefaultLoad);
        EXPECT_FLOAT_EQ(0.5f, beans.mReload[1].mPriceCoef);
        EXPECT_EQ(5u, beans.mReload[3].mTime) << "the fourth step, not the ignored ones";
        EXPECT_EQ(1, beans.mReload[3].mInCrystal);
        ASSERT_EQ(2u, beans.mUpgrades.size());
        // The upgrade with Id 0 comes second in the file but sits at index 0, so the volumes read
        // 40 and then 60.
        EXPECT_EQ(40, beans.mUpgrades[0].mVolume);
        EXPECT_EQ(60, beans.mUpgrades[1].mVolume);
        EXPECT_EQ(2, beans.mUpgrades[1].mCrystals);
        // The product points at the depot record itself, so the addresses are compared.
        EXPECT_EQ(&beans, db.findProduct("espresso")->mDepotProduct);
        EXPECT_EQ(nullptr, db.findProduct("water")->mDepotProduct) << "an unknown depot product is no error";
    }

    TEST_F(cGameDbTest, AWishKeepsAnEntryForEachNameEvenWhenNoRecipeHasIt)
    {
        const cGameDb& db = load(document(kProducts + R"(
            <RecipeList><R Id="espresso" MainProduct="coffee"/></RecipeList>
            <WishList>
              <W Id="morning"><List><E name="espresso"/><E name="no_such"/><E name="espresso"/></List></W>
              <W Id="random"/>
            </WishList>)"));
        const sRecipeConfig* espresso = db.findRecipe("espresso");
        // Names become recipe pointers in file order. The three names give three entries, with the
        // duplicate kept and the unknown one null, so code that reads a wish has to expect null
        // entries.
        EXPECT_THAT(db.getWishes().at("morning").mRecipes, ElementsAre(espresso, nullptr, espresso));
        // A wish without a List child is still stored, with no recipes.
        EXPECT_TRUE(db.getWishes().at("random").mRecipes.empty());
    }
}
