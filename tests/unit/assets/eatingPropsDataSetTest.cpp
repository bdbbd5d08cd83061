// The props the visitors of Data.pack eat with: every customer's description
// has one for every recipe of the database and none for another, each names
// a mesh the pack holds and a material its scripts define, and each goes in
// the hand the prop is modelled for.
#include "generators/eatingPropsGenerator.h"
#include "ogreAssetEnvironment.h"
#include "tezTestPaths.h"

#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <tinyxml.h>

namespace
{
    // Opens the pack and gathers its material names before the test body runs. The body then reads
    // XML entries through parse and checks what they name against the same archive and that set,
    // so nothing is taken from loose files on disk.
    class EatingPropsDataSet : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            mData = tez::test::openZip(std::string(tez::test::kRuntimeDir) + "/Data/Data.pack");
            const Ogre::StringVectorPtr scripts = mData->find("*.material", true, false);
            for (const std::string& name : *scripts)
            {
                std::istringstream script(tez::test::readEntry(*mData, name));
                std::string word;
                // A plain word scan: the word after a free-standing "material" is taken as a name,
                // so "material Plate : Base" adds only "Plate". The second extraction sits in the
                // condition so that a script ending on "material" adds nothing.
                while (script >> word)
                    if (word == "material" && script >> word)
                        mMaterials.insert(word);
            }
        }

        std::unique_ptr<TiXmlDocument> parse(const std::string& _name) const
        {
            auto document = std::make_unique<TiXmlDocument>(_name);
            // The name only labels the document; the text comes from the archive. The temporary
            // string lives until the call ends, which is enough because TinyXML builds its own
            // nodes from it.
            document->Parse(tez::test::readEntry(*mData, _name).c_str());
            EXPECT_FALSE(document->Error()) << _name << ": " << document->ErrorDesc();
            return document;
        }

        tez::test::tArchivePtr mData;
        std::set<std::string> mMaterials;
    };
}

TEST_F(EatingPropsDataSet, EveryVisitorHoldsAPropOfThePackForEveryRecipeInTheHandItIsMadeFor)
{
    const std::unique_ptr<TiXmlDocument> db = parse("game/gamedb.xml");
    const TiXmlElement* recipes = db->RootElement()->FirstChildElement("RecipeList");
    const TiXmlElement* customers = db->RootElement()->FirstChildElement("CustomerList");
    ASSERT_NE(nullptr, recipes);
    ASSERT_NE(nullptr, customers);
    std::set<std::string> recipeIds;
    for (const TiXmlElement* recipe = recipes->FirstChildElement("Recipe"); recipe;
         recipe = recipe->NextSiblingElement("Recipe"))
        recipeIds.insert(recipe->Attribute("Id"));
    // With no recipes, a customer without props would match the empty set at the end of the loop
    // and prove nothing.
    ASSERT_FALSE(recipeIds.empty());

    int visitors = 0;
    for (const TiXmlElement* customer = customers->FirstChildElement("Customer"); customer;
         customer = customer->NextSiblingElement("Customer"), ++visitors)
    {
        const std::string description = customer->Attribute("Geometry");
        SCOPED_TRACE(description);
        const std::unique_ptr<TiXmlDocument> character = parse(description);
        const TiXmlElement* config = character->RootElement()->FirstChildElement("EatingConfig");
        ASSERT_NE(nullptr, config) << "no EatingConfig";
        std::set<std::string> held;
        for (const TiXmlElement* prop = config->FirstChildElement(); prop; prop = prop->NextSiblingElement())
        {
            const char* recipe = prop->Attribute("Recipe");
            const char* mesh = prop->Attribute("Mesh");
            const char* material = prop->Attribute("Material");
            // TinyXML returns null for an absent attribute, so the test stops here before the
            // pointers are turned into strings or streamed.
            ASSERT_TRUE(recipe && mesh && material) << "a prop without its Recipe, Mesh or Material";
            SCOPED_TRACE(recipe);
            // Duplicates must be caught on insertion, since the set comparison after the loop
            // cannot see them.
            EXPECT_TRUE(held.insert(recipe).second) << "named twice";
            EXPECT_EQ(1u, recipeIds.count(recipe)) << "no recipe of the database";
            EXPECT_TRUE(mData->exists(mesh)) << mesh << " is not in the pack";
            EXPECT_EQ(1u, mMaterials.count(material)) << "no material " << material;
            // A missing LeftHand counts as "false", the same as writing it out.
            const std::string leftHand = prop->Attribute("LeftHand") ? prop->Attribute("LeftHand") : "false";
            // The hand is looked up only for recipes of the database; an unknown one has already
            // been reported above.
            if (recipeIds.count(recipe))
            {
                EXPECT_EQ(assetgen::eatingPropInLeftHand(recipe) ? "true" : "false", leftHand)
                    << "held in the other hand than it is made for";
            }
        }
        // Extra recipes were reported one by one, so what this adds is the missing ones: with
        // recipes {A, B} and held {A} it fails.
        EXPECT_EQ(recipeIds, held) << "a recipe without its prop";
    }
    // An empty customer list would skip the whole loop and pass unnoticed.
    EXPECT_GT(visitors, 0);
}
