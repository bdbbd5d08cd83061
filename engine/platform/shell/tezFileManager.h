// The file manager of the per-user folder on this system's file system.
#pragma once

#include "utils/tezFileManager.h"

namespace tez
{
    // Declares a file manager that keeps two path strings of its own and offers the file
    // operations of iFileManager on top. The constructor takes no paths: both arrive together
    // through setPaths, which is not marked as an override.
    class cFileManager : public iFileManager
    {
    public:
        cFileManager();
        ~cFileManager() override;

        void setPaths(const String& _dataPath, const String& _basePath);
        void shutdown();

        // Both getters return a reference, not a copy, so it lasts no longer than the string
        // behind it.
        const String& getBasePath() const override;
        const String& getDataPath() const override;
        StringVectorPtr listFiles(const String& _folder, Bool _recursive) override;
        Ogre::DataStreamPtr openFile(const String& _path) override;
        Ogre::DataStreamPtr createFile(const String& _path) override;
        void replaceFile(const String& _path, const String& _bytes) override;
        String moveAside(const String& _path, const String& _suffix) override;
        Bool removeFile(const String& _path) override;
        Bool isFileExist(const String& _path) override;
        void reservedOperation(const String& _first, const String& _second) override;
        void createDirectory(const String& _path) override;

    private:
        String mDataPath;
        String mBasePath;
    };
}
