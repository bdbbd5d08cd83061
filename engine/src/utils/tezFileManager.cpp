/*
 * Normalises folder paths and gives checked access to the file manager instance.
 */
#include "tezFileManager.h"

#include <OgreException.h>
#include <algorithm>

namespace tez
{
    String standardisePath(const String& _path)
    {
        String path = _path;
        std::replace(path.begin(), path.end(), '\\', '/');
        // The empty test comes first because back() needs a character; an empty path becomes "/".
        if (path.empty() || path.back() != '/')
            path += '/';
        return path;
    }

    iFileManager& getFileManager()
    {
        iFileManager* files = iFileManager::getInstance();
        if (!files)
            OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, "The file manager does not exist", "getFileManager");
        return *files;
    }
}
