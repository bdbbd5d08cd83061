#include "Quests/questHintSteps.h"

#include "Base/iPanelHost.h"
#include "Data/sQuestTask.h"
#include "Quests/cQuestDlg.h"
#include "ui/views/uiView.h"
#include "utils/tezLog.h"

namespace questHints
{
    const sQuestTask* taskOf(const tez::cView* _button)
    {
        return _button ? reinterpret_cast<const sQuestTask*>(_button->getUserData()) : nullptr;
    }

    const tez::String* firstTarget(const sQuestTask* _task)
    {
        return _task && !_task->mTargets.empty() ? &_task->mTargets.front().mId : nullptr;
    }

    void closeQuestDialog()
    {
        if (cQuestDlg* dialog = cQuestDlg::getInstance())
            dialog->close(true);
    }

    void stopHudAndScene(cGamePanel* _window)
    {
        if (iPanelHost* hud = iPanelHost::getInstance())
        {
            hud->disableInterface();
            hud->setSceneEnabled(false, _window);
        }
    }

    void giveHudAndSceneBack()
    {
        if (iPanelHost* hud = iPanelHost::getInstance())
        {
            hud->enableInterface();
            hud->setSceneEnabled(true, nullptr);
        }
    }

    void logHint(const char* _hint, const tez::String& _what)
    {
        tez::log::info(tez::String("Quest hint '") + _hint + "': " + _what);
    }
}
