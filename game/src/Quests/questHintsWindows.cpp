// The hints that open the staff window, the recipe book and the depot.
#include "Data/cGameDb.h"
#include "Data/sPersonalConfig.h"
#include "Data/sQuestTask.h"
#include "Effects/cArrowEffect.h"
#include "Quests/questHintSteps.h"
#include "Quests/questTaskHints.h"
#include "Windows/cRecipeItem.h"
#include "Windows/cRecipesView.h"
#include "Windows/cStaffItem.h"
#include "Windows/cStaffsView.h"
#include "Base/cMoneyButton.h"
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
        cStaffsView* window = cStaffsView::getInstance();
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

    // The depot and its product boxes are not part of the café; a depot
    // hint has no window to open.
    void noDepot(const char* _hint)
    {
        logHint(_hint, "the café has no depot window");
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
            cRecipesView* book = cRecipesView::getInstance();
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
        cArrowEffect::removeAllArrows();
        noDepot("fill_full_depot");
    }

    void fill_full_depot_xxx(tez::cView* /*_button*/)
    {
        cArrowEffect::removeAllArrows();
        noDepot("fill_full_depot_xxx");
    }
}
