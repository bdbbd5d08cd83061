// Hears the events of every tween of a tweener: start (the first step that
// reaches the tween), step (after each eased update) and complete (the
// tween's last step, before it leaves the tweener).
#pragma once

#include "uiTweenerParam.h"

namespace tween
{
    class TweenerListener
    {
    public:
        virtual ~TweenerListener() = default;

        virtual void onStart(TweenerParam& _tween) = 0;
        virtual void onStep(TweenerParam& _tween) = 0;
        virtual void onComplete(TweenerParam& _tween) = 0;
    };
}
