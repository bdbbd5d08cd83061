// The list of profiles: first start, creating, deleting, names and IDs.
#include "tezTestProfile.h"

#include "utils/tezCallStack.h"

namespace
{
    using namespace tez;
    using namespace tez::test;

    using ProfileList = cProfileTest;

    const String kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

    // Builds the exact bytes of a list file. Nothing is escaped or sorted here, so pass plain
    // names in the order the list keeps. IDs stand as plain numbers, while getProfileID and the
    // file names fill them up to eight digits: ID 1 here belongs to 00000001.xml.
    String headerOf(const String& _nextId, const String& _user, const String& _nowPlaying,
                    const std::vector<std::pair<String, String>>& _profiles)
    {
        String text = kDeclaration + "\n<Profiles NextID=\"" + _nextId + "\" CurrentUser=\"" + _user +
                      "\" NowPlaying=\"" + _nowPlaying + "\" >\n";
        for (const auto& profile : _profiles)
            text += "<Profile Name=\"" + profile.first + "\" ID=\"" + profile.second + "\" />\n";
        return text + "</Profiles>";
    }

    // Opening a new name writes the list and its copy at once, with NowPlaying 1. The values reach
    // the disk when the object saves, here in its destructor, and NowPlaying then goes back to 0.
    TEST_F(ProfileList, FirstStartWritesTheHeaderFilesAndTheProfileFilesOnlyWhenSaving)
    {
        std::unique_ptr<cProfile> profile = open("Ann");

        EXPECT_EQ(profile->getProfileID(), "00000001");
        EXPECT_EQ(fileNames(), (std::vector<String>{"b_profiles.xml", "profiles.xml"}));
        EXPECT_EQ(readFile("profiles.xml"), headerOf("2", "Ann", "1", {{"Ann", "1"}}));
        EXPECT_EQ(readFile("b_profiles.xml"), readFile("profiles.xml"));
        EXPECT_TRUE(errorLines().empty());

        profile.reset();
        EXPECT_EQ(readFile("profiles.xml"), headerOf("2", "Ann", "0", {{"Ann", "1"}}));
        EXPECT_EQ(readFile("00000001.xml"),
                  kDeclaration + "<Props Player=\"Ann\" ><prop Name=\"MusicVolume\" Val=\"100\" Type=\"UInt\" />"
                                 "<prop Name=\"SoundVolume\" Val=\"100\" Type=\"UInt\" />"
                                 "<prop Name=\"SaveSettings\" Val=\"true\" Type=\"Bool\" /></Props>");
        EXPECT_EQ(readFile("00000001_b.xml"), readFile("00000001.xml"));
    }

    TEST_F(ProfileList, ANewNameGetsTheNextIdAndItsFileOnlyWithSave)
    {
        // The temporary dies at the end of the statement, which saves Ann and makes room for the
        // next object; a second one alive at the same time would be refused.
        open("Ann")->setInt("coins", 7);
        const String annFile = readFile("00000001.xml");

        std::unique_ptr<cProfile> bob = open("Bob");
        EXPECT_EQ(bob->getProfileID(), "00000002");
        EXPECT_EQ(bob->getInt("coins"), 0);
        EXPECT_FALSE(fileExists("00000002.xml"));
        EXPECT_EQ(readFile("profiles.xml"), headerOf("3", "Bob", "1", {{"Ann", "1"}, {"Bob", "2"}}));

        bob->save();
        EXPECT_TRUE(fileExists("00000002.xml"));
        EXPECT_TRUE(fileExists("00000002_b.xml"));
        EXPECT_EQ(readFile("00000001.xml"), annFile);
    }

    TEST_F(ProfileList, AnExistingNameIsLoadedAndCreatingItAgainKeepsItsId)
    {
        open("Ann")->setInt("coins", 7);
        open("Bob");

        std::unique_ptr<cProfile> ann = open("Ann");
        EXPECT_EQ(ann->getProfileID(), "00000001");
        EXPECT_EQ(ann->getInt("coins"), 7);
        EXPECT_EQ(readFile("profiles.xml"), headerOf("3", "Ann", "1", {{"Ann", "1"}, {"Bob", "2"}}));

        // Creating the name again empties its values and uses up a number: NextID goes from 3 to
        // 4, although Ann keeps ID 1 and no one gets 3. IDs can thus have gaps.
        ann->createProfile();
        EXPECT_EQ(ann->getProfileID(), "00000001");
        EXPECT_EQ(ann->getInt("coins"), 0);   // created afresh
        ann->saveHeaders();
        EXPECT_EQ(readFile("profiles.xml"), headerOf("4", "Ann", "1", {{"Ann", "1"}, {"Bob", "2"}}));
    }

    TEST_F(ProfileList, DeletingTheCurrentProfileMovesToTheFirstNameAndRemovesOnlyItsFiles)
    {
        // Ann has the highest ID but the first name, so moving to her below shows that the order
        // of names decides and not that of IDs.
        createProfiles({"Cid", "Bob", "Ann"});   // IDs 1, 2, 3
        // Files that begin with Bob's ID text but are not his property files.
        writeFile("00000002.xml.damaged", "kept");
        writeFile("00000002-notes.txt", "kept");
        writeFile("000000020.xml", "kept");
        const String annFile = readFile("00000003.xml");

        std::unique_ptr<cProfile> bob = open("Bob");
        bob->deleteProfile(cXml::decodeUtf8("Bob"));
        EXPECT_EQ(bob->mName, cXml::decodeUtf8("Ann"));
        EXPECT_EQ(namesOf(*bob), (std::vector<String>{"Ann", "Cid"}));
        // The list is on disk before the object ends. NextID stays 4, so the next new player
        // doesn't get Bob's old ID 2.
        EXPECT_EQ(readFile("profiles.xml"), headerOf("4", "Ann", "1", {{"Ann", "3"}, {"Cid", "1"}}));

        bob.reset();   // saves nothing: Bob's values must not reach Ann's file
        // Ordered by character code, '-' before '.' before '0', hence the nine-digit name after
        // the damaged file.
        EXPECT_EQ(fileNames(), (std::vector<String>{"00000001.xml", "00000001_b.xml", "00000002-notes.txt",
                                                    "00000002.xml.damaged", "000000020.xml", "00000003.xml",
                                                    "00000003_b.xml", "b_profiles.xml", "profiles.xml"}));
        EXPECT_EQ(readFile("00000003.xml"), annFile);
        EXPECT_EQ(open("Ann")->getInt("number"), 2);
    }

    TEST_F(ProfileList, DeletingAnotherProfileAlsoMovesToTheFirstNameAndSavesNothing)
    {
        createProfiles({"Bob", "Ann", "Cid"});
        const String cidFile = readFile("00000003.xml");

        std::unique_ptr<cProfile> cid = open("Cid");
        // This value is never saved. Deleting Bob turns the object from Cid to Ann, and its
        // destructor then writes no values: under the new name they would land in Ann's file.
        cid->setInt("number", 99);
        cid->deleteProfile(cXml::decodeUtf8("Bob"));
        EXPECT_EQ(cid->mName, cXml::decodeUtf8("Ann"));
        cid.reset();

        EXPECT_EQ(readFile("00000003.xml"), cidFile);
        EXPECT_FALSE(fileExists("00000001.xml"));
        EXPECT_FALSE(fileExists("00000001_b.xml"));
    }

    TEST_F(ProfileList, DeletingTheLastProfileRemovesBothHeadersAndItsFiles)
    {
        // Saved once and closed, so that Ann has property files to remove; a new profile that was
        // never saved has none.
        open("Ann");
        std::unique_ptr<cProfile> ann = open("Ann");
        ann->deleteProfile(cXml::decodeUtf8("Ann"));
        EXPECT_TRUE(ann->mName.empty());
        EXPECT_TRUE(namesOf(*ann).empty());
        EXPECT_TRUE(fileNames().empty());

        // With no name left the destructor must write nothing, or the two list files would come
        // back.
        ann.reset();
        EXPECT_TRUE(fileNames().empty());
        EXPECT_FALSE(cProfile::hasCurrentUser());
    }

    TEST_F(ProfileList, DeletingANameNotInTheListChangesNothing)
    {
        std::unique_ptr<cProfile> ann = open("Ann");
        const String header = readFile("profiles.xml");
        // Unlike a delete that finds its name, this one doesn't stop the destructor from saving:
        // Ann's property file first appears at the reset below.
        ann->deleteProfile(cXml::decodeUtf8("Nobody"));
        EXPECT_EQ(ann->mName, cXml::decodeUtf8("Ann"));
        EXPECT_EQ(readFile("profiles.xml"), header);
        ann.reset();
        EXPECT_TRUE(fileExists("00000001.xml"));   // the destructor still saves
    }

    TEST_F(ProfileList, NamesAreListedInCodeUnitOrder)
    {
        // Capitals come before small letters, and the accented capital, being beyond ASCII, comes
        // after both: 'A' is 65, 'Z' 90, 'b' 98 and the accented letter 201.
        createProfiles({"bob", "\xC3\x89mile", "Zed", "Ann"});
        EXPECT_EQ(namesOf(*open("Ann")), (std::vector<String>{"Ann", "Zed", "bob", "\xC3\x89mile"}));
    }

    TEST_F(ProfileList, ANineDigitIdIsWrittenInFull)
    {
        // Eight digits are a least width and not a limit; an ID cut down to eight would name
        // another file.
        writeFile("profiles.xml", headerOf("123456789", "Ann", "0", {{"Ann", "5"}}));
        std::unique_ptr<cProfile> profile = open("New");
        EXPECT_EQ(profile->getProfileID(), "123456789");
        profile.reset();
        EXPECT_TRUE(fileExists("123456789.xml"));
        EXPECT_TRUE(fileExists("123456789_b.xml"));
        EXPECT_NE(readFile("profiles.xml").find("<Profile Name=\"New\" ID=\"123456789\" />"), String::npos);
    }

    TEST_F(ProfileList, ANewIdNeverTakesTheFilesOfAnotherProfile)
    {
        // NextID did not parse, so it reads as 1, which Ann holds; a stray
        // property file holds 2.
        writeFile("profiles.xml", headerOf("x", "Ann", "0", {{"Ann", "1"}}));
        writeFile("00000002.xml", kDeclaration + "<Props></Props>");
        // ID 1 is taken in the list though it has no file, and ID 2 has a file though it is not in
        // the list, so both places have to be looked at.
        EXPECT_EQ(open("Bob")->getProfileID(), "00000003");
    }

    TEST_F(ProfileList, TheIdOfANameNotInTheListIsAnError)
    {
        std::unique_ptr<cProfile> ann = open("Ann");
        ann->mName = cXml::decodeUtf8("Ghost");
        try
        {
            ann->getProfileID();
            ADD_FAILURE() << "no exception";
        }
        catch (const String& _trace)
        {
            EXPECT_NE(_trace.find("String cProfile::getProfileID() const"), String::npos);
        }
        // The destructor saves the profile under its name, so a name the list knows must be back
        // before it runs.
        ann->mName = cXml::decodeUtf8("Ann");
    }

    TEST_F(ProfileList, ASecondObjectIsRefusedAndLeavesTheFirstAlone)
    {
        std::unique_ptr<cProfile> ann = open("Ann");
        ann->setInt("coins", 3);
        EXPECT_THROW(open("Bob"), String);
        EXPECT_EQ(cProfile::getInstance(), ann.get());
        EXPECT_EQ(ann->getInt("coins"), 3);
    }

    TEST_F(ProfileList, TheCurrentUserIsReadWithoutChangingAnything)
    {
        EXPECT_FALSE(cProfile::hasCurrentUser());
        EXPECT_TRUE(cProfile::readCurrentUser().empty());

        // Ann's name can be seen in this text, but the tag is never closed, so the whole file is
        // refused and the Bob of the copy counts.
        writeFile("profiles.xml", "<Profiles CurrentUser=\"Ann\"");   // damaged
        writeFile("b_profiles.xml", headerOf("2", "Bob", "0", {{"Bob", "1"}}));
        EXPECT_EQ(cProfile::readCurrentUser(), cXml::decodeUtf8("Bob"));
        EXPECT_TRUE(cProfile::hasCurrentUser());
        EXPECT_EQ(fileNames(), (std::vector<String>{"b_profiles.xml", "profiles.xml"}));
    }

    TEST_F(ProfileList, AnEmptyNameLoadsAndWritesNothing)
    {
        open("Ann");
        const String header = readFile("profiles.xml");
        // An empty name gives an object without a list, although the file on disk holds Ann. Its
        // destructor must leave that file alone too.
        std::unique_ptr<cProfile> nobody = open("");
        EXPECT_FALSE(nobody->load());
        EXPECT_TRUE(namesOf(*nobody).empty());
        nobody.reset();
        EXPECT_EQ(readFile("profiles.xml"), header);
    }

    TEST_F(ProfileList, TheProfilesFolderIsTheUserFolderPlusTheConstant)
    {
        EXPECT_EQ(cProfile::getProfilesDir(), folder());
        cProfile::setUserFolder(String());
        EXPECT_THROW(cProfile::getProfilesDir(), String);
    }

    // Two names with one ID would share their files: the later one gets a new
    // ID (past every ID and file in use) and starts with no values.
    TEST_F(ProfileList, TwoNamesWithOneIdAreRepairedAtLoad)
    {
        open("Ann")->setInt("coins", 7);   // ID 1
        const String header = headerOf("2", "Ann", "0", {{"Ann", "1"}, {"Zed", "1"}});
        writeFile("profiles.xml", header);
        writeFile("b_profiles.xml", header);
        // The new ID goes past the highest number in use: the list has 1, NextID is 2 and this
        // file has 5, so Zed gets 6 and NextID becomes 7.
        writeFile("00000005.xml", "<Props/>");   // a file of an ID the list forgot

        std::unique_ptr<cProfile> zed = open("Zed");
        EXPECT_EQ(zed->getProfileID(), "00000006");
        // Without the repair Zed would read Ann's 7 from the file they shared, and closing him
        // would write over it.
        EXPECT_EQ(zed->getInt("coins"), 0);
        EXPECT_TRUE(mLog.contains("Warning: Profile 'Zed' had the ID of another profile; it gets the ID 6"));
        EXPECT_EQ(readFile("profiles.xml"), headerOf("7", "Zed", "1", {{"Ann", "1"}, {"Zed", "6"}}));
        zed.reset();

        EXPECT_EQ(open("Ann")->getInt("coins"), 7);
    }

    // A header file too deep to parse is damaged like any other: its copy is read.
    TEST_F(ProfileList, AHeaderNestedTooDeeplyFallsBackToItsCopy)
    {
        createProfiles({"Ann", "Bob"});
        String deep;
        // A reader that calls itself once for each level, with no limit, can run out of stack
        // here, which would end the test program instead of failing the test.
        for (int i = 0; i < 300000; ++i)
            deep += "<Profiles>";
        writeFile("profiles.xml", deep);

        std::unique_ptr<cProfile> bob = open("Bob");
        EXPECT_EQ(namesOf(*bob), (std::vector<String>{"Ann", "Bob"}));
        EXPECT_EQ(bob->getInt("number"), 1);
        EXPECT_EQ(readFile("profiles.xml"), readFile("b_profiles.xml"));
    }
}
