/*
 * Gives a button a text child and keeps the two in step. Loading runs in one direction: the
 * button's own attributes, then the caption's, then the caption's placement from the button's
 * position and depth, and last a replay of the current state. The per-state colours, offsets and
 * multipliers are only stored here; a setState() override that reads them puts them on screen.
 * Alpha and text set on the button are passed on to the caption.
 */
#include "uiTextButton.h"

#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

namespace tez
{
    namespace
    {
        // The caption lies this many depth units in front of its button.
        const Float DEFAULT_TEXT_DEEP_OFFSET = 1;

        // One attribute into one state's entry; an absent attribute keeps it.
        template <typename T>
        void readState(iXml* _xml, const char* _attribute, T& _entry)
        {
            fromString(_entry, UTFString(_xml->getAttribute(_attribute)));
        }
    }

    template <class BaseClass, class TextClass>
    cTextButtonT<BaseClass, TextClass>::cBtnText::cBtnText(cView* _parent) : TextClass(_parent)
    {
        mStateColors.fill(this->getColor());
        mStateMultipliers.fill(1);
    }

    template <class BaseClass, class TextClass>
    cTextButtonT<BaseClass, TextClass>::cBtnText::cBtnText(const cBtnText& _other)
        : TextClass(_other),
          mStateColors(_other.mStateColors),
          mStateOffsets(_other.mStateOffsets),
          mStateMultipliers(_other.mStateMultipliers)
    {
    }

    template <class BaseClass, class TextClass>
    void cTextButtonT<BaseClass, TextClass>::cBtnText::loadXML(iXml* _xml)
    {
        try
        {
            TextClass::loadXML(_xml);
            readStateLooks(_xml);
        }
        catch (...)
        {
            rethrowTraced("void cTextButtonT<_BaseClass>::cBtnText::loadXML(::pyro::iXml* xml_doc)");
        }
    }

    template <class BaseClass, class TextClass>
    void cTextButtonT<BaseClass, TextClass>::cBtnText::readStateLooks(iXml* _xml)
    {
        // The fill comes after the text line has loaded, because only then is its colour known,
        // and before the reads, so a state without an attribute shows that colour. The normal
        // state has no attribute of its own.
        mStateColors.fill(this->getColor());
        readState(_xml, "ColorDisabled", mStateColors[BS_DISABLED]);
        readState(_xml, "ColorHover", mStateColors[BS_HOVER]);
        readState(_xml, "ColorPressed", mStateColors[BS_PRESSED]);

        // "Offset" goes into the normal entry and is spread from there, so the specific reads have
        // to follow the fill. With "Offset" (0, 2) and "OffsetPressed" (0, 4), normal, hover and
        // disabled hold (0, 2) and pressed holds (0, 4).
        readState(_xml, "Offset", mStateOffsets[BS_NORMAL]);
        mStateOffsets.fill(mStateOffsets[BS_NORMAL]);
        readState(_xml, "OffsetDisabled", mStateOffsets[BS_DISABLED]);
        readState(_xml, "OffsetHover", mStateOffsets[BS_HOVER]);
        readState(_xml, "OffsetPressed", mStateOffsets[BS_PRESSED]);

        // Every state starts at the caption's own scale ("Multiplier" or the
        // line's default), so a caption without one keeps its size.
        mStateMultipliers.fill(this->getMultiplier());
        readState(_xml, "MultiplierDisabled", mStateMultipliers[BS_DISABLED]);
        readState(_xml, "MultiplierHover", mStateMultipliers[BS_HOVER]);
        readState(_xml, "MultiplierPressed", mStateMultipliers[BS_PRESSED]);
    }

    template <class BaseClass, class TextClass>
    cTextButtonT<BaseClass, TextClass>::cTextButtonT(cView* _parent)
    try : BaseClass(_parent), mCaption(new cBtnText(this))
    {
    }
    catch (...)
    {
        rethrowTraced("cTextButtonT<_BaseClass>::cTextButtonT(cView *_parent)");
    }

    template <class BaseClass, class TextClass>
    cTextButtonT<BaseClass, TextClass>::cTextButtonT(const cTextButtonT& _other)
    try : BaseClass(_other), mUseTextPosition(_other.mUseTextPosition), mCaption(new cBtnText(*_other.mCaption))
    {
        // The copied caption becomes a child of this button, not of the source, so each button has
        // its own caption to change.
        mCaption->setParent(this);
    }
    catch (...)
    {
        rethrowTraced("cTextButtonT<_BaseClass>::cTextButtonT(const cTextButton& _button)");
    }

    template <class BaseClass, class TextClass>
    void cTextButtonT<BaseClass, TextClass>::loadXML(iXml* _xml)
    {
        try
        {
            BaseClass::loadXML(_xml);
            // Being optional, a missing "Text" child is no error: the caption then stays as it was
            // constructed and is still placed below.
            cView::bindChildren(_xml, {{"Text", mCaption, cView::OPTIONAL}});
            fromString(mUseTextPosition, _xml->getAttribute("UseTextPosition"));
            if (!mUseTextPosition)
                mCaption->setPosition(this->getPosition());
            Float deepOffset = DEFAULT_TEXT_DEEP_OFFSET;
            fromString(deepOffset, _xml->getAttribute("text_deep_offset"));
            // The offset is relative, so the caption follows the button's depth: a button at depth
            // 5 puts it at 6 by default, and at 5.5 with "text_deep_offset" 0.5.
            mCaption->setDeep(this->getDeep() + deepOffset);
            this->markChanged();
            // The state was taken while the caption was not loaded yet: its
            // look follows the state from now on.
            const eButtonState state = this->mState;
            // Going through BS_NONE makes the following call a real change of state even though
            // the state is the same. The call is virtual, so a derived button applies the freshly
            // loaded look.
            this->mState = BS_NONE;
            this->setState(state);
        }
        catch (...)
        {
            rethrowTraced("void cTextButtonT<_BaseClass>::loadXML(iXml* xml_doc)");
        }
    }

    template <class BaseClass, class TextClass>
    void cTextButtonT<BaseClass, TextClass>::setAlpha(const Float& _alpha)
    {
        BaseClass::setAlpha(_alpha);
        mCaption->setAlpha(_alpha);
    }

    template <class BaseClass, class TextClass>
    void cTextButtonT<BaseClass, TextClass>::setText(const UTFString& _text)
    {
        try
        {
            // Equal text is not handed on. For a localized caption setString() compares once more
            // after translating, so a key whose translation is already held causes no new layout
            // either.
            if (_text != mCaption->getString())
                mCaption->setString(_text);
        }
        catch (...)
        {
            rethrowTraced("void cTextButtonT<_BaseClass>::setText(const UTFString& _str)");
        }
    }

    // The member definitions are visible only in this source file, so a further pairing of button
    // and text class needs its own instantiation here and an extern declaration in the header, or
    // it will not link.
    template class cTextButtonT<cAnimButton, cTextLine>;
    template class cTextButtonT<cButton, cTextLine>;
}
