// The phone: the device through which delivery orders come in for the
// courier. It remembers whether its order dialog is up.
#pragma once

#include "Game/scene/cGameDevice.h"

class cPhone : public cGameDevice
{
public:
    explicit cPhone(const tez::String& _name);

    tez::Bool isTipShown() const { return mTipShown; }
    void setTipShown(const tez::Bool& _shown) { mTipShown = _shown; }

protected:
    ~cPhone() override;

private:
    tez::Bool mTipShown = false;
};
