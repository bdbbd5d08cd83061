// The hints that open the staff window, the recipe book and the depot.
#include "Data/cGameDb.h"
#include "Data/sPersonalConfig.h"
#include "Data/sQuestTask.h"
#include "Effects/cArrowEffect.h"
#include "Quests/questHintSteps.h"
#include "Quests/questTaskHints.h"
#include "utils/tezCallStack.h"

namespace
{
    using namespace questHints;
    typedef iCafeWindows::eWindow eWindow;
    typedef iCafeWindows::eAnchor eAnchor;

    // The staff window on the tab of the first target's staff record, an
    // arrow at the hire button of its page.
    void pointAtStaff(const char* _hint, tez::cView* _button)
    {
        // Closed ahead of all checks, so each early return below leaves the player in the café
        // without the dialog.
        closeQuestDialog();
        const tez::String* target = firstTarget(taskOf(_button));
        const cGameDb* db = cGameDb::getInstance();
        // The && binds before the ?:, so the lookup runs only with both a target and a database;
        // otherwise staff is null.
        const sPersonalConfig* staff = target && db ? db->findPersonal(*target) : nullptr;
        iCafeWindows* windows = cafeWindows();
        // The record is tested for existence alone; the window is opened by the target's Id, not
        // by anything read from the record.
        if (!staff || !windows || !windows->has(eWindow::Staff))
        {
            // With a target present this one text covers a missing database, record, café or staff
            // window.
            logHint(_hint, target ? "no staff record '" + *target + "' or no staff window" : "the task has no target");
            return;
        }
        // A bookmark no tab has leaves the window shut.
        if (!openAt(*windows, eWindow::Staff, *target))
        {
            logHint(_hint, "the staff window has no tab for '" + *target + "'");
            return;
        }
        // Stopped only after the window has opened. The end of the window's hide is what gives the
        // HUD and the scene back, so stopping them for a window that stayed shut would leave the
        // player locked out.
        stopHudAndScene(*windows, eWindow::Staff);
        // Without a page for the target there is no arrow, but the window stays open with the HUD
        // and the scene stopped.
        if (pointAt(*windows, eWindow::Staff, windows->anchor(eAnchor::StaffHireButton, *target)))
            logHint(_hint, "arrow at the hire button of '" + *target + "'");
        else
            logHint(_hint, "the staff window has no page for '" + *target + "'");
    }

    // The café's windows when they have a depot; null otherwise (the game
    // makes none, only a test does), which the log then tells.
    iCafeWindows* depotOrLog(const char* _hint)
    {
        iCafeWindows* windows = cafeWindows();
        // Both depot hints pass through this test before they touch the dialog, so without a depot
        // the player loses nothing but the old arrows.
        if (windows && windows->has(eWindow::Depot))
            return windows;
        logHint(_hint, "the café has no depot window");
        return nullptr;
    }
}

namespace questHints
{
    void hire_personnel(tez::cView* _button)
    {
        try
        {
            cArrowEffect::removeAllArrows();
            // Hiring and upgrading share the whole path; the name passed along differs only for
            // the log. A change in pointAtStaff therefore alters both hints.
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
            iCafeWindows* windows = cafeWindows();
            // The target is tested first, so *target below is never read through null, and the log
            // can tell a missing target from a missing book.
            if (!target || !windows || !windows->has(eWindow::RecipeBook))
            {
                logHint("buy_recipe_xxx", target ? "the café has no recipe book" : "the task has no target");
                return;
            }
            // Without a card no window opens: the player keeps the café.
            if (!openAt(*windows, eWindow::RecipeBook, *target))
            {
                logHint("buy_recipe_xxx", "the recipe book shows no card '" + *target + "'");
                return;
            }
            stopHudAndScene(*windows, eWindow::RecipeBook);
            // The card is looked up after the book has turned to the target.
            pointAt(*windows, eWindow::RecipeBook, windows->anchor(eAnchor::RecipeCard, *target));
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
            iCafeWindows* windows = depotOrLog("fill_full_depot");
            if (!windows)
                return;
            closeQuestDialog();
            // Here the stop comes before the open, the other way round from the staff and recipe
            // hints, which wait for an open that may be refused. That the depot exists is already
            // settled by depotOrLog.
            stopHudAndScene(*windows, eWindow::Depot);
            // Opened without a key, since the hint concerns the depot as a whole and not one
            // product.
            windows->open(eWindow::Depot);
            if (pointAt(*windows, eWindow::Depot, windows->anchor(eAnchor::DepotReloadAll, tez::String())))
                logHint("fill_full_depot", "arrow at the depot's fill-all button");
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
            iCafeWindows* windows = depotOrLog("fill_full_depot_xxx");
            if (!windows)
                return;
            closeQuestDialog();
            windows->open(eWindow::Depot);
            // Read after the depot is open, so a task without a target still shows the depot; it
            // gets a log line but no arrow.
            const tez::String* target = firstTarget(taskOf(_button));
            // The || stops at a null target, so *target is read only when there is one. Both
            // failures share the branch, and the log text tells them apart.
            if (!target || !pointAt(*windows, eWindow::Depot, windows->anchor(eAnchor::DepotProduct, *target)))
            {
                logHint("fill_full_depot_xxx",
                        target ? "the depot has no box '" + *target + "'" : "the task has no target");
                return;
            }
            logHint("fill_full_depot_xxx", "arrow at the depot box '" + *target + "'");
        }
        catch (...)
        {
            tez::rethrowTraced("questHints::fill_full_depot_xxx");
        }
    }
}
