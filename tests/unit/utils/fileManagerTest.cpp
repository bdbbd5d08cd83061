/*
 * Exercises the engine's file manager against real files in a temporary folder. The fixture builds
 * a new folder and a new manager for each test, and the tests set up files with plain standard
 * library calls, so that the manager's answer is checked against something it did not produce
 * itself. Because a second manager cannot be constructed while one lives, the fixture's own object
 * is also the one the global accessor returns. The last test needs neither folder nor manager, as
 * it checks a pure path function.
 */
#include "shell/tezFileManager.h"

#include "tezTestLog.h"
#include <OgreException.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace
{
    using namespace tez;
    namespace fs = std::filesystem;

    void writeFile(const String& _path, const String& _bytes)
    {
        // The stream is a temporary that is destroyed at the end of this statement, which flushes
        // and closes it, so the bytes are on disk when the function returns. An existing file is
        // emptied first.
        std::ofstream(_path, std::ios::binary) << _bytes;
    }

    String readFile(const String& _path)
    {
        std::ifstream in(_path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // A file that cannot be opened also gives an empty string, so comparing with "" does not
        // prove that the file exists.
        return bytes.str();
    }

    mode_t permissions(const String& _path)
    {
        struct stat info{};
        EXPECT_EQ(::stat(_path.c_str(), &info), 0) << _path;
        // The mask drops the file type from st_mode and keeps the permission bits together with
        // set-user-ID, set-group-ID and sticky, so an unexpected special bit fails a comparison
        // too.
        return info.st_mode & 07777;
    }

    class FileManager : public testing::Test
    {
    protected:
        test::cTempDir mDir;
        // Constructing this registers the single instance, and destroying it must free that place
        // again, or the next test's fixture would throw. It is declared after mDir and so goes
        // away before the folder does.
        cFileManager mFiles;

        String at(const String& _name) const { return mDir.path() + "/" + _name; }
    };

    TEST_F(FileManager, IsTheSingleInstance)
    {
        EXPECT_EQ(iFileManager::getInstance(), &mFiles);
        // The refused second construction must leave the first registration alone, which is why
        // the accessor is checked again afterwards.
        EXPECT_THROW(cFileManager(), Ogre::Exception);
        EXPECT_EQ(iFileManager::getInstance(), &mFiles);
    }

    TEST_F(FileManager, PathsAreEmptyUntilSet)
    {
        EXPECT_EQ(mFiles.getDataPath(), "");
        EXPECT_EQ(mFiles.getBasePath(), "");
        mFiles.setPaths("data", "base");
        EXPECT_EQ(mFiles.getDataPath(), "data");
        EXPECT_EQ(mFiles.getBasePath(), "base");
    }

    class FileManagerListing : public FileManager
    {
    protected:
        // Leaves two files at the top, one of them without an extension, and a folder with one
        // file below it, so that a listing can go wrong by showing the folder or by missing the
        // nested file.
        void SetUp() override
        {
            writeFile(at("a.xml"), "a");
            writeFile(at("b"), "b");
            fs::create_directory(at("c"));
            writeFile(at("c/d.txt"), "d");
        }
    };

    TEST_F(FileManagerListing, FilesOnlyIncludingNamesWithoutExtension)
    {
        const std::vector<String> expected = {at("a.xml"), at("b")};
        // Vectors compare element by element, so this fixes the order of the list as well as its
        // content. The folder c must not show up.
        EXPECT_EQ(*mFiles.listFiles(mDir.path(), false), expected);
    }

    TEST_F(FileManagerListing, RecursiveDescendsIntoSubFolders)
    {
        const std::vector<String> expected = {at("a.xml"), at("b"), at("c/d.txt")};
        EXPECT_EQ(*mFiles.listFiles(mDir.path(), true), expected);
    }

    TEST_F(FileManagerListing, EntriesAreNormalised)
    {
        const std::vector<String> expected = {at("a.xml"), at("b")};
        // Four spellings of the same folder must give the same entries: a doubled slash, a step
        // into c and back, a "." part, and backslashes as separators.
        for (const String& folder : {mDir.path() + "/", mDir.path() + "/c/..", mDir.path() + "/./",
                                     mDir.path() + "\\c\\..\\"})
        {
            SCOPED_TRACE(folder);
            EXPECT_EQ(*mFiles.listFiles(folder, false), expected);
        }
    }

    TEST_F(FileManagerListing, LetterCaseIsKept)
    {
        writeFile(at("c/UPPER.Xml"), "u");
        // Upper case sorts before lower case here, as 'U' is 0x55 and 'd' is 0x64. An order that
        // ignored case would put d.txt first.
        const std::vector<String> expected = {at("c/UPPER.Xml"), at("c/d.txt")};
        EXPECT_EQ(*mFiles.listFiles(at("c"), false), expected);
    }

    TEST_F(FileManagerListing, MissingFolderGivesAnEmptyList)
    {
        const StringVectorPtr files = mFiles.listFiles(at("missing"), true);
        // The pointer must be set even when nothing was found, since the other tests dereference
        // the result unchecked. ASSERT stops here before the next line would do so with null.
        ASSERT_TRUE(files);
        EXPECT_TRUE(files->empty());
    }

    TEST_F(FileManager, CreateDirectoryMakesEveryLevelPrivate)
    {
        mFiles.createDirectory(at("x/y/z"));
        // The parents are checked as well as the last folder, because a call that restricted just
        // the final level would leave x and x/y with wider permissions.
        for (const String& level : {at("x"), at("x/y"), at("x/y/z")})
        {
            SCOPED_TRACE(level);
            EXPECT_TRUE(fs::is_directory(level));
            EXPECT_EQ(permissions(level), 0700u);
        }
    }

    TEST_F(FileManager, CreateDirectoryOnExistingPathsChangesNothing)
    {
        fs::create_directory(at("open"));
        // This replaces the mode with 0700 + 0040 + 0004 = 0744, which differs from the 0700 of
        // new folders. A call that reset the mode of an existing folder would therefore be noticed
        // below.
        fs::permissions(at("open"), fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
        writeFile(at("open/keep.txt"), "kept");

        EXPECT_NO_THROW(mFiles.createDirectory(at("open/")));
        EXPECT_NO_THROW(mFiles.createDirectory(at("open/inner")));
        EXPECT_EQ(permissions(at("open")), 0744u);
        EXPECT_EQ(readFile(at("open/keep.txt")), "kept");
        EXPECT_TRUE(fs::is_directory(at("open/inner")));
    }

    TEST_F(FileManager, CreateDirectoryAcceptsBackslashes)
    {
        mFiles.createDirectory(mDir.path() + "\\p\\q");
        EXPECT_TRUE(fs::is_directory(at("p/q")));
    }

    TEST_F(FileManager, IsFileExistForFilesAndFolders)
    {
        writeFile(at("file.txt"), "");
        fs::create_directory(at("folder"));
        EXPECT_TRUE(mFiles.isFileExist(at("file.txt")));
        EXPECT_TRUE(mFiles.isFileExist(at("folder")));
        EXPECT_TRUE(mFiles.isFileExist(at("folder/")));
        EXPECT_FALSE(mFiles.isFileExist(at("missing")));
        EXPECT_FALSE(mFiles.isFileExist(""));
    }

    TEST_F(FileManager, RemoveFile)
    {
        writeFile(at("gone.txt"), "x");
        EXPECT_TRUE(mFiles.removeFile(at("gone.txt")));
        EXPECT_FALSE(fs::exists(at("gone.txt")));

        // A file that was not there counts as removed, even when its folder is missing too: the
        // result tells whether the name is free, not whether something was deleted.
        EXPECT_TRUE(mFiles.removeFile(at("missing.txt")));
        EXPECT_TRUE(mFiles.removeFile(at("missing/missing.txt")));
    }

    TEST_F(FileManager, RemoveFileThatCannotBeDeletedIsFalse)
    {
        // A folder that still holds a file cannot be deleted, even by root.
        fs::create_directory(at("full"));
        writeFile(at("full/inside.txt"), "x");
        EXPECT_FALSE(mFiles.removeFile(at("full")));
        EXPECT_TRUE(fs::exists(at("full/inside.txt")));
    }

    TEST_F(FileManager, OpenFileReads)
    {
        writeFile(at("read.txt"), "line one\nline two");
        Ogre::DataStreamPtr stream = mFiles.openFile(at("read.txt"));
        ASSERT_TRUE(stream);
        EXPECT_TRUE(stream->isReadable());
        EXPECT_FALSE(stream->isWriteable());
        // Eight characters, the line feed and eight more make 17, so the size is counted in bytes
        // with no conversion of the line end.
        EXPECT_EQ(stream->size(), 17u);
        EXPECT_EQ(stream->getAsString(), "line one\nline two");
    }

    TEST_F(FileManager, OpenFileThatIsMissingThrowsNotFound)
    {
        const String path = at("missing.txt");
        try
        {
            mFiles.openFile(path);
            // FAIL returns from the test at once, so the folder check below is not reached if no
            // exception comes.
            FAIL() << "no exception";
        }
        catch (const Ogre::FileNotFoundException& error)
        {
            EXPECT_EQ(error.getDescription(), "Cannot open file: " + path);
        }
        fs::create_directory(at("folder"));
        EXPECT_THROW(mFiles.openFile(at("folder")), Ogre::FileNotFoundException);
    }

    // Anything but a regular file is refused at once: a named pipe that
    // nobody writes to would hold a reader that waits on it for ever.
    TEST_F(FileManager, OpenFileRefusesWhatIsNotARegularFileWithoutWaiting)
    {
        // ASSERT is needed because without the pipe the name would just be missing, and the loop
        // would test another case.
        ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0600), 0);
        fs::create_directory(at("folder"));
        for (const String name : {"pipe", "folder"})
        {
            SCOPED_TRACE(name);
            try
            {
                mFiles.openFile(at(name));
                // Unlike FAIL this does not return, so the folder is still tried when the pipe
                // goes wrong.
                ADD_FAILURE() << "no exception";
            }
            catch (const Ogre::FileNotFoundException& error)
            {
                EXPECT_EQ(error.getDescription(), "Cannot open file: " + at(name) + " (not a regular file)");
            }
        }
        // A link to a regular file reads the file.
        writeFile(at("real.txt"), "bytes");
        fs::create_symlink(at("real.txt"), at("link.txt"));
        EXPECT_EQ(mFiles.openFile(at("link.txt"))->getAsString(), "bytes");
    }

    TEST_F(FileManager, CreateFileWritesAndEmptiesAnExistingFile)
    {
        writeFile(at("out.txt"), "a much longer old content");
        {
            Ogre::DataStreamPtr stream = mFiles.createFile(at("out.txt"));
            ASSERT_TRUE(stream);
            EXPECT_TRUE(stream->isWriteable());
            // The old content is gone as soon as createFile returns, before anything is written.
            EXPECT_EQ(readFile(at("out.txt")), "");
            const String text = "new";
            EXPECT_EQ(stream->write(text.data(), text.size()), text.size());
            // Closing brings buffered bytes to disk before the file is read back by name.
            stream->close();
        }
        EXPECT_EQ(readFile(at("out.txt")), "new");
    }

    TEST_F(FileManager, CreateFileInMissingFolderThrows)
    {
        EXPECT_THROW(mFiles.createFile(at("missing/out.txt")), Ogre::InvalidParametersException);
        // The parent folder is not created as a side effect; callers have to call createDirectory
        // first.
        EXPECT_FALSE(fs::exists(at("missing")));
    }

    TEST(StandardisePath, SlashesAndTrailingSlash)
    {
        // Backslashes become slashes and exactly one slash ends the result. It is added when
        // absent and not doubled when present, so even an empty path turns into "/".
        const std::pair<String, String> cases[] = {
            {"C:\\data\\Talvory", "C:/data/Talvory/"},
            {"/home/u/.local/share/", "/home/u/.local/share/"},
            {"/home/u\\x", "/home/u/x/"},
            {"rel", "rel/"},
            {"", "/"},
        };
        for (const auto& [in, out] : cases)
            EXPECT_EQ(standardisePath(in), out) << in;
    }
}
