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
            text.imbue(std::locale::classic());
            text << _value;   // general notation, six significant digits, as "%g"
            return text.str();
        }
    }

    void cPropertyStore::set(const String& _section, const String& _key, const UTFString& _text)
    {
        mSections[_section][_key] = _text;
    }

    void cPropertyStore::read(const iXml& _root)
    {
        const cXml* root = dynamic_cast<const cXml*>(&_root);
        if (!root)
            return;
        for (auto section = root->beginChildren(); section != root->endChildren(); ++section)
        {
            const cXml& element = *section->second;
            for (auto key = element.beginAttributes(); key != element.endAttributes(); ++key)
                set(section->first, key->first, cXml::decodeUtf8(key->second));
        }
    }

    const cPropertyStore::SectionMap& cPropertyStore::getSections() const
    {
        return mSections;
    }

    const UTFString* cPropertyStore::find(const String& _section, const String& _key) const
    {
        SectionMap::const_iterator section = mSections.find(_section);
        if (section == mSections.end())
            return nullptr;
        KeyMap::const_iterator key = section->second.find(_key);
        return key == section->second.end() ? nullptr : &key->second;
    }

    UTFString cPropertyStore::toText(Bool _value)
    {
        return UTFString(_value ? "1" : "0");
    }

    UTFString cPropertyStore::toText(Int _value)
    {
        return UTFString(std::to_string(_value));
    }

    UTFString cPropertyStore::toText(UInt _value)
    {
        return UTFString(std::to_string(_value));
    }

    UTFString cPropertyStore::toText(Float _value)
    {
        return UTFString(floatText(_value));
    }

    UTFString cPropertyStore::toText(const cVector2& _value)
    {
        return UTFString(floatText(_value.x) + " " + floatText(_value.y));
    }

    UTFString cPropertyStore::toText(const Vector3& _value)
    {
        return UTFString(floatText(_value.x) + " " + floatText(_value.y) + " " + floatText(_value.z));
    }

    UTFString cPropertyStore::toText(const Color& _value)
    {
        std::ostringstream text;
        text.imbue(std::locale::classic());
        text << "0x" << std::hex << std::nouppercase << _value.getAsARGB();
        return UTFString(text.str());
    }

    UTFString cPropertyStore::toText(const String& _value)
    {
        return cXml::decodeUtf8(_value);
    }

    UTFString cPropertyStore::toText(const UTFString& _value)
    {
        return _value;
    }
}
