/*
 * Runs a cycle of ringing and pausing that brings in courier orders, and turns clicks into offers.
 * In a frame, process first shows the ring as shouldRing judges it and then lets countDown move
 * the timers, so a timer that runs out changes the ring one frame later. The pause is kept in
 * cCourierManager, the ring window here in mRingTime. A click goes through mouseReleased to
 * showPhoneTip, which fills the single order in mOrder and hands it to the dialog; the answer
 * comes back through onOrderAccepted or onOrderRefused.
 */
#include "Game/scene/cPhone.h"

#include "Base/timeToString.h"
#include "Data/gameDbXml.h"
#include "Data/sRecipeConfig.h"
#include "Game/cCafeRegime.h"
#include "Game/cCafeVisit.h"
#include "Game/cTutorial.h"
#include "Game/cWishGenerator.h"
#include "Game/iCafeHud.h"
#include "Game/iComicsPlayer.h"
#include "Game/sTut.h"
#include "Game/scene/cBillboardAnimation.h"
#include "Game/scene/cCourierManager.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/iCafeViews.h"
#include "Game/scene/iPhoneDialog.h"
#include "Game/scene/iPhoneDisplays.h"
#include "Game/scene/sPhoneOrder.h"
#include "Game/visitProgress.h"
#include "sound/tezSoundManager.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <cmath>

namespace
{
    const char* const kCourierOrderTip = "courier_order";

    // A courier at work whose salary the money covers.
    tez::Bool canPayCourier(const cCourierManager& _manager)
    {
        // The visit is reached through the courier, so the null test must come first. Money equal
        // to the salary is enough: 50 against 50 passes.
        const cGamePersonal* courier = _manager.findCourier();
        return courier && visitProgress::getMoney(courier->visit()) >= courier->getSalary();
    }


    void setBillboardVisible(cBillboardAnimation* _billboard, tez::Bool _visible)
    {
        // showRinging asks for the same state frame after frame, so setVisible is called only on a
        // change. A null billboard is skipped.
        if (_billboard && _billboard->isVisible() != _visible)
            _billboard->setVisible(_visible);
    }
}

cPhone::cPhone(const tez::String& _name, cCafeVisit& _visit) : cGameDevice(_name, _visit), mOrder(std::make_unique<sPhoneOrder>())
{
}

cPhone::~cPhone()
{
    iPhoneDialog& dialog = visit().get<iPhoneDialog>();
    // offerOrder gave the dialog a reference to this phone, which must be dropped before the phone
    // is gone.
    dialog.forgetPhone(*this);
    if (mRingSound)
        mRingSound->stop();
}

void cPhone::readOrdersByLevel(tez::iXml* _list)
{
    // The first entry's times start from a template's defaults; later ones
    // from the entry before.
    sCourierOrder entry;
    tez::iXml* child = nullptr;
    for (tez::UInt i = 0; _list->getChild(i, child); ++i)
    {
        // Only the three product ranges start from zero for each entry, so a product left out is
        // not inherited. The level, the price coefficient and both times are not reset here.
        entry.mDrink = tez::cVector2(0, 0);
        entry.mCake = tez::cVector2(0, 0);
        entry.mIceCream = tez::cVector2(0, 0);
        gamedb::read(*child, "level", entry.mLevel);
        gamedb::read(*child, "drink", entry.mDrink);
        gamedb::read(*child, "cake", entry.mCake);
        gamedb::read(*child, "icecream", entry.mIceCream);
        gamedb::read(*child, "price_coeff", entry.mPriceCoeff);
        gamedb::read(*child, "time", entry.mTime);
        gamedb::read(*child, "wait_time", entry.mWaitTime);
        mOrdersByLevel.push_back(entry);
    }
}

void cPhone::loadXML(tez::iXml* _xml)
{
    try
    {
        cGameDevice::loadXML(_xml);
        // A repeated load replaces the templates instead of adding to them.
        mOrdersByLevel.clear();
        tez::iXml* list = nullptr;
        if (_xml->getChild("OrdersByLevel", list))
            readOrdersByLevel(list);

        iCafeViews& views = visit().get<iCafeViews>();
        tez::iXml* stateTips = nullptr;
        _xml->getChild("StateTips", stateTips);
        mDisplays = views.makePhoneDisplays(*this, stateTips);
        mTipShown = false;

        tez::String ringSound;
        gamedb::readRaw(*_xml, "ring_sound", ringSound);
        tez::iSoundManager* sound = visit().askAfter<tez::iSoundManager>();
        // Without a file name or a sound manager mRingSound stays as it is, possibly null, which
        // is why its users test it.
        if (!ringSound.empty() && sound)
        {
            tez::SoundPtr ring = sound->createSound(ringSound, false, true);
            if (ring != mRingSound)
                mRingSound = ring;
        }
        // The default goes in before the read, so that a value from an earlier load does not
        // survive.
        mNewOrderTime = kDefaultNewOrderTime;
        gamedb::read(*_xml, "NewOrderTime", mNewOrderTime);
        // The window starts full, so the first ring needs no pause before it if the manager's
        // delay is 0.
        mRingTime = mNewOrderTime;
    }
    catch (...)
    {
        tez::rethrowTraced("cPhone::loadXML");
    }
}

tez::Bool cPhone::shouldRing() const
{
    const cCourierManager& manager = visit().get<cCourierManager>();
    // Comparing the timers with exactly 0 works because countDown clamps them to 0.0f and leaves
    // no small or negative rest.
    return cafeRegime() == cCafeRegime::REGIME_OPEN && manager.getNextOrderDelay() == 0.0f &&
           !manager.getAcceptedOrder() && !manager.isOrderTaken() && mRingTime != 0.0f && canPayCourier(manager) &&
           (cafeHud() && cafeHud()->isHudEnabled());
}

void cPhone::showRinging(tez::Bool _ringing)
{
    // Tested against the old mRinging, before it is overwritten, so that a ring is logged once at
    // its start and not on each frame.
    if (_ringing && !mRinging)
        tez::log::info("The phone rings");
    mRinging = _ringing;
    if (_ringing)
    {
        sTut(visit().askAfter<cTutorial>(), kCourierOrderTip).showOnActor(this);
        if (mDisplays)
            mDisplays->showNewOrder();
        // Playing a sound that plays already goes on where it is.
        if (mRingSound)
            mRingSound->play();
    }
    else
    {
        if (mDisplays)
            mDisplays->hideNewOrder();
        if (mRingSound)
            mRingSound->stop();
    }
    // The two billboards get opposite states, so the phone swaps one picture for the other.
    setBillboardVisible(getDeviceAnimation(), !_ringing);
    setBillboardVisible(getWorkAnimation(), _ringing);
}

void cPhone::countDown(tez::Float _seconds)
{
    cCourierManager& manager = visit().get<cCourierManager>();
    // Outside the open regime both timers keep their values and go on from there later.
    if (cafeRegime() != cCafeRegime::REGIME_OPEN)
        return;
    if (manager.getNextOrderDelay() != 0.0f)
    {
        // With 0.5 s of pause left and a frame of 0.75 s, left is -0.25: the delay becomes 0 and
        // the ring window opens at full length. The overshoot is dropped, but the same call goes
        // on to take this frame off the window, so 15 s becomes 14.25.
        const tez::Float left = manager.getNextOrderDelay() - _seconds;
        manager.setNextOrderDelay(left > 0.0f ? left : 0.0f);
        if (left <= 0.0f)
            mRingTime = mNewOrderTime;
    }
    if (mRingTime != 0.0f)
    {
        mRingTime -= _seconds;
        if (mRingTime <= 0.0f)
        {
            // A window of 0.25 s after a frame of 0.5 s would be -0.25; it is stored as 0, which
            // means that no window runs.
            mRingTime = 0.0f;
            manager.setNextOrderDelay(manager.getOrderTime());
            // A pause of no length would leave the phone silent for good.
            if (manager.getNextOrderDelay() == 0.0f)
                mRingTime = mNewOrderTime;
        }
    }
}

void cPhone::process(tez::Float _seconds)
{
    try
    {
        cGameDevice::process(_seconds);
        // The phone keeps still while a comics plays: no ring, no counting.
        if (visit().get<iComicsPlayer>().isComicsVisible())
        {
            // mRinging keeps its value meanwhile. The sound needs no separate restart, since
            // showRinging calls play again on the first frame after the comics if the phone should
            // still ring.
            if (mRingSound)
                mRingSound->stop();
            return;
        }
        const cCourierManager& manager = visit().get<cCourierManager>();
        // Read once, so that the tip here and the bubble's time at the end show the same value
        // within a frame.
        const tez::Float delivery = manager.getDeliveryTime();
        if (mDisplays)
        {
            if (delivery > 0.0f)
                mDisplays->showDeliveryState(timeToString(delivery));
            else
                mDisplays->hideDeliveryState();
        }
        showRinging(shouldRing());
        // The waves of the ring go round while it rings.
        cBillboardAnimation* waves = getWorkAnimation();
        // At position 1.75 in an animation of 2 s, a step of 0.5 gives 2.25 and wraps to 0.25. The
        // length must be above 0, because fmod by 0 gives no number.
        if (mRinging && waves && waves->getAnimLength() > 0.0f)
            waves->setPosition(std::fmod(waves->getPosition() + _seconds, waves->getAnimLength()));
        countDown(_seconds);
        if (mDisplays && delivery > 0.0f)
            mDisplays->setDeliverTime(timeToString(delivery));
    }
    catch (...)
    {
        tez::rethrowTraced("cPhone::process");
    }
}

void cPhone::hovered(const OIS::MouseEvent& _event, tez::sPickInfo& _info)
{
    cGameDevice::hovered(_event, _info);
    // Both billboards are changed, the hidden one too, so the highlight holds when ringing swaps
    // them under the mouse.
    for (cBillboardAnimation* billboard : {getWorkAnimation(), getDeviceAnimation()})
        if (billboard)
            billboard->setHighlighted(true);
}

void cPhone::unhovered(const OIS::MouseEvent& _event, tez::sPickInfo& _info)
{
    cGameDevice::unhovered(_event, _info);
    for (cBillboardAnimation* billboard : {getWorkAnimation(), getDeviceAnimation()})
        if (billboard)
            billboard->setHighlighted(false);
}

void cPhone::mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info)
{
    cGameDevice::mousePressed(_event, _button, _info);
}

void cPhone::mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info)
{
    try
    {
        cGameDevice::mouseReleased(_event, _button, _info);
        if (!(cafeHud() && cafeHud()->isHudEnabled()))
            return;
        // The step is finished before the checks below, so it counts even when the click opens
        // nothing.
        if (cTutorial* tutorial = visit().askAfter<cTutorial>())
            tutorial->finishStep(sTut(tutorial, kCourierOrderTip).mTip);
        const cCourierManager& manager = visit().get<cCourierManager>();
        // A delivery is looked at first, so its bubble opens even if the money no longer covers
        // the salary or the café has closed.
        if (manager.getDeliveryTime() > 0.0f)
        {
            if (mDisplays)
                mDisplays->showDeliverBubble();
            return;
        }
        if (!canPayCourier(manager) || !isMounted() || cafeRegime() != cCafeRegime::REGIME_OPEN)
            return;
        // Clicks alternate between offering and hiding, by the flag that the dialog's answers also
        // clear.
        showPhoneTip(!mTipShown);
    }
    catch (...)
    {
        tez::rethrowTraced("cPhone::mouseReleased");
    }
}

void cPhone::showPhoneTip(tez::Bool _show)
{
    try
    {
        iPhoneDialog& dialog = visit().get<iPhoneDialog>();
        const cCourierManager& manager = visit().get<cCourierManager>();
        if (!_show)
        {
            // Hiding is not refusing: neither the order nor the pause is touched.
            dialog.hideOrder();
            mTipShown = false;
            return;
        }
        // Leaving here keeps mTipShown as it was, so a later click asks for an offer again.
        if (manager.isOrderTaken() || manager.getNextOrderDelay() != 0.0f ||
            !manager.findCourier())
            return;
        showRinging(false);
        // The same order object serves each offer, so the entries of the last one are cleared
        // before the generator runs.
        mOrder->mEntries.clear();
        cWishGenerator::generateForCourier(visit(), mOrdersByLevel, *mOrder);
        tez::String items;
        for (const auto& entry : mOrder->mEntries)
            if (entry.first)
                items += " '" + entry.first->mId + "' x" + std::to_string(entry.second);
        tez::log::info("The phone offers an order of" + items + " for " + std::to_string(mOrder->mPrice));
        dialog.offerOrder(*mOrder, *this);
        // Set last, so that an exception on the way does not leave the tip marked as shown.
        mTipShown = true;
    }
    catch (...)
    {
        tez::rethrowTraced("cPhone::showPhoneTip");
    }
}

void cPhone::onOrderAccepted()
{
    cCourierManager& manager = visit().get<cCourierManager>();
    // The phone still owns the order and hands over its address. While the manager reports an
    // accepted order, shouldRing stays false.
    manager.setAcceptedOrder(mOrder.get());
    mTipShown = false;
}

void cPhone::onOrderRefused()
{
    mTipShown = false;
    cCourierManager& manager = visit().get<cCourierManager>();
    // The pause starts at its full length, and a delay other than 0 keeps the phone from ringing.
    manager.setNextOrderDelay(manager.getOrderTime());
}

const tez::Bool& cPhone::getTipShown() const
{
    return mTipShown;
}

void cPhone::setTipShown(const tez::Bool& _shown)
{
    mTipShown = _shown;
}
