/*
 * Stores the new callback first, then has the owner recheck itself.
 */
#include "uiProcessHook.h"

#include "uiView.h"

namespace tez
{
    cProcessHook& cProcessHook::operator=(fOnView _callback)
    {
        mCallback = _callback;
        mOwner.updateProcessWork();
        return *this;
    }
}
