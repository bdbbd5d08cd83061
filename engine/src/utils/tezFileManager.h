// Direct access to the file system for the per-user folder: the log, the saved
// settings and the player profiles. Game data never comes through here.
// Paths use "/" or "\\"; letter case is kept.
#pragma once

#include "tezSingleton.h"
#include "tezTypes.h"
#include <OgreDataStream.h>
#include <memory>
#include <vector>

namespace tez
{
    typedef std::shared_ptr<std::vector<String>> StringVectorPtr;

    // _path with every "\\" turned into "/" and ending with "/".
    String standardisePath(const String& _path);

    // The file-system work behind cFileManager, for writers that may run
    // before the engine has made its file manager.
    // Creates every missing level of _path (mode 0700); reports nothing.
    void createDirectoryLevels(const String& _path);
    // Creates or empties the file and opens it for writing; throws Ogre's
    // invalid-parameters exception ("Cannot create file: " + path) on failure.
    Ogre::DataStreamPtr createFileForWriting(const String& _path);

    class iFileManager : public cSingleton<iFileManager>
    {
    public:
        virtual const String& getBasePath() const = 0;
        virtual const String& getDataPath() const = 0;
        // Every file (never a folder) of _folder, descending into sub-folders
        // when _recursive; each entry is _folder + "/" + name, normalised.
        // A missing folder gives an empty list.
        virtual StringVectorPtr listFiles(const String& _folder, Bool _recursive) = 0;
        // For reading; throws Ogre's file-not-found exception ("Cannot open file: " + name).
        virtual Ogre::DataStreamPtr openFile(const String& _path) = 0;
        // Creates or empties the file and opens it for writing; throws on failure.
        virtual Ogre::DataStreamPtr createFile(const String& _path) = 0;
        // True unless the deletion failed; a missing file is no error.
        virtual Bool removeFile(const String& _path) = 0;
        // True for an existing file or folder.
        virtual Bool isFileExist(const String& _path) = 0;
        virtual void reservedOperation(const String& _first, const String& _second) = 0;
        // Creates every missing level (mode 0700); reports nothing.
        virtual void createDirectory(const String& _path) = 0;
    };

    class cFileManager : public iFileManager
    {
    public:
        cFileManager();
        ~cFileManager() override;

        void setPaths(const String& _dataPath, const String& _basePath);
        void shutdown();

        const String& getBasePath() const override;
        const String& getDataPath() const override;
        StringVectorPtr listFiles(const String& _folder, Bool _recursive) override;
        Ogre::DataStreamPtr openFile(const String& _path) override;
        Ogre::DataStreamPtr createFile(const String& _path) override;
        Bool removeFile(const String& _path) override;
        Bool isFileExist(const String& _path) override;
        void reservedOperation(const String& _first, const String& _second) override;
        void createDirectory(const String& _path) override;

    private:
        String mDataPath;
        String mBasePath;
    };
}
