// The typed setters an interface declares, one for each value type of a
// tPropertyTypes list, written once over the store of a tPropertyGetters chain
// (Base): the settings implement their interface with it.
//
//     class cSettings : public tPropertySetters<tPropertyGetters<iSettings, PropertyValueTypes>, PropertyValueTypes>
//
// A setter stores the value's text form (cPropertyStore::toText); a failure is
// traced with the setter's signature.
#pragma once

#include "tezPropertyGetters.h"

namespace tez
{
    template <typename Base, typename Types>
    class tPropertySetters;

    template <typename Base>
    class tPropertySetters<Base, tPropertyTypes<>> : public Base
    {
    protected:
        using Base::Base;
    };

    template <typename Base, typename T, typename... Rest>
    class tPropertySetters<Base, tPropertyTypes<T, Rest...>> : public tPropertySetters<Base, tPropertyTypes<Rest...>>
    {
        using Next = tPropertySetters<Base, tPropertyTypes<Rest...>>;

    public:
        using Next::setPropertyT;

        void setPropertyT(const String& _section, const String& _name, const T& _val) override
        {
            try
            {
                this->mValues.set(_section, _name, cPropertyStore::toText(_val));
            }
            catch (...)
            {
                this->rethrowFromAccessor("void", "setPropertyT(const String &_section, const String &_name, const " +
                                                      String(kTracedPropertyType<T>) + "_val)");
            }
        }

    protected:
        using Next::Next;
    };
}
