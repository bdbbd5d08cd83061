// The hints that open the device shop at a box.
#include "Base/tLazyAccess.h"
#include "Effects/cArrowEffect.h"
#include "Data/sQuestTask.h"
#include "Quests/questHintSteps.h"
#include "Quests/questTaskHints.h"
#include "Shop/cDeviceBox.h"
#include "Shop/cGameDeviceMarket.h"
#include "utils/tezCallStack.h"

#include <utility>
#include <vector>

namespace
{
    using namespace questHints;

    // The shop's box of _device when the shop offers it (the box decides
    // for the running café); null otherwise, with the reason logged.
    cDeviceBox* offeredBox(const char* _hint, const tez::String& _device)
    {
        const cGameDeviceMarket* shop = tLazyAccess<cGameDeviceMarket>::obtain();
        cDeviceBox* box = shop ? shop->findDeviceBox(_device) : nullptr;
        if (!box)
        {
            logHint(_hint, "the shop has no box '" + _device + "'");
            return nullptr;
        }
        if (!box->updateContent())
        {
            logHint(_hint, "the shop does not offer '" + _device + "'");
            return nullptr;
        }
        return box;
    }

    // The shop opened on _box's group, scrolled to it, and an arrow at it.
    void pointAtBox(const char* _hint, const tez::String& _device, cDeviceBox* _box)
    {
        cGameDeviceMarket* shop = cGameDeviceMarket::getInstance();
        shop->scrollToDevice(_device);
        new cArrowEffect(shop, kInterfaceArrow, _box);
        logHint(_hint, "arrow at the shop box '" + _device + "'");
    }
}

namespace questHints
{
    void buy_device_xxx(tez::cView* _button)
    {
        try
        {
            cArrowEffect::removeAllArrows();
            closeQuestDialog();
            const tez::String* target = firstTarget(taskOf(_button));
            if (!target)
            {
                logHint("buy_device_xxx", "the task has no target");
                return;
            }
            if (cDeviceBox* box = offeredBox("buy_device_xxx", *target))
                pointAtBox("buy_device_xxx", *target, box);
        }
        catch (...)
        {
            tez::rethrowTraced("questHints::buy_device_xxx");
        }
    }

    void upgrade_device_xxx(tez::cView* _button)
    {
        try
        {
            cArrowEffect::removeAllArrows();
            const sQuestTask* task = taskOf(_button);
            if (!task)
                return;
            std::vector<std::pair<const tez::String*, cDeviceBox*>> offered;
            for (const sQuestTarget& target : task->mTargets)
            {
                closeQuestDialog();
                if (cDeviceBox* box = offeredBox("upgrade_device_xxx", target.mId))
                {
                    cGameDeviceMarket::getInstance()->scrollToDevice(target.mId);
                    offered.emplace_back(&target.mId, box);
                }
            }
            // A switch of the shop's group removes every arrow, so the arrows
            // come after the last scroll; a box of another group than the
            // last target's is out of sight and gets none.
            for (const auto& [device, box] : offered)
                if (box->isVisible())
                {
                    new cArrowEffect(cGameDeviceMarket::getInstance(), kInterfaceArrow, box);
                    logHint("upgrade_device_xxx", "arrow at the shop box '" + *device + "'");
                }
        }
        catch (...)
        {
            tez::rethrowTraced("questHints::upgrade_device_xxx");
        }
    }

    void items_on_location_xxx(tez::cView* _button)
    {
        try
        {
            cArrowEffect::removeAllArrows();
            const sQuestTask* task = taskOf(_button);
            if (!task)
                return;
            for (const sQuestTarget& target : task->mTargets)
                if (cDeviceBox* box = offeredBox("items_on_location_xxx", target.mId))
                {
                    closeQuestDialog();
                    pointAtBox("items_on_location_xxx", target.mId, box);
                    return;
                }
            logHint("items_on_location_xxx", "the shop offers none of the targets");
        }
        catch (...)
        {
            tez::rethrowTraced("questHints::items_on_location_xxx");
        }
    }

    void decors_on_location_xxx(tez::cView* _button)
    {
        try
        {
            cArrowEffect::removeAllArrows();
            closeQuestDialog();
            const tez::String* target = firstTarget(taskOf(_button));
            cGameDeviceMarket* shop = tLazyAccess<cGameDeviceMarket>::obtain();
            if (!target || !shop)
            {
                logHint("decors_on_location_xxx", target ? "the café has no shop" : "the task has no target");
                return;
            }
            shop->scrollToDevice(*target);
            if (cDeviceBox* box = shop->findDeviceBox(*target))
            {
                new cArrowEffect(shop, kInterfaceArrow, box);
                logHint("decors_on_location_xxx", "arrow at the shop box '" + *target + "'");
            }
            else
                logHint("decors_on_location_xxx", "the shop has no box '" + *target + "'");
        }
        catch (...)
        {
            tez::rethrowTraced("questHints::decors_on_location_xxx");
        }
    }
}
