// The hints that open the staff window, the recipe book and the depot.
#include "Base/cGamePanel.h"
#include "Base/cMoneyButton.h"
#include "Base/tLazyAccess.h"
#include "Data/cGameDb.h"
#include "Data/sPersonalConfig.h"
#include "Data/sQuestTask.h"
#include "Effects/cArrowEffect.h"
#include "Game/ui/iGameDepot.h"
#include "Quests/questHintSteps.h"
#include "Quests/questTaskHints.h"
#include "Windows/cRecipeItem.h"
#include "Windows/cRecipesView.h"
#include "Windows/cStaffItem.h"
#include "Windows/cStaffsView.h"
#include "utils/tezCallStack.h"

namespace
{
    using namespace questHints;

    // The staff window on the tab of the first target's staff record, an
    // arrow at the hire button of its page.
    void pointAtStaff(const char* _hint, tez::cView* _button)
    {
        closeQuestDialog();
        const tez::String* target = firstTarget(taskOf(_button));
        const cGameDb* db = cGameDb::getInstance();
        const sPersonalConfig* staff = target && db ? db->findPersonal(*target) : nullptr;
        cStaffsView* window = tLazyAccess<cStaffsView>::obtain();
        if (!staff || !window)
        {
            logHint(_hint, target ? "no staff record '" + *target + "' or no staff window" : "the task has no target");
            return;
        }
        // A bookmark no tab has leaves the window shut.
        if (!window->updateForBookmark(staff->mBookmarkId))
        {
            logHint(_hint, "the staff window has no tab for '" + *target + "'");
            return;
        }
        stopHudAndScene(window);
        cStaffItem* page = window->findItem(staff->mBookmarkId);
        window->showAnimated(true);
        if (page)
        {
            new cArrowEffect(window, kInterfaceArrow, page->getHireButton());
            logHint(_hint, "arrow at the hire button of '" + *target + "'");
        }
        else
            logHint(_hint, "the staff window has no page for '" + *target + "'");
    }

    // The depot window's face; null while the café has none (the game makes
    // none, only a test does), which the log then tells.
    iGameDepot* depotOrLog(const char* _hint)
    {
        iGameDepot* depot = iGameDepot::getInstance();
        if (!depot)
            logHint(_hint, "the café has no depot window");
        return depot;
    }
}

namespace questHints
{
    void hire_personnel(tez::cView* _button)
    {
        try
        {
            cArrowEffect::removeAllArrows();
            pointAtStaff("hire_personnel", _button);
        }
        catch (...)
        {
            tez::rethrowTraced("questHints::hire_personnel");
        }
    }

    void upgrade_personnel_level(tez::cView* _button)
    {
        try
        {
            cArrowEffect::removeAllArrows();
            pointAtStaff("upgrade_personnel_level", _button);
        }
        catch (...)
        {
            tez::rethrowTraced("questHints::upgrade_personnel_level");
        }
    }

    void buy_recipe_xxx(tez::cView* _button)
    {
        try
        {
            cArrowEffect::removeAllArrows();
            closeQuestDialog();
            const tez::String* target = firstTarget(taskOf(_button));
            cRecipesView* book = tLazyAccess<cRecipesView>::obtain();
            if (!target || !book)
            {
                logHint("buy_recipe_xxx", target ? "the café has no recipe book" : "the task has no target");
                return;
            }
            stopHudAndScene(book);
            cRecipeItem* card = book->showRecipe(*target);
            if (!card)
            {
                // No window opens: the player gets the café back.
                giveHudAndSceneBack();
                logHint("buy_recipe_xxx", "the recipe book shows no card '" + *target + "'");
                return;
            }
            book->showAnimated(true);
            new cArrowEffect(book, kInterfaceArrow, card);
            logHint("buy_recipe_xxx", "arrow at the recipe card '" + *target + "'");
        }
        catch (...)
        {
            tez::rethrowTraced("questHints::buy_recipe_xxx");
        }
    }

    void fill_full_depot(tez::cView* /*_button*/)
    {
        try
        {
            cArrowEffect::removeAllArrows();
            iGameDepot* depot = depotOrLog("fill_full_depot");
            if (!depot)
                return;
            closeQuestDialog();
            cGamePanel* window = dynamic_cast<cGamePanel*>(depot);
            stopHudAndScene(window);
            depot->showDepot();
            if (tez::cControl* button = dynamic_cast<tez::cControl*>(depot->getReloadAllButton()))
            {
                new cArrowEffect(window, kInterfaceArrow, button);
                logHint("fill_full_depot", "arrow at the depot's fill-all button");
            }
        }
        catch (...)
        {
            tez::rethrowTraced("questHints::fill_full_depot");
        }
    }

    void fill_full_depot_xxx(tez::cView* _button)
    {
        try
        {
            cArrowEffect::removeAllArrows();
            iGameDepot* depot = depotOrLog("fill_full_depot_xxx");
            if (!depot)
                return;
            closeQuestDialog();
            depot->showDepot();
            const tez::String* target = firstTarget(taskOf(_button));
            tez::cControl* box = target ? dynamic_cast<tez::cControl*>(depot->scrollToProduct(*target)) : nullptr;
            if (!box)
            {
                logHint("fill_full_depot_xxx",
                        target ? "the depot has no box '" + *target + "'" : "the task has no target");
                return;
            }
            new cArrowEffect(dynamic_cast<cGamePanel*>(depot), kInterfaceArrow, box);
            logHint("fill_full_depot_xxx", "arrow at the depot box '" + *target + "'");
        }
        catch (...)
        {
            tez::rethrowTraced("questHints::fill_full_depot_xxx");
        }
    }
}
