// Typed values addressed by section and key, held as text: the common store of
// the user settings and the constants. Sections and keys are compared byte by
// byte (case-sensitive) and kept in that order. Values are held as the bytes
// of their UTF-8 text, so bytes that are not UTF-8 are kept as they came.
#pragma once

#include "tezFromString.h"
#include "tezXml.h"

namespace tez
{
    // A list of value types.
    template <typename... Types>
    struct tPropertyTypes
    {
    };

    // The types a property is read and written as. ULong and Long are UInt and Int.
    using PropertyValueTypes = tPropertyTypes<Color, UTFString, String, Vector3, cVector2, Float, ULong, Long, Bool>;

    // How a value type is named in the signature an accessor's failure is
    // traced with: the types with an accessor of their own by name, the
    // others as the template parameter.
    template <typename T>
    inline constexpr const char* kTracedPropertyType = "_PropType &";
    template <>
    inline constexpr const char* kTracedPropertyType<Color> = "Color& ";
    template <>
    inline constexpr const char* kTracedPropertyType<UTFString> = "UTFString& ";
    template <>
    inline constexpr const char* kTracedPropertyType<String> = "String& ";
    template <>
    inline constexpr const char* kTracedPropertyType<Vector3> = "Vector3& ";

    class cPropertyStore
    {
    public:
        typedef std::map<String, String> KeyMap;
        typedef std::map<String, KeyMap> SectionMap;

        // False, _res unchanged, when the section or the key is missing.
        // Otherwise the text converted with fromString (text that does not
        // parse keeps _res) and true. Never creates a section or key.
        template <typename T>
        Bool get(const String& _section, const String& _key, T& _res) const
        {
            const String* text = find(_section, _key);
            if (text)
                convert(_res, *text);
            return text != nullptr;
        }

        // _text: UTF-8.
        void set(const String& _section, const String& _key, const String& _text);

        // Every attribute of every child element of _root, as key and value of
        // the section named like the child; later elements replace earlier keys.
        void read(const iXml& _root);
        // Every key of every section of _other, replacing the values held.
        void add(const cPropertyStore& _other);

        const SectionMap& getSections() const;

        // The text forms of the typed values, in UTF-8.
        static String toText(Bool _value);                 // "1" or "0"
        static String toText(Int _value);                  // decimal
        static String toText(UInt _value);                 // decimal
        static String toText(Float _value);                // printf "%g", classic locale
        static String toText(const cVector2& _value);      // "x y"
        static String toText(const Vector3& _value);       // "x y z"
        static String toText(const Color& _value);         // "0x" + lower-case ARGB hex
        static String toText(const String& _value);        // unchanged
        static String toText(const UTFString& _value);     // encoded

    private:
        const String* find(const String& _section, const String& _key) const;

        static void convert(String& _res, const String& _text) { _res = _text; }
        static void convert(UTFString& _res, const String& _text) { _res = cXml::decodeUtf8(_text); }
        // The colour rule counts UTF-16 code units.
        static void convert(Color& _res, const String& _text) { fromString(_res, cXml::decodeUtf8(_text)); }
        template <typename T>
        static void convert(T& _res, const String& _text) { fromString(_res, _text); }

        SectionMap mSections;
    };
}
