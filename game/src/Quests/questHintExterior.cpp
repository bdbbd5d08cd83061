// The hint that opens the exterior shop at an element's box.
#include "Effects/cArrowEffect.h"
#include "Quests/questHintSteps.h"
#include "Quests/questTaskHints.h"
#include "utils/tezCallStack.h"

namespace questHints
{
    // Clears old arrows, closes the quest dialog, then opens the shop at the task's first target
    // and points an arrow at its box. The dialog is closed even when no box is found afterwards;
    // that case ends with a log entry and no arrow.
    void buy_exterier_xxx(tez::cView* _button)
    {
        try
        {
            typedef iCafeWindows::eWindow eWindow;
            cArrowEffect::removeAllArrows();
            iCafeWindows* windows = cafeWindows();
            // The shop may stand disabled behind a panel it opened.
            if (windows)
                windows->setShownEnabled(eWindow::ExteriorShop, true);
            closeQuestDialog();
            const tez::String* target = firstTarget(taskOf(_button));
            tez::cView* item =
                windows && target ? windows->anchor(iCafeWindows::eAnchor::ExteriorItem, *target) : nullptr;
            if (!item)
            {
                logHint("buy_exterier_xxx", target ? "the exterior shop has no box '" + *target + "'"
                                                   : "the task has no target");
                return;
            }
            // A non-null item means windows and target are non-null too, so both can be
            // dereferenced from here on.
            openAt(*windows, eWindow::ExteriorShop, *target);
            pointAt(*windows, eWindow::ExteriorShop, item);
            logHint("buy_exterier_xxx", "arrow at the exterior shop box '" + *target + "'");
        }
        catch (...)
        {
            tez::rethrowTraced("questHints::buy_exterier_xxx");
        }
    }
}
