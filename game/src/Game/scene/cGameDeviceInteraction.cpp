// The player at a device: hover, tip and clicks.
#include "Game/scene/cGameDevice.h"

#include "Base/cClipPicture.h"
#include "Data/sDeviceConfig.h"
#include "Data/sProductConfig.h"
#include "Game/cCafeVisit.h"
#include "Game/cCafeRegime.h"
#include "Game/cTutorial.h"
#include "Game/iCafeHud.h"
#include "Game/sTut.h"
#include "Game/scene/cBillboardAnimation.h"
#include "Game/scene/cDeviceTip.h"
#include "Game/scene/cGarbage.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/iServingTableList.h"
#include "Game/ui/cGameHand.h"
#include "Game/ui/iCafeWindows.h"
#include "scene/scenePickInfo.h"
#include "scene/sceneScene.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

#include <algorithm>
#include <string>

using tez::Bool;
using tez::Int;
using tez::UInt;

namespace
{
    // The waiter's serving-table list _list (null: none) is shown under the
    // pointer.
    bool isTableListUnderPointer(const iServingTableList& _list)
    {
        return _list.isShown() && _list.isUnderCursor();
    }

    // The tutorial's current tip is _id's.
    bool isCurrentTip(cTutorial& _tutorial, const char* _id)
    {
        // The null test matters: with no tip up, an _id that has no tip either would otherwise
        // compare equal.
        const sTutorialTip* current = _tutorial.getCurrentTip();
        return current && current == sTut(&_tutorial, _id).mTip;
    }

    // One click a tutorial tip lets through: the device's configuration Id
    // while that tip is up, and whether the click finishes the tip.
    struct sTaughtClick
    {
        const char* configId;
        const char* tip;
        bool finishes;
    };

    // The tutorial teaches on the espresso machine a new café stands with
    // ("espresso") and on its twin ("espresso1") alike.
    // While a pausing tip is up.
    const sTaughtClick kPauseClicks[] = {{"espresso", "component_order", true},
                                         {"espresso1", "component_order", true},
                                         {"icecream_case1", "component_order", true},
                                         {"icecream_case1", "click_hand", true},
                                         {"tea_machine1", "click_hand", true}};
    // While the café is still learning to serve ("give_task" not done).
    // These tips end on what the click does, not on the click: the brewing
    // starts, the cup goes into the hand (finishTaughtStep).
    const sTaughtClick kServingGateClicks[] = {{"espresso", "click_cofem", false},
                                               {"espresso1", "click_cofem", false},
                                               {"espresso", "take_cup", false},
                                               {"espresso1", "take_cup", false},
                                               {"icecream_case1", "give_cruassan", false}};

    // Whether one of _clicks lets the device _configId's click through
    // _tutorial (null: none, nothing passes); a passing click finishes its
    // tip when it says so.
    template <size_t N>
    bool passes(cTutorial* _tutorial, const sTaughtClick (&_clicks)[N], const tez::String& _configId)
    {
        if (!_tutorial)
            return false;
        // One device may have several rows, told apart by the tip that is up: "icecream_case1"
        // passes during "component_order" and during "click_hand", but during another tip its
        // click is held back.
        for (const sTaughtClick& click : _clicks)
        {
            if (_configId != click.configId || !isCurrentTip(*_tutorial, click.tip))
                continue;
            if (click.finishes)
                _tutorial->finishStep(sTut(_tutorial, click.tip).mTip);
            return true;
        }
        return false;
    }

    // The new café's espresso machine or its twin, on which the first
    // serve is taught.
    bool isTeachingMachine(const tez::String& _configId)
    {
        return _configId == "espresso" || _configId == "espresso1";
    }

    // The tip _id of _tutorial (null: none) ends when it is the current one:
    // what it asked has been done.
    void finishTaughtStep(cTutorial* _tutorial, const char* _id)
    {
        if (_tutorial && isCurrentTip(*_tutorial, _id))
            _tutorial->finishStep(sTut(_tutorial, _id).mTip);
    }
}

// Callers test the result for null before using it.
iCafeHud* cGameDevice::cafeHud() const
{
    const iCafe& cafe = visit().get<iCafe>();
    return cafe.getHud();
}

iCafeWindows* cGameDevice::cafeWindows() const
{
    const iCafe& cafe = visit().get<iCafe>();
    return &cafe.windows();
}

Int cGameDevice::cafeRegime() const
{
    const iCafe& cafe = visit().get<iCafe>();
    return cafe.getRegime().get();
}

void cGameDevice::hovered(const OIS::MouseEvent& _event, tez::sPickInfo& _info)
{
    try
    {
        cGameDecor::hovered(_event, _info);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::hovered");
    }
}

// The tip gives way to a tutorial tip, and to the HUD, the serving-table list or the device shop
// lying under the pointer.
Bool cGameDevice::isTipBlocked() const
{
    const cTutorial* tutorial = visit().askAfter<cTutorial>();
    if (tutorial && tutorial->getCurrentTip())
        return true;
    const iCafeHud* hud = cafeHud();
    if ((hud && hud->isMouseOn()) || isTableListUnderPointer(visit().get<iServingTableList>()))
        return true;
    const iCafeWindows* windows = cafeWindows();
    return windows && windows->isPointerOver(iCafeWindows::eWindow::DeviceShop);
}

void cGameDevice::hideTip()
{
    if (mTip && mTip->isOwnVisible())
        mTip->hideAnimated();
}

// Runs on each pointer move over the device, so tip and highlight follow the pointer from one
// output to the next, and both go as soon as something blocks the tip.
void cGameDevice::mouseMoved(const OIS::MouseEvent& _event, tez::sPickInfo& _info)
{
    try
    {
        cGameDecor::mouseMoved(_event, _info);
        // Sub-index 0 is the device's body and stands for output 0 here; portions count from 1, so
        // sub-index 3 is output 2. serveClick gets the body as -1 instead, because there it has to
        // choose an output.
        const Int output = _info.mSubIndex == 0 ? 0 : _info.mSubIndex - 1;
        // An output without a product is handled like a blocked tip, so an empty slot never shows
        // one.
        if (!mTip || isTipBlocked() || !outputProduct(output))
        {
            hideTip();
            highlightOutput(-1);
            return;
        }
        updateTipContent(output);
        mTip->showAnimated(true);
        // A device that does not load is highlighted as a whole, not by the single output.
        if (!usesLoading())
        {
            if (mDeviceAnimation)
                mDeviceAnimation->setHighlighted(true);
            return;
        }
        highlightOutput(output);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::mouseMoved");
    }
}

// Lights the item of _output and darkens the others; -1 matches no item and so darkens them all.
void cGameDevice::highlightOutput(Int _output)
{
    for (UInt output = 0; output < kOutputCount; ++output)
        if (mItemsAnimations[output])
            mItemsAnimations[output]->setHighlighted(Int(output) == _output);
}

void cGameDevice::unhovered(const OIS::MouseEvent& _event, tez::sPickInfo& _info)
{
    try
    {
        cGameDecor::unhovered(_event, _info);
        hideTip();
        highlightOutput(-1);
        if (mDeviceAnimation)
            mDeviceAnimation->setHighlighted(false);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::unhovered");
    }
}

// Null for a missing configuration, an index out of range or an empty slot. Callers pass unchecked
// indexes and use the null as their test.
const sProductConfig* cGameDevice::outputProduct(Int _output) const
{
    if (!mConfig || _output < 0 || _output >= Int(kOutputCount))
        return nullptr;
    return mConfig->mOutputs[size_t(_output)];
}

void cGameDevice::updateTipContent(Int _output)
{
    try
    {
        if (!mTip)
            return;
        mTip->setOutput(_output);
        const sProductConfig* product = outputProduct(_output);
        if (!product)
        {
            hideTip();
            return;
        }
        if (cClipPicture* icon = mTip->getSubPicture("icon"))
        {
            // The size is set even when the product has no small icon.
            icon->setSize(product->mIconSmall.getSize());
            // A product the database gives no small icon leaves the picture as it is.
            if (!product->mIconSmall.getPicture().empty())
                product->mIconSmall.apply(icon);
            icon->markChanged();
        }
        if (tez::cTextLine* name = mTip->getSubText("name"))
            name->setString(product->mName);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::updateTipContent");
    }
}

void cGameDevice::sceneStateChanged()
{
    try
    {
        cGameDecor::sceneStateChanged();
        const tez::cScene* scene = getScene();
        // A device taken out of its scene, or whose scene has stopped processing, must not keep a
        // tip on show.
        if (mTip && !(scene && scene->isProcessing()))
            hideTip();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::sceneStateChanged");
    }
}

void cGameDevice::disabled()
{
    try
    {
        // Hidden at once, without the animation hideTip uses.
        if (mTip)
            mTip->hide();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::disabled");
    }
}

// Asking can change the tutorial: each row of kPauseClicks finishes its tip when it matches. Call
// it only for a real click, as mousePressed does.
Bool cGameDevice::passesTutorialPause() const
{
    return passes(visit().askAfter<cTutorial>(), kPauseClicks, getConfigId());
}

// Once "give_task" is done the table is not consulted. Its rows finish no tip, so asking here
// leaves the tutorial as it was.
Bool cGameDevice::passesServingGate() const
{
    cTutorial* tutorial = visit().askAfter<cTutorial>();
    return sTut(tutorial, "give_task").isDone() || passes(tutorial, kServingGateClicks, getConfigId());
}

// One press has one meaning, settled by the order of the tests: blocked by something in front or
// by the tutorial, then sale, then the start of a drag, then garbage, then serving. Moving a test
// changes which meaning wins.
void cGameDevice::mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info)
{
    try
    {
        cGameDecor::mousePressed(_event, _button, _info);
        iCafeHud* hud = cafeHud();
        const Int regime = cafeRegime();
        if ((hud && hud->isMouseOn()) || regime == cCafeRegime::REGIME_CLOSED ||
            isTableListUnderPointer(visit().get<iServingTableList>()))
            return;
        const cTutorial* tutorial = visit().askAfter<cTutorial>();
        // Stands before the regime branches, so a paused tutorial also holds back picking up and
        // selling.
        if (tutorial && tutorial->isPaused() && !passesTutorialPause())
            return;
        // There is no return after this: if the device is moving by then, the same press also
        // records the start of the drag below.
        if (regime == cCafeRegime::REGIME_MOVING && hud && hud->getMovingActor() != this)
            pickUp(*hud);
        if (regime == cCafeRegime::REGIME_SELLING || regime == cCafeRegime::REGIME_WAREHOUSE)
        {
            if (iCafeWindows* windows = cafeWindows())
            {
                iCafeWindows::sOpen sale;
                sale.mDevice = this;
                windows->open(iCafeWindows::eWindow::SellDialog, sale);
            }
            return;
        }
        if (mIsMoving)
        {
            // Snapshot of the press that the drag is measured against: processDrag compares the
            // pointer with mPressMousePos, dragTo uses mStartPos and mPressFloorPoint, and
            // mouseReleased falls back to mPressCell. The floor point is computed from
            // mPressMousePos, so that has to be set first.
            mPressMousePos = mousePosition();
            mPressCell = getCellPos();
            mPressFloorPoint = floorPointUnder(mPressMousePos);
            mStartPos = getOffsetFromStart();
            mIsPressed = true;
            return;
        }
        if (!passesServingGate() || isCooking())
            return;
        // A device with garbage piles never serves by click.
        if (!mGarbage.empty())
            return hideFirstGarbagePile();
        // The body (sub-index 0) becomes -1 and the first portion (1) becomes output 0.
        if (regime == cCafeRegime::REGIME_OPEN || regime == cCafeRegime::REGIME_DAY_END)
            serveClick(_info.mSubIndex - 1);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::mousePressed");
    }
}

// Clears one visible pile per click. The pile is only hidden and its entry stays in mGarbage, and
// mousePressed turns clicks away from serving for as long as that map has entries.
void cGameDevice::hideFirstGarbagePile()
{
    const auto pile = std::find_if(mGarbage.begin(), mGarbage.end(),
                                   [](const auto& _entry) { return _entry.second->isVisible(); });
    if (pile == mGarbage.end())
        return;
    pile->second->setVisible(false, false);
    tez::log::info("Device '" + getConfigId() + "' clears away a garbage pile at the player's click");
    onGarbageClicked();
}

// Turns a click into the one thing the device can do for it: hand over a ready portion, or else
// cook, load or supply, depending on its kind. _output is the portion clicked, or -1 for the body.
void cGameDevice::serveClick(Int _output)
{
    if (_output >= 0 && getReadyCount(_output) > 0)
    {
        takeIntoHand(_output);
        return;
    }
    if (_output == -1)
    {
        _output = 0;
        // Finds the first output that has a product but nothing ready. With products in slots 0
        // and 1 and ready counts of 2 and 0, a click on the body works on output 1. Slots without
        // a product are skipped, so they never count as empty stock.
        while (_output < Int(kOutputCount) && !(outputProduct(_output) && getReadyCount(_output) == 0))
            ++_output;
        // Every output is stocked: a click on the device's body takes what
        // it holds, as a click on the portion itself does, a wished one first.
        if (_output == Int(kOutputCount))
        {
            // Negative when no output has anything to take, and then the click does nothing.
            const Int ready = takeableOutput();
            if (ready >= 0)
                takeIntoHand(ready);
            return;
        }
    }
    // Cooking does not depend on which output was found empty: the amount comes from the
    // configuration.
    if (isCookingDevice())
    {
        tez::log::info("Device '" + getConfigId() + "' cooks " + std::to_string(mConfig->mOutputCount) +
                       " at the player's click, at " + describeCell());
        startCooking(mConfig->mOutputCount);
        if (isTeachingMachine(getConfigId()))
            finishTaughtStep(visit().askAfter<cTutorial>(), "click_cofem");
    }
    else if (usesLoading())
        loadAtPlayersClick(_output);
    else
        supplyIntoHand(_output);
}

tez::cVector2 cGameDevice::handStartPoint() const
{
    // (0, 0) tells the hand not to fly the product in.
    return hasScreenPos() ? getScreenPos() : tez::cVector2(0, 0);
}

// A wished output comes first, then the lowest-numbered one with a product and stock; -1 when
// there is none.
Int cGameDevice::takeableOutput() const
{
    const Int wished = wishedOutput(true);
    if (wished >= 0)
        return wished;
    for (Int output = 0; output < Int(kOutputCount); ++output)
        if (outputProduct(output) && getReadyCount(output) > 0)
            return output;
    return -1;
}

void cGameDevice::takeIntoHand(Int _output)
{
    cGameHand& hand = visit().get<cGameHand>();
    const sProductConfig* product = outputProduct(_output);
    // The hand is asked before anything changes, so a refused product stays in the device's stock.
    if (!product || !hand.canAddProduct(*product))
        return;
    hand.addProduct(*product, handStartPoint());
    // Lowered only after the hand has the product: 3 ready become 2, and the log line below reads
    // the new count.
    setReadyCount(_output, getReadyCount(_output) - 1, false);
    tez::log::info("Device '" + getConfigId() + "' gives '" + product->mId + "' into the player's hand, " +
                   std::to_string(getReadyCount(_output)) + " left");
    if (isTeachingMachine(getConfigId()))
        finishTaughtStep(visit().askAfter<cTutorial>(), "take_cup");
    if (getConfigId() == "icecream_case1")
        finishTaughtStep(visit().askAfter<cTutorial>(), "give_cruassan");
}

// Gives a product without touching the ready counts, for devices that neither cook nor load. What
// the hand does with it depends on whether a finger is selected.
void cGameDevice::supplyIntoHand(Int _output)
{
    cGameHand& hand = visit().get<cGameHand>();
    const sProductConfig* product = outputProduct(_output);
    if (!product)
        return;
    // With no finger selected the product goes in as a component, and the bonus is shown only if
    // the hand took it. With a finger selected it is added as a product of its own, with no bonus.
    if (hand.getSelectedFinger() == cGameHand::kNoFinger)
    {
        if (hand.addComponent(*product, handStartPoint()))
            showComponentBonus();
    }
    else if (hand.canAddProduct(*product))
        hand.addProduct(*product, handStartPoint());
}

void cGameDevice::onGarbageClicked()
{
    // Clearing garbage at other times leaves the tutorial alone, since only the current tip is
    // finished.
    finishTaughtStep(visit().askAfter<cTutorial>(), "click_garbage");
}

void cGameDevice::showComponentBonus()
{
    try
    {
        if (iCafeHud* hud = cafeHud())
            hud->showPayment(*this, mBonusOffset, kComponentBonus, 0);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::showComponentBonus");
    }
}
