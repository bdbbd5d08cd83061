// What the widget kit asks of the tutorial: whether one of its tips is up.
// While one is, buttons keep their own tips down and the hide button does not
// toggle. The tutorial implements it and is reached through the singleton.
#pragma once

#include "utils/tezSingleton.h"
#include "utils/tezTypes.h"

class iTutorialGate : public tez::cSingleton<iTutorialGate>
{
public:
    virtual tez::Bool isTipUp() const = 0;

    // The tutorial's answer; false without a tutorial (menus, tests of single
    // widgets).
    static tez::Bool tipUp()
    {
        const iTutorialGate* gate = getInstance();
        return gate && gate->isTipUp();
    }
};
