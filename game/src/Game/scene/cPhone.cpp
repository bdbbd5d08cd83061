#include "Game/scene/cPhone.h"

#include "Game/scene/iPhoneDialog.h"
#include "utils/tezCallStack.h"

cPhone::cPhone(const tez::String& _name) : cGameDevice(_name)
{
}

cPhone::~cPhone() = default;

void cPhone::showOrder(const sPhoneOrder& _order)
{
    try
    {
        iPhoneDialog* dialog = iPhoneDialog::getInstance();
        if (!dialog)
            return;
        dialog->offerOrder(_order);
        setTipShown(true);
    }
    catch (...)
    {
        tez::rethrowTraced("void cPhone::showOrder(const sPhoneOrder& _order)");
    }
}
