#include "tezLog.h"

#include <OgreLogManager.h>

namespace tez
{
    namespace log
    {
        void write(eLevel _level, const String& _text)
        {
            Ogre::LogManager* manager = Ogre::LogManager::getSingletonPtr();
            if (!manager)
                return;
            switch (_level)
            {
            case eLevel::Error:
                manager->logMessage("Error: " + _text, Ogre::LML_NORMAL);
                break;
            case eLevel::Warning:
                manager->logMessage("Warning: " + _text, Ogre::LML_NORMAL);
                break;
            case eLevel::Info:
                manager->logMessage(_text, Ogre::LML_NORMAL);
                break;
            case eLevel::Verbose:
                manager->logMessage(_text, Ogre::LML_TRIVIAL);
                break;
            }
        }
    }
}
