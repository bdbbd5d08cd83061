/*
 * Dresses a staff tab in one of three looks by swapping frames, size, depth, label and caption
 * values. Loading takes the geometry the layout gives as the normal look, derives the active look
 * from it once and stores both, so a change of status picks stored values and repeated switching
 * does not add up rounding or growth. The frames of the base button are overwritten by each look,
 * which is why the loaded ones are kept apart in mNormalFrames. The last button state drawn is
 * remembered so that a new look can be redrawn at once.
 */
#include "cStaffGroupButton.h"

#include "Base/cTipBase.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <cmath>

namespace
{
    // The states double as indices into the four-element caption and frame arrays, so their values
    // have to stay 0 to 3 in this order.
    const tez::eButtonState kStates[] = {tez::BS_DISABLED, tez::BS_NORMAL, tez::BS_HOVER, tez::BS_PRESSED};

    // The attribute _name into _value; false (the value kept) when absent.
    template <typename T>
    tez::Bool readAttribute(tez::iXml& _xml, const char* _name, T& _value)
    {
        const tez::String& text = _xml.getAttribute(_name);
        if (text.empty())
            return false;
        tez::fromString(_value, text);
        return true;
    }
}

cStaffGroupButton::cStaffGroupButton(tez::cView* _parent, cWidgetKit& _kit)
    : cExperienceDependentButton(_parent, _kit), mLabel(new tez::cPicture(this))
{
}

// The base layout has to be read first: the fallbacks below copy its depth and frames, and the
// stored geometry comes from its position, size and caption. The status is set last, because
// setStatus writes back the values stored here.
void cStaffGroupButton::loadXML(tez::iXml* _xml)
{
    try
    {
        cExperienceDependentButton::loadXML(_xml);
        tez::iXml* label = nullptr;
        if (_xml->getChild("Label", label))
            mLabel->loadXML(label);

        const tez::String& where = _xml->getDocumentName();
        if (!readAttribute(*_xml, "LargeCoeff", mLargeCoeff))
            tez::log::warning("Staff tab in '" + where + "' has no LargeCoeff: it does not grow when active");
        mDeepActive = getDeep();
        if (!readAttribute(*_xml, "DeepActive", mDeepActive))
            tez::log::warning("Staff tab in '" + where + "' has no DeepActive: it keeps its depth when active");
        // mFrameDisable is the locked look's frame from the layout, while mFrameDisabled is the
        // base button's current frame for its disabled state. The first starts as a copy of the
        // second, so an absent attribute leaves a usable frame.
        mFrameDisable = mFrameDisabled;
        if (!readAttribute(*_xml, "FrameDisable", mFrameDisable))
            tez::log::warning("Staff tab in '" + where + "' has no FrameDisable: the disabled frame stands in");
        mFrameActive = mFrameNormal;
        if (!readAttribute(*_xml, "FrameActive", mFrameActive))
            tez::log::warning("Staff tab in '" + where + "' has no FrameActive: the normal frame stands in");
        readAttribute(*_xml, "LabelActivePos", mLabelActivePos);
        readAttribute(*_xml, "LockedPicture", mLockedPicture);
        readAttribute(*_xml, "bookmark_id", mBookmarkId);
        readAttribute(*_xml, "TextActiveOffset", mTextActiveOffset);

        // The normal geometry, and the active one made from it.
        const tez::cVector2& position = getPosition();
        for (tez::eButtonState state : kStates)
        {
            // Offsets are moved by addition and scales grown by multiplication: with LargeCoeff
            // 1.2 a caption scale of 0.5 becomes 0.6, and a tab of 100 by 40 becomes 120 by 48.
            mCaptionOffsets[state] = mCaption->getStateOffset(state);
            mActiveCaptionOffsets[state] = mCaptionOffsets[state] + mTextActiveOffset;
            mCaptionScales[state] = mCaption->getStateMultiplier(state);
            mActiveCaptionScales[state] = mCaptionScales[state] * mLargeCoeff;
        }
        mNormalPicture = getPictureName();
        // LabelActivePos is given in the same coordinates as the tab's position and is kept
        // relative to it. With the tab at (200, 50) and the label at (210, 40) the offset is (10,
        // -10), so setStatus still places the label correctly after the tab has moved.
        mActiveLabelPos = mLabelActivePos - position;
        mNormalFrames = {mFrameDisabled, mFrameNormal, mFrameHover, mFramePressed};
        mNormalSize = getSize();
        mActiveSize = mNormalSize * mLargeCoeff;
        mNormalDeep = getDeep();
        mLabelSize = mLabel->getSize();
        mActiveLabelSize = mLabelSize * mLargeCoeff;
        mLabelOffset = mLabel->getPosition() - position;
        mCaptionDeepOffset = std::fabs(mCaption->getDeep() - getDeep());
        // The lock's tips come from shared layouts: in front of the tab.
        for (cTipBase* tip : {getLevelTip(), getNoMoneyTip()})
            if (tip && tip->getDeep() < getDeep() + kTipLift)
                tip->setDeep(getDeep() + kTipLift);
        setStatus(STATUS_NORMAL);
    }
    catch (...)
    {
        tez::rethrowTraced("cStaffGroupButton::loadXML");
    }
}

void cStaffGroupButton::setStatePicture(tez::eButtonState _state)
{
    cExperienceDependentButton::setStatePicture(_state);
    mLastState = _state;
}

tez::UTFString cStaffGroupButton::getCaptionText() const
{
    return mCaption->getString();
}

// Changes the frame numbers alone; setStatus redraws the picture afterwards.
void cStaffGroupButton::setFrames(const std::array<tez::UInt, 4>& _frames)
{
    mFrameDisabled = _frames[tez::BS_DISABLED];
    mFrameNormal = _frames[tez::BS_NORMAL];
    mFrameHover = _frames[tez::BS_HOVER];
    mFramePressed = _frames[tez::BS_PRESSED];
}

void cStaffGroupButton::setStatus(tez::Int _status)
{
    try
    {
        const tez::Bool active = _status == STATUS_ACTIVE;
        const tez::Bool locked = _status == STATUS_LOCKED;
        if (locked)
            setFrames({mFrameDisable, mFrameDisable, mFrameDisable, mFrameDisable});
        else if (active)
            setFrames({mFrameActive, mFrameActive, mFrameActive, mFrameActive});
        else
            setFrames(mNormalFrames);

        setDeep(active ? mDeepActive : mNormalDeep);
        setSize(active ? mActiveSize : mNormalSize);
        // An empty picture name means the layout gave none, and the current texture is kept.
        if (locked && !mLockedPicture.empty())
            setPicture(mLockedPicture);
        else if (_status == STATUS_NORMAL && !mNormalPicture.empty())
            setPicture(mNormalPicture);

        const tez::cVector2& position = getPosition();
        // Label positions are rebuilt from the tab's current position, not from where the label
        // stands, so calling this twice with one status moves nothing.
        mLabel->setPosition(position + (active ? mActiveLabelPos : mLabelOffset));
        mLabel->setSize(active ? mActiveLabelSize : mLabelSize);
        setSoundsEnabled(_status == STATUS_NORMAL);

        for (tez::eButtonState state : kStates)
        {
            mCaption->setStateMultiplier(state, active ? mActiveCaptionScales[state] : mCaptionScales[state]);
            if (active)
                mCaption->setStateOffset(state, mActiveCaptionOffsets[state]);
            else if (_status == STATUS_NORMAL)
                mCaption->setStateOffset(state, mCaptionOffsets[state]);
        }
        if (active)
            mCaption->setDeep(mDeepActive + mCaptionDeepOffset);

        if (tez::isButtonState(getState()))
            setState(getState());
        mStatus = _status;
        // The new frame numbers show only once a state picture is put on again, so the last one
        // drawn is repeated. Before any has been drawn mLastState is BS_NONE.
        if (tez::isButtonState(mLastState))
            setStatePicture(mLastState);
    }
    catch (...)
    {
        tez::rethrowTraced("cStaffGroupButton::setStatus");
    }
}
