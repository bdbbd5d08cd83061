/*
 * Helpers for reading records from the game database's XML. The read functions overwrite their
 * target only when the attribute has text, so the value a record was built with serves as its
 * default. Problems are reported with a sRecordPlace, which turns into the text that locates the
 * record; dataError throws, dataWarning just logs.
 */
#include "Data/gameDbXml.h"

#include "Data/cStoredState.h"

#include "utils/tezFromString.h"
#include "utils/tezLog.h"

#include <OgreException.h>

namespace gamedb
{
    const char* const kGameDbFile = "game/gamedb.xml";

    tez::String sRecordPlace::describe() const
    {
        tez::String text = file;
        if (!list.empty())
            text += ", list \"" + list + "\"";
        // Index 0 is a real record, so only a negative index is left out. A full text reads like:
        // game/gamedb.xml, list "Tasks", record 3 ("abc").
        if (index >= 0)
            text += ", record " + std::to_string(index);
        if (!id.empty())
            text += " (\"" + id + "\")";
        return text;
    }

    void readText(const tez::iXml& _element, const tez::String& _name, tez::String& _target)
    {
        const tez::String& text = _element.getAttribute(_name);
        if (!text.empty())
            tez::fromString(_target, tez::cXml::decodeUtf8(text));
    }

    void readText(const tez::iXml& _element, const tez::String& _name, tez::UTFString& _target)
    {
        const tez::String& text = _element.getAttribute(_name);
        if (!text.empty())
            _target = tez::cXml::decodeUtf8(text);
    }

    // Takes the attribute as it stands, without the UTF-8 decoding that readText applies.
    void readRaw(const tez::iXml& _element, const tez::String& _name, tez::String& _target)
    {
        const tez::String& text = _element.getAttribute(_name);
        if (!text.empty())
            _target = text;
    }

    void readColor(const tez::iXml& _element, const tez::String& _name, tez::Color& _target)
    {
        const tez::String& text = _element.getAttribute(_name);
        if (!text.empty())
            tez::fromString(_target, tez::cXml::decodeUtf8(text));
    }

    tez::iXml* child(tez::iXml& _element, const tez::String& _name)
    {
        tez::iXml* found = nullptr;
        return _element.getChild(_name, found) ? found : nullptr;
    }

    void readState(tez::iXml& _element, const tez::String& _name, cStoredState& _state)
    {
        if (tez::iXml* state = child(_element, _name))
            _state.loadXML(state);
    }

    void forEachChild(tez::iXml& _list, const std::function<void(tez::iXml&, tez::UInt)>& _visit)
    {
        // The count is taken once, so _visit must not add or remove children of _list. The index
        // passed on is the position in the list, and a child that cannot be fetched still uses up
        // its number.
        const tez::UInt count = _list.getChildCount();
        for (tez::UInt i = 0; i < count; ++i)
        {
            tez::iXml* element = nullptr;
            if (_list.getChild(i, element))
                _visit(*element, i);
        }
    }

    void dataError(const sRecordPlace& _place, const tez::String& _what)
    {
        OGRE_EXCEPT(Ogre::Exception::ERR_RT_ASSERTION_FAILED, _place.describe() + ": " + _what, "cGameDb");
    }

    void dataWarning(const sRecordPlace& _place, const tez::String& _what)
    {
        tez::log::warning(_place.describe() + ": " + _what);
    }

    tez::UInt readIndexId(const tez::iXml& _element, const tez::String& _name, const sRecordPlace& _place)
    {
        const tez::String& text = _element.getAttribute(_name);
        // dataError does not return, so the code below can rely on the text being there.
        if (text.empty())
            dataError(_place, "the \"" + _name + "\" is missing");
        // Starts out of range, so a text that fromString leaves unconverted is reported by the
        // check below instead of passing as Id 0.
        tez::Int value = -1;
        tez::fromString(value, text);
        // The sign is tested before the cast, since -1 as an unsigned number would be a huge
        // value. Both 0 and kMaxIndexedId are accepted.
        if (value < 0 || tez::UInt(value) > kMaxIndexedId)
            dataError(_place, "the \"" + _name + "\" " + text + " is not a number from 0 to " +
                                  std::to_string(kMaxIndexedId));
        return tez::UInt(value);
    }
}
