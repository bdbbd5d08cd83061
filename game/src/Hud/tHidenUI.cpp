/*
 * Moves a panel between two positions by a small state machine. hideInterface() and
 * showInterface() pick the next state and its starting time; absoluteProcess() then advances the
 * time, places the panel through setProgress() and settles into a resting state at the end.
 * captureLayout() has to run before updateLayout(), which rebuilds both positions from the
 * recorded corner distances.
 */
#include "tHidenUI.h"

#include "Base/cScreenMetrics.h"
#include "Base/cWidgetKit.h"
#include "ui/views/uiPicture.h"
#include "utils/tezFromString.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"

#include <algorithm>

namespace
{
    // The elapsed time of a slide that takes over from one _elapsed seconds
    // into _interrupted seconds, so that it starts where that one stands.
    tez::Float turnBack(tez::Float _elapsed, tez::Float _interrupted, tez::Float _new)
    {
        // Example: a 2 s slide turned back after 0.5 s has covered 0.25, so an opposite slide of 1
        // s starts at (1 - 0.25) * 1 = 0.75 s, which is the same place.
        return _interrupted > 0 ? (1 - _elapsed / _interrupted) * _new : 0;
    }
}

template <class Base>
tHidenUI<Base>::tHidenUI(tez::cView* _parent, cWidgetKit& _kit) : Base(_parent), mKit(_kit)
{
}

template <class Base>
void tHidenUI<Base>::loadXML(tez::iXml* _xml)
{
    Base::loadXML(_xml);
    tez::fromString(mHiddenPos, _xml->getAttribute("HiddenPos"));
    tez::fromString(mShowTime, _xml->getAttribute("ShowTime"));
    tez::fromString(mHideTime, _xml->getAttribute("HideTime"));
    this->absoluteEnable();
}

template <class Base>
void tHidenUI<Base>::absoluteProcess()
{
    Base::absoluteProcess();
    if (mState == SLIDE_SHOWN || mState == SLIDE_HIDDEN)
        return;
    const tez::Float duration = mState == SLIDE_IN ? mShowTime : mHideTime;
    // Capped at the duration so that k reaches exactly 1 and the slide ends on its target.
    mElapsed = std::min(mElapsed + mKit.getTime().getFrameTime(), duration);
    // A slide of no length (or less) ends at once.
    const tez::Float k = duration > 0 ? mElapsed / duration : 1;
    setProgress(mState == SLIDE_IN ? k : 1 - k);
    if (k < 1)
        return;
    if (mState == SLIDE_OUT)
    {
        // Remembered before hide() changes it, so showInterface() can leave a panel hidden that
        // was hidden before.
        mWasVisible = this->isOwnVisible();
        this->hide();
        mState = SLIDE_HIDDEN;
    }
    else
    {
        if (mWasEnabled)
            this->enable();
        else
            this->disable();
        mState = SLIDE_SHOWN;
    }
}

template <class Base>
void tHidenUI<Base>::hideInterface()
{
    if (mState == SLIDE_SHOWN)
    {
        mElapsed = 0;
        // Recorded when leaving the resting shown state: during a slide the panel is already
        // disabled, so a turn back must not overwrite the earlier answer.
        mWasEnabled = this->isOwnEnabled();
        if (mWasEnabled)
            this->disable();
        mState = SLIDE_OUT;
    }
    else if (mState == SLIDE_IN)
    {
        mElapsed = turnBack(mElapsed, mShowTime, mHideTime);
        mState = SLIDE_OUT;
    }
}

template <class Base>
void tHidenUI<Base>::showInterface()
{
    if (mState == SLIDE_HIDDEN)
    {
        mElapsed = 0;
        if (mWasVisible)
            this->show();
        mState = SLIDE_IN;
    }
    else if (mState == SLIDE_OUT)
    {
        mElapsed = turnBack(mElapsed, mHideTime, mShowTime);
        mState = SLIDE_IN;
    }
}

template <class Base>
void tHidenUI<Base>::captureLayout()
{
    mShownPos = this->getPosition();
    const tez::cVector2 resolution = mKit.getScreen().getResolution();
    // Example: at a resolution 1000 wide a shown x of 900 gives a distance of 100; on a screen
    // whose right edge is 1200, updateLayout() puts it at 1100.
    mHiddenCornerDistance = resolution - mHiddenPos;
    mShownCornerDistance = resolution - mShownPos;
}

template <class Base>
void tHidenUI<Base>::updateLayout()
{
    const cScreenMetrics& metrics = mKit.getScreen();
    const tez::cVector2 screen = metrics.bottomRightUI(metrics.getViewportSize());
    mHiddenPos = screen - mHiddenCornerDistance;
    mShownPos = screen - mShownCornerDistance;
    if (mState == SLIDE_SHOWN)
        this->setPosition(mShownPos);
    else if (mState == SLIDE_HIDDEN)
        this->setPosition(mHiddenPos);
}

template <class Base>
void tHidenUI<Base>::setProgress(tez::Float _p)
{
    // Halfway in time, at _p 0.5, the panel has covered 0.125 of the path from the hidden
    // position.
    const tez::Float ease = _p * _p * _p;
    this->setPosition(tez::cVector2(mHiddenPos.x + (mShownPos.x - mHiddenPos.x) * ease,
                                    mHiddenPos.y + (mShownPos.y - mHiddenPos.y) * ease));
}

// The member bodies are in this source, so a further Base needs its own instantiation line here.
template class tHidenUI<tez::cPicture>;
