// The courier's delivery bubble ("game/tips/CourierWishTip.xml"): every
// recipe of its list with what is left of it, and the done icon in place of
// the count once nothing is left.
#pragma once

#include "Hud/cWishTip.h"

class cCourierWishTip : public cWishTip
{
public:
    using cWishTip::cWishTip;

    // Lists every entry that has a recipe, compacted: its count when above
    // 0, else the done icon at the count's place. The slots after the last
    // listed one hide all their parts.
    void setup(const recipeBubbles::tEntries& _entries) override;
    using cWishTip::setup;

protected:
    ~cCourierWishTip() override = default;
};
