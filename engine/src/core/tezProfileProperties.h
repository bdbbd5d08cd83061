// The named, typed values of the current player profile: eleven maps, one per
// value type, each its own name space. The type names, in the order in which
// the maps are written and cleared: "Float", "Int", "UInt", "Long", "ULong",
// "Color", "Bool", "UInt16", "Vector2", "String", "UTFString".
#pragma once

#include "tezProfilePropertyMap.h"
#include "utils/tezVector2.h"

namespace tez
{
    class cProfileProperties
    {
    public:
        cProfileProperties();

        // Converts _text to the type called _typeName (compared exactly) and
        // stores it under _name. Text that does not parse stores the type's
        // default; a Bool reads exactly "true" or "false", any other text
        // stores false with a warning. A type name that is not one of the
        // eleven stores nothing.
        void setFromText(const String& _typeName, const UTFString& _name, const UTFString& _text);
        // Empties every map.
        void clear();
        // The property file's text, with no line feed: the XML declaration,
        // <Props Player="..." > naming _player, for every map in type order and
        // every value in name order <prop Name="..." Val="..." Type="..." />,
        // then "</Props>".
        String toText(const UTFString& _player) const;
        // The name of the attribute of the root that names the file's player.
        static const char* const PLAYER_ATTRIBUTE;

        tPropertyMap<Float> mFloats;
        tPropertyMap<Int> mInts;
        tPropertyMap<UInt> mUInts;
        tPropertyMap<Long> mLongs;
        tPropertyMap<ULong> mULongs;
        tPropertyMap<Color> mColors;        // default opaque white
        tPropertyMap<Bool> mBools;
        tPropertyMap<UInt16> mUInt16s;
        tPropertyMap<cVector2> mVector2s;
        tPropertyMap<String> mStrings;      // UTF-8
        tPropertyMap<UTFString> mUTFStrings;

    private:
        // Calls _visit(type name, map) for the eleven maps in type order.
        template <typename Self, typename Visitor>
        static void forEachMap(Self& _self, Visitor&& _visit);
    };
}
