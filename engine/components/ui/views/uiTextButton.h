// A button with a text caption. cTextButtonT derives from a button class and
// owns one caption, a child text line (cBtnText) that is placed on the button
// and one depth unit in front of it. The caption keeps a colour, an offset and
// a multiplier per button state, which cTextAnimButton applies at every state
// change; over a plain button (cTextButton, the rows of list boxes) the
// caption keeps its loaded look in every state. In every state the caption's
// glyphs stand on one line, as the text line lays them out.
//
// Layout: the button's own attributes, "UseTextPosition" (the caption keeps
// the position of its own element), "text_deep_offset" (the caption's depth
// from the button's, default 1) and the child "Text": the text line's
// attributes plus "ColorDisabled", "ColorHover", "ColorPressed", "Offset",
// "OffsetDisabled", "OffsetHover", "OffsetPressed", "MultiplierDisabled",
// "MultiplierHover" and "MultiplierPressed".
#pragma once

#include "uiAnimButton.h"
#include "uiButton.h"
#include "uiTextLine.h"
#include <array>

namespace tez
{
    template <class BaseClass, class TextClass = cTextLine>
    class cTextButtonT : public BaseClass
    {
    public:
        // The caption.
        class cBtnText : public TextClass
        {
        public:
            // Every state's colour the line's colour, offsets (0, 0),
            // multipliers 1.
            explicit cBtnText(cView* _parent);
            // The text line's copy with the state looks.
            cBtnText(const cBtnText& _other);

            // The text line's attributes, then the state looks: each state
            // starts from the loaded colour, "Offset" and multiplier, then the
            // state's own attributes.
            void loadXML(iXml* _xml) override;

            // The looks of a state (0 to 3).
            const Color& getStateColor(eButtonState _state) const { return mStateColors[_state]; }
            const cVector2& getStateOffset(eButtonState _state) const { return mStateOffsets[_state]; }
            Float getStateMultiplier(eButtonState _state) const { return mStateMultipliers[_state]; }
            // Replace a state's offset or multiplier; the button applies it at
            // its next state change.
            void setStateOffset(eButtonState _state, const cVector2& _offset) { mStateOffsets[_state] = _offset; }
            void setStateMultiplier(eButtonState _state, Float _multiplier) { mStateMultipliers[_state] = _multiplier; }

        protected:
            ~cBtnText() override = default;

            std::array<Color, 4> mStateColors;
            std::array<cVector2, 4> mStateOffsets;
            std::array<Float, 4> mStateMultipliers;

        private:
            void readStateLooks(iXml* _xml);
        };

        // The button under _parent with an empty caption on it.
        explicit cTextButtonT(cView* _parent);
        // The button's copy with a copy of the source's caption of its own.
        cTextButtonT(const cTextButtonT& _other);

        // The button's attributes, the child "Text" into the caption, then
        // the caption placed and put in front of the button; the current
        // state's look is shown.
        void loadXML(iXml* _xml) override;
        // The button's alpha, then the caption's.
        void setAlpha(const Float& _alpha) override;
        // Hands the text to the caption unless the caption holds it already.
        void setText(const UTFString& _text);
        cBtnText* getCaption() const { return mCaption; }
        Bool getUseTextPosition() const { return mUseTextPosition; }

    protected:
        ~cTextButtonT() override = default;

        Bool mUseTextPosition = false;
        // A child view: it lives and dies with the view tree.
        cBtnText* mCaption;
    };

    // A plain button with a caption.
    typedef cTextButtonT<cButton, cTextLine> cTextButton;

    extern template class cTextButtonT<cAnimButton, cTextLine>;
    extern template class cTextButtonT<cButton, cTextLine>;
}
