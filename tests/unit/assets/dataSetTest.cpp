// The common files of Data.pack: well-formed, and holding what the engine
// reads at start-up, so no value falls back to a default.
#include "ogreAssetEnvironment.h"
#include "tezTestPaths.h"

#include <gtest/gtest.h>
#include <set>
#include <tinyxml.h>

namespace
{
    // Google Test builds a new fixture object for every test, so each test opens the pack again
    // and no parsed state passes from one to another.
    class DataPackTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            mArchive = tez::test::openZip(std::string(tez::test::kRuntimeDir) + "/Data/Data.pack");
        }

        // The parsed document; fails the test when it is not well-formed.
        std::unique_ptr<TiXmlDocument> parse(const std::string& _name)
        {
            // The name given to the constructor is just the document's label here; the content
            // comes from the archive through Parse, and no file of that name is opened.
            auto document = std::make_unique<TiXmlDocument>(_name);
            document->Parse(tez::test::readEntry(*mArchive, _name).c_str());
            // An ASSERT cannot stand in a function that returns a value, so a malformed document
            // is reported and still returned. Callers must allow for a missing root.
            EXPECT_FALSE(document->Error()) << _name << ": " << document->ErrorDesc() << " at row "
                                            << document->ErrorRow();
            return document;
        }

        // The attribute of the root's child element, or null.
        static const char* value(const TiXmlDocument& _document, const char* _section,
                                 const char* _key)
        {
            // A missing root, a missing section and a missing key all end in null, so the caller
            // needs a single check before using the text.
            const TiXmlElement* root = _document.RootElement();
            const TiXmlElement* section = root ? root->FirstChildElement(_section) : nullptr;
            return section ? section->Attribute(_key) : nullptr;
        }

        tez::test::tArchivePtr mArchive;
    };
}

TEST_F(DataPackTest, EveryXmlFileIsWellFormed)
{
    const Ogre::StringVectorPtr names = mArchive->find("*.xml", true, false);
    // Without this an archive with no XML in it would pass, as the loop would have nothing to
    // check.
    EXPECT_FALSE(names->empty());
    for (const std::string& name : *names)
    {
        SCOPED_TRACE(name);
        const std::unique_ptr<TiXmlDocument> document = parse(name);
        // A file holding nothing but comments parses without an error and still has no root
        // element.
        EXPECT_NE(document->RootElement(), nullptr);
    }
}

TEST_F(DataPackTest, ConstantsHoldEveryEngineKey)
{
    const std::unique_ptr<TiXmlDocument> constants = parse("common/constants.xml");
    const std::pair<const char*, const char*> keys[] = {
        {"graph", "vsync_interval"}, {"graph", "color_depth"},     {"graph", "depth_buffer"},
        {"graph", "outer_dimension"}, {"graph", "default_mip_maps"}, {"graph", "back_color"},
        {"game", "window_title"},    {"game", "profiles"},         {"sound", "disable"},
        {"debug", "show_fps"},       {"debug", "profiling"},       {"ui", "no_pyro"},
        {"utils", "use_custom_pick_strategy"}};
    for (const auto& [section, key] : keys)
    {
        const char* text = value(*constants, section, key);
        // Null has to be ruled out first: EXPECT_STRNE counts a null pointer as different from ""
        // and would let a missing key through.
        ASSERT_NE(text, nullptr) << section << "/" << key;
        EXPECT_STRNE(text, "") << section << "/" << key;
    }
}

TEST_F(DataPackTest, SettingsHoldTheDefaultsAPlayerStartsWith)
{
    const std::unique_ptr<TiXmlDocument> settings = parse("common/settings.xml");
    // Each row is section, key and expected value. Values are compared as text, so "1024x768" or
    // "50.0" would fail although a reader might take them for the same setting.
    const char* const expected[][3] = {
        {"graph", "full_screen", "0"},     {"graph", "fsaa", "0"},
        {"graph", "resolution", "1024 768"}, {"graph", "vsync", "1"},
        {"sound", "music_volume", "50"},   {"sound", "sound_volume", "50"}};
    for (const auto& entry : expected)
    {
        const char* text = value(*settings, entry[0], entry[1]);
        ASSERT_NE(text, nullptr) << entry[0] << "/" << entry[1];
        EXPECT_STREQ(text, entry[2]) << entry[0] << "/" << entry[1];
    }
}

TEST_F(DataPackTest, EveryStringHasTextAndTranslation)
{
    const std::unique_ptr<TiXmlDocument> strings = parse("common/strings.xml");
    ASSERT_NE(strings->RootElement(), nullptr);
    // Doubles as the entry's index in the failure messages, counted from 0, and as the proof
    // afterwards that there were entries at all.
    int count = 0;
    for (const TiXmlElement* entry = strings->RootElement()->FirstChildElement(); entry;
         entry = entry->NextSiblingElement(), ++count)
    {
        // The presence of the two elements is what counts here; their content is not looked at.
        EXPECT_NE(entry->FirstChildElement("text"), nullptr) << "entry " << count;
        EXPECT_NE(entry->FirstChildElement("translation"), nullptr) << "entry " << count;
    }
    EXPECT_GT(count, 0);
}

TEST_F(DataPackTest, ResourceListDeclaresTheModuleGroups)
{
    const std::unique_ptr<TiXmlDocument> resources = parse("common/resources.xml");
    const TiXmlElement* root = resources->RootElement();
    ASSERT_NE(root, nullptr);
    const std::set<std::string> types = {"Texture", "Mask", "Xml", "Font",
                                         "Music",   "Sound", "Mesh", "Skeleton"};
    std::set<std::string> groups;
    for (const TiXmlElement* group = root->FirstChildElement("Group"); group;
         group = group->NextSiblingElement("Group"))
    {
        ASSERT_NE(group->Attribute("name"), nullptr);
        groups.insert(group->Attribute("name"));
        // Started anew for each group, so a path may appear in two groups but not twice in one.
        std::set<std::string> paths;
        for (const TiXmlElement* resource = group->FirstChildElement("Resource"); resource;
             resource = resource->NextSiblingElement("Resource"))
        {
            const char* path = resource->Attribute("path");
            const char* type = resource->Attribute("type");
            // Both attributes must exist before they are used as set keys below. The message gives
            // the number of distinct group names met so far, so a fault in the third reads "in
            // group 3".
            ASSERT_TRUE(path && type) << "in group " << groups.size();
            EXPECT_TRUE(types.count(type)) << path << ": " << type;
            EXPECT_TRUE(paths.insert(path).second) << path << " twice in one group";
        }
    }
    // These three are required; further groups in the list are accepted.
    for (const char* module : {"splash", "mainmenu", "game"})
        EXPECT_TRUE(groups.count(module)) << module;
}
