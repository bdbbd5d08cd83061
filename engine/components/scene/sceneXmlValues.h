// Typed attribute readers for scene files. Every number goes through
// fromString, so an absent or unreadable attribute keeps the default given.
#pragma once

#include "utils/tezTypes.h"
#include <OgreQuaternion.h>

namespace tez
{
    class iXml;

    namespace sceneXml
    {
        Float readFloat(const iXml& _element, const String& _name, Float _default);
        Bool readBool(const iXml& _element, const String& _name, Bool _default);
        UInt readUInt(const iXml& _element, const String& _name, UInt _default);
        // "x", "y", "z", each defaulting to _default.
        Vector3 readVector3(const iXml& _element, Float _default);
        // "r", "g", "b", each defaulting to _default; alpha 1.
        Color readColour(const iXml& _element, Float _default);
        // "qx", "qy", "qz", "qw", each defaulting to 0. A quaternion too short
        // to turn anything (all four near 0) cannot be normalised: it becomes
        // the identity, and a warning naming _where goes to the log.
        Ogre::Quaternion readQuaternion(const iXml& _element, const String& _where);
    }
}
