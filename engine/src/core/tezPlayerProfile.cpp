/*
 * Holds at most one cProfile and decides when it is built and destroyed.
 */
#include "tezPlayerProfile.h"

#include "tezProfile.h"
#include "utils/tezCallStack.h"

namespace tez
{
    cPlayerProfile::cPlayerProfile() = default;

    cPlayerProfile::~cPlayerProfile() = default;

    cProfile* cPlayerProfile::replace(const UTFString& _name)
    {
        try
        {
            // The old profile must go first: its destructor clears the property values that
            // cProfile shares statically, which would wipe those of a new one already loaded.
            mProfile.reset();
            if (!_name.empty())
                mProfile = std::make_unique<cProfile>(_name);
            return mProfile.get();
        }
        catch (...)
        {
            rethrowTraced("cProfile* cPlayerProfile::replace(const UTFString& _name)");
        }
    }

    void cPlayerProfile::release()
    {
        mProfile.reset();
    }
}
