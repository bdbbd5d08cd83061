// The musicians of Data.pack play at every band level their staff records can
// reach (the level bought in the staff window, 0 up to one past each of the
// record's LevelPrices): each such level has a melody group, and every melody
// of it is a sound of Sounds.pack.
#include "ogreAssetEnvironment.h"
#include "tezTestPaths.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

namespace
{
    // SetUp opens both packs afresh for each test. The XML files are read from Data.pack, while
    // Sounds.pack is only asked whether a file exists.
    class BandMelodiesDataSet : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            const std::string packs = std::string(tez::test::kRuntimeDir) + "/Data/";
            mData = tez::test::openZip(packs + "Data.pack");
            mSounds = tez::test::openZip(packs + "Sounds.pack");
        }

        std::unique_ptr<TiXmlDocument> parse(const std::string& _name) const
        {
            auto document = std::make_unique<TiXmlDocument>(_name);
            // TinyXML copies what it needs into its nodes, so the temporary text may go once Parse
            // returns.
            document->Parse(tez::test::readEntry(*mData, _name).c_str());
            EXPECT_FALSE(document->Error()) << _name << ": " << document->ErrorDesc();
            return document;
        }

        static int countChildren(const TiXmlElement* _parent, const char* _name)
        {
            // A null parent counts as having no children, so a staff record without LevelPrices
            // gets a top level of 0 and is still checked at that level.
            int count = 0;
            for (const TiXmlElement* child = _parent ? _parent->FirstChildElement(_name) : nullptr; child;
                 child = child->NextSiblingElement(_name))
                ++count;
            return count;
        }

        tez::test::tArchivePtr mData;
        tez::test::tArchivePtr mSounds;
    };
}

TEST_F(BandMelodiesDataSet, EveryBandLevelAMusicianCanReachPlaysMelodiesOfThePack)
{
    const std::unique_ptr<TiXmlDocument> db = parse("game/gamedb.xml");
    const TiXmlElement* staff = db->RootElement()->FirstChildElement("PersonalList");
    ASSERT_NE(nullptr, staff);
    int musicians = 0;
    for (const TiXmlElement* member = staff->FirstChildElement("Personal"); member;
         member = member->NextSiblingElement("Personal"))
    {
        // A missing Type is read as empty text, because a std::string cannot be built from null.
        if (std::string(member->Attribute("Type") ? member->Attribute("Type") : "") != "3")
            continue;
        ++musicians;
        const std::string description = member->Attribute("Geometry");
        SCOPED_TRACE(description);
        // Level 0 needs no purchase and each Price adds one level: three prices give a top level
        // of 3 and four levels to check, 0 to 3.
        const int topLevel = countChildren(member->FirstChildElement("LevelPrices"), "Price");
        // The record's Geometry is the name of the character's own XML file in Data.pack, which
        // holds the melodies.
        const std::unique_ptr<TiXmlDocument> character = parse(description);
        const TiXmlElement* melodies = character->RootElement()->FirstChildElement("Melodies");
        ASSERT_NE(nullptr, melodies) << "no Melodies";
        for (int level = 0; level <= topLevel; ++level)
        {
            SCOPED_TRACE("band level " + std::to_string(level));
            // The musician plays the first group of its level.
            const TiXmlElement* group = melodies->FirstChildElement();
            // Groups are matched by their level attribute and not by position. One without a
            // readable number is passed over, and the search ends at null if no group fits.
            int groupLevel = -1;
            while (group && !(group->QueryIntAttribute("level", &groupLevel) == TIXML_SUCCESS && groupLevel == level))
                group = group->NextSiblingElement();
            ASSERT_NE(nullptr, group) << "no melody group";
            // Counted because a group without any melody would run the loop below zero times and
            // so pass unnoticed.
            int playable = 0;
            for (const TiXmlElement* melody = group->FirstChildElement(); melody; melody = melody->NextSiblingElement())
            {
                const char* file = melody->Attribute("melody");
                ASSERT_NE(nullptr, file) << "a melody without its file";
                EXPECT_TRUE(mSounds->exists(file)) << file << " is not in Sounds.pack";
                playable += mSounds->exists(file) ? 1 : 0;
            }
            EXPECT_GT(playable, 0) << "nothing to play";
        }
    }
    // If no record had the musicians' type, the loop would check nothing and the test would pass
    // empty-handed.
    EXPECT_GT(musicians, 0);
}
