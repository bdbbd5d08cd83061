// The database root: root values, list conventions shared by every record
// list, finders, the sound table and the singleton.
#include "tezTestGameDb.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace gamedb::test
{
    // Loads small documents into the game database and checks what its finders, ordered lists and
    // root getters give back. Extra files a document needs, such as a geometry or the sound table,
    // are written before the load that reads them. Records refer to each other by pointer, so
    // several checks compare addresses and not just values. One database may exist at a time,
    // which the tests near the end rely on.
    TEST_F(cGameDbTest, ReadsTheRootValuesAndLeavesAbsentListsEmpty)
    {
        const cGameDb& db = load(document(""));
        EXPECT_EQ(500, db.getStartMoney());
        EXPECT_EQ(5, db.getStartCrystal());
        EXPECT_FLOAT_EQ(0.1f, db.getHandBonus2x());
        EXPECT_FLOAT_EQ(0.25f, db.getHandBonus3x());
        EXPECT_FLOAT_EQ(0.3f, db.getGarbageProbability());
        EXPECT_EQ(2, db.getFirstGarbage());
        EXPECT_EQ(3, db.getFirstCaramelEspresso());
        EXPECT_EQ(4u, db.getExterierUnlockLevel());
        EXPECT_EQ(2, db.getExpertModeMoodReductionFactor());
        // The attribute is left out of the fixture's document, so this value comes from the code;
        // the next test supplies it.
        EXPECT_FLOAT_EQ(1.0f, db.getSameProductRewardCoef()) << "the one root value with a default";

        // An unknown id gives null from each finder and no exception, so callers have to test the
        // result before using it.
        EXPECT_EQ(nullptr, db.findDepotProduct("beans"));
        EXPECT_EQ(nullptr, db.findProduct("espresso"));
        EXPECT_EQ(nullptr, db.findDevice("phone"));
        EXPECT_EQ(nullptr, db.findCustomer("studentka"));
        EXPECT_EQ(nullptr, db.findCustomerGroup("couple"));
        EXPECT_EQ(nullptr, db.findRecipe("espresso"));
        EXPECT_EQ(nullptr, db.findReward("exp"));
        EXPECT_EQ(nullptr, db.findCustomerMood("mood1"));
        EXPECT_EQ(nullptr, db.findPersonal("courier1"));
        EXPECT_EQ(nullptr, db.findTutorialItem("click_shop"));
        EXPECT_TRUE(db.getDeviceOrder().empty());
        EXPECT_TRUE(db.getDepotOrder().empty());
        EXPECT_TRUE(db.getExteriers().empty());
        EXPECT_TRUE(db.getPersonalSlots().empty());
        EXPECT_TRUE(db.getExpansions().empty());
        EXPECT_TRUE(db.getMoneyMarket(sMoneyMarketOffer::KIND_FREE_MONEY).empty());
        // With no staff records there is no lowest level to report, and the named constant is
        // returned in its place.
        EXPECT_EQ(cGameDb::kNoStaffUnlockLevel, db.getMinPersonalUnlockLevel());
        // Leaving out a list is allowed, so it must be silent: neither a warning nor an error may
        // be logged.
        EXPECT_TRUE(linesStartingWith("Warning: ").empty());
        EXPECT_TRUE(linesStartingWith("Error: ").empty());
    }

    TEST_F(cGameDbTest, SameProductRewardCoefIsReadWhenGiven)
    {
        std::string text = document("");
        // Inserts the attribute directly after the seven characters of "<GameDb", which works
        // while the fixture's text begins with that tag. The leading space separates it from the
        // element name.
        text.insert(std::string("<GameDb").size(), R"( SameProductRewardCoef="1.5")");
        EXPECT_FLOAT_EQ(1.5f, load(text).getSameProductRewardCoef());
    }

    TEST_F(cGameDbTest, ARepeatedIdKeepsOneRecordWithTheLaterValuesInPlace)
    {
        const cGameDb& db = load(document(R"(
            <DepotProductList>
              <Depot Id="milk" Price="4"/>
              <Depot Id="milk" Price="6" Name="Fresh milk"/>
            </DepotProductList>
            <ProductList>
              <Product Id="latte" Price="10" DepotProduct="milk"/>
              <Product Id="latte" Price="12" DepotProduct="milk"/>
            </ProductList>)"));
        ASSERT_EQ(1u, db.getProducts().size());
        // The second element wins: 12 replaces 10, while the size above shows that no second
        // record was made.
        EXPECT_EQ(12u, db.findProduct("latte")->mPrice);
        // Kept as a pointer because the checks below are about identity. The order list and the
        // product both point to this record, so a repeated id has to update it in place; a new
        // record would leave them pointing elsewhere.
        const sDepotProductConfig* milk = db.findDepotProduct("milk");
        ASSERT_NE(nullptr, milk);
        EXPECT_EQ(6u, milk->mPrice);
        EXPECT_EQ("Fresh milk", milk->mName);
        // The depot order holds the Id twice, both times the one record.
        EXPECT_THAT(db.getDepotOrder(), ElementsAre(milk, milk));
        EXPECT_EQ(milk, db.findProduct("latte")->mDepotProduct);
    }

    TEST_F(cGameDbTest, ChildrenOfMixedElementNamesComeGroupedByNameThenInDocumentOrder)
    {
        // Both devices below name this geometry file, so it has to exist before the load.
        write("g.xml", "<Device/>");
        // In each list the element names are out of alphabetical order, so plain document order
        // would fail the checks.
        const cGameDb& db = load(document(R"(
            <DepotProductList><b Id="b1"/><a Id="a1"/><b Id="b2"/></DepotProductList>
            <DeviceList><Automat><z Id="z1" Geometry="g.xml"/><y Id="y1" Geometry="g.xml"/></Automat></DeviceList>
            <ExterierList><n Id="n1"/><m Id="m1"/><n Id="n2"/></ExterierList>
            <PersonalSlotList><s Id="2"/><r Id="1"/></PersonalSlotList>)"));
        std::vector<std::string> depots;
        for (const sDepotProductConfig* depot : db.getDepotOrder())
            depots.push_back(depot->mId);
        // The elements come as b, a, b. Grouping by name puts a1 first, and b1 stays ahead of b2
        // because that is their order in the document.
        EXPECT_THAT(depots, ElementsAre("a1", "b1", "b2"));
        ASSERT_EQ(2u, db.getDeviceOrder().size());
        EXPECT_EQ("y1", db.getDeviceOrder()[0]->mId);
        EXPECT_EQ("z1", db.getDeviceOrder()[1]->mId);
        ASSERT_EQ(3u, db.getExteriers().size());
        EXPECT_EQ("m1", db.getExteriers()[0].mId);
        EXPECT_EQ("n1", db.getExteriers()[1].mId);
        EXPECT_EQ("n2", db.getExteriers()[2].mId);
        ASSERT_EQ(2u, db.getPersonalSlots().size());
        // Slot 1 comes first because its element is named r and the other s. A slot's place in the
        // list follows the element name, so it must not be taken for its id.
        EXPECT_EQ(1u, db.getPersonalSlots()[0].mId);
    }

    TEST_F(cGameDbTest, SoundsMapKeysToPathsAndARepeatedKeyKeepsTheLaterPath)
    {
        // The element name does not matter: the entry under Other is read like the ones under
        // Sound.
        write("Game/Sounds.xml", R"(<Sounds>
            <Sound name="day_end" path="sounds/a.wav"/>
            <Other name="clean" path="sounds/clean.wav"/>
            <Sound name="day_end" path="sounds/b.wav"/>
        </Sounds>)");
        const cGameDb& db = load(document(""));
        EXPECT_EQ("sounds/b.wav", db.getSoundPath("day_end"));
        EXPECT_EQ("sounds/clean.wav", db.getSoundPath("clean"));
        EXPECT_EQ("", db.getSoundPath("no_such_key"));
        // Has to follow the lookup of the missing key, since it shows that asking added nothing.
        // Three elements with two different names leave two entries.
        EXPECT_EQ(2u, db.getSounds().size()) << "an unknown key is never added";
    }

    TEST_F(cGameDbTest, ASecondDatabaseThrowsAndTheFirstStays)
    {
        const cGameDb& db = load(document(R"(<ProductList><P Id="tea" Price="3"/></ProductList>)"));
        // Caught by hand, not with a throw macro, so that the exception's description can be
        // compared as well.
        try
        {
            cGameDb second;
            FAIL() << "a second database was built";
        }
        catch (const Ogre::Exception& _e)
        {
            EXPECT_EQ("Object already exist.", _e.getDescription());
        }
        // The failed constructor must leave the instance pointer alone, neither redirecting it to
        // the second object nor clearing it.
        EXPECT_EQ(&db, cGameDb::getInstance());
        EXPECT_EQ(3u, cGameDb::getInstance()->findProduct("tea")->mPrice);
    }

    TEST_F(cGameDbTest, TheDocumentLeavesTheXmlManagerOnceRead)
    {
        load(document(""));
        // Both the main document and the sound table must be gone from the manager by the time
        // load returns.
        EXPECT_FALSE(mManager.resourceExists("game/gamedb.xml", "GameData"));
        EXPECT_FALSE(mManager.resourceExists("Game/Sounds.xml", "GameData"));
    }
}
