// The engine's scalar and text types. Widths are fixed: settings, profiles and
// save games rely on 32-bit Int, UInt, Long and ULong on every platform.
#pragma once

#include <OgrePrerequisites.h>
#include <OgreColourValue.h>
#include <OgreVector.h>
#include <OgreUTFString.h>
#include <cstdint>
#include <string>

namespace tez
{
    typedef float Float;
    typedef int32_t Int;
    typedef uint32_t UInt;
    typedef int32_t Long;
    typedef uint32_t ULong;
    typedef uint16_t UInt16;
    typedef bool Bool;

    typedef std::string String;
    typedef std::wstring WString;
    typedef Ogre::UTFString UTFString;

    typedef Ogre::ColourValue Color;
    typedef Ogre::Vector3 Vector3;
}
