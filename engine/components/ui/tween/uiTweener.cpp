/*
 * Drives tweens from a step call. step walks the list and hands each tween to advance, which moves
 * it through start, delay, eased movement and completion, calling updateProperties and
 * dispatchEvent on the way. Removal takes a tween off the list at once, but an owned one waits in
 * mFinished until mSteps shows that no walk is running. Listeners can change the lists in their
 * events, so advance checks membership before it goes on using a tween.
 */
#include "uiTweener.h"

#include "uiEasingTable.h"
#include "utils/tezTime.h"
#include <OgreException.h>
#include <algorithm>

namespace tween
{
    namespace
    {
        void refuseNull(const void* _pointer, const char* _what, const char* _source)
        {
            if (!_pointer)
                OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, tez::String("Null ") + _what + " given to a tweener",
                            _source);
        }
    }

    Tweener::Tweener(tez::cView* _parent) : cControl(_parent)
    {
    }

    Tweener::~Tweener()
    {
        // The owned tweens may leave the listeners as they go.
        std::vector<std::unique_ptr<TweenerParam>> owned;
        // mOwned is emptied first, so a call back into the tweener from a tween's destructor does
        // not meet a vector being destroyed.
        owned.swap(mOwned);
        owned.clear();
    }

    void Tweener::process()
    {
        step(tez::iTime::getInstance()->getFrameTime());
        cControl::process();
    }

    void Tweener::addTween(TweenerParam* _tween)
    {
        refuseNull(_tween, "tween", "void tween::Tweener::addTween(TweenerParam* _tween)");
        checkEasing(_tween->transition, _tween->equation);
        mTweens.push_back(_tween);
    }

    void Tweener::adoptTween(TweenerParam* _tween)
    {
        // Ownership is taken only after addTween accepts the tween; if it throws, the caller still
        // owns it.
        addTween(_tween);
        mOwned.emplace_back(_tween);
    }

    void Tweener::addListener(TweenerListener* _listener)
    {
        refuseNull(_listener, "listener", "void tween::Tweener::addListener(TweenerListener* _listener)");
        mListeners.push_back(_listener);
    }

    void Tweener::removeTween(TweenerParam* _tween)
    {
        mTweens.remove(_tween);
        const Bool owned = std::any_of(mOwned.begin(), mOwned.end(), [_tween](const std::unique_ptr<TweenerParam>& _own) {
            return _own.get() == _tween;
        });
        // Removing the same tween twice during one step must queue it only once.
        if (owned && std::find(mFinished.begin(), mFinished.end(), _tween) == mFinished.end())
            mFinished.push_back(_tween);
        // Outside a step an owned tween is deleted here, so the caller's pointer is then invalid.
        deleteFinished();
    }

    void Tweener::deleteFinished()
    {
        if (mSteps > 0 || mFinished.empty())
            return;
        std::vector<TweenerParam*> finished;
        // The queue is moved to a local so that a destructor calling removeTween does not change
        // the vector being looped over.
        finished.swap(mFinished);
        for (TweenerParam* tween : finished)
            mOwned.erase(std::remove_if(mOwned.begin(), mOwned.end(),
                                        [tween](const std::unique_ptr<TweenerParam>& _own) { return _own.get() == tween; }),
                         mOwned.end());
    }

    void Tweener::removeListener(TweenerListener* _listener)
    {
        mListeners.remove(_listener);
    }

    void Tweener::step(Float _dt)
    {
        // A tween that completes may still be looked at by later listeners
        // and by the walk: owned tweens are deleted once the walk is over.
        ++mSteps;
        // An exception from a listener must still lower mSteps, or owned tweens would wait until
        // the tweener is destroyed.
        try
        {
            mTweens.forEach([this, _dt](TweenerParam* _tween) { advance(*_tween, _dt); });
        }
        catch (...)
        {
            --mSteps;
            throw;
        }
        --mSteps;
        deleteFinished();
    }

    void Tweener::advance(TweenerParam& _tween, Float _dt)
    {
        if (!_tween.started)
        {
            dispatchEvent(_tween, TE_START);
            // The start listeners may have removed or deleted the tween; contains compares
            // addresses only, so the tween is not read.
            if (!mTweens.contains(&_tween))
                return;
            _tween.started = true;
        }
        _tween.timeCount += _dt;
        if (!_tween.delayFinished)
        {
            // With delay 0.5 and steps of 0.2, the count reaches 0.6 on the third step, then
            // restarts from 0.
            if (_tween.timeCount > _tween.delay)
            {
                _tween.delayFinished = true;
                _tween.timeCount = 0;
            }
            return;
        }
        // Clamping makes the equality test below exact: with time 1, a count of 1.1 becomes 1 and
        // the tween completes.
        if (_tween.timeCount > _tween.time)
            _tween.timeCount = _tween.time;
        updateProperties(_tween);
        dispatchEvent(_tween, TE_STEP);
        if (!mTweens.contains(&_tween) || _tween.timeCount != _tween.time)
            return;
        dispatchEvent(_tween, TE_COMPLETE);
        removeTween(&_tween);
    }

    void Tweener::dispatchEvent(TweenerParam& _tween, Int _event)
    {
        // Indexed by eTweenEvent, so the order must follow TE_START, TE_STEP, TE_COMPLETE.
        static void (TweenerListener::*const kHandlers[])(TweenerParam&) = {
            &TweenerListener::onStart, &TweenerListener::onStep, &TweenerListener::onComplete};
        if (_event < TE_START || _event > TE_COMPLETE)
            OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "Unknown tween event " + std::to_string(_event),
                        "void tween::Tweener::dispatchEvent(TweenerParam& _tween, Int _event)");
        void (TweenerListener::*handler)(TweenerParam&) = kHandlers[_event];
        mListeners.forEach([&_tween, handler](TweenerListener* _listener) { (_listener->*handler)(_tween); });
    }

    void Tweener::updateProperties(TweenerParam& _tween)
    {
        for (const TweenerProperty& property : _tween.properties)
        {
            if (!property.target)
                continue;
            if (_tween.time > 0)
                *property.target = ease(_tween.transition, _tween.equation, _tween.timeCount,
                                        property.initialValue, property.finalValue - property.initialValue,
                                        _tween.time);
            else
                *property.target = property.finalValue;
        }
    }
}
