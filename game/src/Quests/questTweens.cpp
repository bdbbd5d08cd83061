/*
 * Animates a control's position or size through tweens that listen to their own tweener. addTween
 * sets up the properties and registers the tween; start and step calls then reach applyValue,
 * which copies the current value into the control. The properties point into the tween object
 * itself, so it must stay at its address while it runs. At the end the tween leaves the listeners,
 * and the column tweens notify their column before that.
 */
#include "Quests/questTweens.h"

#include "ui/views/uiControl.h"
#include "utils/tezCallStack.h"

using namespace tez;

namespace
{
    const Int kLinear = 0;
    const Int kEaseInOut = 2;

    tween::TweenerProperty property(Float* _target, Float _to)
    {
        tween::TweenerProperty result;
        result.target = _target;
        // The start is read at the time of the call: a value of 10 with _to 50 runs from 10 to 50,
        // and a fresh setup at 30 runs from 30.
        result.initialValue = *_target;
        result.finalValue = _to;
        return result;
    }
}

TweenAutoParam::TweenAutoParam(Float _duration, Float _delay)
{
    time = _duration;
    transition = kLinear;
    equation = kEaseInOut;
    delay = _delay;
    started = false;
    timeCount = 0;
    // The tweener spends the step that starts a tween in its delay phase,
    // so the start writes the start value and no time passes.
    delayFinished = false;
}

TweenAutoParam::~TweenAutoParam()
{
    // Null for a tween that was never given a tweener. Otherwise the tweener must still exist
    // here, so it has to outlive its tweens.
    if (mTweener)
        mTweener->removeListener(this);
}

void TweenAutoParam::onStart(tween::TweenerParam& _tween)
{
    // The address test drops calls about other tweens on the same tweener.
    if (&_tween == this)
        applyValue();
}

void TweenAutoParam::onStep(tween::TweenerParam& _tween)
{
    if (&_tween == this)
        applyValue();
}

void TweenAutoParam::onComplete(tween::TweenerParam& _tween)
{
    if (&_tween != this || !mTweener)
        return;
    mTweener->removeListener(this);
}

void addTween(tween::Tweener& _tweener, TweenAutoParam* _tween)
{
    try
    {
        _tween->setupProperties();
        _tween->setTweener(&_tweener);
        // The flag decides ownership at this moment, so an owner that keeps the tween must call
        // setAutoDelete(false) before addTween.
        if (_tween->isAutoDelete())
            _tweener.adoptTween(_tween);
        else
            _tweener.addTween(_tween);
        _tweener.addListener(_tween);
    }
    catch (...)
    {
        rethrowTraced("void addTween(tween::Tweener& _tweener, TweenAutoParam* _tween)");
    }
}

TweenPicture<cVector2>::TweenPicture(const cVector2& _end, const cVector2& _start, cControl* _control,
                                     Float _duration, Float _delay)
    : TweenAutoParam(_duration, _delay), mCurrent(_start), mStart(_start), mEnd(_end), mControl(_control)
{
}

void TweenPicture<cVector2>::setupCurrentToEnd()
{
    // Clearing first keeps a second setup from adding another x and y pair.
    properties.clear();
    properties.push_back(property(&mCurrent.x, mEnd.x));
    properties.push_back(property(&mCurrent.y, mEnd.y));
}

void TweenPosition::setupProperties()
{
    setupCurrentToEnd();
}

void TweenPosition::setupReturnProperties()
{
    // Overwrites the end for good: a slide from 0 to 100 now runs from its present value back to
    // 0, and getEnd gives 0.
    mEnd = mStart;
    setupCurrentToEnd();
}

void TweenPosition::applyValue()
{
    mControl->setPosition(mCurrent);
}

void TweenSize::setupProperties()
{
    setupCurrentToEnd();
}

void TweenSize::setupReturnProperties()
{
    properties.clear();
    properties.push_back(property(&mEnd.x, mCurrent.x));
    properties.push_back(property(&mEnd.y, mCurrent.y));
}

void TweenSize::applyValue()
{
    mControl->setSize(mCurrent);
}

cScrollTweenPosition::cScrollTweenPosition(const cVector2& _end, const cVector2& _start, cControl* _control,
                                           Float _duration, Float _delay, iTweenedColumn* _panel)
    : TweenPosition(_end, _start, _control, _duration, _delay), mPanel(_panel)
{
}

void cScrollTweenPosition::onComplete(tween::TweenerParam& _tween)
{
    if (&_tween == this && mPanel)
        mPanel->onScrollTweenEnded();
    TweenPosition::onComplete(_tween);
}

cRemoveTween::cRemoveTween(const cVector2& _end, const cVector2& _start, cControl* _control, Float _duration,
                           Float _delay, iTweenedColumn* _panel)
    : TweenSize(_end, _start, _control, _duration, _delay), mPanel(_panel)
{
}

void cRemoveTween::onComplete(tween::TweenerParam& _tween)
{
    // The column is told before the base call, which no longer touches mControl, so the button may
    // be gone by then. The tween itself must survive the callback.
    if (&_tween == this && mPanel)
        mPanel->onButtonRemoved(mControl);
    TweenSize::onComplete(_tween);
}
