// The tutorial gate of a visit without a tutorial: no tip is ever up and no
// arrow follows anything.
#pragma once

#include "Base/iTutorialGate.h"

class cQuietTutorialGate : public iTutorialGate
{
public:
    tez::Bool isTipUp() const override { return false; }
    void forgetTarget(const iScreenAnchor*) override {}
};
