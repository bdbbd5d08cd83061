/*
 * Only the flag behind isActive changes here, so overriding strategies must call these versions
 * too.
 */
#include "pickStrategy.h"

namespace tez
{
    void cPickStrategy::activate()
    {
        mActive = true;
    }

    void cPickStrategy::deactivate()
    {
        mActive = false;
    }
}
