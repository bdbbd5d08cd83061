/*
 * Converts Unicode text to UTF-8 and hands all writing to the file manager, which makes the folder
 * before the file goes into it.
 */
#include "tezTextFile.h"

#include "tezFileManager.h"
#include <OgreString.h>

namespace tez
{
    void writeTextFile(const String& _filename, const UTFString& _text)
    {
        writeUtf8File(_filename, _text.asUTF8());
    }

    void writeUtf8File(const String& _filename, const String& _bytes)
    {
        String baseName, folder;
        // Ogre leaves the trailing slash on the folder, so folder + baseName is a full path again.
        Ogre::StringUtil::splitFilename(_filename, baseName, folder);
        iFileManager& files = getFileManager();
        files.createDirectory(folder);
        files.replaceFile(folder + baseName, _bytes);
    }
}
