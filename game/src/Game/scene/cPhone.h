// The phone: the device through which delivery orders come in for the
// courier. It opens the order dialog (iPhoneDialog) and remembers whether the
// dialog is up.
#pragma once

#include "Game/scene/cGameDevice.h"

struct sPhoneOrder;

class cPhone : public cGameDevice
{
public:
    explicit cPhone(const tez::String& _name);

    tez::Bool isTipShown() const { return mTipShown; }
    void setTipShown(const tez::Bool& _shown) { mTipShown = _shown; }

    // Offers _order to the player: the dialog is filled, the scene and the
    // HUD stop behind it and it shows; either answer, or its running out,
    // closes it and clears the tip-shown flag. Without the dialog (the café
    // module has not made it) nothing happens.
    void showOrder(const sPhoneOrder& _order);

protected:
    ~cPhone() override;

private:
    tez::Bool mTipShown = false;
};
