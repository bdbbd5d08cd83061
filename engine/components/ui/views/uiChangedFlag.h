// The changed flag of a control's look and place: while it is set, the control
// rebuilds its sprite records before they are next used. Every setting of any
// control's flag is counted, so the UI frame can tell that no record can have
// changed since it last collected them.
#pragma once

#include "utils/tezTypes.h"
#include <cstdint>

namespace tez
{
    class cChangedFlag
    {
    public:
        // Set: a new control builds its records first.
        cChangedFlag() { count(); }
        cChangedFlag(const cChangedFlag&) { count(); }
        cChangedFlag& operator=(const cChangedFlag&)
        {
            *this = true;
            return *this;
        }

        cChangedFlag& operator=(Bool _changed)
        {
            mChanged = _changed;
            if (_changed)
                count();
            return *this;
        }
        operator Bool() const { return mChanged; }

        // How often a flag has been set since the program started, in-place
        // changes included.
        static uint64_t getSettings() { return msSettings; }
        // A control changed its built records in place (a pulse, a glide)
        // without a rebuild: counted like a setting.
        static void countInPlaceChange() { count(); }

    private:
        static void count() { ++msSettings; }

        Bool mChanged = true;
        static inline uint64_t msSettings = 0;
    };
}
