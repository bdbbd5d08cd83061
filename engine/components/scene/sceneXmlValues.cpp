/*
 * Turns the text attributes of scene elements into typed values. The scalar readers all pass
 * through one template, and the vector, colour and rotation readers are built from readFloat, so
 * they share its handling of defaults. None of them reports a missing attribute; only a rotation
 * without direction is logged.
 */
#include "sceneXmlValues.h"

#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

namespace tez
{
    namespace sceneXml
    {
        namespace
        {
            // Below this norm a quaternion holds no usable rotation.
            const Float MIN_QUATERNION_NORM = 1e-6f;

            // value starts as the default and is returned whatever fromString does, so text that
            // cannot be read leaves the default in place.
            template <typename T>
            T read(const iXml& _element, const String& _name, T _default)
            {
                T value = _default;
                fromString(value, _element.getAttribute(_name));
                return value;
            }
        }

        Float readFloat(const iXml& _element, const String& _name, Float _default)
        {
            return read(_element, _name, _default);
        }

        Bool readBool(const iXml& _element, const String& _name, Bool _default)
        {
            return read(_element, _name, _default);
        }

        UInt readUInt(const iXml& _element, const String& _name, UInt _default)
        {
            return read(_element, _name, _default);
        }

        // One default serves all three axes: with a default of 1, an element holding only y="2"
        // gives (1, 2, 1).
        Vector3 readVector3(const iXml& _element, Float _default)
        {
            return Vector3(readFloat(_element, "x", _default), readFloat(_element, "y", _default),
                           readFloat(_element, "z", _default));
        }

        Color readColour(const iXml& _element, Float _default)
        {
            return Color(readFloat(_element, "r", _default), readFloat(_element, "g", _default),
                         readFloat(_element, "b", _default), 1);
        }

        Ogre::Quaternion readQuaternion(const iXml& _element, const String& _where)
        {
            // The constructor takes w first, unlike the usual x, y, z, w order.
            const Ogre::Quaternion rotation(readFloat(_element, "qw", 0), readFloat(_element, "qx", 0),
                                            readFloat(_element, "qy", 0), readFloat(_element, "qz", 0));
            // A usable rotation is returned as read, not normalised. With all four attributes
            // absent the norm is 0 and the identity is used; qw="1" alone has norm 1 and passes.
            if (rotation.Norm() >= MIN_QUATERNION_NORM)
                return rotation;
            log::warning("rotation of " + _where + " has no direction; the identity is used");
            return Ogre::Quaternion::IDENTITY;
        }
    }
}
