// The typed getters an interface declares, one for each value type of a
// tPropertyTypes list, written once over a property store: the constants and
// the settings implement their interfaces with it.
//
//     class cConstants : public tPropertyGetters<iConstants, PropertyValueTypes>
//
// A failure is traced with the getter's signature, named after the owner class
// given to the constructor ("Bool cSettings::getPropertyT(...)").
#pragma once

#include "tezCallStack.h"
#include "tezPropertyStore.h"

namespace tez
{
    template <typename Interface, typename Types>
    class tPropertyGetters;

    // The end of the chain: the store the getters read and the owner's name.
    template <typename Interface>
    class tPropertyGetters<Interface, tPropertyTypes<>> : public Interface
    {
    protected:
        // _owner: the class name the traces give, a literal.
        explicit tPropertyGetters(const char* _owner) : mOwner(_owner) {}

        // Rethrows the exception being handled, traced with
        // _result + " " + owner + "::" + _accessor.
        [[noreturn]] void rethrowFromAccessor(const char* _result, const String& _accessor) const
        {
            rethrowTraced((String(_result) + " " + mOwner + "::" + _accessor).c_str());
        }

        cPropertyStore mValues;

    private:
        const char* mOwner;
    };

    template <typename Interface, typename T, typename... Rest>
    class tPropertyGetters<Interface, tPropertyTypes<T, Rest...>>
        : public tPropertyGetters<Interface, tPropertyTypes<Rest...>>
    {
        using Base = tPropertyGetters<Interface, tPropertyTypes<Rest...>>;

    public:
        using Base::getPropertyT;

        Bool getPropertyT(const String& _section, const String& _name, T& _res) override
        {
            try
            {
                return this->mValues.get(_section, _name, _res);
            }
            catch (...)
            {
                this->rethrowFromAccessor("Bool", "getPropertyT(const String &_section, const String &_name, " +
                                                      String(kTracedPropertyType<T>) + "_res)");
            }
        }

    protected:
        using Base::Base;
    };
}
