// The hints that open the device shop at a box.
#include "Effects/cArrowEffect.h"
#include "Data/sQuestTask.h"
#include "Quests/questHintSteps.h"
#include "Quests/questTaskHints.h"
#include "ui/views/uiView.h"
#include "utils/tezCallStack.h"

#include <utility>
#include <vector>

namespace
{
    using namespace questHints;
    typedef iCafeWindows::eWindow eWindow;
    typedef iCafeWindows::eAnchor eAnchor;

    // The shop's box of _device when the shop offers it (the box decides
    // for the running café); null otherwise, with the reason logged.
    tez::cView* offeredBox(iCafeWindows* _windows, const char* _hint, const tez::String& _device)
    {
        // Asks for the box twice, first whether it exists at all and then whether it is offered,
        // so that the log can tell the two cases apart. A null _windows stops at this test and is
        // logged as a missing box.
        if (!_windows || !_windows->anchor(eAnchor::ShopBox, _device))
        {
            logHint(_hint, "the shop has no box '" + _device + "'");
            return nullptr;
        }
        tez::cView* box = _windows->anchor(eAnchor::OfferedShopBox, _device);
        if (!box)
            logHint(_hint, "the shop does not offer '" + _device + "'");
        // A non-null result also proves that _windows was not null. The callers rely on this when
        // they dereference their windows pointer after testing the box alone.
        return box;
    }

    // The shop opened on _box's group, scrolled to it, and an arrow at it.
    void pointAtBox(iCafeWindows& _windows, const char* _hint, const tez::String& _device, tez::cView* _box)
    {
        // The shop must open on the device's group before the arrow is made, because a switch of
        // group removes every arrow.
        openAt(_windows, eWindow::DeviceShop, _device);
        pointAt(_windows, eWindow::DeviceShop, _box);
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
            // A missing button, a button without a task and a task with an empty target list all
            // arrive here as null and share this log line.
            if (!target)
            {
                logHint("buy_device_xxx", "the task has no target");
                return;
            }
            iCafeWindows* windows = cafeWindows();
            if (tez::cView* box = offeredBox(windows, "buy_device_xxx", *target))
                pointAtBox(*windows, "buy_device_xxx", *target, box);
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
            iCafeWindows* windows = cafeWindows();
            // Holds each offered target's Id beside its box until all the opening is done. The Id
            // pointers aim into the task itself, as the loop below takes its targets by reference;
            // a loop over copies would leave them dangling.
            std::vector<std::pair<const tez::String*, tez::cView*>> offered;
            for (const sQuestTarget& target : task->mTargets)
            {
                // Standing inside the loop, this closes the dialog from the first target on,
                // whether or not the shop offers it. A task with no targets leaves the dialog
                // open.
                closeQuestDialog();
                if (tez::cView* box = offeredBox(windows, "upgrade_device_xxx", target.mId))
                {
                    // Each offered target turns the shop again, so the last offered one decides
                    // the group that stays in view. With A and C in one group and B in another,
                    // taken in the order A, B, C, the shop ends on C's group: A and C can get
                    // arrows, B gets none.
                    openAt(*windows, eWindow::DeviceShop, target.mId);
                    offered.emplace_back(&target.mId, box);
                }
            }
            // A switch of the shop's group removes every arrow, so the arrows
            // come after the last scroll; a box of another group than the
            // last target's is out of sight and gets none.
            for (const auto& [device, box] : offered)
                if (box->isVisible())
                {
                    pointAt(*windows, eWindow::DeviceShop, box);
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
            iCafeWindows* windows = cafeWindows();
            // Stops at the first offered target. If A is not offered and B is, A's reason is
            // logged, the shop opens at B and a later C is not looked at.
            for (const sQuestTarget& target : task->mTargets)
                if (tez::cView* box = offeredBox(windows, "items_on_location_xxx", target.mId))
                {
                    // Closed only once a box is found, which is what keeps the dialog open when
                    // nothing is offered.
                    closeQuestDialog();
                    pointAtBox(*windows, "items_on_location_xxx", target.mId, box);
                    return;
                }
            // Follows the reasons offeredBox has logged for each target; for an empty target list
            // it is the one line logged.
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
            iCafeWindows* windows = cafeWindows();
            if (!target || !windows || !windows->has(eWindow::DeviceShop))
            {
                // A missing target is reported ahead of a missing shop, so with both missing the
                // log speaks of the target.
                logHint("decors_on_location_xxx", target ? "the café has no shop" : "the task has no target");
                return;
            }
            openAt(*windows, eWindow::DeviceShop, *target);
            // Asks for the plain ShopBox anchor, so a box the shop does not offer still gets its
            // arrow. A null anchor makes pointAt return false; the shop has been opened by then
            // and is not closed again here.
            if (pointAt(*windows, eWindow::DeviceShop, windows->anchor(eAnchor::ShopBox, *target)))
                logHint("decors_on_location_xxx", "arrow at the shop box '" + *target + "'");
            else
                logHint("decors_on_location_xxx", "the shop has no box '" + *target + "'");
        }
        catch (...)
        {
            tez::rethrowTraced("questHints::decors_on_location_xxx");
        }
    }
}
