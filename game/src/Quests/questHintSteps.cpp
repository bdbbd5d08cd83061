/*
 * Supplies the small steps from which the quest hints are built. A hint passes its button through
 * taskOf and firstTarget to learn what it is about, closes the dialog, opens a window and hands a
 * view inside it to pointAt. No state is kept between calls; the dialog, café and HUD are looked
 * up afresh each time.
 */
#include "Quests/questHintSteps.h"

#include "Base/cGamePanel.h"
#include "Base/cWidgetKit.h"
#include "Hud/iGameHud.h"
#include "Data/sQuestTask.h"
#include "Effects/cArrowEffect.h"
#include "Game/cGameProfile.h"
#include "Quests/cQuestDlg.h"
#include "Quests/questTaskHints.h"
#include "ui/views/uiView.h"
#include "utils/tezLog.h"

namespace questHints
{
    const sQuestTask* taskOf(const tez::cView* _button)
    {
        // The cast is unchecked, so the button's user data must be a sQuestTask or null.
        return _button ? reinterpret_cast<const sQuestTask*>(_button->getUserData()) : nullptr;
    }

    const tez::String* firstTarget(const sQuestTask* _task)
    {
        // The pointer aims into the task's own target list and is good only while that list stands
        // unchanged.
        return _task && !_task->mTargets.empty() ? &_task->mTargets.front().mId : nullptr;
    }

    void closeQuestDialog()
    {
        if (cQuestDlg* dialog = cQuestDlg::getInstance())
            dialog->close(true);
    }

    iCafeWindows* cafeWindows()
    {
        const cGameProfile* cafe = cGameProfile::getInstance();
        return cafe ? &cafe->windows() : nullptr;
    }

    tez::Bool openAt(iCafeWindows& _windows, iCafeWindows::eWindow _window, const tez::String& _key)
    {
        iCafeWindows::sOpen at;
        at.mKey = _key;
        return _windows.open(_window, at);
    }

    tez::Bool pointAt(iCafeWindows& _windows, iCafeWindows::eWindow _window, tez::cView* _anchor)
    {
        tez::cControl* target = dynamic_cast<tez::cControl*>(_anchor);
        if (!target)
            return false;
        // The pointer is not kept; hints clear old arrows through cArrowEffect::removeAllArrows.
        new cArrowEffect(_windows.view(_window), *cWidgetKit::getInstance(), kInterfaceArrow, target);
        return true;
    }

    void stopHudAndScene(const iCafeWindows& _windows, iCafeWindows::eWindow _window)
    {
        if (iGameHud* hud = iGameHud::getInstance())
        {
            hud->disableInterface();
            hud->setSceneEnabled(false, dynamic_cast<cGamePanel*>(_windows.view(_window)));
        }
    }

    void logHint(const char* _hint, const tez::String& _what)
    {
        tez::log::info(tez::String("Quest hint '") + _hint + "': " + _what);
    }
}
