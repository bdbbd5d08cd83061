// A callback taking one argument of type A. The code that installs a
// delegate creates it on the heap and hands it to the object that calls it,
// which owns it from then on.
#pragma once

#include "utils/tezTypes.h"

#include <typeinfo>

namespace tez
{
    namespace delegates
    {
        template <typename A>
        class IDelegate1
        {
        public:
            virtual ~IDelegate1() = default;

            // True when _type is this delegate's own class.
            virtual Bool isType(const std::type_info& _type) const = 0;
            virtual void invoke(A _argument) = 0;
            // True when the delegate was made with _link.
            virtual Bool compare(const void* _link) const
            {
                (void)_link;
                return false;
            }
            // True when _other calls the same thing as this delegate.
            virtual Bool compare(const IDelegate1<A>* _other) const = 0;
        };
    }
}
