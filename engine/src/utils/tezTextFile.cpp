#include "tezTextFile.h"

#include "tezFileManager.h"
#include <OgreException.h>
#include <OgreString.h>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace tez
{
    namespace
    {
        // Through the engine's file manager when there is one, so the same
        // rules hold for every file the engine writes.
        Ogre::DataStreamPtr createWithFolder(const String& _folder, const String& _filename)
        {
            if (iFileManager* manager = iFileManager::getInstance())
            {
                manager->createDirectory(_folder);
                return manager->createFile(_filename);
            }
            createDirectoryLevels(_folder);
            return createFileForWriting(_filename);
        }

        // The bytes reach the disk before the file takes the final name.
        void syncToDisk(const String& _filename)
        {
            const int descriptor = ::open(_filename.c_str(), O_RDONLY);
            if (descriptor < 0)
                return;
            ::fsync(descriptor);
            ::close(descriptor);
        }

        bool hasSize(const String& _filename, size_t _size)
        {
            std::error_code error;
            const std::uintmax_t size = std::filesystem::file_size(_filename, error);
            return !error && size == _size;
        }

        [[noreturn]] void failWriting(const String& _temporary, const String& _filename)
        {
            std::remove(_temporary.c_str());
            OGRE_EXCEPT(Ogre::Exception::ERR_CANNOT_WRITE_TO_FILE, "Cannot write file: " + _filename,
                        "writeTextFile");
        }
    }

    void writeTextFile(const String& _filename, const UTFString& _text)
    {
        String baseName, folder;
        Ogre::StringUtil::splitFilename(_filename, baseName, folder);
        const String temporary = folder + baseName + ".tmp";
        const String& bytes = _text.asUTF8();

        Ogre::DataStreamPtr stream = createWithFolder(folder, temporary);
        const size_t written = stream->write(bytes.data(), bytes.size());
        stream->close();

        if (written != bytes.size() || !hasSize(temporary, bytes.size()))
            failWriting(temporary, _filename);
        syncToDisk(temporary);
        if (std::rename(temporary.c_str(), (folder + baseName).c_str()) != 0)
            failWriting(temporary, _filename);
    }
}
