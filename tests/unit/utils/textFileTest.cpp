/*
 * Checks that text files are written whole or not at all. The tests call the writer and then look
 * at the bytes, at the names left in the folder and at what symbolic links point to, because a
 * temporary file is renamed to the final name and must not stay behind. The writer gets its file
 * manager from the global instance, so the fixture just has to hold one; a recording subclass
 * shows which folder it was asked to create. Without a manager the writer throws.
 */
#include "shell/tezFileManager.h"
#include "utils/tezTextFile.h"

#include "tezTestLog.h"
#include <OgreException.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace
{
    using namespace tez;
    namespace fs = std::filesystem;

    String readWholeFile(const String& _path)
    {
        std::ifstream in(_path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // A missing file reads as an empty string too, so the test for empty text checks
        // separately that the file exists.
        return bytes.str();
    }

    // Names of everything in _folder, to see that no temporary file is left.
    std::vector<String> namesIn(const String& _folder)
    {
        std::vector<String> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(_folder))
            names.push_back(entry.path().filename().string());
        // A directory iterator returns names in no particular order, so they are sorted to make
        // whole lists comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Records the calls that reach the engine's file manager.
    class cRecordingFileManager : public cFileManager
    {
    public:
        std::vector<String> calls;

        void createDirectory(const String& _path) override
        {
            calls.push_back("createDirectory " + _path);
            // The call is passed on after it is recorded, since the writer needs the folder to be
            // really there.
            cFileManager::createDirectory(_path);
        }
    };

    class TextFile : public testing::Test
    {
    protected:
        test::cTempDir mDir;
        // Its constructor registers it as the single file manager, which is how writeTextFile
        // reaches it without being given a pointer.
        cRecordingFileManager mFiles;

        String at(const String& _name) const { return mDir.path() + "/" + _name; }
    };

    TEST_F(TextFile, EmptyTextCreatesAnEmptyFile)
    {
        writeTextFile(at("empty.xml"), UTFString());
        ASSERT_TRUE(fs::is_regular_file(at("empty.xml")));
        EXPECT_EQ(fs::file_size(at("empty.xml")), 0u);
        EXPECT_EQ(namesIn(mDir.path()), std::vector<String>{"empty.xml"});
    }

    TEST_F(TextFile, ReplacesAnExistingFile)
    {
        // The old text is longer than the new one, so leftover bytes at the end would show up in
        // the comparison.
        std::ofstream(at("settings.xml")) << "a much longer text that was there before";
        writeTextFile(at("settings.xml"), UTFString("<main/>"));
        EXPECT_EQ(readWholeFile(at("settings.xml")), "<main/>");
        EXPECT_EQ(namesIn(mDir.path()), std::vector<String>{"settings.xml"});
    }

    TEST_F(TextFile, CreatesMissingFolders)
    {
        writeTextFile(at("common/deep/settings.xml"), UTFString("x"));
        EXPECT_EQ(readWholeFile(at("common/deep/settings.xml")), "x");
        // The upper folder is checked, not the one that holds the file, to show that the levels in
        // between are also open to the owner alone.
        EXPECT_EQ((fs::status(at("common")).permissions() & fs::perms::all), fs::perms::owner_all);
    }

    TEST_F(TextFile, WritesUtf8WithoutBom)
    {
        writeTextFile(at("name.txt"), UTFString(L"Gr\u00fc\u00dfe \u20ac \U0001F600"));
        // The last character lies beyond 16 bits and must become one sequence of four bytes, not
        // two separately encoded halves. The literal is split so that the e is not read as part of
        // the escape before it.
        EXPECT_EQ(readWholeFile(at("name.txt")), "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC \xF0\x9F\x98\x80");
    }

    TEST_F(TextFile, CreatesTheFolderThroughTheEngineFileManager)
    {
        writeTextFile(at("profiles/00000001.xml"), UTFString("<Props></Props>"));
        EXPECT_EQ(readWholeFile(at("profiles/00000001.xml")), "<Props></Props>");
        // There is one call for the one write, and the path is the file's folder with its trailing
        // slash kept.
        EXPECT_EQ(mFiles.calls, std::vector<String>{"createDirectory " + at("profiles/")});
        EXPECT_EQ(namesIn(at("profiles")), std::vector<String>{"00000001.xml"});
    }

    // Uses TEST without the fixture on purpose: the fixture would create a file manager, and the
    // case needs none to exist.
    TEST(TextFileWithoutFileManager, ThrowsAndWritesNothing)
    {
        test::cTempDir dir;
        EXPECT_THROW(writeTextFile(dir.path() + "/settings.xml", UTFString("x")), Ogre::InvalidStateException);
        EXPECT_TRUE(fs::is_empty(dir.path()));
    }

    // A hostile folder holds links where the writer's files go: the link at
    // the old fixed temporary name and the link at the file's own name. The
    // files they point to stay as they were, and the file becomes a file.
    TEST_F(TextFile, LinksInTheFolderAreNeverWrittenThrough)
    {
        const String outside = at("outside.txt");
        std::ofstream(outside) << "not yours";
        fs::create_directories(at("user"));
        fs::create_symlink(outside, at("user/settings.xml.tmp"));
        fs::create_symlink(outside, at("user/settings.xml"));

        writeTextFile(at("user/settings.xml"), UTFString("<main/>"));

        EXPECT_EQ(readWholeFile(outside), "not yours");
        // symlink_status looks at the entry itself. Plain status would follow a link that was
        // still there and report the outside file as regular.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(at("user/settings.xml"))));
        EXPECT_EQ(readWholeFile(at("user/settings.xml")), "<main/>");
        EXPECT_EQ(fs::read_symlink(at("user/settings.xml.tmp")), outside);
        EXPECT_EQ(namesIn(at("user")), (std::vector<String>{"settings.xml", "settings.xml.tmp"}));
    }

    // A writer killed between creating its temporary and the rename leaves
    // the temporary behind; the next write of the same file removes it.
    TEST_F(TextFile, TemporariesAKilledWriterLeftAreRemovedByTheNextWrite)
    {
        fs::create_directories(at("user"));
        // The names differ in what follows ".tmp.": two have six characters and belong to
        // settings.xml, so they must go. Five or eight characters do not match, and neither does
        // another file's name.
        for (const char* name : {"settings.xml.tmp.Ab3dE9", "settings.xml.tmp.zzzzzz", "settings.xml.tmp.short",
                                 "settings.xml.tmp.toolong1", "profiles.xml.tmp.Ab3dE9"})
            std::ofstream(at(String("user/") + name)) << "left";
        const String outside = at("outside.txt");
        std::ofstream(outside) << "not yours";
        // This suffix also has six characters, but the entry is a link, and it has to survive
        // along with the file it points to.
        fs::create_symlink(outside, at("user/settings.xml.tmp.LiNk00"));

        writeTextFile(at("user/settings.xml"), UTFString("<main/>"));

        EXPECT_EQ(namesIn(at("user")),
                  (std::vector<String>{"profiles.xml.tmp.Ab3dE9", "settings.xml", "settings.xml.tmp.LiNk00",
                                       "settings.xml.tmp.short", "settings.xml.tmp.toolong1"}));
        EXPECT_EQ(readWholeFile(outside), "not yours");
    }

    TEST_F(TextFile, BytesAreWrittenAsTheyAre)
    {
        // The length is given so that exactly these five bytes are meant. 0xFF and 0xFE cannot
        // occur in UTF-8, so a writer that checked or replaced text would change them.
        writeUtf8File(at("raw.xml"), String("a\xff\xfe\xc3\xa9", 5));
        EXPECT_EQ(readWholeFile(at("raw.xml")), String("a\xff\xfe\xc3\xa9", 5));
    }

    TEST_F(TextFile, FailureThrowsAndLeavesNoTemporary)
    {
        // The target name is taken by a folder that holds a file.
        fs::create_directories(at("taken"));
        std::ofstream(at("taken/inside.txt")) << "kept";
        // A file cannot be renamed over a folder, so the write fails at its last step, when a
        // temporary may already exist. The list of names below shows that it was cleaned up.
        EXPECT_THROW(writeTextFile(at("taken"), UTFString("text")), Ogre::Exception);
        EXPECT_EQ(readWholeFile(at("taken/inside.txt")), "kept");
        EXPECT_EQ(namesIn(mDir.path()), std::vector<String>{"taken"});
    }

    TEST_F(TextFile, UncreatableFolderRaisesTheFileManagerError)
    {
        std::ofstream(at("plain")) << "a file, not a folder";
        // The parent is a regular file, so creating the folder fails. The expected type is
        // narrower than Ogre::Exception to show that this error reaches the caller unchanged.
        EXPECT_THROW(writeTextFile(at("plain/settings.xml"), UTFString("x")),
                     Ogre::InvalidParametersException);
        EXPECT_EQ(readWholeFile(at("plain")), "a file, not a folder");
    }
}
