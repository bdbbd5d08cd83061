#include "Game/scene/cPhone.h"

#include "Base/iPanelHost.h"
#include "Game/cGameProfile.h"
#include "Hud/cPhoneTip.h"
#include "utils/tezCallStack.h"

namespace
{
    // The answer has closed the dialog: the placed phone is free again.
    void onAnswered(cGamePanelYesNo*)
    {
        const cGameProfile* cafe = cGameProfile::getInstance();
        if (cPhone* phone = cafe ? dynamic_cast<cPhone*>(cafe->findDeviceByConfigName("phone")) : nullptr)
            phone->setTipShown(false);
    }
}

cPhone::cPhone(const tez::String& _name) : cGameDevice(_name)
{
}

cPhone::~cPhone() = default;

void cPhone::showOrder(const sPhoneOrder& _order)
{
    try
    {
        cPhoneTip* tip = cPhoneTip::getInstance();
        if (!tip)
            return;
        tip->onYes = onAnswered;
        tip->onNo = onAnswered;
        tip->showOrder(_order);
        if (iPanelHost* host = iPanelHost::getInstance())
        {
            host->setSceneEnabled(false, tip);
            host->disableInterface();
        }
        tip->enable();
        tip->showAnimated(true);
        setTipShown(true);
    }
    catch (...)
    {
        tez::rethrowTraced("void cPhone::showOrder(const sPhoneOrder& _order)");
    }
}
