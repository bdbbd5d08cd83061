// The captioned animated button most screens use: at every state change its
// caption takes that state's colour, multiplier and, unless it keeps its own
// position, the button's position plus that state's offset.
#pragma once

#include "uiTextButton.h"

namespace tez
{
    class cTextAnimButton : public cTextButtonT<cAnimButton, cTextLine>
    {
    public:
        explicit cTextAnimButton(cView* _parent);
        cTextAnimButton(const cTextAnimButton& _other);

        // The captioned button's state, then the caption's look of that state.
        void setState(eButtonState _state) override;

    protected:
        ~cTextAnimButton() override = default;
    };
}
