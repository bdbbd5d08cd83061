// The phone's order dialog of a visit without one: an offered order is
// never answered, so the phone waits as if the player had not decided.
#pragma once

#include "Game/scene/iPhoneDialog.h"

class cQuietPhoneDialog : public iPhoneDialog
{
public:
    void offerOrder(const sPhoneOrder&, cPhone&) override {}
    void hideOrder() override {}
    void forgetPhone(const cPhone&) override {}
};
