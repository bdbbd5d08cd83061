/*
 * Writes a line at normal level through Ogre's log manager singleton.
 */
#include "uiLog.h"

#include <OgreLogManager.h>

namespace tez
{
    void logUI(const String& _line)
    {
        if (Ogre::LogManager::getSingletonPtr())
            Ogre::LogManager::getSingleton().logMessage(_line, Ogre::LML_NORMAL);
    }
}
