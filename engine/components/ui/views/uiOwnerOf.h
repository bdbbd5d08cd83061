// How a control's callback finds the window it belongs to: the callbacks get
// only their sender, and the window is the nearest view of its class above it.
#pragma once

#include "uiView.h"

namespace tez
{
    // _sender itself when it is a T, else its nearest ancestor that is one;
    // null when no view of the chain is a T (or _sender is null).
    template <class T>
    T* ownerOf(cView* _sender)
    {
        for (cView* view = _sender; view; view = view->getParent())
            if (T* owner = dynamic_cast<T*>(view))
                return owner;
        return nullptr;
    }
}
