#include "Hud/cQuestViews.h"

#include "Base/screenMetrics.h"
#include "Data/sQuest.h"
#include "Effects/cFlyReward.h"
#include "Game/cQuestManager.h"
#include "Game/playDbSound.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMoney.h"
#include "Hud/cGameUI.h"
#include "scene/particles/pyroEffect.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

using namespace tez;

namespace
{
    const char* const kTaskDoneSound = "part_quest_complete";

    // Where a quest's reward starts while the HUD has no quest column.
    cVector2 rewardStart()
    {
        const cVector2 size = screenMetrics::getViewportSize();
        const cVector2 topLeft = screenMetrics::topLeftUI();
        const cVector2 bottomRight = screenMetrics::bottomRightUI(size);
        return cVector2((topLeft.x + bottomRight.x) * 0.5f, (topLeft.y + bottomRight.y) * 0.5f);
    }

    void logSkipped(const String& _show, const sQuest& _quest)
    {
        log::info("Quest '" + _quest.mId + "': no quest button to show the " + _show + " at");
    }
}

Bool cQuestViews::isQuestTime() const
{
    const cGameUI* hud = cGameUI::getInstance();
    return hud && hud->isHudEnabled();
}

UInt cQuestViews::getPlayerLevel() const
{
    const cGameUI* hud = cGameUI::getInstance();
    return hud ? hud->getPlayerLevel() : 0;
}

Int cQuestViews::getGameRegime() const
{
    const cGameUI* hud = cGameUI::getInstance();
    return hud ? hud->getGameRegime() : 0;
}

Int cQuestViews::getMoney() const
{
    const cGameMoney* money = cGameMoney::getInstance();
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
    if (cGameUI* hud = cGameUI::getInstance())
        hud->updateShopButton();
}

Bool cQuestViews::showQuestReward(const sQuest& _quest, Int _money, Int _experience)
{
    try
    {
        cGameUI* hud = cGameUI::getInstance();
        const cGameExperience* experience = cGameExperience::getInstance();
        const cGameMoney* money = cGameMoney::getInstance();
        if (!hud || !experience || !money || (_experience <= 0 && _money == 0))
            return false;
        const cVector2 start = rewardStart();
        // Experience first, the money after it; money alone flies alone.
        const Bool withExperience = _experience > 0;
        const cVector2 target = withExperience ? experience->getExpPanelPos() : money->getMoneyPanelPos();
        cFlyReward* reward =
            new cFlyReward(withExperience ? cQuestManager::kRewardLayout : cFlyReward::FOLLOW_UP_LAYOUT, hud);
        const String id = _quest.mId;
        reward->setOnLanded([id]() {
            if (cQuestManager* quests = cQuestManager::getInstance())
                quests->onRewardLanded(id);
        });
        reward->launch(start.x, start.y, withExperience ? _experience : _money, target.x, target.y, true,
                       withExperience ? _money : 0);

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
    log::info("Quest '" + _quest.mId + "': " + std::to_string(_done) + "/" + std::to_string(_total) +
              " tasks done");
    playDbSound(kTaskDoneSound);
}

void cQuestViews::showQuestTip(const sQuest& _quest, const UTFString&, Float)
{
    logSkipped("tip", _quest);
}

void cQuestViews::showTaskArrow(const sQuest& _quest, Float)
{
    logSkipped("arrow", _quest);
}

void cQuestViews::showQuestExpired(const sQuest& _quest)
{
    logSkipped("expiry", _quest);
}
