// What the quests need of the HUD around the café: whether quests may move
// this frame, the player's level, money and crystals and the game regime,
// what a reward grants through the HUD, the quest windows (the HUD's
// column of quest buttons and the quest dialog) and the shows of a quest:
// its reward flying into the HUD, a newly finished task, a reminder's tip
// or arrow, its expiry. The screens layer implements it; the visit shows the
// quests in it while the café's HUD exists (cQuestManager::showIn).
#pragma once

#include "utils/tezTypes.h"

struct sQuest;

class iQuestViews
{
public:
    // The HUD is enabled up to its root, the quest dialog is not up and
    // the quest column does not move.
    virtual tez::Bool isQuestTime() const = 0;
    virtual tez::UInt getPlayerLevel() const = 0;
    // The HUD's game regime (0 café open ... 8 closed for arranging).
    virtual tez::Int getGameRegime() const = 0;
    virtual tez::Int getMoney() const = 0;
    virtual tez::Int getCrystals() const = 0;
    // Never below 0.
    virtual void setCrystals(tez::Int _crystals) = 0;
    virtual void addCrystals(tez::Int _delta) = 0;
    // Experience whose bar waits for the reward flying to it.
    virtual void addExperience(tez::UInt _amount) = 0;
    // Money whose counter is redrawn when the reward flying to it lands.
    virtual void addMoney(tez::Int _delta) = 0;
    // The shop button shows the devices marked new.
    virtual void updateShopButton() = 0;

    // The reward of the completed _quest flies from the quest into the HUD,
    // _experience first and then _money, with a small celebration; when
    // its last flight has landed the quest manager hears of it
    // (cQuestManager::onRewardLanded). False when nothing flies.
    virtual tez::Bool showQuestReward(const sQuest& _quest, tez::Int _money, tez::Int _experience) = 0;
    // _done of the _total tasks of _quest are now done.
    virtual void showTasksDone(const sQuest& _quest, tez::UInt _done, tez::UInt _total) = 0;
    // A tip at the quest with _text, for _time seconds.
    virtual void showQuestTip(const sQuest& _quest, const tez::UTFString& _text, tez::Float _time) = 0;
    // An arrow at the quest, for _time seconds.
    virtual void showTaskArrow(const sQuest& _quest, tez::Float _time) = 0;
    // The timed _quest ran out of time.
    virtual void showQuestExpired(const sQuest& _quest) = 0;

    // The quest column follows the active set.
    virtual void updateQuestButtons() = 0;
    // The quest column scrolls its button at _index into view.
    virtual void scrollToQuestButton(tez::UInt _index) = 0;
    // The quest dialog is up.
    virtual tez::Bool isQuestDialogShown() const = 0;
    // The quest dialog's quest is complete: the dialog fades out and its
    // countdown stops.
    virtual void closeQuestDialog() = 0;
    // The quest dialog's rows show their tasks' progress again.
    virtual void refreshQuestDialog() = 0;

protected:
    ~iQuestViews() = default;
};
