#include "tezTextFile.h"

#include "tezFileManager.h"
#include "tezSafeFile.h"
#include <OgreException.h>
#include <OgreString.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace tez
{
    namespace
    {
        void createFolder(const String& _folder)
        {
            if (iFileManager* manager = iFileManager::getInstance())
                manager->createDirectory(_folder);
            else
                createDirectoryLevels(_folder);
        }

        bool writeAll(int _descriptor, const String& _bytes)
        {
            size_t done = 0;
            while (done < _bytes.size())
            {
                const ssize_t written = ::write(_descriptor, _bytes.data() + done, _bytes.size() - done);
                if (written < 0 && errno == EINTR)
                    continue;
                if (written <= 0)
                    return false;
                done += size_t(written);
            }
            return true;
        }

        [[noreturn]] void failWriting(const String& _filename, int _error)
        {
            OGRE_EXCEPT(Ogre::Exception::ERR_CANNOT_WRITE_TO_FILE,
                        "Cannot write file: " + _filename + " (" + std::strerror(_error) + ")", "writeTextFile");
        }
    }

    void writeTextFile(const String& _filename, const UTFString& _text)
    {
        writeUtf8File(_filename, _text.asUTF8());
    }

    void writeUtf8File(const String& _filename, const String& _bytes)
    {
        String baseName, folder;
        Ogre::StringUtil::splitFilename(_filename, baseName, folder);
        createFolder(folder);

        // A new file of a unique name: whatever lies in the folder under a
        // fixed temporary name is never opened, so never written through.
        String temporary;
        const String temporaryPrefix = folder + baseName + ".tmp.";
        const int descriptor = createUniqueFile(temporaryPrefix, temporary);
        if (descriptor < 0)
            OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS,
                        "Cannot create file: " + _filename + " (" + std::strerror(errno) + ")", "writeTextFile");
        const Bool written = writeAll(descriptor, _bytes) && ::fsync(descriptor) == 0;
        const int writeError = errno;
        ::close(descriptor);
        // The rename replaces the name itself, a link there included.
        if (!written || std::rename(temporary.c_str(), (folder + baseName).c_str()) != 0)
        {
            const int error = written ? errno : writeError;
            std::remove(temporary.c_str());
            failWriting(_filename, error);
        }
        // What a writer killed before its rename left of this file.
        removeUniqueFiles(temporaryPrefix);
    }
}
