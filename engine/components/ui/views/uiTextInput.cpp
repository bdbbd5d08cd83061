/*
 * Turns a text line into an editable field with a blinking caret. A key press runs through the
 * filter and the width check into setString(), which marks the line changed; the next
 * makeSprites() lays out the glyphs and appends the caret. Between rebuilds process() only
 * rewrites the caret's colour in the finished sprite list. This works because the caret is the
 * last sprite whenever mCaretShown is set.
 */
#include "uiTextInput.h"

#include "ui/input/uiInputManager.h"
#include "uiTextUtils.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"
#include <OgreMath.h>
#include <cmath>

namespace tez
{
    namespace
    {
        const UInt CARET_CHARACTER = '_';
        // Below this code nothing is typed: line breaks, tabs and the zero
        // that keys without a character report.
        const UInt FIRST_TYPED_CHARACTER = 32;
    }

    cTextInput::cTextInput(cView* _parent)
    try : cTextLine(_parent)
    {
        // Keeps setString() from passing typed text through the translation, which could replace
        // what the user wrote.
        mLocalized = false;
    }
    catch (...)
    {
        rethrowTraced("cTextInput::cTextInput(cView* _parent)");
    }

    cTextInput::~cTextInput()
    {
        // The router may already be gone when the field is destroyed, hence the null test. A
        // binding left behind would let the router call the handler with a destroyed view.
        cInputManagerUI* router = cInputManagerUI::getInstance();
        if (router && router->isKeyPressBinded(this, &cTextInput::onKeyPressed))
            router->unbindKeyPress(this, &cTextInput::onKeyPressed);
    }

    void cTextInput::process()
    {
        try
        {
            // With a period of 0.7, a time of 0.6 and a frame of 1.0 the sum 1.6 wraps to 0.2.
            mBlinkTime += iTime::getInstance()->getFrameTime();
            // Wrapped rather than stepped back once, so a long frame cannot
            // push the pulse past its period.
            if (mBlinkingPeriod > 0 && mBlinkTime > mBlinkingPeriod)
                mBlinkTime = std::fmod(mBlinkTime, mBlinkingPeriod);
            refreshCaretColor();
            cTextLine::process();
        }
        catch (...)
        {
            rethrowTraced("void cTextInput::process()");
        }
    }

    void cTextInput::loadXML(iXml* _xml)
    {
        try
        {
            cTextLine::loadXML(_xml);
            fromString(mMaxLength, _xml->getAttribute("MaxLength"));
            fromString(mBlinkingPeriod, _xml->getAttribute("BlinkingPeriod"));
            // The font is set by the text line's loading above, so the caret can be measured only
            // now. Without a glyph the width 0 leaves the text alone to count against the maximum.
            if (!measureCaret())
            {
                mCaretWidth = 0;
                log::error("text input without a usable font ('" + mFontName +
                      "'): no glyph '_' to measure its caret");
            }
        }
        catch (...)
        {
            rethrowTraced("void cTextInput::loadXML(iXML* xml_doc)");
        }
    }

    Bool cTextInput::measureCaret()
    {
        if (!mFont)
            return false;
        const Ogre::Font::UVRect* glyph = findGlyph(*mFont, CARET_CHARACTER);
        if (!glyph)
            return false;
        const cVector2 textureSize = getTextureSize();
        // Glyph rectangles are fractions of the texture: a "_" from 0.25 to 0.28125 on a texture
        // 512 wide gives a caret 16 wide.
        const Float w = (glyph->right - glyph->left) * textureSize.x;
        const Float h = (glyph->bottom - glyph->top) * textureSize.y;
        mCaretWidth = w;
        mCaret.setQuad(cVector2(0, 0), cVector2(w, h), cVector2(glyph->left, glyph->top),
                       cVector2(glyph->right, glyph->bottom));
        return true;
    }

    void cTextInput::parentTransparenty()
    {
        try
        {
            cTextLine::parentTransparenty();
        }
        catch (...)
        {
            rethrowTraced("void cTextInput::parentTransparenty()");
        }
    }

    void cTextInput::makeSprites(tSpriteElementVector& _sprites, UInt _frame, Float _alpha)
    {
        try
        {
            // This has to run first: it empties the list and computes mWidth, from which
            // placeCaret() finds the end of the text.
            cTextLine::makeSprites(_sprites, _frame, _alpha);
            mCaret.flags = mRenderType;
            mCaret.texture = getPictureHandle();
            placeCaret();
            // The caret is pushed after the glyphs because refreshCaretColor() takes the last
            // entry of the list for it.
            mCaretShown = mFocused && isEnabledInChain();
            if (mCaretShown)
                _sprites.push_back(mCaret);
            refreshCaretColor();
        }
        catch (...)
        {
            rethrowTraced("void cTextInput::makeSprites(tSpriteElementVector& _sprites, UInt _frame, Float _alpha)");
        }
    }

    void cTextInput::placeCaret()
    {
        // The glyphs are laid out around the aligned position; the caret
        // follows them there.
        cVector2 anchor;
        getAlignedPosition(anchor);
        // The caret's centre lies half its width beyond the end of the text, and that end depends
        // on the alignment. With the anchor at 100, a text 40 wide and a caret 6 wide, alignment 0
        // (centred) gives 123, 1 (starting at the anchor) 143 and 2 (ending at the anchor) 103.
        Float x = anchor.x + mCaretWidth / 2;
        switch (mAlign)
        {
        case 0: x += mWidth / 2; break;
        case 1: x += mWidth; break;
        case 2: break;
        default: return;
        }
        // Corners 0 and 2 are taken as diagonal opposites, so their midpoint is the quad's centre.
        // Moving by the difference from the present centre keeps repeated calls from adding up.
        const Float dx = x - (mCaret.corners[0].position.x + mCaret.corners[2].position.x) / 2;
        const Float dy = anchor.y - (mCaret.corners[0].position.y + mCaret.corners[2].position.y) / 2;
        for (sSpriteCorner& corner : mCaret.corners)
        {
            corner.position.x += dx;
            corner.position.y += dy;
        }
    }

    void cTextInput::refreshCaretColor()
    {
        // Without a caret in the list the last sprite would be a glyph, and the pulse would
        // recolour it.
        if (!mCaretShown || mSpriteList.empty())
            return;
        Color colour = mColor;
        // Half a sine wave per period: with 0.7 the caret is invisible at 0, full at 0.35 and
        // invisible again at 0.7. A period of zero or less gives a steady caret and avoids the
        // division.
        const Float pulse = mBlinkingPeriod > 0 ? std::sin(Ogre::Math::PI * mBlinkTime / mBlinkingPeriod) : 1;
        colour.a = getAlpha() * pulse;
        for (sSpriteCorner& corner : mSpriteList.back().corners)
            corner.colour = colour;
        cChangedFlag::countInPlaceChange();
    }

    // Text set this way passes neither the character filter nor the width check, and the change
    // notification is not called.
    void cTextInput::setKeyboardText(const UTFString& _text)
    {
        setString(_text);
    }

    void cTextInput::setKeyboardFocus(Bool _focus)
    {
        mFocused = _focus;
        mChanged = true;
    }

    void cTextInput::setFocus(Bool _focus)
    {
        try
        {
            mFocused = _focus;
            if (cInputManagerUI* router = cInputManagerUI::getInstance())
            {
                const Bool bound = router->isKeyPressBinded(this, &cTextInput::onKeyPressed);
                if (_focus && !bound)
                    router->bindKeyPress(this, &cTextInput::onKeyPressed);
                else if (!_focus && bound)
                    router->unbindKeyPress(this, &cTextInput::onKeyPressed);
            }
            // The caret enters or leaves the sprite list only in makeSprites(), so a change of
            // focus needs a rebuild.
            mChanged = true;
        }
        catch (...)
        {
            rethrowTraced("void cTextInput::setFocus(Bool _focus)");
        }
    }

    Bool cTextInput::onKeyPressed(cView* _view, const OIS::KeyEvent& _event)
    {
        try
        {
            cTextInput* input = static_cast<cTextInput*>(_view);
            if (!input->isEnabledInChain())
                return false;
            // Backspace is handled ahead of the filter, so the filter is never asked about it.
            if (_event.key == OIS::KC_BACK)
            {
                input->eraseLast();
                return true;
            }
            // The filter gets the address of this copy, so what it writes there is typed: one that
            // turns 'a' into 'A' makes the field receive 'A'.
            UInt typed = _event.text;
            if (input->mOnChar && !input->mOnChar(&typed))
                return false;
            // typeCharacter() does not report a refusal, so comparing the text before and after
            // decides whether to notify.
            const UTFString before = input->getString();
            input->typeCharacter(typed);
            if (input->getString() != before)
                input->notifyChange();
            return true;
        }
        catch (...)
        {
            rethrowTraced("Bool cTextInput::onKeyPressed(cView* _view, const OIS::KeyEvent& _event)");
        }
    }

    void cTextInput::typeCharacter(UInt _char)
    {
        if (_char < FIRST_TYPED_CHARACTER)
            return;
        // The sum must stay strictly below the maximum: with a maximum of 10, a caret of 1 and a
        // text of 8, an advance of 0.5 fits and an advance of 1 is refused.
        Float advance = 0;
        if (!measureAppended(_char, advance))
            return;
        // Measured afresh: keys typed since the last rebuild count too.
        if (!(mMaxLength > mCaretWidth + getWidth() + advance))
            return;
        UTFString text = getString();
        // The cast selects the overload for a whole character, which adds two UTF-16 units for
        // codes above U+FFFF.
        text.push_back(UTFString::unicode_char(_char));
        setString(text);
    }

    void cTextInput::eraseLast()
    {
        UTFString text = getString();
        removeLastCodePoint(text);
        setString(text);
        notifyChange();
    }

    void cTextInput::notifyChange()
    {
        if (mOnChange)
            mOnChange(this);
    }
}
