// The small tweens that animate the HUD's quest column: each one listens to
// its own tweener, writes its value into one control while it runs and,
// once it has run its course, leaves the listeners; an auto-deleting tween
// belongs to its tweener from the moment it is added (addTween) and is
// deleted by it after the step in which it completed. Every tween is linear
// and starts without delay unless told otherwise; a duration of 0 or less
// jumps to the end value.
//
// cScrollTweenPosition slides a quest button and tells the column when it
// arrives; cRemoveTween shrinks a button whose quest is gone and hands the
// button back to the column at the end.
#pragma once

#include "ui/tween/uiTweener.h"
#include "ui/tween/uiTweenerListener.h"
#include "ui/tween/uiTweenerParam.h"
#include "utils/tezVector2.h"

namespace tez
{
    class cControl;
}

// What the quest column hears from its tweens (cQuestButtonsPanel).
class iTweenedColumn
{
public:
    // A scroll tween has arrived.
    virtual void onScrollTweenEnded() = 0;
    // A gone quest's button has shrunk away.
    virtual void onButtonRemoved(tez::cControl* _button) = 0;

protected:
    ~iTweenedColumn() = default;
};

class TweenAutoParam : public tween::TweenerListener, public tween::TweenerParam
{
public:
    // Linear (eased in and out, which is the same line), _duration seconds
    // after _delay seconds; its first step only starts it.
    TweenAutoParam(tez::Float _duration, tez::Float _delay);
    // Leaves its tweener's listeners.
    ~TweenAutoParam() override;

    // This tween's start and steps write its value (applyValue).
    void onStart(tween::TweenerParam& _tween) override;
    void onStep(tween::TweenerParam& _tween) override;
    // This tween's end: it leaves the listeners (and, auto-deleting, its
    // tweener deletes it after the step).
    void onComplete(tween::TweenerParam& _tween) override;

    // The animated properties, from the present value to the end value.
    virtual void setupProperties() = 0;
    // The properties for the way back to the start.
    virtual void setupReturnProperties() = 0;
    // Writes the present value into the control.
    virtual void applyValue() = 0;

    tween::Tweener* getTweener() const { return mTweener; }
    void setTweener(tween::Tweener* _tweener) { mTweener = _tweener; }
    tez::Bool isAutoDelete() const { return mAutoDelete; }
    // Cleared by an owner that keeps and deletes the tween itself.
    void setAutoDelete(tez::Bool _autoDelete) { mAutoDelete = _autoDelete; }

private:
    tween::Tweener* mTweener = nullptr;
    tez::Bool mAutoDelete = true;
};

// Starts _tween on _tweener: its properties are set up, it joins the tweens
// and the listeners; an auto-deleting tween is owned by the tweener.
void addTween(tween::Tweener& _tweener, TweenAutoParam* _tween);

template <typename T>
class TweenPicture;

// A two-axis value of a control, from a start to an end.
template <>
class TweenPicture<tez::cVector2> : public TweenAutoParam
{
public:
    TweenPicture(const tez::cVector2& _end, const tez::cVector2& _start, tez::cControl* _control,
                 tez::Float _duration, tez::Float _delay);

    const tez::cVector2& getCurrent() const { return mCurrent; }
    const tez::cVector2& getStart() const { return mStart; }
    const tez::cVector2& getEnd() const { return mEnd; }
    tez::cControl* getControl() const { return mControl; }

protected:
    // Two properties: the present x and y towards the end.
    void setupCurrentToEnd();

    tez::cVector2 mCurrent;
    tez::cVector2 mStart;
    tez::cVector2 mEnd;
    tez::cControl* mControl;
};

// Moves a control (with its children).
class TweenPosition : public TweenPicture<tez::cVector2>
{
public:
    using TweenPicture<tez::cVector2>::TweenPicture;

    void setupProperties() override;
    // The end becomes the start, and the present value runs there.
    void setupReturnProperties() override;
    void applyValue() override;
};

// Resizes a control.
class TweenSize : public TweenPicture<tez::cVector2>
{
public:
    using TweenPicture<tez::cVector2>::TweenPicture;

    void setupProperties() override;
    // The end runs from where it is towards the present value.
    void setupReturnProperties() override;
    void applyValue() override;
};

// A quest button's slide; the column hears of its end first.
class cScrollTweenPosition : public TweenPosition
{
public:
    cScrollTweenPosition(const tez::cVector2& _end, const tez::cVector2& _start, tez::cControl* _control,
                         tez::Float _duration, tez::Float _delay, iTweenedColumn* _panel);

    void onComplete(tween::TweenerParam& _tween) override;

private:
    iTweenedColumn* mPanel;
};

// A gone quest's button shrinking; at its end the column takes the button
// out (iTweenedColumn::onButtonRemoved).
class cRemoveTween : public TweenSize
{
public:
    cRemoveTween(const tez::cVector2& _end, const tez::cVector2& _start, tez::cControl* _control,
                 tez::Float _duration, tez::Float _delay, iTweenedColumn* _panel);

    void onComplete(tween::TweenerParam& _tween) override;

private:
    iTweenedColumn* mPanel;
};
