// What the widget kit and the café's actors ask of the tutorial: whether one
// of its tips is up, and that a thing a tip may point at is going away. While
// a tip is up, buttons keep their own tips down and the hide button does not
// toggle. The tutorial implements it; the visit hands it to the café's actors
// and the HUD to its buttons.
#pragma once

#include "utils/tezTypes.h"

class iScreenAnchor;

class iTutorialGate
{
public:
    virtual ~iTutorialGate() = default;

    virtual tez::Bool isTipUp() const = 0;
    // _target is being destroyed: the tutorial's arrow no longer follows it.
    virtual void forgetTarget(const iScreenAnchor* _target) = 0;

    // The answer of _gate; false without one (menus, tests of single
    // widgets).
    static tez::Bool tipUp(const iTutorialGate* _gate) { return _gate && _gate->isTipUp(); }
};
