/*
 * Keeps the two currency amounts and passes each change on to what depends on them. A money change
 * stores the clamped amount, redraws the counter if asked, then refreshes the open shop windows
 * and the upgrade buttons; addMoney goes on to the sound and the award. Crystals take a shorter
 * path that ends at their counter. The windows, the tutorial and the awards are handed in later,
 * so the code has to work before they arrive.
 */
#include "Hud/cGameMoney.h"

#include "Base/cClipPicture.h"
#include "Base/cTipBase.h"
#include "Base/cTipButton.h"
#include "Base/cScreenMetrics.h"
#include "Base/cWidgetKit.h"
#include "Data/iArch.h"
#include "Game/iAwardCounter.h"
#include "Game/scene/cUpgradeButtons.h"
#include "Hud/loadHudLayout.h"
#include "sound/tezSoundManager.h"
#include "ui/views/uiAnimButton.h"
#include "ui/views/uiButton.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezXml.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

const char* const cGameMoney::LAYOUT = "game/ui/gamemoney.xml";

cGameMoney::cGameMoney(tez::cView* _parent, cWidgetKit& _kit) : cUnion(_parent, _kit), cFlexibleUiItem(_kit)
{
    mMoneyText = new tez::cTextLine(this);
    mCrystalText = new tez::cTextLine(this);
    mMoneyAdd = new tez::cAnimButton(this);
    mCrystalAdd = new tez::cAnimButton(this);
    mMoneyTip = new cTipButton<tez::cButton, cTipBase>(this, kit());
    mCrystalTip = new cTipButton<tez::cButton, cTipBase>(this, kit());
    loadHudLayout(*this, LAYOUT, "money counter");
    // Both texts are written after the layout, so the counters show 0 from the start. setMoney is
    // avoided here because it would also refresh windows and upgrade buttons.
    updateText();
    setCrystals(0);
}

cGameMoney::~cGameMoney() = default;

void cGameMoney::setTutorial(const iTutorialGate& _tutorial)
{
    mMoneyTip->setTutorial(&_tutorial);
    mCrystalTip->setTutorial(&_tutorial);
}

void cGameMoney::loadXML(tez::iXml* _xml)
{
    try
    {
        cUnion::loadXML(_xml);
        bindChildren(_xml, {{"MoneyText", mMoneyText, REQUIRED},
                            {"CrystalText", mCrystalText, REQUIRED},
                            {"MoneyAdd", mMoneyAdd, OPTIONAL},
                            {"CrystalAdd", mCrystalAdd, OPTIONAL},
                            {"MoneyTip", mMoneyTip, OPTIONAL},
                            {"CrystalTip", mCrystalTip, OPTIONAL}});
        tez::iXml* sounds = nullptr;
        if (_xml->getChild("Sounds", sounds))
            mCashierSound = sounds->getAttribute("cashierMoney");
        // Comes after the union has read its own attributes, so the corner anchoring decides the
        // final position.
        updateLayout(kit().getScreen().getViewportSize());
    }
    catch (...)
    {
        tez::rethrowTraced("void cGameMoney::loadXML(tez::iXml* _xml)");
    }
}

void cGameMoney::updateLayout(const tez::cVector2& /*_screenSize*/)
{
    setPosition(kit().getScreen().topLeftUI());
}

void cGameMoney::onUpdateMoney()
{
    // Until setWindows is called, mWindows points at the built-in mNoWindows, so it needs no null
    // test. Windows that are not open are skipped.
    for (const iCafeWindows::eWindow window : {iCafeWindows::eWindow::Depot, iCafeWindows::eWindow::DeviceShop})
        if (mWindows->isOpen(window))
            mWindows->refresh(window);
    if (cUpgradeButtons* spots = cUpgradeButtons::getInstance())
        spots->updateUpgradeButtons();
}

void cGameMoney::setMoney(tez::Int _value, tez::Bool _refreshText)
{
    mMoney = std::max(_value, 0);
    if (_refreshText)
        updateText();
    // Runs after mMoney is stored, so whatever reads getMoney during the refresh sees the new
    // amount. It runs even when the text is left alone.
    onUpdateMoney();
}

void cGameMoney::addMoney(tez::Int _delta, tez::Bool _refreshText)
{
    // The sum is made in 64 bits so that it cannot overflow before the clamp. With 50 in hand and
    // a _delta of -80 it is -30, which is stored as 0; a sum above the Int maximum is stored as
    // that maximum.
    const int64_t sum = int64_t(mMoney) + _delta;
    mMoney = tez::Int(std::clamp<int64_t>(sum, 0, std::numeric_limits<tez::Int>::max()));
    if (_refreshText)
        updateText();
    onUpdateMoney();
    if (_delta != 0)
        if (tez::iSoundManager* sound = tez::iSoundManager::getInstance())
            sound->playSound(mCashierSound);
    // Counts the _delta as passed in, not the difference after clamping; payments do not lower the
    // award counter.
    if (_delta > 0 && mAwards)
        mAwards->addCounter(iAwardCounter::AWARD_MONEY_EARNED, _delta);
}

void cGameMoney::setCrystals(tez::Int _value)
{
    mCrystals = std::max(_value, 0);
    mCrystalText->setString(std::to_string(mCrystals));
}

void cGameMoney::addCrystals(tez::Int _delta)
{
    const int64_t sum = int64_t(mCrystals) + _delta;
    setCrystals(tez::Int(std::clamp<int64_t>(sum, 0, std::numeric_limits<tez::Int>::max())));
}

void cGameMoney::updateText()
{
    mMoneyText->setString(std::to_string(mMoney));
}

tez::cVector2 cGameMoney::getMoneyPanelPos() const
{
    const cClipPicture* panel = getSubPicture("MoneyPanel");
    if (!panel)
        return tez::cVector2(0, 0);
    // The position is taken as the panel's centre, so half the width leads to its left edge: a
    // centre x of 100 and a width of 60 give 70.
    return tez::cVector2(panel->getPosition().x - panel->getSize().x * 0.5f, panel->getPosition().y);
}

void cGameMoney::serialize(iArch& _arch)
{
    try
    {
        // Neither amount is ever negative, so the casts lose nothing when writing. The same line
        // then serves both directions, and when reading it overwrites these two copies, not the
        // members.
        uint32_t money = uint32_t(mMoney);
        uint32_t crystals = uint32_t(mCrystals);
        _arch << money << crystals;
        if (!_arch.isReading() || _arch.hasFailed())
            return;
        const uint32_t largest = uint32_t(std::numeric_limits<tez::Int>::max());
        // Both values are checked before either is applied, so a bad crystal count does not leave
        // the new money behind with the old crystals.
        if (money > largest || crystals > largest)
        {
            _arch.fail("money " + std::to_string(money) + " or crystals " + std::to_string(crystals) +
                       " beyond the Int range");
            return;
        }
        // Goes through setMoney and not addMoney, so loading a save plays no sound and earns no
        // award.
        setMoney(tez::Int(money), true);
        setCrystals(tez::Int(crystals));
    }
    catch (...)
    {
        tez::rethrowTraced("cGameMoney::serialize");
    }
}
