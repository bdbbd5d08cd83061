// What the phone needs of the order dialog the screens show. The dialog
// implements it and the visit hands it; without it (the café module has not
// made it) the phone offers nothing.
#pragma once

class cPhone;
struct sPhoneOrder;

class iPhoneDialog
{
public:
    virtual ~iPhoneDialog() = default;

    // Offers _order to the player for _phone: the scene and the HUD stop
    // behind the dialog while it shows. Yes answers _phone's
    // onOrderAccepted, No (or the dialog's running out) its
    // onOrderRefused, each once the dialog has hidden; closing it answers
    // nothing and clears _phone's tip-shown flag.
    virtual void offerOrder(const sPhoneOrder& _order, cPhone& _phone) = 0;
    // The dialog hides with its animation, which declines.
    virtual void hideOrder() = 0;
    // _phone goes: the dialog answers it no more.
    virtual void forgetPhone(const cPhone& _phone) = 0;
};
