// A callback that calls a member function of one object with its argument.
#pragma once

#include "utils/tezDelegate1.h"

namespace tez
{
    namespace delegates
    {
        template <typename C, typename A>
        class cMethodDelegate1 : public IDelegate1<A>
        {
        public:
            typedef void (C::*tMethod)(A);

            // _link serves only compare with a link; it may be null.
            cMethodDelegate1(const void* _link, C* _object, tMethod _method)
                : mLink(_link), mObject(_object), mMethod(_method)
            {
            }

            Bool isType(const std::type_info& _type) const override { return _type == typeid(cMethodDelegate1); }

            void invoke(A _argument) override { (mObject->*mMethod)(_argument); }

            Bool compare(const void* _link) const override { return mLink == _link; }

            // True when _other is a delegate of this class on the same object
            // and member function.
            Bool compare(const IDelegate1<A>* _other) const override
            {
                if (!_other || !_other->isType(typeid(cMethodDelegate1)))
                    return false;
                const cMethodDelegate1* other = static_cast<const cMethodDelegate1*>(_other);
                return other->mObject == mObject && other->mMethod == mMethod;
            }

        private:
            const void* mLink;
            C* mObject;
            tMethod mMethod;
        };
    }
}
