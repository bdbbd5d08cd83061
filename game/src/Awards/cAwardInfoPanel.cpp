/*
 * Runs the announcement of one award tile from display to confirmation. showAward takes the tile
 * over, starts the effect and takes the HUD and scene away from the player; giveRewards then pays
 * out what that tile lists, and s_onOkBtn undoes the hold and hides the panel. Confirming does not
 * free the tile: mShownAward keeps it until the next showAward or the destructor discards it.
 * giveRewards keeps no record of having paid, so it must be called exactly once per shown tile,
 * after showAward.
 */
#include "Awards/cAwardInfoPanel.h"

#include "Awards/cAward.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMoney.h"
#include "Hud/iGameHud.h"
#include "scene/particles/pyroEffect.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiAnimButton.h"
#include "ui/views/uiCheckButton.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiOwnerOf.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <algorithm>

const char* const cAwardInfoPanel::LAYOUT = "common/AwardInfoPanel.xml";

namespace
{
    // The render type of the announcement's description.
    constexpr tez::UInt kInfoTextRenderType = 32;
    const char* const kExperienceReward = "exp";
    const char* const kMoneyReward = "monet";
}

cAwardInfoPanel::cAwardInfoPanel(tez::cView* _manager, cWidgetKit& _kit)
    : cGamePanel(_manager, _kit),
      mOkButton(new tez::cTextAnimButton(this)),
      mEffect(new tez::cPyroEffect(this, "")),
      mTwitterSwitch(new tez::cCheckButton(this)),
      mFacebookSwitch(new tez::cCheckButton(this))
{
    try
    {
        loadLayout(LAYOUT);
    }
    catch (...)
    {
        tez::rethrowTraced("cAwardInfoPanel::cAwardInfoPanel");
    }
}

cAwardInfoPanel::~cAwardInfoPanel()
{
    // Still set after the player has confirmed, because s_onOkBtn only hides the panel.
    if (mShownAward)
    {
        mShownAward->hide();
        tez::discard<tez::cControl>(mShownAward);
    }
}

void cAwardInfoPanel::loadXML(tez::iXml* _xml)
{
    try
    {
        cGamePanel::loadXML(_xml);
        // Bound apart from the others because it is the one child the layout must contain.
        bindChildren(_xml, {{"OkBtn", mOkButton, REQUIRED}});
        mOkButton->setOnClick(s_onOkBtn);
        closeOnEscape(mOkButton);
        // Made only once, so reading a layout again reuses the same button. It has to exist before
        // the optional children are bound below, and it shares the OK handler so that both ways
        // out release the HUD alike.
        if (!mExitButton)
            mExitButton = new tez::cAnimButton(this);
        mExitButton->setOnClick(s_onOkBtn);
        bindChildren(_xml, {{"TwitterEnabled", mTwitterSwitch, OPTIONAL},
                            {"FBEnabled", mFacebookSwitch, OPTIONAL},
                            {"Exit", mExitButton, OPTIONAL},
                            {"Effect", mEffect, OPTIONAL}});
        hide();
    }
    catch (...)
    {
        tez::rethrowTraced("void cAwardInfoPanel::loadXML( iXML *xml_doc )");
    }
}

void cAwardInfoPanel::close()
{
}

void cAwardInfoPanel::onModal()
{
    if (iGameHud* hud = iGameHud::getInstance())
    {
        hud->disableInterface();
        hud->setSceneEnabled(false, this);
    }
}

void cAwardInfoPanel::showAward(cAward* _award)
{
    try
    {
        // The old tile goes before the pointer is overwritten, as nothing else here would free it.
        // _award must therefore be non-null and must not be the tile already shown, which would be
        // discarded and then used.
        if (mShownAward)
        {
            mShownAward->hide();
            tez::discard<tez::cControl>(mShownAward);
        }
        mShownAward = _award;
        mShownAward->show();
        mShownAward->getInfoText()->setTextRenderType(kInfoTextRenderType);
        mEffect->start(false, 0, nullptr, nullptr);
        mEffect->show();
        show();
        enable();
        if (iGameHud* hud = iGameHud::getInstance())
        {
            hud->disableInterface();
            hud->setSceneEnabled(false, nullptr);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("void cAwardInfoPanel::showAward(cAward* award)");
    }
}

void cAwardInfoPanel::giveRewards()
{
    if (!mShownAward)
        return;
    const std::vector<sRewardInfo> rewards = mShownAward->getRewards();
    tez::UInt paidExperience = 0;
    tez::Int paidMoney = 0;
    for (const sRewardInfo& reward : rewards)
    {
        if (reward.mId == kExperienceReward)
        {
            // The paid totals grow only when the receiving object exists, so the log line reports
            // what was handed over, not what the tile listed.
            if (cGameExperience* experience = cGameExperience::getInstance())
            {
                // Experience is unsigned: without the clamp a negative amount would turn into a
                // huge one, whereas now -5 pays 0. Money below stays signed and is passed on as it
                // is.
                experience->addExperience(tez::UInt(std::max(reward.mAmount, 0)), false);
                paidExperience += tez::UInt(std::max(reward.mAmount, 0));
            }
        }
        else if (reward.mId == kMoneyReward)
        {
            if (cGameMoney* money = cGameMoney::getInstance())
            {
                money->addMoney(reward.mAmount, true);
                paidMoney += reward.mAmount;
            }
        }
    }
    tez::log::info("Award panel pays " + std::to_string(paidExperience) + " experience, " +
                   std::to_string(paidMoney) + " money");
}

void cAwardInfoPanel::s_onOkBtn(tez::cView* _btn)
{
    try
    {
        // The handler is static, so the panel is found from the button.
        // cAwardManager::pressAwardOk comes through here too, with the OK button as argument.
        cAwardInfoPanel* panel = tez::ownerOf<cAwardInfoPanel>(_btn);
        if (!panel)
            return;
        panel->mEffect->reset();
        panel->mEffect->hide();
        if (iGameHud* hud = iGameHud::getInstance())
        {
            hud->enableInterface();
            hud->setSceneEnabled(true, nullptr);
        }
        // Hidden and disabled together: pressAwardOk tests both states, so a panel already
        // confirmed does not accept a second press.
        panel->hide();
        panel->disable();
        tez::log::info("Award panel confirmed");
    }
    catch (...)
    {
        tez::rethrowTraced("void cAwardInfoPanel::s_onOkBtn(cView* btn)");
    }
}
