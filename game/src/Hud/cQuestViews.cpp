/*
 * Passes quest requests on to the HUD, the money and experience counters, the quest column and the
 * quest dialog. It keeps no pointer to these, only the widget kit: a call looks up its singleton
 * at that moment, and when there is none a getter answers 0 or false and a setter does nothing.
 * The shows that hang on a quest start from its button in the column; without one the reward falls
 * back to the middle of the screen, while arrows and tips are logged as skipped. A launched reward
 * reports back later, through its landing callback, to the quest manager.
 */
#include "Hud/cQuestViews.h"

#include "Base/cScreenMetrics.h"
#include "Base/cWidgetKit.h"
#include "Base/tLazyAccess.h"
#include "Data/cGameDb.h"
#include "Data/sQuest.h"
#include "Effects/cFlyReward.h"
#include "Game/cQuestManager.h"
#include "Game/playDbSound.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMoney.h"
#include "Hud/iGameHud.h"
#include "Quests/cQuestButtonView.h"
#include "Quests/cQuestButtonsPanel.h"
#include "Quests/cQuestComplete.h"
#include "Quests/cQuestDlg.h"
#include "Quests/cQuestTimer.h"
#include "Quests/cQuestTip.h"
#include "Effects/cArrowEffect.h"
#include "ui/tween/uiTweener.h"
#include "ui/views/uiTextLine.h"
#include "resources/tezResourceManager.h"
#include "utils/tezXmlResource.h"
#include "scene/particles/pyroEffect.h"
#include "sound/tezSoundManager.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

using namespace tez;

namespace
{
    const char* const kTaskDoneSound = "part_quest_complete";
    const char* const kTaskArrow = "game/effects/TaskArrow.xml";
    const char* const kDoneArrow = "game/effects/PartialCompletedTaskArrow.xml";
    // The text line loaded from this layout is a child of the arrow made from kDoneArrow, so the
    // two layouts are used as a pair.
    const char* const kDoneArrowText = "game/ui/TaskArrowText.xml";

    // The quest's button in the quest column, when it has one.
    cQuestButtonView* findButton(const sQuest& _quest)
    {
        // Null covers two cases, no column at all and a column without a button for this id, so
        // callers need a single check.
        const cQuestButtonsPanel* column = cQuestButtonsPanel::getInstance();
        return column ? column->findButton(_quest.mId) : nullptr;
    }

    // Where a quest's reward starts when the quest has no button.
    cVector2 screenMiddle(const cScreenMetrics& _screen)
    {
        // The middle is taken between the UI corners, not as half the viewport size, because the
        // top left need not be at 0. With corners (-100, 0) and (900, 600) it gives (400, 300).
        const cVector2 size = _screen.getViewportSize();
        const cVector2 topLeft = _screen.topLeftUI();
        const cVector2 bottomRight = _screen.bottomRightUI(size);
        return cVector2((topLeft.x + bottomRight.x) * 0.5f, (topLeft.y + bottomRight.y) * 0.5f);
    }

    void logSkipped(const String& _show, const sQuest& _quest)
    {
        log::warning("Quest '" + _quest.mId + "': no quest button to show the " + _show + " at");
    }
}

Bool cQuestViews::isQuestTime() const
{
    const iGameHud* hud = iGameHud::getInstance();
    const cQuestButtonsPanel* column = cQuestButtonsPanel::getInstance();
    // The HUD must exist and be enabled, but a missing column doesn't block: only an existing one
    // whose buttons are still tweening does.
    return hud && hud->isHudEnabled() && !isQuestDialogShown() && !(column && column->hasTweens());
}

UInt cQuestViews::getPlayerLevel() const
{
    // The experience counter's level, as the HUD shows it; 0 without a HUD.
    const cGameExperience* experience = cGameExperience::getInstance();
    return iGameHud::getInstance() && experience ? experience->getLevel() : 0;
}

Int cQuestViews::getGameRegime() const
{
    const iGameHud* hud = iGameHud::getInstance();
    return hud ? hud->getGameRegime() : 0;
}

Int cQuestViews::getMoney() const
{
    const cGameMoney* money = cGameMoney::getInstance();
    // 0 also stands for a missing counter, so a caller can't tell it from having no money.
    return money ? money->getMoney() : 0;
}

Int cQuestViews::getCrystals() const
{
    const cGameMoney* money = cGameMoney::getInstance();
    return money ? money->getCrystals() : 0;
}

void cQuestViews::setCrystals(Int _crystals)
{
    if (cGameMoney* money = cGameMoney::getInstance())
        money->setCrystals(_crystals);
}

void cQuestViews::addCrystals(Int _delta)
{
    if (cGameMoney* money = cGameMoney::getInstance())
        money->addCrystals(_delta);
}

void cQuestViews::addExperience(UInt _amount)
{
    if (cGameExperience* experience = cGameExperience::getInstance())
        experience->addExperience(_amount, true);
}

void cQuestViews::addMoney(Int _delta)
{
    if (cGameMoney* money = cGameMoney::getInstance())
        money->addMoney(_delta, false);
}

void cQuestViews::updateShopButton()
{
    if (iGameHud* hud = iGameHud::getInstance())
        hud->updateShopButton();
}

// Returns true only once the reward is launched. On false nothing flies and the landing callback
// never runs, so the caller can't wait for onRewardLanded.
Bool cQuestViews::showQuestReward(const sQuest& _quest, Int _money, Int _experience)
{
    try
    {
        iGameHud* host = iGameHud::getInstance();
        const cGameExperience* experience = cGameExperience::getInstance();
        const cGameMoney* money = cGameMoney::getInstance();
        // All checks come before the first new, so a refused reward leaves no half-built view
        // behind. Both counters are required, even when just one of them is being paid.
        if (!host || !experience || !money || (_experience <= 0 && _money == 0))
            return false;
        const cQuestButtonView* button = findButton(_quest);
        const cVector2 start = button ? button->getPosition() : screenMiddle(mKit.getScreen());
        // Experience first, the money after it; money alone flies alone.
        const Bool withExperience = _experience > 0;
        // With 50 experience and 200 money, 50 flies to the experience panel and 200 goes along as
        // launch's last argument. With 0 experience, 200 itself flies to the money panel, in the
        // follow-up layout, and the last argument is 0.
        const cVector2 target = withExperience ? experience->getExpPanelPos() : money->getMoneyPanelPos();
        cView* hud = &host->getHudView();
        cFlyReward* reward =
            new cFlyReward(withExperience ? cQuestManager::kRewardLayout : cFlyReward::FOLLOW_UP_LAYOUT, hud, mKit);
        // The callback captures a copy of the id, not _quest: it runs after this method has
        // returned, when the reference may no longer be valid. For the same reason it looks the
        // manager up again when it runs.
        const String id = _quest.mId;
        reward->setOnLanded([id]() {
            if (cQuestManager* quests = cQuestManager::getInstance())
                quests->onRewardLanded(id);
        });
        reward->launch(start.x, start.y, withExperience ? _experience : _money, target.x, target.y, true,
                       withExperience ? _money : 0);

        // The burst starts where the reward does, not at the counter it flies to.
        cPyroEffect* burst = new cPyroEffect(hud, cQuestManager::kPyroLayout);
        burst->setPosition(start);
        burst->show();
        burst->start(true, 0, nullptr, nullptr);
        return true;
    }
    catch (...)
    {
        rethrowTraced("Bool cQuestViews::showQuestReward(const sQuest& _quest, Int _money, Int _experience)");
    }
}

void cQuestViews::showTasksDone(const sQuest& _quest, UInt _done, UInt _total)
{
    try
    {
        log::info("Quest '" + _quest.mId + "': " + std::to_string(_done) + "/" + std::to_string(_total) +
                  " tasks done");
        if (cQuestButtonView* button = findButton(_quest))
        {
            cArrowEffect* arrow = new cArrowEffect(button, mKit, kDoneArrow, button);
            // At the button at once, even while the HUD holds still.
            arrow->process();
            cTextLine* count = new cTextLine(arrow);
            // Loaded before the position and the string are set, so that values from the layout
            // can't overwrite them. The position is read from the arrow only after its process
            // call above. With 2 of 5 tasks done the line reads "2/5".
            XmlResourcePtr layout(mKit.getResources().getXmlResource(kDoneArrowText));
            count->loadXML(layout->getXml());
            count->setPosition(arrow->getPosition());
            count->setString(UTFString(std::to_string(_done) + "/" + std::to_string(_total)));
            count->show();
        }
        else
            logSkipped("finished tasks", _quest);
        // Outside the button check, so the sound is played even when the arrow is skipped.
        playDbSound(tez::iSoundManager::getInstance(), cGameDb::getInstance(), kTaskDoneSound);
    }
    catch (...)
    {
        rethrowTraced("void cQuestViews::showTasksDone(const sQuest& _quest, UInt _done, UInt _total)");
    }
}

void cQuestViews::showQuestTip(const sQuest& _quest, const UTFString& _text, Float _time)
{
    try
    {
        if (cQuestButtonView* button = findButton(_quest))
            new cQuestTip(button, mKit, _time, _text.asUTF8());
        else
            logSkipped("tip", _quest);
    }
    catch (...)
    {
        rethrowTraced("void cQuestViews::showQuestTip(const sQuest& _quest, const UTFString& _text, Float _time)");
    }
}

void cQuestViews::showTaskArrow(const sQuest& _quest, Float _time)
{
    try
    {
        if (cQuestButtonView* button = findButton(_quest))
        {
            cArrowEffect* arrow = new cArrowEffect(button, mKit, kTaskArrow, button);
            // The time is set before the first process call, so that the arrow's first step
            // already runs with it.
            arrow->setTime(_time);
            arrow->process();
        }
        else
            logSkipped("arrow", _quest);
    }
    catch (...)
    {
        rethrowTraced("void cQuestViews::showTaskArrow(const sQuest& _quest, Float _time)");
    }
}

void cQuestViews::showQuestExpired(const sQuest& _quest)
{
    // Unlike the arrows and tips, the notice doesn't look for the quest's button, so a quest
    // without one is announced as well.
    if (cQuestComplete* notice = tLazyAccess<cQuestComplete>::obtain())
        notice->makeShow(_quest);
    else
        logSkipped("expiry", _quest);
}

void cQuestViews::updateQuestButtons()
{
    if (cQuestButtonsPanel* column = cQuestButtonsPanel::getInstance())
        column->updateButtons();
}

void cQuestViews::scrollToQuestButton(UInt _index)
{
    if (cQuestButtonsPanel* column = cQuestButtonsPanel::getInstance())
        column->scrollToButton(_index);
}

Bool cQuestViews::isQuestDialogShown() const
{
    const cQuestDlg* dialog = cQuestDlg::getInstance();
    // The dialog object can exist while hidden, so its visibility is checked as well; isQuestTime
    // relies on this answer.
    return dialog && dialog->isVisible();
}

void cQuestViews::closeQuestDialog()
{
    if (cQuestDlg* dialog = cQuestDlg::getInstance())
    {
        dialog->hideAnimated();
        // The dialog's countdown is stopped along with the hide, so it doesn't run on behind a
        // dialog that is going away.
        dialog->getCountdown()->setRunning(false);
    }
}

void cQuestViews::refreshQuestDialog()
{
    if (cQuestDlg* dialog = cQuestDlg::getInstance())
        dialog->refreshRows();
}
