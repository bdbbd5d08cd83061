/*
 * Checks the settings store from setting a value through saving to loading it back, including
 * damaged and unreadable files. Values are held as text under a section and a key, and converted
 * to the caller's type when read. A test writes files to the game data or to the "user" folder,
 * mounts what it needs, then loads; saves go to the user folder and are compared as whole text.
 * Only one cSettings may exist at a time, which is why several tests build theirs inside a block
 * or a loop body.
 */
#include "tezXmlTestEnvironment.h"

#include "shell/tezFileManager.h"
#include "utils/tezConstants.h"
#include "utils/tezSettings.h"
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <sys/stat.h>

namespace tez::test
{
    namespace
    {
        const std::string kSettingsFile = "common/settings.xml";
        // Starts every saved file with no line break after it, so it serves both as the expected
        // prefix and to build input files.
        const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

        class cSettingsTest : public cXmlTest
        {
        protected:
            // The settings save and set damaged files aside through it.
            cFileManager mFiles;

            // The slash at the end lets a file name be appended directly, which the tests do to
            // form the path expected in the log.
            std::string saveFolder() const { return folder("user") + "/"; }
            std::string saved() const { return read(kSettingsFile, "user"); }
        };
    }

    TEST_F(cSettingsTest, SaveWritesOneLineWithSectionsAndKeysInByteOrder)
    {
        cSettings settings(kSettingsFile, saveFolder());
        settings.setPropertyT("sound", "sound_volume", ULong(50));
        settings.setPropertyT("graph", "vsync", true);
        settings.setPropertyT("graph", "full_screen", false);
        // "Graph" and "graph" are two sections. Capitals come first in byte order, so "Graph" is
        // written before "graph", and "Zoom" before "back", whatever the order of the calls.
        settings.setPropertyT("Graph", "resolution", cVector2(1024, 768));
        settings.setPropertyT("graph", "back", Color::White);
        settings.setPropertyT("graph", "Zoom", Float(0.5f));
        settings.setPropertyT("graph", "big", Float(1e6f));
        settings.setPropertyT("misc", "offset", Long(-5));
        settings.setPropertyT("misc", "pos", Vector3(1, 2.25f, -3));
        settings.setPropertyT("misc", "name", "caf\xc3\xa9");
        settings.save();

        // Shows the text form of each type: a Bool is 1 or 0, a colour is packed hex, vectors are
        // numbers split by spaces, and 1e6 takes the short form 1e+06.
        EXPECT_EQ(kDeclaration + "<main>"
                  "<Graph resolution=\"1024 768\" />"
                  "<graph Zoom=\"0.5\" back=\"0xffffffff\" big=\"1e+06\" full_screen=\"0\" vsync=\"1\" />"
                  "<misc name=\"caf\xc3\xa9\" offset=\"-5\" pos=\"1 2.25 -3\" />"
                  "<sound sound_volume=\"50\" />"
                  "</main>",
                  saved());
    }

    TEST_F(cSettingsTest, SavingNothingWritesAnEmptyRoot)
    {
        cSettings settings(kSettingsFile, saveFolder());
        settings.save();
        // The root keeps separate opening and closing tags even when empty, unlike the sections,
        // which close themselves.
        EXPECT_EQ(kDeclaration + "<main></main>", saved());
    }

    TEST_F(cSettingsTest, GettersNeverCreateSectionsOrKeys)
    {
        cSettings settings(kSettingsFile, saveFolder());
        settings.setPropertyT("graph", "vsync", true);
        UInt volume = 50;
        EXPECT_FALSE(settings.getPropertyT("sound", "music_volume", volume));
        EXPECT_FALSE(settings.getPropertyT("graph", "fsaa", volume));
        EXPECT_EQ(50u, volume);
        // Saving reveals what the failed lookups left behind: had they added "sound" or "fsaa",
        // these would appear in the file.
        settings.save();
        EXPECT_EQ(kDeclaration + "<main><graph vsync=\"1\" /></main>", saved());
    }

    TEST_F(cSettingsTest, SectionsAndKeysAreCaseSensitive)
    {
        cSettings settings(kSettingsFile, saveFolder());
        settings.setPropertyT("Graph", "vsync", true);
        Bool vsync = false;
        EXPECT_FALSE(settings.getPropertyT("graph", "vsync", vsync));
        EXPECT_FALSE(settings.getPropertyT("Graph", "VSync", vsync));
        EXPECT_TRUE(settings.getPropertyT("Graph", "vsync", vsync));
        EXPECT_TRUE(vsync);
    }

    TEST_F(cSettingsTest, SavedValuesLoadBackUnchanged)
    {
        const Color color(0.2f, 0.4f, 0.6f, 0.8f);
        const String awkward = "say \"hi\" <b> & 'bye'";
        {
            // The block destroys this instance before the next one is built, since a second living
            // cSettings throws. It also makes sure that the values below come from the file and
            // not from memory.
            cSettings settings(kSettingsFile, saveFolder());
            settings.setPropertyT("graph", "vsync", true);
            settings.setPropertyT("graph", "full_screen", false);
            settings.setPropertyT("graph", "white", Color::White);
            settings.setPropertyT("graph", "color", color);
            // Packed as alpha, red, green, blue this is 0x00ff8000; its leading zeros are dropped
            // in the file, which leaves six digits.
            settings.setPropertyT("graph", "clear", Color(1, 128 / 255.0f, 0, 0));
            settings.setPropertyT("graph", "scale", Float(0.125f));
            settings.setPropertyT("graph", "resolution", cVector2(1280, 720));
            settings.setPropertyT("game", "note", awkward);
            settings.setPropertyT("game", "wide", UTFString(L"\u00e9t\u00e9"));
            settings.save();
        }
        mount("user");
        cSettings settings(kSettingsFile, saveFolder());
        settings.load();

        // Both start as the opposite of what was saved, so a read that changes nothing is noticed.
        Bool vsync = false, fullScreen = true;
        EXPECT_TRUE(settings.getPropertyT("graph", "vsync", vsync));
        EXPECT_TRUE(settings.getPropertyT("graph", "full_screen", fullScreen));
        EXPECT_TRUE(vsync);
        EXPECT_FALSE(fullScreen);
        Color white, read;
        EXPECT_TRUE(settings.getPropertyT("graph", "white", white));
        EXPECT_EQ(Color::White, white);
        EXPECT_TRUE(settings.getPropertyT("graph", "color", read));
        // Compared in packed form, because the file holds eight bits per channel and not the
        // original floats.
        EXPECT_EQ(color.getAsARGB(), read.getAsARGB());
        // Saved as "0xff8000": a fully transparent colour keeps its alpha of 0.
        Color clear;
        EXPECT_TRUE(settings.getPropertyT("graph", "clear", clear));
        EXPECT_EQ(Color(1, 128 / 255.0f, 0, 0).getAsARGB(), clear.getAsARGB());
        EXPECT_EQ(0.0f, clear.a);
        Float scale = 0;
        EXPECT_TRUE(settings.getPropertyT("graph", "scale", scale));
        EXPECT_FLOAT_EQ(0.125f, scale);
        cVector2 resolution;
        EXPECT_TRUE(settings.getPropertyT("graph", "resolution", resolution));
        EXPECT_EQ(cVector2(1280, 720), resolution);
        String note;
        EXPECT_TRUE(settings.getPropertyT("game", "note", note));
        EXPECT_EQ(awkward, note);
        UTFString wide;
        EXPECT_TRUE(settings.getPropertyT("game", "wide", wide));
        EXPECT_EQ(UTFString(L"\u00e9t\u00e9"), wide);
        EXPECT_TRUE(errors().empty());
    }

    TEST_F(cSettingsTest, LoadAddsTheFileToWhatIsHeldAndAnyTypeMayReadAKey)
    {
        // The name of the root does not matter. The two graph elements merge into one section in
        // file order, so fsaa goes from the 2 set beforehand to "word" and ends as 4.
        write(kSettingsFile, R"(<?xml version="1.0"?><anything ignored="x">
  <graph vsync="1" mode="windowed" fsaa="word" resolution="800 600"><below deep="1"/></graph>
  <graph fsaa="4"/>
</anything>)");
        mount();
        cSettings settings(kSettingsFile, saveFolder());
        settings.setPropertyT("graph", "fsaa", ULong(2));
        settings.setPropertyT("sound", "music_volume", ULong(30));
        settings.load();

        Bool vsync = false;
        EXPECT_TRUE(settings.getPropertyT("graph", "vsync", vsync));
        EXPECT_TRUE(vsync);
        UInt fsaa = 0, volume = 0;
        EXPECT_TRUE(settings.getPropertyT("graph", "fsaa", fsaa));
        EXPECT_EQ(4u, fsaa);
        EXPECT_TRUE(settings.getPropertyT("sound", "music_volume", volume));
        // The file has no sound section, and loading does not clear what was held before, so 30
        // remains.
        EXPECT_EQ(30u, volume);
        Int width = 7;
        // Only the result is checked, which says that the key exists; the number that width
        // receives from "800 600" is left open.
        EXPECT_TRUE(settings.getPropertyT("graph", "resolution", width));
        String text;
        EXPECT_TRUE(settings.getPropertyT("graph", "resolution", text));
        EXPECT_EQ("800 600", text);
        Int kept = 7;
        EXPECT_TRUE(settings.getPropertyT("graph", "mode", kept));
        EXPECT_EQ(7, kept);
        // Elements inside a section do not become sections, and the attributes of the root are not
        // kept as settings.
        EXPECT_FALSE(settings.getPropertyT("below", "deep", kept));
        EXPECT_FALSE(settings.getPropertyT("anything", "ignored", text));
    }

    TEST_F(cSettingsTest, FailuresCarryTheSignatureTrace)
    {
        mount();
        cSettings settings(kSettingsFile, saveFolder());
        callStack().clear();
        try
        {
            settings.load();
            FAIL() << "a missing file must not load";
        }
        catch (const String& trace)
        {
            EXPECT_EQ("\nvoid cSettings::load(const String &_filename)", trace);
        }
        // Emptied again so that the second trace holds the constructor alone and nothing of the
        // failed load.
        callStack().clear();
        try
        {
            cSettings second(kSettingsFile, saveFolder());
            FAIL() << "a second instance must not be built";
        }
        catch (const String& trace)
        {
            EXPECT_EQ("\ncSettings::cSettings()", trace);
        }
        // The failed construction must leave the first object registered as the instance.
        EXPECT_EQ(&settings, iSettings::getInstance());
    }

    TEST_F(cSettingsTest, SettingsAndConstantsDoNotShareKeys)
    {
        write(kSettingsFile, R"(<main><graph vsync="1"/></main>)");
        write("common/constants.xml", R"(<main><graph vsync_interval="2"/></main>)");
        mount();
        cSettings settings(kSettingsFile, saveFolder());
        settings.load();
        cConstants constants;
        constants.load("common/constants.xml");

        UInt value = 9;
        // Both files have a section "graph", so a store shared by the two classes would find the
        // other's key here. The value stays 9 through both failed lookups.
        EXPECT_FALSE(settings.getPropertyT("graph", "vsync_interval", value));
        EXPECT_FALSE(iConstants::getInstance()->getPropertyT("graph", "vsync", value));
        EXPECT_EQ(9u, value);
        EXPECT_TRUE(iConstants::getInstance()->getPropertyT("graph", "vsync_interval", value));
        EXPECT_EQ(2u, value);
        EXPECT_TRUE(settings.getPropertyT("graph", "vsync", value));
        EXPECT_EQ(1u, value);
    }

    // A saved file cut short keeps what can be read of it; the packed file
    // behind it gives the rest, and what is left of the saved file is kept.
    TEST_F(cSettingsTest, ADamagedSavedFileKeepsItsReadableValuesOverThePackedOnes)
    {
        // Ends in the middle of the name "vsync". The three complete attributes before it can
        // still be read, while the cut one is dropped and its value comes from the game data.
        const std::string truncated =
            kDeclaration + "<main><graph full_screen=\"1\" fsaa=\"4\" resolution=\"1280 720\" vsy";
        write(kSettingsFile, truncated, "user");
        write(kSettingsFile, kDeclaration + "<main><graph full_screen=\"0\" fsaa=\"0\" resolution=\"1024 768\" "
                                    "vsync=\"0\"/><sound music_volume=\"50\" sound_volume=\"40\"/></main>");
        mount("user");
        mount();
        cSettings settings(kSettingsFile, saveFolder());
        settings.load();

        // Set to the opposite of the expected results: fullScreen has to come from the saved file
        // as 1, and vsync from the packed file as 0.
        Bool fullScreen = false, vsync = true;
        UInt fsaa = 0, volume = 0;
        cVector2 resolution;
        EXPECT_TRUE(settings.getPropertyT("graph", "full_screen", fullScreen));
        EXPECT_TRUE(fullScreen);
        EXPECT_TRUE(settings.getPropertyT("graph", "fsaa", fsaa));
        EXPECT_EQ(4u, fsaa);
        EXPECT_TRUE(settings.getPropertyT("graph", "resolution", resolution));
        EXPECT_EQ(cVector2(1280, 720), resolution);
        EXPECT_TRUE(settings.getPropertyT("graph", "vsync", vsync));
        EXPECT_FALSE(vsync);
        EXPECT_TRUE(settings.getPropertyT("sound", "sound_volume", volume));
        EXPECT_EQ(40u, volume);

        // This local hides the fixture's saved() method, hence the this-> at the end of the test.
        const std::string saved = saveFolder() + kSettingsFile;
        EXPECT_TRUE(mLog.contains("Error: Settings file '" + saved + "' is damaged"));
        // What was found is kept byte for byte under a second name, so the save that follows does
        // not destroy it.
        EXPECT_EQ(truncated, read(kSettingsFile + ".damaged", "user"));
        settings.save();
        EXPECT_EQ(kDeclaration + "<main><graph fsaa=\"4\" full_screen=\"1\" resolution=\"1280 720\" vsync=\"0\" />"
                                 "<sound music_volume=\"50\" sound_volume=\"40\" /></main>",
                  this->saved());
    }

    // A Bool reads only as the settings are saved: "1" or "0".
    TEST_F(cSettingsTest, ABoolReadsOnlyAsTheSettingsAreSaved)
    {
        // The value is what the variable must hold after the read. Matching is exact: even "1 "
        // with a space at its end is refused.
        const struct
        {
            const char* text;
            Bool value;
        } cases[] = {{"1", true}, {"0", false}, {"yes!", false}, {"true", false}, {"1 ", false}, {"", false}};
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.text);
            mLog.clear();
            cSettings settings(kSettingsFile, saveFolder());
            settings.setPropertyT("graph", "full_screen", String(c.text));
            // Starts as it must not end: other text leaves it as it is.
            Bool fullScreen = std::string(c.text) == "0";
            // True for every text, including the refused ones, because the key exists; the warning
            // is the only sign that the text was not used.
            EXPECT_TRUE(settings.getPropertyT("graph", "full_screen", fullScreen));
            EXPECT_EQ(c.value, fullScreen);
            const bool exact = std::string(c.text) == "1" || std::string(c.text) == "0";
            EXPECT_EQ(!exact, mLog.contains("Warning: The setting 'full_screen' of 'graph' reads '" +
                                            std::string(c.text) + "', which is neither 1 nor 0; it is not used"));
        }
    }

    // A folder or a named pipe where the saved file belongs is passed over
    // with a warning, never read: the game data's settings hold, and what is
    // there stays as it is.
    TEST_F(cSettingsTest, WhatIsNotARegularFileInPlaceOfTheSavedFileIsPassedOver)
    {
        write(kSettingsFile, kDeclaration + "<main><graph resolution=\"1024 768\"/></main>");
        mount("user");
        mount();
        const std::string saved = saveFolder() + kSettingsFile;
        // The folder above must exist first, as neither create_directory nor mkfifo makes missing
        // parents.
        std::filesystem::create_directories(saveFolder() + "common");
        const struct
        {
            const char* kind;
            // The functions return void, as ASSERT_EQ requires. A failed assert leaves only the
            // lambda; the loop goes on, but the test is marked as failed.
            std::function<void()> make;
        } cases[] = {{"folder", [&] { std::filesystem::create_directory(saved); }},
                     {"pipe", [&] { ASSERT_EQ(::mkfifo(saved.c_str(), 0600), 0); }}};
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.kind);
            // Clears away the entry of the previous round; in the first round there is nothing to
            // remove, which is no error. The folder can be removed this way because it is empty.
            std::filesystem::remove(saved);
            c.make();
            mLog.clear();
            cSettings settings(kSettingsFile, saveFolder());
            // Opening a pipe for reading waits until somebody writes to it, so a load that tried
            // to read this one would hang the test.
            settings.load();
            cVector2 resolution;
            EXPECT_TRUE(settings.getPropertyT("graph", "resolution", resolution));
            EXPECT_EQ(cVector2(1024, 768), resolution);
            EXPECT_TRUE(mLog.contains("Warning: Settings file '" + saved + "' is not read, the settings of the game "
                                      "data are used: Cannot open file: " + saved + " (not a regular file)"));
            // Comparing two truth values checks both ways: a folder must still be a folder and not
            // a pipe, and the other way round below.
            EXPECT_EQ(std::string(c.kind) == "folder", std::filesystem::is_directory(saved));
            EXPECT_EQ(std::string(c.kind) == "pipe", std::filesystem::is_fifo(saved));
        }
    }

    // Bytes that are not UTF-8 leave a save as they came, in names and values.
    TEST_F(cSettingsTest, BytesThatAreNotUtf8SurviveASave)
    {
        // Holds bytes that can't be UTF-8, a lone e9 in a key name, and a valid two-byte letter
        // beside them. Keys and spacing are already as a save writes them, so the file can be
        // compared whole. The space after \xfe also keeps the "a" out of the hex escape.
        const std::string file = kDeclaration + "<main><x k=\"\xff\xfe a\xc3\xa9\" n\xe9w=\"v\xe9\xe8\xe7\" /></main>";
        write(kSettingsFile, file, "user");
        mount("user");
        {
            cSettings settings(kSettingsFile, saveFolder());
            settings.load();
            String value;
            EXPECT_TRUE(settings.getPropertyT("x", "k", value));
            EXPECT_EQ("\xff\xfe a\xc3\xa9", value);
            settings.save();
        }
        EXPECT_EQ(file, saved());
    }
}
