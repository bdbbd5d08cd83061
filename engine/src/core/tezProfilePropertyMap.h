// The values of one type that a player profile holds, by name. Names are
// ordered by their UTF-16 code units. Reading a name that is not held adds it
// with the type's default value, so the next save writes it.
#pragma once

#include "utils/tezTypes.h"
#include <map>

namespace tez
{
    template <typename T>
    class tPropertyMap
    {
    public:
        typedef std::map<UTFString, T> ValueMap;

        explicit tPropertyMap(const T& _defaultValue) : mDefault(_defaultValue) {}

        // The value held under _name; adds _name with the default first when missing.
        T& get(const UTFString& _name) { return mValues.try_emplace(_name, mDefault).first->second; }
        // Stores _value under _name, adding the name when missing.
        void set(const UTFString& _name, const T& _value) { mValues[_name] = _value; }

        const ValueMap& getValues() const { return mValues; }
        const T& getDefault() const { return mDefault; }
        void clear() { mValues.clear(); }

    private:
        ValueMap mValues;
        T mDefault;
    };
}
