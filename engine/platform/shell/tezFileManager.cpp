#include "shell/tezFileManager.h"

#include "shell/tezSafeFile.h"
#include <OgreException.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace tez
{
    namespace fs = std::filesystem;

    namespace
    {
        String withSlashes(String _path)
        {
            std::replace(_path.begin(), _path.end(), '\\', '/');
            return _path;
        }

        // "./" and "../" steps resolved and repeated separators merged; letter case kept.
        String normalised(const fs::path& _path)
        {
            return _path.lexically_normal().generic_string();
        }

        template <typename Iterator>
        void collectFiles(const fs::path& _root, std::vector<String>& _out)
        {
            std::error_code error;
            Iterator it(_root, fs::directory_options::skip_permission_denied, error);
            for (const Iterator end; !error && it != end; it.increment(error))
            {
                std::error_code entryError;  // an entry that cannot be read is left out
                if (it->is_regular_file(entryError))
                    _out.push_back(normalised(it->path()));
            }
        }

        // A stream of the standard library made with Ogre's allocator, as the
        // data streams that take ownership of it expect; null when it does not open.
        template <typename Stream>
        Stream* openStream(const String& _path, std::ios::openmode _mode)
        {
            Stream* stream = OGRE_NEW_T(Stream, Ogre::MEMCATEGORY_GENERAL)(_path.c_str(), _mode);
            if (stream->is_open())
                return stream;
            OGRE_DELETE_T(stream, Stream, Ogre::MEMCATEGORY_GENERAL);
            return nullptr;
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

        // Everything left to read of the descriptor; false on a read error.
        bool readAll(int _descriptor, String& _bytes)
        {
            char buffer[65536];
            for (;;)
            {
                const ssize_t got = ::read(_descriptor, buffer, sizeof(buffer));
                if (got < 0 && errno == EINTR)
                    continue;
                if (got < 0)
                    return false;
                if (got == 0)
                    return true;
                _bytes.append(buffer, size_t(got));
            }
        }

        [[noreturn]] void failWriting(const String& _path, int _error)
        {
            OGRE_EXCEPT(Ogre::Exception::ERR_CANNOT_WRITE_TO_FILE,
                        "Cannot write file: " + _path + " (" + std::strerror(_error) + ")", "writeTextFile");
        }
    }

    cFileManager::cFileManager() = default;

    cFileManager::~cFileManager()
    {
        mDataPath.clear();
        mBasePath.clear();
    }

    void cFileManager::setPaths(const String& _dataPath, const String& _basePath)
    {
        mDataPath = _dataPath;
        mBasePath = _basePath;
    }

    void cFileManager::shutdown()
    {
    }

    const String& cFileManager::getBasePath() const
    {
        return mBasePath;
    }

    const String& cFileManager::getDataPath() const
    {
        return mDataPath;
    }

    StringVectorPtr cFileManager::listFiles(const String& _folder, Bool _recursive)
    {
        const fs::path root = _folder.empty() ? fs::path(".") : fs::path(withSlashes(_folder));
        auto files = std::make_shared<std::vector<String>>();
        if (_recursive)
            collectFiles<fs::recursive_directory_iterator>(root, *files);
        else
            collectFiles<fs::directory_iterator>(root, *files);
        std::sort(files->begin(), files->end());
        return files;
    }

    Ogre::DataStreamPtr cFileManager::openFile(const String& _path)
    {
        // Opened without waiting and read only when it is a regular file: a
        // named pipe or a device in its place would hold the game for ever.
        const String path = withSlashes(_path);
        const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0)
            OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND, "Cannot open file: " + _path,
                        "cFileManager::openFile");
        struct stat status;
        if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        {
            ::close(descriptor);
            OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND, "Cannot open file: " + _path + " (not a regular file)",
                        "cFileManager::openFile");
        }
        String bytes;
        const Bool whole = readAll(descriptor, bytes);
        const int readError = errno;
        ::close(descriptor);
        if (!whole)
            OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND,
                        "Cannot open file: " + _path + " (" + std::strerror(readError) + ")", "cFileManager::openFile");
        auto stream = std::make_shared<Ogre::MemoryDataStream>(path, bytes.size(), true, true);
        if (!bytes.empty())
            std::memcpy(stream->getPtr(), bytes.data(), bytes.size());
        return stream;
    }

    Ogre::DataStreamPtr cFileManager::createFile(const String& _path)
    {
        const String path = withSlashes(_path);
        std::fstream* stream = openStream<std::fstream>(
            path, std::ios::in | std::ios::out | std::ios::trunc | std::ios::binary);
        if (!stream)
            OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "Cannot create file: " + _path,
                        "cFileManager::createFile");
        return std::make_shared<Ogre::FileStreamDataStream>(path, stream, 0, true);
    }

    void cFileManager::replaceFile(const String& _path, const String& _bytes)
    {
        // A new file of a unique name: whatever lies in the folder under a
        // fixed temporary name is never opened, so never written through.
        String temporary;
        const String temporaryPrefix = _path + ".tmp.";
        const int descriptor = createUniqueFile(temporaryPrefix, temporary);
        if (descriptor < 0)
            OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS,
                        "Cannot create file: " + _path + " (" + std::strerror(errno) + ")", "writeTextFile");
        const Bool written = writeAll(descriptor, _bytes) && ::fsync(descriptor) == 0;
        const int writeError = errno;
        ::close(descriptor);
        // The rename replaces the name itself, a link there included.
        if (!written || std::rename(temporary.c_str(), _path.c_str()) != 0)
        {
            const int error = written ? errno : writeError;
            std::remove(temporary.c_str());
            failWriting(_path, error);
        }
        // What a writer killed before its rename left of this file.
        removeUniqueFiles(temporaryPrefix);
    }

    String cFileManager::moveAside(const String& _path, const String& _suffix)
    {
        return tez::moveAside(_path, _suffix);
    }

    Bool cFileManager::removeFile(const String& _path)
    {
        // A missing file is not an error: remove() then reports false without one.
        std::error_code error;
        fs::remove(withSlashes(_path), error);
        return !error;
    }

    Bool cFileManager::isFileExist(const String& _path)
    {
        std::error_code error;
        return fs::exists(withSlashes(_path), error);
    }

    void cFileManager::reservedOperation(const String&, const String&)
    {
    }

    void cFileManager::createDirectory(const String& _path)
    {
        const String path = standardisePath(_path);
        // Levels that already exist, and the empty level before a leading "/", simply fail.
        for (size_t slash = path.find('/'); slash != String::npos; slash = path.find('/', slash + 1))
            if (slash > 0)
                ::mkdir(path.substr(0, slash).c_str(), 0700);
    }
}
