// Records keep their icons as stored looks read from their child elements.
#include "tezTestGameDb.h"

namespace gamedb::test
{
    namespace
    {
        // Compares the picture and the size, and names the record in the failure message, since
        // one test calls this for many records. Offset and position are not compared here.
        void expectIcon(const cStoredState& _icon, const std::string& _picture, tez::cVector2 _size,
                        const std::string& _what)
        {
            EXPECT_EQ(_picture, _icon.getPicture()) << _what;
            EXPECT_EQ(_size, _icon.getSize()) << _what;
        }
    }

    // One document holds all the record kinds. Each icon has its own picture and its own size, so
    // an icon that lands in the wrong record or the wrong field fails the comparison.
    TEST_F(cGameDbTest, RecordsReadEveryIconTheirChildElementsGive)
    {
        // Written before the load because the grinder's entry names it as its Geometry.
        write("grinder.xml", "<Device/>");
        // The recipe gives IconSmall before Icon, the reverse of the product, so the children have
        // to be told apart by element name and not by position.
        const cGameDb& db = load(document(R"(
            <DepotProductList><D Id="beans" Price="10"><Icon Picture="beans.png" Size="40 40"/></D></DepotProductList>
            <ProductList><P Id="coffee" Price="5" DepotProduct="beans">
                <Icon Picture="coffee.png" Size="64 64"/>
                <IconSmall Picture="coffee_s.png" Size="24 24"/>
                <IconShadow Picture="coffee_sh.png" Size="64 16"/>
            </P></ProductList>
            <RecipeList><R Id="espresso" MainProduct="coffee">
                <IconSmall Picture="espresso_s.png" Size="20 20"/>
                <Icon Picture="espresso.png" Size="48 48" Offset="3" Pos="5 6"/>
            </R></RecipeList>
            <CustomerMoodList UpsetCoef="0.5"><M Id="mood1" Index="0"><Icon Picture="sad.png" Size="32 32"/></M></CustomerMoodList>
            <DeviceList><Automat><D Id="grinder" Geometry="grinder.xml"><Icon Picture="grinder.png" Size="80 60"/></D></Automat></DeviceList>
            <ExterierList><E Id="awning0"><Icon Picture="awning.png" Size="90 50"/></E></ExterierList>
            <QuestItems><I Id="golden_spoon"><Icon Picture="spoon.png" Size="30 30"/></I></QuestItems>)"));

        expectIcon(db.findDepotProduct("beans")->mIcon, "beans.png", {40, 40}, "depot product");
        const sProductConfig& coffee = *db.findProduct("coffee");
        expectIcon(coffee.mIcon, "coffee.png", {64, 64}, "product");
        expectIcon(coffee.mIconSmall, "coffee_s.png", {24, 24}, "product, small");
        expectIcon(coffee.mIconShadow, "coffee_sh.png", {64, 16}, "product, shadow");
        const sRecipeConfig& espresso = *db.findRecipe("espresso");
        expectIcon(espresso.mIcon, "espresso.png", {48, 48}, "recipe");
        // The recipe's icon is the one with Offset and Pos, which expectIcon leaves out, so they
        // are checked here: 3 and (5, 6).
        EXPECT_FLOAT_EQ(3.0f, espresso.mIcon.getOffset());
        EXPECT_EQ(tez::cVector2(5, 6), espresso.mIcon.getPos());
        expectIcon(espresso.mIconSmall, "espresso_s.png", {20, 20}, "recipe, small");
        expectIcon(db.findCustomerMood("mood1")->mIcon, "sad.png", {32, 32}, "mood");
        expectIcon(db.findDevice("grinder")->mIcon, "grinder.png", {80, 60}, "device");
        // Exteriors are fetched by number, here 0 for awning0, while quest items are fetched by
        // their string id.
        expectIcon(db.getExteriers().at(0).mIcon, "awning.png", {90, 50}, "exterior");
        expectIcon(db.getQuestItems().at("golden_spoon").mIcon, "spoon.png", {30, 30}, "quest item");
        // Icons are optional, so records that give just one of them, or none of the small and
        // shadow ones, load without a warning.
        EXPECT_TRUE(linesStartingWith("Warning: ").empty());
    }

    TEST_F(cGameDbTest, ARecordWithoutIconsKeepsEmptyLooks)
    {
        const cGameDb& db = load(document(R"(<ProductList><P Id="milk" Price="2"/></ProductList>)"));
        const sProductConfig& milk = *db.findProduct("milk");
        // A look that was not read has an empty picture and a size of 0 by 0. The loop goes over
        // pointers, so the product's own three fields are tested and not copies.
        for (const cStoredState* icon : {&milk.mIcon, &milk.mIconSmall, &milk.mIconShadow})
            expectIcon(*icon, "", {0, 0}, "no icon child");
    }
}
