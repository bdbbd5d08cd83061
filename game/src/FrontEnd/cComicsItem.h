// The two layers of a comics item over a toolkit control T.
//
// cComicsPicture<T> remembers where its layout put the control (the base
// position): the comics' camera places the picture relative to it.
//
// cComicsItem<T> gives the control its place on the scene's timeline: it
// appears at "TimeShow" seconds of scene time, fading in at "SpeedShowing"
// alpha per second, stays "TimeShowing" seconds (0: to the end of the scene)
// and fades out at "SpeedHiding" alpha per second so that it is gone at
// TimeShow + TimeShowing. Speeds of 0 show or hide at once; the signs in the
// file do not matter. Its fade and its stay count the scaled frame time, not
// the scene clock.
#pragma once

#include "ui/views/uiView.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"
#include "utils/tezVector2.h"

#include <cmath>

template <class T>
class cComicsPicture : public T
{
public:
    explicit cComicsPicture(tez::cView* _parent) : T(_parent) {}

    // The control's attributes; its position becomes the base position.
    void loadXML(tez::iXml* _xml) override
    {
        try
        {
            T::loadXML(_xml);
            mBasePosition = T::getPosition();
        }
        catch (...)
        {
            tez::rethrowTraced("void cComicsPicture::loadXML(iXml* xml_doc)");
        }
    }

    const tez::cVector2& getBasePosition() const { return mBasePosition; }

protected:
    ~cComicsPicture() override = default;

private:
    tez::cVector2 mBasePosition;
};

template <class T>
class cComicsItem : public T
{
public:
    // Hidden until it starts; no timing.
    explicit cComicsItem(tez::cView* _parent) : T(_parent) {}

    // The control's attributes, then "TimeShow", "TimeShowing",
    // "SpeedShowing" and "SpeedHiding". With a stay and a fade-out, the stay
    // is shortened by the fade-out's length (1 / |SpeedHiding|).
    void loadXML(tez::iXml* _xml) override
    {
        try
        {
            T::loadXML(_xml);
            tez::fromString(mTimeShow, _xml->getAttribute("TimeShow"));
            tez::fromString(mTimeShowing, _xml->getAttribute("TimeShowing"));
            tez::fromString(mSpeedShowing, _xml->getAttribute("SpeedShowing"));
            tez::fromString(mSpeedHiding, _xml->getAttribute("SpeedHiding"));
            mSpeedShowing = std::fabs(mSpeedShowing);
            mSpeedHiding = -std::fabs(mSpeedHiding);
            if (mTimeShowing > 0 && mSpeedHiding != 0)
                mTimeShowing -= 1.0f / -mSpeedHiding;
        }
        catch (...)
        {
            tez::rethrowTraced("void cComicsItem<_BaseClass>::loadXML");
        }
    }

    // The item appears: from alpha 0 when it fades in, else as it is; it
    // shows, is processed and its stay begins.
    static void startShowing(cComicsItem* _item)
    {
        if (_item->mTimeShow >= 0 && _item->mSpeedShowing > 0)
        {
            _item->setAlpha(0.0f);
            _item->mFadeSpeed = _item->mSpeedShowing;
        }
        _item->mRunning = true;
        _item->show();
        _item->enable();
    }

    // The control's step; then, once started and in frames where time
    // passes, the fade and the stay: when the stay is over the item fades
    // out (or vanishes within one frame without a fade-out) and hides at 0.
    void process() override
    {
        try
        {
            T::process();
            tez::iTime* time = tez::iTime::getInstance();
            const tez::Float dt = time ? time->getFrameTime() : 0.0f;
            if (!mRunning || dt == 0 || !T::isActive())
                return;
            if (mFadeSpeed != 0)
            {
                tez::Float alpha = T::getAlpha() + dt * mFadeSpeed;
                if (alpha >= 1)
                {
                    alpha = 1;
                    mFadeSpeed = 0;
                }
                else if (alpha <= 0)
                {
                    alpha = 0;
                    mFadeSpeed = 0;
                    T::hide();
                    T::disable();
                }
                T::setAlpha(alpha);
            }
            if (mTimeShowing > 0)
            {
                mTimeShowing -= dt;
                if (mTimeShowing <= 0)
                {
                    mTimeShowing = 0;
                    mFadeSpeed = mSpeedHiding < 0 ? mSpeedHiding : kVanishSpeed;
                }
            }
        }
        catch (...)
        {
            tez::rethrowTraced("void cComicsItem<_BaseClass>::process");
        }
    }

    // The timeline runs in process: there is always work.
    tez::Bool hasProcessWork() const override { return true; }

    tez::Float getTimeShow() const { return mTimeShow; }
    // What is left of the stay (0: to the end of the scene, or over).
    tez::Float getTimeShowing() const { return mTimeShowing; }
    tez::Float getSpeedShowing() const { return mSpeedShowing; }
    tez::Float getSpeedHiding() const { return mSpeedHiding; }
    tez::Bool isRunning() const { return mRunning; }

protected:
    ~cComicsItem() override = default;

private:
    // The fade-out of an item without one: gone in a frame.
    static constexpr tez::Float kVanishSpeed = -10000.0f;

    tez::Float mTimeShow = 0;
    tez::Float mTimeShowing = 0;
    tez::Float mSpeedShowing = 0;
    tez::Float mSpeedHiding = 0;
    tez::Float mFadeSpeed = 0;
    tez::Bool mRunning = false;
};
