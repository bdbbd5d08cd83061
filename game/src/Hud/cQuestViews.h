// The HUD's side of the quests while the café runs: it answers from the
// HUD, the money and the experience counters, and shows a completed quest's
// reward flying from the middle of the screen into the counters with a
// burst of confetti. Shows that belong at a quest's button in the HUD's
// quest column are skipped while the HUD has no such column; a newly
// finished task still rings.
#pragma once

#include "Game/iQuestViews.h"

class cQuestViews : public iQuestViews
{
public:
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
};
