/*
 * Puts a prefix on each line by its level and sends it to OGRE's log, or to stderr for errors and
 * warnings while no log manager exists.
 */
#include "tezLog.h"

#include <OgreLogManager.h>
#include <iostream>

namespace tez
{
    namespace log
    {
        namespace
        {
            const char* prefix(eLevel _level)
            {
                // With no default label, compilers can warn when a new level is not handled here.
                switch (_level)
                {
                case eLevel::Error:
                    return "Error: ";
                case eLevel::Warning:
                    return "Warning: ";
                case eLevel::Info:
                case eLevel::Verbose:
                    break;
                }
                return "";
            }
        }

        void write(eLevel _level, const String& _text)
        {
            // The manager is looked up on every call, so output moves to the log as soon as one
            // exists.
            if (Ogre::LogManager* manager = Ogre::LogManager::getSingletonPtr())
                manager->logMessage(prefix(_level) + _text,
                                    _level == eLevel::Verbose ? Ogre::LML_TRIVIAL : Ogre::LML_NORMAL);
            else if (_level == eLevel::Error || _level == eLevel::Warning)
                std::cerr << prefix(_level) << _text << std::endl;
        }
    }
}
