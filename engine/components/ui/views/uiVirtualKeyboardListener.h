// What an on-screen keyboard drives in an editable field: its whole text and
// whether it has the focus.
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    class cVirtualKeyboardListener
    {
    public:
        virtual ~cVirtualKeyboardListener() = default;

        // Replaces the field's text.
        virtual void setKeyboardText(const UTFString& _text) = 0;
        // Gives or takes the focus without touching the key bindings.
        virtual void setKeyboardFocus(Bool _focus) = 0;
    };
}
