// The hint that opens the exterior shop at an element's box.
#include "Base/tLazyAccess.h"
#include "Effects/cArrowEffect.h"
#include "Quests/questHintSteps.h"
#include "Quests/questTaskHints.h"
#include "Shop/cExteriorShop.h"
#include "Shop/cExteriorShopItem.h"
#include "utils/tezCallStack.h"

namespace questHints
{
    void buy_exterier_xxx(tez::cView* _button)
    {
        try
        {
            cArrowEffect::removeAllArrows();
            cExteriorShop* shop = tLazyAccess<cExteriorShop>::obtain();
            // The shop may stand disabled behind a panel it opened.
            if (shop && shop->isVisible() && !shop->isOwnEnabled())
                shop->enable();
            closeQuestDialog();
            const tez::String* target = firstTarget(taskOf(_button));
            cExteriorShopItem* item = shop && target ? shop->findItem(*target) : nullptr;
            if (!item)
            {
                logHint("buy_exterier_xxx", target ? "the exterior shop has no box '" + *target + "'"
                                                   : "the task has no target");
                return;
            }
            shop->scrollToItem(*target);
            new cArrowEffect(shop, kInterfaceArrow, item);
            logHint("buy_exterier_xxx", "arrow at the exterior shop box '" + *target + "'");
        }
        catch (...)
        {
            tez::rethrowTraced("questHints::buy_exterier_xxx");
        }
    }
}
