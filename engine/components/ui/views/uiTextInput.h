// A one-line editable text field: a text line that, while it has the focus,
// takes typed characters through the UI input router, deletes the last
// character on Backspace, refuses characters that would make the text plus
// the caret wider than "MaxLength" (a width in UI units, not a character
// count), and shows a caret (the font's "_") that fades in and out once per
// "BlinkingPeriod" after the last character. The owner may install a
// character filter and a change notification. Typed text is never translated.
#pragma once

#include "ui/uiSpriteElement.h"
#include "uiTextLine.h"
#include "uiVirtualKeyboardListener.h"
#include <OISKeyboard.h>

namespace tez
{
    class cTextInput : public cTextLine, public cVirtualKeyboardListener
    {
    public:
        // Decides on a typed character (it may also change it): false refuses
        // it and leaves the key to other handlers.
        typedef Bool (*fCharFilter)(UInt* _char);
        // Told after every accepted edit and after every Backspace.
        typedef void (*fOnChange)(cTextInput* _input);

        // A text line that is not localized; no focus, no filter, no
        // notification, maximum width 10, blinking period 0.7 s.
        explicit cTextInput(cView* _parent);

        // The caret's pulse, then the text line's step.
        void process() override;
        // The text line's attributes, then "MaxLength" and "BlinkingPeriod"
        // (absent: unchanged); measures the caret from the font's "_". A field
        // without a font, or a font without "_", is logged as an error and
        // gets no caret width.
        void loadXML(iXml* _xml) override;
        void parentTransparenty() override;
        // The glyphs, then, while focused and enabled in its chain, the caret
        // after the text.
        void makeSprites(tSpriteElementVector& _sprites, UInt _frame, Float _alpha) override;

        // Sets the text through setString.
        void setKeyboardText(const UTFString& _text) override;
        // Stores the focus and sets the changed flag; keys stay bound or unbound.
        void setKeyboardFocus(Bool _focus) override;

        // Focused, the field binds its key handler to the router (once) and
        // shows the caret; unfocused, it unbinds and hides the caret.
        void setFocus(Bool _focus);
        Bool isFocused() const { return mFocused; }
        void setCharFilter(fCharFilter _filter) { mOnChar = _filter; }
        void setOnChange(fOnChange _onChange) { mOnChange = _onChange; }
        Float getMaxLength() const { return mMaxLength; }
        void setMaxLength(Float _maxLength) { mMaxLength = _maxLength; }
        Float getCaretWidth() const { return mCaretWidth; }

        // The key handler bound while focused. Disabled fields take nothing
        // (false). Backspace removes the last character (a whole code point)
        // and notifies, even on an empty field. A character the filter refuses
        // is not consumed. Enter adds nothing; a blank or a glyph is appended
        // when the text, measured afresh, plus it plus the caret stay below
        // the maximum width; a character the font lacks is ignored. Every key
        // past the filter is consumed; the notification follows a change.
        static Bool onKeyPressed(cView* _view, const OIS::KeyEvent& _event);

    protected:
        // Drops the key binding.
        ~cTextInput() override;

    private:
        // Appends _char when it fits; Enter and characters without a glyph add nothing.
        void typeCharacter(UInt _char);
        void eraseLast();
        void notifyChange();
        // Centres the caret quad after the text.
        void placeCaret();
        // Writes the caret's pulsing colour into its entry of the sprite list.
        void refreshCaretColor();
        // Fills the caret quad from the font's "_"; false when it cannot.
        Bool measureCaret();

        fCharFilter mOnChar = nullptr;
        fOnChange mOnChange = nullptr;
        Float mMaxLength = 10;
        Float mBlinkingPeriod = 0.7f;
        Float mBlinkTime = 0;
        sSpriteElement mCaret;
        Float mCaretWidth = 0;
        Bool mFocused = false;
        // Whether the caret is the last entry of the sprite list.
        Bool mCaretShown = false;
    };
}
