/*
 * Makes a button's caption follow the button's state: setState lets the base button change first,
 * then gives the caption that state's colour, multiplier and, unless mUseTextPosition is set, its
 * offset.
 */
#include "uiTextAnimButton.h"

#include "utils/tezCallStack.h"

namespace tez
{
    cTextAnimButton::cTextAnimButton(cView* _parent) : cTextButtonT<cAnimButton, cTextLine>(_parent)
    {
    }

    cTextAnimButton::cTextAnimButton(const cTextAnimButton& _other) : cTextButtonT<cAnimButton, cTextLine>(_other)
    {
    }

    void cTextAnimButton::setState(eButtonState _state)
    {
        try
        {
            cTextButtonT<cAnimButton, cTextLine>::setState(_state);
            if (!isButtonState(_state))
                return;
            mCaption->setColor(mCaption->getStateColor(_state));
            mCaption->setMultiplier(mCaption->getStateMultiplier(_state));
            if (mUseTextPosition)
                return;
            const cVector2& offset = mCaption->getStateOffset(_state);
            // Measured from the button and not from the caption's present place, so offsets do not
            // add up: a button at (100, 50) with offset (2, 3) puts the caption at (102, 53).
            const cVector2 place(mPosition.x + offset.x, mPosition.y + offset.y);
            // Moving to where it is would only lay the glyphs out again.
            if (place != mCaption->getPosition())
                mCaption->setPosition(place);
        }
        catch (...)
        {
            rethrowTraced("void cTextAnimButton::setState(eButtonState _state)");
        }
    }
}
