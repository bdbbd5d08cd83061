// Broken data: each fixture fails the load with an error that names the
// file, the list and the record, and never crashes.
#include "tezTestGameDb.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace gamedb::test
{
    namespace
    {
        // One fixture of the table below. The document is what gets loaded, the name becomes part
        // of the test's name, and the expected fragments are searched one by one, so their order
        // in the report does not matter.
        struct sBrokenCase
        {
            // It has to stay distinct from the other names after every character that is not a
            // letter or digit becomes '_', because gtest rejects two parameters of one name.
            const char* name;
            std::string document;
            std::vector<std::string> expected;   // each must appear in the log or the trace
        };

        // Spliced between the raw strings of the device fixtures. It gives a device a geometry
        // file that exists, so the load gets past the geometry and fails on the parent, which is
        // what those cases are about.
        const std::string kGeometry = R"(Geometry="g.xml")";

        std::vector<sBrokenCase> brokenCases()
        {
            // Record numbers count from 0 within their own list: in the first case <L Id="0"/> is
            // record 0 and the one without an Id is record 1. The fragments "level 1 " and "level
            // 0 " end in a space so that a longer number such as 10 does not match. Each document
            // breaks one rule and keeps the rest valid, since the load stops at an error and a
            // second fault could hide the one under test.
            return {
                {"level without Id", document("", R"(<LevelList><L Id="0"/><L Exp="5"/></LevelList>)"),
                 {"game/gamedb.xml", "\"LevelList\", record 1", "\"Id\" is missing"}},
                {"level Id over the cap", document("", R"(<LevelList><L Id="4294967295"/></LevelList>)"),
                 {"\"LevelList\", record 0", "4294967295", "from 0 to 10000"}},
                {"level Id negative", document("", R"(<LevelList><L Id="-3"/></LevelList>)"),
                 {"\"LevelList\", record 0", "-3"}},
                {"no level table", document("", ""), {"\"LevelList\"", "the level table is empty"}},
                {"empty level table", document("", "<LevelList/>"), {"the level table is empty"}},
                {"day of no length", document("", R"(<LevelList><L Id="0"/><L Id="1" Period="0"/></LevelList>)"),
                 {"\"LevelList\"", "level 1 ", "\"Period\""}},
                {"negative day", document("", R"(<LevelList><L Id="0" Period="-60"/></LevelList>)"),
                 {"\"LevelList\"", "level 0 ", "\"Period\""}},
                {"depot upgrade without Id",
                 document(R"(<DepotProductList><D Id="milk"/><D Id="beans"><Upgrades><U Volume="4"/></Upgrades></D></DepotProductList>)"),
                 {"\"DepotProductList\", record 1", "\"Id\" is missing"}},
                {"staff level Id over the cap",
                 document(R"(<CourierLevelList><L Id="0"/><L Id="123456"/></CourierLevelList>)"),
                 {"\"CourierLevelList\", record 1", "123456"}},
                {"present id beyond the presents",
                 document(R"(<DailyPresents days="3"><P id="0"/><P id="5"/></DailyPresents>)"),
                 {"\"DailyPresents\", record 1", "not below the number of presents"}},
                {"staff kind out of range",
                 document(R"(<PersonalList><S Id="barista1" Type="0"/><S Id="juggler" Type="4"/></PersonalList>)"),
                 {"\"PersonalList\", record 1", "\"juggler\"", "\"Type\" 4", "sPersonalConfig::loadXML"}},
                {"staff without kind", document(R"(<PersonalList><S Id="nobody"/></PersonalList>)"),
                 {"\"PersonalList\", record 0", "\"nobody\"", "\"Type\""}},
                {"group larger than a table",
                 document(R"(<CustomerList><C Id="a"/></CustomerList><CustomerGroupList><G Id="crowd" Count="6"/></CustomerGroupList>)"),
                 {"\"CustomerGroupList\", record 0", "\"crowd\"", "\"Count\" 6", "sCustomerGroupConfig::loadXML"}},
                {"unknown parent",
                 document(R"(<DeviceList><Automat><D Id="espresso2" )" + kGeometry + R"( Parent="espresso9"/></Automat></DeviceList>)"),
                 {"Parent device unknown", "\"espresso2\"", "\"espresso9\""}},
                {"own parent",
                 document(R"(<DeviceList><Automat><D Id="loop" )" + kGeometry + R"( Parent="loop"/></Automat></DeviceList>)"),
                 {"\"DeviceList\"", "\"loop\"", "cycle"}},
                {"parent cycle",
                 document(R"(<DeviceList><Automat><D Id="a" )" + kGeometry + R"( Parent="b"/><D Id="b" )" + kGeometry +
                          R"( Parent="c"/><D Id="c" )" + kGeometry + R"( Parent="a"/></Automat></DeviceList>)"),
                 {"\"DeviceList\"", "cycle"}},
                {"device without geometry", document(R"(<DeviceList><Dress><D Id="vase"/></Dress></DeviceList>)"),
                 {"\"Dress\", record 0", "\"vase\"", "\"Geometry\"", "sDeviceConfig::loadXML"}},
                {"missing geometry file",
                 document(R"(<DeviceList><Dress><D Id="vase" Geometry="game/devices/missing.xml"/></Dress></DeviceList>)"),
                 {"game/devices/missing.xml", "sDeviceConfig::loadXML"}},
                {"task type without handlers", document(R"(<TaskList><T Id="no_such_task_type"/></TaskList>)"),
                 {"no_such_task_type", "function not found"}},
                {"unknown required tip",
                 document(R"(<TutorialItems><T Id="welcome"><RequiredTips><R Tip="ghost"/></RequiredTips></T></TutorialItems>)"),
                 {"tip not found", "ghost", "\"TutorialItems\"", "\"welcome\""}},
            };
        }

        // Adds the parameter to the common fixture, which supplies write() and loadFailure(). The
        // tests that need no parameter keep using cGameDbTest directly through TEST_F.
        class cBrokenDataTest : public cGameDbTest, public ::testing::WithParamInterface<sBrokenCase>
        {
        };
    }

    TEST_P(cBrokenDataTest, FailsTheLoadNamingThePlace)
    {
        // Written for each case, including those that name no device. The "missing geometry file"
        // case points to another path, so this file does not satisfy it.
        write("g.xml", "<Device/>");
        // The report holds both the log and the trace, so a fragment may come from either of them.
        const std::string report = loadFailure(GetParam().document);
        // EXPECT instead of ASSERT: one run shows every fragment the report lacks.
        for (const std::string& text : GetParam().expected)
            EXPECT_THAT(report, HasSubstr(text));
        // Checked for all cases, whatever the fixture expects, so an error has to pass through the
        // loader and collect its name on the way.
        EXPECT_THAT(report, HasSubstr("cGameDb::loadXML")) << "the trace names the loader";
        // A constructor that throws must not leave the instance pointer set, or later code would
        // reach a half-filled object through it.
        EXPECT_EQ(nullptr, cGameDb::getInstance()) << "there is no partial database";
    }

    INSTANTIATE_TEST_SUITE_P(Fixtures, cBrokenDataTest, ::testing::ValuesIn(brokenCases()),
                             [](const ::testing::TestParamInfo<sBrokenCase>& _info) {
                                 // A copy, because the characters are replaced in place.
                                 std::string name = _info.param.name;
                                 // gtest takes only letters, digits and underscores here, so
                                 // "level without Id" becomes "level_without_Id". The cast to
                                 // unsigned char is needed because std::isalnum is undefined for
                                 // negative values, which a plain char can hold.
                                 for (char& c : name)
                                     if (!std::isalnum(static_cast<unsigned char>(c)))
                                         c = '_';
                                 return name;
                             });

    // A missing file is reported by an Ogre exception, not by the std::string trace that broken
    // contents give. Only that exception type is caught, so any other one fails the test.
    TEST_F(cGameDbTest, AMissingDocumentIsTheResourceSystemsError)
    {
        // The folder is registered without a database written into it, so the group exists and it
        // is the lookup of the file that fails.
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(mDir.path(), "FileSystem", "GameData", true);
        try
        {
            // The constructor does the loading. The FAIL below is reached only if it returns
            // without throwing.
            cGameDb db;
            FAIL() << "loaded without a document";
        }
        catch (const Ogre::FileNotFoundException& _e)
        {
            EXPECT_THAT(_e.getDescription(), HasSubstr("game/gamedb.xml"));
        }
    }
}
