/*
 * Runs the courier's work as states on its machine and keeps the order it carries, while the
 * courier manager holds what is shared with the phone: the accepted order, whether it is taken,
 * and the delivery time. Unless a tutorial tip is up, a frame steps the machine first and lets
 * checkJob look for new work afterwards. Products come in through giveRecipe, which counts down
 * the order's entries. The order pointer leads either to a record owned elsewhere or to
 * mLoadedOrder, made when a save is read during a delivery; finishOrder clears both and resets the
 * manager.
 */
#include "Game/scene/cCourier.h"

#include "Data/gameDbXml.h"
#include "Data/iArch.h"
#include "Data/sCellPoint.h"
#include "Data/sPersonalConfig.h"
#include "Data/sRecipeConfig.h"
#include "Game/cCafeRegime.h"
#include "Game/cCafeVisit.h"
#include "Game/cTutorial.h"
#include "Game/iAwardCounter.h"
#include "Game/iCafeHud.h"
#include "Game/iQuestEvents.h"
#include "Game/scene/cCourierManager.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/iCafeViews.h"
#include "Game/scene/iCourierDisplays.h"
#include "Game/scene/iPlayerHand.h"
#include "Game/scene/sPhoneOrder.h"
#include "Game/scene/logic/PersonageStateCourier.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

namespace
{
    // The payment flies up from this far over the courier.
    const tez::cVector2 kPaymentOffset(0.0f, -100.0f);
}

cCourier::cCourier(const tez::String& _name, cCafeVisit& _visit) : cGamePersonal(_name, _visit), mStateMachine(this)
{
}

cCourier::~cCourier() = default;

void cCourier::loadXML(tez::iXml* _xml)
{
    try
    {
        cGamePersonal::loadXML(_xml);
        // Reset before the read, so that a red time from an earlier load cannot carry over.
        mRedTime = kDefaultRedTime;
        gamedb::read(*_xml, "RedTime", mRedTime);
        tez::iXml* bag = nullptr;
        if (_xml->getChild("Bag", bag))
        {
            gamedb::readRaw(*bag, "bag_mesh", mBagMesh);
            gamedb::readRaw(*bag, "bag_material", mBagMaterial);
        }
        iCafeViews& views = visit().get<iCafeViews>();
        mDisplays = views.makeCourierDisplays(*this);
        cloneMaterials();
    }
    catch (...)
    {
        tez::rethrowTraced("cCourier::loadXML");
    }
}

void cCourier::process(tez::Float _seconds)
{
    try
    {
        const cTutorial* tutorial = visit().askAfter<cTutorial>();
        if (tutorial && tutorial->getCurrentTip())
            return;
        mStateMachine.update(_seconds);
        cGamePersonal::process(_seconds);
        const tez::Int regime = personageStates::regime(visit());
        if (regime == cCafeRegime::REGIME_OPEN || regime == cCafeRegime::REGIME_DAY_END)
            checkJob();
    }
    catch (...)
    {
        tez::rethrowTraced("cCourier::process");
    }
}

tez::Bool cCourier::checkJob()
{
    try
    {
        cCourierManager& manager = visit().get<cCourierManager>();
        // The accepted order stays set in the manager while it is worked on. Without this test the
        // branch below would start the wait for it anew on each frame.
        if (manager.isOrderTaken())
            return false;
        if (manager.getAcceptedOrder())
        {
            manager.setOrderTaken(true);
            tez::log::info(personageStates::who(*this) + " takes the phone order");
            mStateMachine.switchState(std::make_unique<cPersonageStateProcessWaitOrder<cCourier>>(this));
            return true;
        }
        const sPoleCell* home = getHomeCell();
        // Cells are compared by address. A courier with an empty machine, standing off its home
        // cell, gets one walk pushed; on the next frames the machine is busy and the check further
        // down returns false. A null home cell skips the walk and leads to idling where it stands.
        if (!mStateMachine.getCurrent() && home && getCellPos() != home)
        {
            iCafe& cafe = visit().get<iCafe>();
            // Nothing has been pushed yet at this point, so the machine stays empty and the walk
            // home is tried again on the next frame.
            if (cafe.keepPersonalApart(this))
                return true;
            if (mDisplays)
                mDisplays->hideWaitTip();
            mStateMachine.pushState(std::make_unique<cPersonageStateMove<cCourier>>(this, home));
            return true;
        }
        if (mStateMachine.getCurrent())
            return false;
        mStateMachine.pushState(std::make_unique<cPersonageStateIdle<cCourier>>(this, 0.0f));
        return false;
    }
    catch (...)
    {
        tez::rethrowTraced("cCourier::checkJob");
    }
}

void cCourier::mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info)
{
    try
    {
        cGamePersonal::mousePressed(_event, _button, _info);
        const cCourierManager& manager = visit().get<cCourierManager>();
        // A wait time other than 0 in the manager is the sign that a courier is waiting at the
        // phone.
        if (manager.getWaitTime() != 0.0f && mDisplays)
            mDisplays->reopenWishes();
        iPlayerHand& hand = visit().get<iPlayerHand>();
        tez::Bool refused = false;
        hand.acquire(*this, refused);
    }
    catch (...)
    {
        tez::rethrowTraced("cCourier::mousePressed");
    }
}

void cCourier::goOut()
{
    setRapid(true);
    mStateMachine.pushState(std::make_unique<cPersonageStateMoveOut<cCourier>>(this));
}

void cCourier::onRemovedFromScene()
{
    cGamePersonal::onRemovedFromScene();
    const cCourierManager& manager = visit().get<cCourierManager>();
    // Read before the machine is emptied, so that the answer does not depend on what an ending
    // state does to the manager.
    const tez::Bool delivering = manager.getDeliveryTime() != cCourierManager::kNoDelivery;
    mStateMachine.switchState(nullptr);
    // An order accepted but not yet taken is left alone: finishOrder would clear it and start the
    // phone's pause again.
    if (manager.isOrderTaken())
        finishOrder(delivering);
    if (mDisplays)
    {
        mDisplays->hideWishes();
        mDisplays->hideWaitTip();
    }
    detachFromBones();
}

void cCourier::serialize(iArch& _arch)
{
    try
    {
        cGamePersonal::serialize(_arch);
        cCourierManager& manager = visit().get<cCourierManager>();
        float delivery = manager.getDeliveryTime();
        float price = mCurrentOrder ? float(uint32_t(mCurrentOrder->mPrice)) : 0.0f;
        _arch << delivery << price;
        // Writing ends here, and so does reading a save without a delivery; the manager then keeps
        // the values it has.
        if (!_arch.isReading() || _arch.hasFailed() || delivery == cCourierManager::kNoDelivery)
            return;
        // Only a courier at work delivers (a damaged save may say otherwise).
        const iCafe& cafe = visit().get<iCafe>();
        if (!getConfig() || !cafe.hasPersonal(getConfig()->mId))
            return;
        mLoadedOrder = std::make_unique<sPhoneOrder>();
        // A damaged save may hold anything: a price that is no whole number
        // of money in range pays nothing.
        mLoadedOrder->mPrice = price >= 0.0f && price < 4294967296.0f ? tez::UInt(price) : 0;
        // Only the price is filled in. With no entries, the wish count is 0 and no product counts
        // as missing.
        mCurrentOrder = mLoadedOrder.get();
        // It was away: it stays away from its home cell until the delivery
        // is over.
        if (const sPoleCell* home = getHomeCell())
        {
            setCellPos(home->mColumn, home->mRow);
            getMoveSpline().setCurrentCell(getCellPos());
        }
        setVisible(false, true);
        manager.setDeliveryTime(delivery);
        // The taken flag keeps checkJob from seeing a free courier on the next frame and pushing a
        // walk home over the delivery.
        manager.setOrderTaken(true);
        mStateMachine.switchState(std::make_unique<cPersonageStateProcessDeliverOrder<cCourier>>(this));
    }
    catch (...)
    {
        tez::rethrowTraced("cCourier::serialize");
    }
}

cPersonalTaskManager* cCourier::getStaffTasks() const
{
    return visit().askAfter<cPersonalTaskManager>();
}

cTipBase* cCourier::getWishTip() const
{
    return mDisplays ? mDisplays->getWishTip() : nullptr;
}

// Entries stay in the order when their portions reach 0, so the count does not shrink as products
// arrive: two recipes with three portions in all give 2 until the order is over.
tez::UInt cCourier::getWishCount() const
{
    return mCurrentOrder ? tez::UInt(mCurrentOrder->mEntries.size()) : 0;
}

tez::Bool cCourier::giveRecipe(const sRecipeConfig& _recipe, tez::Bool& _substitute)
{
    _substitute = false;
    if (!mCurrentOrder)
        return false;
    for (const auto& entry : mCurrentOrder->mEntries)
        if (entry.first && entry.first->mId == _recipe.mId && entry.second > 0)
        {
            // One call is enough, since onReceiveRecipe goes through all the entries itself;
            // returning at once keeps a recipe listed twice from being counted down twice for each
            // hit.
            onReceiveRecipe(_recipe, false);
            return true;
        }
    return false;
}

void cCourier::onReceiveRecipe(const sRecipeConfig& _recipe, tez::Bool)
{
    if (!mCurrentOrder)
        return;
    // Entries at 0 are passed over, so a count cannot drop below it. With portions 2 and 1,
    // handing over the second recipe leaves 2 and 0, and giveRecipe then refuses another of it.
    for (auto& entry : mCurrentOrder->mEntries)
        if (entry.first && entry.first->mId == _recipe.mId && entry.second > 0)
            --entry.second;
    tez::log::info(personageStates::who(*this) + " is handed '" + _recipe.mId + "'");
    if (mDisplays)
        mDisplays->updateWishes(mCurrentOrder->mEntries);
}

tez::Bool cCourier::isOrderMissingProducts() const
{
    if (!mCurrentOrder)
        return false;
    // An entry without a recipe is ignored: giveRecipe can never match it, so counting it would
    // leave the order incomplete for good.
    for (const auto& entry : mCurrentOrder->mEntries)
        if (entry.first && entry.second > 0)
            return true;
    return false;
}

void cCourier::finishOrder(tez::Bool _delivered)
{
    // The pointer is cleared before the record it may lead to is destroyed. For an order taken
    // from the phone, mLoadedOrder is already empty and the reset does nothing.
    mCurrentOrder = nullptr;
    mLoadedOrder.reset();
    cCourierManager& manager = visit().get<cCourierManager>();
    manager.setOrderTaken(false);
    manager.setAcceptedOrder(nullptr);
    if (_delivered)
        manager.setDeliveryTime(cCourierManager::kNoDelivery);
    manager.setNextOrderDelay(manager.getOrderTime());
}

const sPoleCell* cCourier::getHomeCell() const
{
    const sPersonalConfig* config = getConfig();
    return config ? personageStates::cellAt(visit(), sCellPoint{config->mPreferCellX, config->mPreferCellY}) : nullptr;
}

// Has to run before finishOrder, which drops the order: afterwards the price would be 0 and the
// departure would still be counted.
void cCourier::payOrder()
{
    try
    {
        const tez::Int price = mCurrentOrder ? tez::Int(mCurrentOrder->mPrice) : 0;
        tez::log::info(personageStates::who(*this) + " brings " + std::to_string(price) + " for the delivery");
        const iCafe& cafe = visit().get<iCafe>();
        if (iCafeHud* hud = cafe.getHud())
        {
            // Only the flying sum needs a place on screen; the money is added for a courier out of
            // view as well.
            if (hasScreenPos())
                hud->showPayment(*this, kPaymentOffset, price, 0);
            hud->addMoney(price);
        }
        visit().get<iAwardCounter>().incCounter(iAwardCounter::AWARD_COURIER_DEPARTURES);
        visit().get<iQuestEvents>().incrementTask("deliver_xxx", nullptr, 0);
    }
    catch (...)
    {
        tez::rethrowTraced("cCourier::payOrder");
    }
}
