// Direct access to the file system for the per-user folder: the log, the saved
// settings and the player profiles. Game data never comes through here.
// Paths use "/" or "\\"; letter case is kept. The platform layer implements
// it; the kernel makes the instance first of its services.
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

    class iFileManager : public cSingleton<iFileManager>
    {
    public:
        virtual const String& getBasePath() const = 0;
        virtual const String& getDataPath() const = 0;
        // Every file (never a folder) of _folder, descending into sub-folders
        // when _recursive; each entry is _folder + "/" + name, normalised.
        // A missing folder gives an empty list.
        virtual StringVectorPtr listFiles(const String& _folder, Bool _recursive) = 0;
        // The whole file, read into memory; only a regular file (or a link to
        // one) is read, and it is opened without waiting, so that a named pipe
        // or a device in its place never holds the game. Throws Ogre's
        // file-not-found exception ("Cannot open file: " + name, followed by
        // " (not a regular file)" for anything else that is there).
        virtual Ogre::DataStreamPtr openFile(const String& _path) = 0;
        // Creates or empties the file and opens it for writing; throws Ogre's
        // invalid-parameters exception ("Cannot create file: " + path) on failure.
        virtual Ogre::DataStreamPtr createFile(const String& _path) = 0;
        // Replaces the file _path, whose folder exists, with _bytes as they
        // are. They go to a new file of a unique name in the same folder and
        // are renamed into place once on disk, so a crash leaves the old file
        // or the new one, never half, and nothing already in the folder is
        // written through. Temporaries of the same file that a killed writer
        // left are removed. A file that cannot be created raises Ogre's
        // invalid-parameters exception, one that cannot be written its
        // cannot-write exception, each with the system's reason.
        virtual void replaceFile(const String& _path, const String& _bytes) = 0;
        // Renames whatever _path names (a link itself, not its target) to the
        // first free name of _path + _suffix, _path + _suffix + ".1", ... and
        // returns that name; empty when nothing is there or the rename failed.
        virtual String moveAside(const String& _path, const String& _suffix) = 0;
        // True unless the deletion failed; a missing file is no error.
        virtual Bool removeFile(const String& _path) = 0;
        // True for an existing file or folder.
        virtual Bool isFileExist(const String& _path) = 0;
        virtual void reservedOperation(const String& _first, const String& _second) = 0;
        // Creates every missing level (mode 0700); reports nothing.
        virtual void createDirectory(const String& _path) = 0;
    };

    // The published file manager; throws Ogre's invalid-state exception when
    // none exists.
    iFileManager& getFileManager();
}
