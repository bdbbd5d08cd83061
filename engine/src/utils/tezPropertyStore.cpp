/*
 * Keeps text values in nested maps, by section and then key. Every value enters through set: read
 * feeds it the attributes of an XML tree and add the contents of another store, so the latest
 * value wins. find is the lookup behind the typed get, and the toText overloads make the text form
 * of typed values.
 */
#include "tezPropertyStore.h"

#include <locale>
#include <sstream>

namespace tez
{
    namespace
    {
        String floatText(Float _value)
        {
            std::ostringstream text;
            // Fixes the decimal point as a dot; under some global locales 0.5 would come out as
            // "0,5".
            text.imbue(std::locale::classic());
            // 1234567 becomes "1.23457e+06", so digits past the sixth are lost.
            text << _value;   // general notation, six significant digits, as "%g"
            return text.str();
        }
    }

    void cPropertyStore::set(const String& _section, const String& _key, const String& _text)
    {
        // Creates the section and the key when they are missing.
        mSections[_section][_key] = _text;
    }

    void cPropertyStore::read(const iXml& _root)
    {
        // The iteration below needs cXml's own children and attributes; any other iXml leaves the
        // store as it was.
        const cXml* root = dynamic_cast<const cXml*>(&_root);
        if (!root)
            return;
        for (auto section = root->beginChildren(); section != root->endChildren(); ++section)
        {
            const cXml& element = *section->second;
            for (auto key = element.beginAttributes(); key != element.endAttributes(); ++key)
                set(section->first, key->first, key->second);
        }
    }

    void cPropertyStore::add(const cPropertyStore& _other)
    {
        // A merge: keys that _other lacks keep their values.
        for (const SectionMap::value_type& section : _other.mSections)
            for (const KeyMap::value_type& key : section.second)
                set(section.first, key.first, key.second);
    }

    const cPropertyStore::SectionMap& cPropertyStore::getSections() const
    {
        return mSections;
    }

    const String* cPropertyStore::find(const String& _section, const String& _key) const
    {
        SectionMap::const_iterator section = mSections.find(_section);
        if (section == mSections.end())
            return nullptr;
        KeyMap::const_iterator key = section->second.find(_key);
        // The pointer leads into the map itself, so a later set of the same key changes the text
        // behind it.
        return key == section->second.end() ? nullptr : &key->second;
    }

    String cPropertyStore::toText(Bool _value)
    {
        return _value ? "1" : "0";
    }

    String cPropertyStore::toText(Int _value)
    {
        return std::to_string(_value);
    }

    String cPropertyStore::toText(UInt _value)
    {
        return std::to_string(_value);
    }

    String cPropertyStore::toText(Float _value)
    {
        return floatText(_value);
    }

    String cPropertyStore::toText(const cVector2& _value)
    {
        return floatText(_value.x) + " " + floatText(_value.y);
    }

    String cPropertyStore::toText(const Vector3& _value)
    {
        return floatText(_value.x) + " " + floatText(_value.y) + " " + floatText(_value.z);
    }

    String cPropertyStore::toText(const Color& _value)
    {
        std::ostringstream text;
        text.imbue(std::locale::classic());
        // Leading zeros are not written: an ARGB value of 0x00ff0000 gives "0xff0000".
        text << "0x" << std::hex << std::nouppercase << _value.getAsARGB();
        return text.str();
    }

    String cPropertyStore::toText(const String& _value)
    {
        return _value;
    }

    String cPropertyStore::toText(const UTFString& _value)
    {
        return _value.asUTF8();
    }
}
