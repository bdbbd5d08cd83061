// The HUD's side of the quests while the café runs: it answers from the
// HUD, the money and the experience counters, keeps the quest column and
// the quest dialog in step, and shows a completed quest's reward flying
// from its button in the quest column into the counters with a burst of
// confetti, a newly finished task's count on an arrow at the button, a
// reminder's tip or arrow there and an expired quest's notice. A quest
// without a button (none yet) flies from the middle of the screen; its
// arrows and tips are skipped.
#pragma once

#include "Game/iQuestViews.h"

class cWidgetKit;

class cQuestViews : public iQuestViews
{
public:
    // What it shows is made with _kit, which outlives it.
    explicit cQuestViews(cWidgetKit& _kit) : mKit(_kit) {}

    tez::Bool isQuestTime() const override;
    tez::UInt getPlayerLevel() const override;
    tez::Int getGameRegime() const override;
    tez::Int getMoney() const override;
    tez::Int getCrystals() const override;
    void setCrystals(tez::Int _crystals) override;
    void addCrystals(tez::Int _delta) override;
    void addExperience(tez::UInt _amount) override;
    void addMoney(tez::Int _delta) override;
    void updateShopButton() override;

    tez::Bool showQuestReward(const sQuest& _quest, tez::Int _money, tez::Int _experience) override;
    void showTasksDone(const sQuest& _quest, tez::UInt _done, tez::UInt _total) override;
    void showQuestTip(const sQuest& _quest, const tez::UTFString& _text, tez::Float _time) override;
    void showTaskArrow(const sQuest& _quest, tez::Float _time) override;
    void showQuestExpired(const sQuest& _quest) override;

    void updateQuestButtons() override;
    void scrollToQuestButton(tez::UInt _index) override;
    tez::Bool isQuestDialogShown() const override;
    void closeQuestDialog() override;
    void refreshQuestDialog() override;

private:
    cWidgetKit& mKit;
};
