// A button with a text caption. cTextButtonT derives from a button class and
// owns one caption, a child text line (cBtnText) that is placed on the button
// and one depth unit in front of it, and whose glyphs ripple up and down while
// the button is hovered. The caption also keeps a colour, an offset and a
// multiplier per button state, which cTextAnimButton applies at every state
// change; over a plain button (cTextButton, the rows of list boxes) the
// caption keeps its loaded look in every state.
//
// Layout: the button's own attributes, "UseTextPosition" (the caption keeps
// the position of its own element), "text_deep_offset" (the caption's depth
// from the button's, default 1) and the child "Text": the text line's
// attributes plus "SelectedOffset" and "SelectedSpeed" (the ripple's height
// and speed), "ColorDisabled", "ColorHover", "ColorPressed", "Offset",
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
            // multipliers 1; no ripple.
            explicit cBtnText(cView* _parent);
            // The text line's copy with the ripple settings and the state
            // looks; the glyphs are not moving.
            cBtnText(const cBtnText& _other);

            // The text line's step, then, while the glyphs are on their way,
            // each (laid out anew when the line changed) moves towards its
            // target at the ripple speed: the line shifted by the ripple
            // height, down for even and up for odd glyphs, while selected,
            // else the line itself. A rebuild puts the glyphs back on the line.
            void process() override;
            // The text line's attributes, the ripple settings, then the state
            // looks: each state starts from the loaded colour, "Offset" and
            // multiplier, then the state's own attributes.
            void loadXML(iXml* _xml) override;

            // Sets the glyphs moving: rippling when _selected, back to the line otherwise.
            void startMoving(Bool _selected);
            Bool isSelected() const { return mSelected; }
            Bool isMoving() const { return mMoving; }
            // The looks of a state (0 to 3).
            const Color& getStateColor(eButtonState _state) const { return mStateColors[_state]; }
            const cVector2& getStateOffset(eButtonState _state) const { return mStateOffsets[_state]; }
            Float getStateMultiplier(eButtonState _state) const { return mStateMultipliers[_state]; }

        protected:
            ~cBtnText() override = default;

            Bool mSelected = false;
            Float mSelectedOffset = 0;
            Float mSelectedSpeed = 0;
            Bool mMoving = false;
            std::array<Color, 4> mStateColors;
            std::array<cVector2, 4> mStateOffsets;
            std::array<Float, 4> mStateMultipliers;

        private:
            // Where glyph _index rests: on the laid-out line, or off it by the
            // ripple height while selected.
            Float targetOf(size_t _index, Float _line) const;
            // Moves the glyph one step towards _target; false when it is there.
            Bool moveGlyph(sSpriteElement& _glyph, Float _target, Float _step);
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
        // The button's state; the caption ripples while hovered.
        void setState(eButtonState _state) override;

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
