/*
 * Passes requests from other panels on to the device shop window, which is looked up afresh on
 * every call, so no pointer is kept that could outlive it. Each function tests the pointer it gets
 * and does nothing on null. Only pointAtBox does more than forward: it may switch the shop's group
 * before it places an arrow.
 */
#include "deviceShop.h"

#include "Base/tLazyAccess.h"
#include "Effects/cArrowEffect.h"
#include "Shop/cDeviceBox.h"
#include "Shop/cGameDeviceMarket.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

namespace
{
    const char* const kArrowLayout = "game/tutorial/interfaceArrow.xml";
}

namespace deviceShop
{
    void enable()
    {
        if (cGameDeviceMarket* shop = cGameDeviceMarket::getInstance())
            shop->enable();
    }

    void disable()
    {
        if (cGameDeviceMarket* shop = cGameDeviceMarket::getInstance())
            shop->disable();
    }

    void reopen()
    {
        if (cGameDeviceMarket* shop = tLazyAccess<cGameDeviceMarket>::obtain())
            shop->showAnimated(true);
    }

    void refresh()
    {
        if (cGameDeviceMarket* shop = cGameDeviceMarket::getInstance())
            shop->updateContent();
    }

    void slideOut()
    {
        if (cGameDeviceMarket* shop = cGameDeviceMarket::getInstance())
            shop->hideAnimated();
    }

    void exit()
    {
        // The shop itself is handed over as the sender, so the exit takes the same handler as its
        // button.
        if (cGameDeviceMarket* shop = cGameDeviceMarket::getInstance())
            cGameDeviceMarket::onExitButton(shop);
    }

    tez::UInt currentGroup()
    {
        const cGameDeviceMarket* shop = cGameDeviceMarket::getInstance();
        // The 0 returned without a shop equals neither kFurnitureGroup nor kExteriorGroup, so a
        // comparison with either fails.
        return shop ? shop->getCurrentGroup() : 0;
    }

    void pointAtBox(const tez::String& _box)
    {
        try
        {
            cGameDeviceMarket* shop = tLazyAccess<cGameDeviceMarket>::obtain();
            if (!shop)
                return;
            // Arrows are cleared only when the group changes; with furniture already shown,
            // earlier ones stay up.
            if (shop->getCurrentGroup() != kFurnitureGroup)
            {
                cArrowEffect::removeAllArrows();
                shop->selectGroup(kFurnitureGroup, true);
            }
            cDeviceBox* box = shop->findDeviceBox(_box);
            if (!box)
            {
                tez::log::warning("The shop has no box '" + _box + "' to point at");
                return;
            }
            new cArrowEffect(shop, shop->kit(), kArrowLayout, box);
        }
        catch (...)
        {
            tez::rethrowTraced("cNoCupBoard::onHelpButton");
        }
    }
}
