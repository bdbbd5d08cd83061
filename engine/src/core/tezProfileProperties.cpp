/*
 * Turns the typed values of a profile into the text of a property file, and single texts back into
 * typed values. The valueText overloads write a value and the convert overloads read one, so the
 * two sets must agree for each type. forEachMap pairs every map with its type name, and
 * setFromText, clear and toText all go through it, so a type added there is covered by all three
 * once it has its conversions.
 */
#include "tezProfileProperties.h"

#include "tezProfileFilePair.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include <iomanip>
#include <locale>
#include <sstream>

namespace tez
{
    namespace
    {
        // Six significant digits, as a standard stream writes by default, when
        // they read back as the same value; otherwise as many as it takes, so
        // that saving never changes a value.
        String valueText(Float _value)
        {
            String text;
            // The float nearest one third gives 0.333333 and then 0.3333333, which both read back
            // as other values, and stops at 0.33333334. Nine digits are enough for any 32-bit
            // float. A NaN equals nothing, itself included, so it runs through all the passes and
            // keeps the last text.
            for (int precision = 6; precision <= 9; ++precision)
            {
                std::ostringstream stream;
                // Keeps the decimal point a point and leaves out digit grouping, whatever global
                // locale the program has set.
                stream.imbue(std::locale::classic());
                stream << std::setprecision(precision) << _value;
                text = stream.str();
                Float back = 0;
                if (fromString(back, text) == _value)
                    break;
            }
            return text;
        }

        String valueText(Int _value) { return std::to_string(_value); }
        String valueText(UInt _value) { return std::to_string(_value); }
        String valueText(UInt16 _value) { return std::to_string(_value); }
        String valueText(Bool _value) { return _value ? "true" : "false"; }
        String valueText(const String& _value) { return _value; }
        String valueText(const UTFString& _value) { return _value.asUTF8(); }

        String valueText(const Color& _value)
        {
            // The order is r, g, b, a with single blanks between, so opaque white becomes 1 1 1 1.
            return valueText(_value.r) + " " + valueText(_value.g) + " " + valueText(_value.b) + " " +
                   valueText(_value.a);
        }

        String valueText(const cVector2& _value)
        {
            return valueText(_value.x) + " " + valueText(_value.y);
        }

        // Whether _text is one the game writes for the type, as far as the
        // type's reader tells: a Bool is exactly "true" or "false".
        Bool convert(UTFString& _res, const UTFString& _text)
        {
            // Text is taken as it stands. Without this overload the template below would be chosen
            // and would pass it through fromString.
            _res = _text;
            return true;
        }

        Bool convert(Bool& _res, const UTFString& _text)
        {
            // Compared with what valueText writes, so reading and writing cannot drift apart. On
            // refusal _res is left untouched, which lets the caller's default survive.
            const String text = _text.asUTF8();
            if (text != valueText(true) && text != valueText(false))
                return false;
            _res = text == valueText(true);
            return true;
        }

        template <typename T>
        Bool convert(T& _res, const UTFString& _text)
        {
            // This overload never refuses, so the warning in setFromText can only come from a
            // Bool.
            fromString(_res, _text);
            return true;
        }
    }

    const char* const cProfileProperties::PLAYER_ATTRIBUTE = "Player";

    cProfileProperties::cProfileProperties()
        : mFloats(0.0f), mInts(0), mUInts(0), mLongs(0), mULongs(0), mColors(Color::White), mBools(false),
          mUInt16s(0), mVector2s(cVector2()), mStrings(String()), mUTFStrings(UTFString())
    {
    }

    // Self is deduced as const or not, so the same list serves toText, which only reads, and the
    // callers that change the maps. The names are part of the file format: after a rename, values
    // saved under the old name would match no map. The order here is also the order of the types
    // in the file.
    template <typename Self, typename Visitor>
    void cProfileProperties::forEachMap(Self& _self, Visitor&& _visit)
    {
        _visit("Float", _self.mFloats);
        _visit("Int", _self.mInts);
        _visit("UInt", _self.mUInts);
        _visit("Long", _self.mLongs);
        _visit("ULong", _self.mULongs);
        _visit("Color", _self.mColors);
        _visit("Bool", _self.mBools);
        _visit("UInt16", _self.mUInt16s);
        _visit("Vector2", _self.mVector2s);
        _visit("String", _self.mStrings);
        _visit("UTFString", _self.mUTFStrings);
    }

    void cProfileProperties::setFromText(const String& _typeName, const UTFString& _name, const UTFString& _text)
    {
        forEachMap(*this, [&](const char* _type, auto& _map) {
            // Names must match exactly, case included; a type name that matches no map stores
            // nothing and logs nothing.
            if (_typeName != _type)
                return;
            // Starting from the map's default gives value its type and the result to keep when
            // convert refuses the text.
            auto value = _map.getDefault();
            if (!convert(value, _text))
                log::warning("The profile value '" + _name.asUTF8() + "' of the type " + _typeName + " reads '" +
                             _text.asUTF8() + "', which is none of the type; it takes the default");
            _map.set(_name, value);
        });
    }

    void cProfileProperties::clear()
    {
        forEachMap(*this, [](const char*, auto& _map) { _map.clear(); });
    }

    String cProfileProperties::toText(const UTFString& _player) const
    {
        String text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Props " +
                      cProfileFilePair::attributeText(PLAYER_ATTRIBUTE, _player.asUTF8()) + ">";
        // An Int called Coins that holds 5 becomes a prop element with Name="Coins" Val="5"
        // Type="Int". With every map empty, only the root and its player remain.
        forEachMap(*this, [&](const char* _type, const auto& _map) {
            for (const auto& entry : _map.getValues())
                text += "<prop " + cProfileFilePair::attributeText("Name", entry.first.asUTF8()) +
                        cProfileFilePair::attributeText("Val", valueText(entry.second)) +
                        cProfileFilePair::attributeText("Type", _type) + "/>";
        });
        return text + "</Props>";
    }
}
