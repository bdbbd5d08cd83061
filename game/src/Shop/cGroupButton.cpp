/*
 * Switches a tab button between a normal and an active look. loadXML records the loaded frames,
 * sizes, depth and marker offsets and derives the active ones; setTabState then picks one of the
 * two sets, so loadXML has to run first. setState and setStatePicture keep the look right between
 * those switches, when button events change the caption or the picture. The hover methods and hid
 * drive the optional tip.
 */
#include "Shop/cGroupButton.h"

#include "Base/cTipBase.h"
#include "Data/cGameDb.h"
#include "Shop/iShopStrip.h"
#include "Shop/shopText.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiPicture.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

cGroupButton::cGroupButton(tez::cView* _parent, cWidgetKit& _kit, tez::UInt _index, const iShopStrip* _strip)
    : tez::cTextAnimButton(_parent), mKit(_kit), mIndex(_index), mStrip(_strip), mLabel(new tez::cPicture(this))
{
}

void cGroupButton::loadXML(tez::iXml* _xml)
{
    try
    {
        tez::cTextAnimButton::loadXML(_xml);
        bindChildren(_xml, {{"Label", mLabel, OPTIONAL}});
        tez::fromString(mLargeCoeff, _xml->getAttribute("LargeCoeff"));
        tez::fromString(mDeepActive, _xml->getAttribute("DeepActive"));
        tez::fromString(mFrameActive, _xml->getAttribute("FrameActive"));
        // Starts from the marker's loaded place, so this must follow bindChildren; the attribute
        // then replaces it with the active place.
        tez::cVector2 labelActive = mLabel->getPosition();
        tez::fromString(labelActive, _xml->getAttribute("LabelActivePos"));

        tez::iXml* tip = nullptr;
        // The !mTip test keeps the first tip when a layout is loaded again. Without a game
        // database the unlock level in its text is 0.
        if (_xml->getChild("Tip", tip) && !mTip)
        {
            mTip = new cTipBase(this, mKit);
            mTip->loadXML(tip);
            if (tez::cMultilineText* desc = mTip->getSubMultitext("desc"))
            {
                const cGameDb* db = cGameDb::getInstance();
                shopText::fillParagraph(desc, desc->getString(), db ? tez::Int(db->getExterierUnlockLevel()) : 0);
            }
            mTip->setAnchor(this);
            mTip->updatePos();
            mTip->updatePos();
            mTip->hide();
            mTip->disable();
        }

        // Copies are needed because setTabState overwrites the four frame fields with mFrameActive
        // and takes the loaded values back from here.
        mFrames[0] = mFrameNormal;
        mFrames[1] = mFramePressed;
        mFrames[2] = mFrameHover;
        mFrames[3] = mFrameDisabled;
        mNormalSize = getSize();
        // With LargeCoeff 1.2, a tab of 100 by 40 becomes 120 by 48 when active.
        mActiveSize = tez::cVector2(mNormalSize.x * mLargeCoeff, mNormalSize.y * mLargeCoeff);
        mNormalDepth = getDeep();
        const tez::cVector2& at = getPosition();
        // Kept relative to the tab, so the marker follows if the tab has moved by the next
        // setTabState. A tab at (200, 50) with its marker at (230, 45) gives the offset (30, -5).
        mLabelOffset = tez::cVector2(mLabel->getPosition().x - at.x, mLabel->getPosition().y - at.y);
        mLabelActiveOffset = tez::cVector2(labelActive.x - at.x, labelActive.y - at.y);
        mLabelSize = mLabel->getSize();
        mLabelActiveSize = tez::cVector2(mLabelSize.x * mLargeCoeff, mLabelSize.y * mLargeCoeff);
        mTextDepthOffset = mCaption->getDeep() - getDeep();
    }
    catch (...)
    {
        tez::rethrowTraced("cGroupButton::loadXML");
    }
}

void cGroupButton::hid()
{
    tez::cTextAnimButton::hid();
    if (mTip)
        mTip->hideAnimated();
}

void cGroupButton::setState(tez::eButtonState _state)
{
    tez::cTextAnimButton::setState(_state);
    // Set after the base call so that the grown multiplier is the last one applied: a state
    // multiplier of 1.1 with LargeCoeff 1.2 gives 1.32.
    if (tez::isButtonState(_state) && mTabState == TAB_ACTIVE)
        mCaption->setMultiplier(mCaption->getStateMultiplier(_state) * mLargeCoeff);
}

void cGroupButton::setStatePicture(tez::eButtonState _state)
{
    mStatePicture = _state;
    tez::cTextAnimButton::setStatePicture(_state);
}

void cGroupButton::hovered()
{
    tez::cTextAnimButton::hovered();
    if (!mTip || mTabState != TAB_LOCKED)
        return;
    if (mStrip && (mStrip->getCurrentTip() || mStrip->wasDragging()))
        mTip->updatePos();
    else
        mTip->showAnimated(true);
}

// Hides the tip whatever the tab state is, so a tip shown while locked goes away even if the state
// has changed since.
void cGroupButton::unhovered()
{
    tez::cTextAnimButton::unhovered();
    if (mTip)
        mTip->hideAnimated();
}

// A locked tab takes the normal look here; the locked state matters to hovered alone.
void cGroupButton::setTabState(tez::Int _state)
{
    mTabState = _state;
    const tez::Bool active = _state == TAB_ACTIVE;
    mFrameNormal = active ? mFrameActive : mFrames[0];
    mFramePressed = active ? mFrameActive : mFrames[1];
    mFrameHover = active ? mFrameActive : mFrames[2];
    mFrameDisabled = active ? mFrameActive : mFrames[3];
    const tez::Float depth = active ? mDeepActive : mNormalDepth;
    setDeep(depth);
    setSize(active ? mActiveSize : mNormalSize);
    const tez::cVector2& offset = active ? mLabelActiveOffset : mLabelOffset;
    mLabel->setPosition(getPosition().x + offset.x, getPosition().y + offset.y);
    mLabel->setSize(active ? mLabelActiveSize : mLabelSize);
    setSoundsEnabled(!active);
    mCaption->setDeep(mTextDepthOffset + depth);
    const tez::eButtonState state = getState();
    // Worked out from the state's own multiplier, not the caption's current one, so repeated calls
    // don't pile up the growth.
    if (tez::isButtonState(state))
        mCaption->setMultiplier(mCaption->getStateMultiplier(state) * (active ? mLargeCoeff : 1));
    // The frame fields have just changed, so the remembered picture is set again to bring the new
    // frame in.
    if (tez::isButtonState(mStatePicture))
        setStatePicture(mStatePicture);
}
