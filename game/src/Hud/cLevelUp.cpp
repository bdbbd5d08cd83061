/*
 * Runs the modal window of a reached level. makeShow stores the level, arms the reward flag and
 * fills in prices and award icons; a click or Escape reaches onOk, which has collectAwards pay and
 * start the hide, and endTransform hands the HUD and the scene back once that hide has ended. The
 * devices to unlock are chosen by the kit's level counter, not by the level passed in, so the
 * counter must already stand at the new level when makeShow runs.
 */
#include "cLevelUp.h"

#include "Base/cGamePrice.h"
#include "Base/cWidgetKit.h"
#include "Game/cTutorial.h"
#include "Data/cGameDb.h"
#include "Game/cGameProfile.h"
#include "Data/randomInt.h"
#include "Data/sDeviceConfig.h"
#include "Data/sLevelConfig.h"
#include "Hud/cGameMoney.h"
#include "Hud/cLevelUpAward.h"
#include "Hud/cLevelUpAwardTip.h"
#include "Hud/iGameHud.h"
#include "Hud/uiInputBinding.h"
#include "ui/views/uiAnimButton.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiOwnerOf.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <string>
#include <vector>

const char* const cLevelUp::kTopLevelAward = "flowers3_0";
const char* const cLevelUp::LAYOUT = "game/ui/levelup.xml";

namespace
{
    // Whether an unlocked device gets an icon of its own: upgrades and
    // devices without a parent do, and so do devices whose parent unlocks at
    // another level.
    tez::Bool standsOnItsOwn(const sDeviceConfig& _device)
    {
        // A device of level 7 whose parent also unlocks at 7 gets no icon unless its mUpgrade is
        // 1; with the parent at 5 it gets one. The null test has to come before the parent's level
        // is read.
        return _device.mUpgrade == 1 || !_device.mParent || _device.mParent->mAccessLevel != _device.mAccessLevel;
    }
}

cLevelUp::cLevelUp(tez::cView* _parent, cWidgetKit& _kit)
    : cGamePanel(_parent, _kit),
      mOkButton(new tez::cTextAnimButton(this)),
      mExitButton(new tez::cAnimButton(this)),
      mLevelNumber(new tez::cMultilineText(this)),
      mMoneyPrice(new cGamePrice(this)),
      mCrystalPrice(new cGamePrice(this))
{
    try
    {
        mOkButton->setOnClick(onOk);
        mExitButton->setOnClick(onOk);
        loadLayout(LAYOUT);
        // The full set of award views is made once and reused by each opening, so the other
        // methods use the entries of mAwards without null tests.
        for (cLevelUpAward*& award : mAwards)
        {
            award = new cLevelUpAward(this, kit());
            award->hide();
            award->disable();
            award->setDeep(getDeep() + 5);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cLevelUp::cLevelUp(tez::cView* _parent)");
    }
}

cLevelUp::~cLevelUp()
{
    // The window may die while still enabled, and a base destructor can no longer reach this
    // class's disabled(), so the handlers are unbound here too.
    uiInputBinding::setKeyPress(this, &cLevelUp::onKeyPressed, false);
    uiInputBinding::setMousePress(this, &cLevelUp::onMousePressed, false);
}

void cLevelUp::loadXML(tez::iXml* _xml)
{
    try
    {
        cGamePanel::loadXML(_xml);
        bindChildren(_xml, {{"OkButton", mOkButton, REQUIRED},
                            {"Money", mMoneyPrice, REQUIRED},
                            {"Crystal", mCrystalPrice, REQUIRED},
                            {"LevelN", mLevelNumber, REQUIRED},
                            {"Exit", mExitButton, OPTIONAL}});
        tez::fromString(mPriceOrigin, _xml->getAttribute("AwardMoneyBasePos"));
        tez::fromString(mAwardCentre, _xml->getAttribute("AwardBasePos"));
        tez::fromString(mAwardStep, _xml->getAttribute("AwardStep"));
    }
    catch (...)
    {
        tez::rethrowTraced("void cLevelUp::loadXML(tez::iXml* _xml)");
    }
}

void cLevelUp::enabled()
{
    cGamePanel::enabled();
    uiInputBinding::setKeyPress(this, &cLevelUp::onKeyPressed, true);
    uiInputBinding::setMousePress(this, &cLevelUp::onMousePressed, true);
}

void cLevelUp::disabled()
{
    cGamePanel::disabled();
    uiInputBinding::setKeyPress(this, &cLevelUp::onKeyPressed, false);
    uiInputBinding::setMousePress(this, &cLevelUp::onMousePressed, false);
}

void cLevelUp::close()
{
}

void cLevelUp::onModal()
{
    if (iGameHud* hud = iGameHud::getInstance())
    {
        hud->disableInterface();
        hud->setSceneEnabled(false, this);
    }
}

void cLevelUp::endTransform(tez::Bool _shown)
{
    try
    {
        cGamePanel::endTransform(_shown);
        if (_shown)
        {
            tez::log::info("Level-up window stands");
            return;
        }
        tez::log::info("Level-up window closed");
        // Given back here rather than in collectAwards, so the HUD and the scene stay stopped
        // while the window is still animating away.
        if (iGameHud* hud = iGameHud::getInstance())
        {
            hud->enableInterface();
            hud->setSceneEnabled(true, nullptr);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("void cLevelUp::endTransform(tez::Bool _shown)");
    }
}

tez::Float cLevelUp::priceWidth(cGamePrice* _price)
{
    const tez::cPicture* icon = _price->getIcon();
    // A label 40 wide with a visible icon of 16 takes 40 + 16 + 5 = 61; with no icon, or a hidden
    // one, it takes 40.
    return _price->getWidth() + (icon && icon->isOwnVisible() ? icon->getSize().x + kPriceGap : 0);
}

tez::cVector2 cLevelUp::awardPosition(const tez::cVector2& _centre, const tez::cVector2& _step, tez::UInt _index,
                                      tez::UInt _count)
{
    // The factor grows by 2 per award: -2, 0, 2 for three awards and -3, -1, 1, 3 for four. Both
    // values become Float before the subtraction, because unsigned arithmetic would wrap for the
    // left half of the row.
    const tez::Float factor = 2 * tez::Float(_index) - (tez::Float(_count) - 1);
    return tez::cVector2(_centre.x + factor * _step.x, _centre.y + factor * _step.y);
}

void cLevelUp::makeShow(const sLevelConfig* _level)
{
    try
    {
        // Leaving before the flag is set keeps mRewardPending from being true with a null mLevel,
        // which collectAwards dereferences. Only the pointer is stored, so the level must stay
        // alive until the reward is collected.
        if (!_level)
            return;
        mLevel = _level;
        mRewardPending = true;
        showAnimated(true);
        iGameHud* hud = iGameHud::getInstance();
        if (hud && hud->isHudEnabled())
        {
            hud->disableInterface();
            hud->setSceneEnabled(false, nullptr);
        }
        mLevelNumber->setString(tez::UTFString(std::to_string(_level->mId)), false);

        // A copy, so the layout's origin survives for the next opening. When the money amount is
        // zero the cursor does not move and the crystals take the first place.
        tez::cVector2 cursor = mPriceOrigin;
        placePrice(mMoneyPrice, _level->mMoney, cursor);
        placePrice(mCrystalPrice, _level->mReal, cursor);

        mAwardCount = 0;
        unlockLevelDevices();
        // The count is of icons, not of unlocked devices: a level whose devices all come along
        // with their parents also ends up here.
        if (mAwardCount == 0)
            addFallbackAwards();
        // Views past the count may still show devices from an earlier opening.
        for (tez::UInt i = mAwardCount; i < kMaxAwards; ++i)
        {
            mAwards[i]->hide();
            mAwards[i]->disable();
        }
        tez::log::info("Level-up window shows level " + std::to_string(_level->mId));
    }
    catch (...)
    {
        tez::rethrowTraced("cLevelUp::makeShow");
    }
}

void cLevelUp::placePrice(cGamePrice* _price, tez::Int _amount, tez::cVector2& _cursor)
{
    if (_amount == 0)
    {
        _price->hide();
        return;
    }
    _price->setString(tez::UTFString(std::to_string(_amount)));
    _price->show();
    // Measured after setString, since the width follows the text. From a cursor at 100, a width of
    // 61 puts the label at 161 and the cursor at 166, where the next label's share begins.
    const tez::Float width = priceWidth(_price);
    _price->setPosition(_cursor.x + width, _cursor.y);
    _cursor.x += width + kPriceGap;
}

void cLevelUp::unlockLevelDevices()
{
    const cGameDb* db = cGameDb::getInstance();
    if (!db)
        return;
    cGameProfile* cafe = cGameProfile::getInstance();
    iGameHud* hud = iGameHud::getInstance();
    const tez::UInt level = kit().get<iLevelCounter>().getLevel();
    for (const auto& entry : db->getDevices())
    {
        const sDeviceConfig& device = entry.second;
        // The match is exact: devices of lower levels are not caught up here.
        if (device.mAccessLevel != level)
            continue;
        if (cafe)
        {
            cafe->unlockDevice(&device);
            cafe->addDeviceAsNew(&device);
        }
        if (hud)
            hud->updateShopButton();
        // Limits the icons only, and keeps the index inside mAwards. With six devices that stand
        // on their own, all six go through the unlocking above and the first four in the map's
        // order get an icon.
        if (mAwardCount < kMaxAwards && standsOnItsOwn(device))
            addAward(mAwardCount, &device);
    }
}

void cLevelUp::addFallbackAwards()
{
    const cGameDb* db = cGameDb::getInstance();
    if (!db)
        return;
    // The top level never falls through to the random choice: if the database lacks its award, the
    // row stays empty.
    if (isTopLevel())
    {
        const cGameDb::tDeviceMap::const_iterator top = db->getDevices().find(kTopLevelAward);
        if (top != db->getDevices().end())
            addAward(0, &top->second);
        return;
    }
    std::vector<const sDeviceConfig*> choices;
    for (const auto& entry : db->getDevices())
        if (entry.second.mMarketGroup == sDeviceConfig::MG_FURNITURE ||
            entry.second.mMarketGroup == sDeviceConfig::MG_DRESS)
            choices.push_back(&entry.second);
    // An empty list would give the random index below an upper bound of -1.
    if (choices.empty())
        return;
    // At most three, fewer than the views available, so the loop needs no limit test. The draws
    // are independent, so one device can appear twice, and nothing is unlocked for being shown
    // here.
    const tez::Int count = randomInt(1, 3);
    for (tez::Int i = 0; i < count; ++i)
        addAward(mAwardCount, choices[tez::UInt(randomInt(0, tez::Int(choices.size()) - 1))]);
}

void cLevelUp::addAward(tez::UInt _index, const sDeviceConfig* _device)
{
    // The count follows from the index, so awards must be added in order from 0, with _index below
    // kMaxAwards. The whole row is placed again because each addition shifts the earlier ones: the
    // first award has factor 0 when alone and -1 once there are two.
    mAwardCount = _index + 1;
    layoutAwards(mAwardCount);
    cLevelUpAward* award = mAwards[_index];
    award->setDevice(_device);
    award->show();
    award->enable();
}

void cLevelUp::layoutAwards(tez::UInt _count)
{
    for (tez::UInt j = 0; j < _count; ++j)
        mAwards[j]->setPosition(awardPosition(mAwardCentre, mAwardStep, j, _count));
}

tez::Bool cLevelUp::isTopLevel() const
{
    const cGameDb* db = cGameDb::getInstance();
    return db && tez::Int(kit().get<iLevelCounter>().getLevel()) == db->getMaxLevel();
}

void cLevelUp::collectAwards()
{
    if (!mRewardPending)
        return;
    // Cleared before the hide starts, so a second click or Escape during the animation finds
    // nothing left to pay.
    mRewardPending = false;
    hideAnimated();
    if (cGameMoney* money = cGameMoney::getInstance())
    {
        if (mLevel->mReal != 0)
            money->setCrystals(money->getCrystals() + mLevel->mReal);
        if (mLevel->mMoney != 0)
            money->addMoney(mLevel->mMoney, true);
    }
    hideAwardTips();
}

void cLevelUp::hideAwardTips()
{
    for (cLevelUpAward* award : mAwards)
        if (award->isVisible())
        {
            award->getTip()->hide();
            award->getTip()->disable();
        }
}

tez::Bool cLevelUp::isAwardHovered() const
{
    // Pressed counts as well as hover, so that a press on an award itself does not take its tip
    // away.
    for (const cLevelUpAward* award : mAwards)
        if (award->isVisible() && (award->getState() == tez::BS_HOVER || award->getState() == tez::BS_PRESSED))
            return true;
    return false;
}

void cLevelUp::onOk(tez::cView* _sender)
{
    try
    {
        cLevelUp* window = tez::ownerOf<cLevelUp>(_sender);
        // A repeated click stops here, which also keeps the top-level steps below to one run per
        // opening.
        if (!window || !window->mRewardPending)
            return;
        window->collectAwards();
        if (!window->isTopLevel())
            return;
        // The final comics play over the hidden café.
        if (iGameHud* hud = iGameHud::getInstance())
            hud->hideInterface();
        if (cTutorial* tutorial = cTutorial::getInstance())
            tutorial->disable();
        if (cGameProfile* cafe = cGameProfile::getInstance())
            cafe->showLevelComics();
    }
    catch (...)
    {
        tez::rethrowTraced("cLevelUp::onOk");
    }
}

tez::Bool cLevelUp::onKeyPressed(tez::cView* _owner, const OIS::KeyEvent& _event)
{
    if (_event.key == OIS::KC_ESCAPE)
        onOk(_owner);
    return true;
}

tez::Bool cLevelUp::onMousePressed(tez::cView*, const OIS::MouseEvent&, OIS::MouseButtonID)
{
    cLevelUp* window = getInstance();
    if (window && !window->isAwardHovered())
        window->hideAwardTips();
    return true;
}
