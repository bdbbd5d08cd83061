// The courier's states, from an accepted order to its end. T is the courier
// class; it gives the order it works on, its home cell, its displays, its
// red time, its bag and the order's end (finishOrder, payOrder).
//
//   ProcessWaitOrder: the walk to the phone, the wait for the products,
//     then the walk home of a lost order or ProcessDeliverOrder
//   ProcessDeliverOrder: DeliverOrder (the walk home with the bag and the
//     time away), ProcessPayOrder, the walk home
//   ProcessPayOrder: the walk back to the phone, then the payment
#pragma once

#include "Base/timeToString.h"
#include "Game/cCafeVisit.h"
#include "Game/scene/cCourierManager.h"
#include "Game/scene/cPhone.h"
#include "Game/scene/courierOrders.h"
#include "Game/scene/iCourierDisplays.h"
#include "Game/scene/sPhoneOrder.h"
#include "Game/scene/logic/PersonageStateAnimation.h"
#include "Game/scene/logic/PersonageStateMove.h"
#include "Game/scene/logic/PersonageStateServiceLeaf.h"
#include "Game/scene/logic/cActorStateCompound.h"
#include "utils/tezLog.h"

#include <OgreMath.h>
#include <OgreQuaternion.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace courierStates
{
    // The bag's hold on the courier's right wrist.
    const char* const kBagBone = "Wrist_R";
    const tez::Vector3 kBagOffset(7.0f, -3.0f, 0.0f);
    constexpr tez::Float kBagTurnDegrees = -90.0f;
    // The wait timer pulses by this share of its size, this often a second.
    constexpr tez::Float kPulseShare = 0.1f;
    constexpr tez::Float kPulseRate = 1.5f;

    // The placed phone; null when the visit's café has none.
    inline cPhone* phone(const cCafeVisit& _visit)
    {
        const iCafe& cafe = _visit.get<iCafe>();
        return dynamic_cast<cPhone*>(cafe.findDeviceByConfigName(courierOrders::kPhoneConfigName));
    }

    // Where the courier stands at the phone: its use cell; null without a
    // phone or one (a description without a use cell is warned of).
    inline const sPoleCell* phoneCell(const cCafeVisit& _visit)
    {
        cPhone* placed = phone(_visit);
        if (!placed)
            return nullptr;
        const sPoleCell* cell = personageStates::deviceCell(_visit, placed, sActionPoint::ROLE_USE);
        if (!cell)
            tez::log::warning("The phone has no use cell on the floor: the courier cannot go to it");
        return cell;
    }

    inline cCourierManager& manager(const cCafeVisit& _visit)
    {
        return _visit.get<cCourierManager>();
    }
}

// Waits at the phone, a random idle animation looping, until every product
// of the order has been handed over or the wait time has run out. The
// time left shows over the courier and pulses in red from its red time on.
template <typename T>
class cPersonageStateWaitOrder : public cPersonageStateAnimation<T>
{
public:
    // The wait time of the phone's order for the courier's level.
    explicit cPersonageStateWaitOrder(T* _owner)
        : cPersonageStateAnimation<T>(_owner),
          mTimeLeft(tez::Float(courierStates::manager(_owner->visit()).getCurrentOrder().mWaitTime))
    {
        if (mTimeLeft <= 0.0f)
        {
            tez::log::warning("The phone's order gives the courier no time to wait for its products: it waits " +
                              std::to_string(int(T::kDefaultWaitTime)) + " seconds");
            mTimeLeft = T::kDefaultWaitTime;
        }
    }

    void startImpl() override
    {
        T* owner = this->getOwner();
        cCourierManager& manager = courierStates::manager(owner->visit());
        manager.setWaitTime(mTimeLeft);
        owner->setCurrentOrder(manager.getAcceptedOrder());
        this->mAnimationName.clear();
        owner->getRandomIdleAnimation(this->mAnimationName);
        this->mLoop = true;
        this->playAnimation();
        this->face(0.0f);
        if (iCourierDisplays* displays = owner->getDisplays())
        {
            displays->setWaitTime(timeToString(mTimeLeft));
            if (owner->getCurrentOrder())
                displays->showWishes(owner->getCurrentOrder()->mEntries);
        }
    }
    void updateImpl(tez::Float _dt) override
    {
        this->mElapsed += _dt;
        T* owner = this->getOwner();
        cCourierManager& manager = courierStates::manager(owner->visit());
        if (manager.getWaitTime() == 0.0f)
            return;
        iCourierDisplays* displays = owner->getDisplays();
        mTimeLeft = std::max(mTimeLeft - _dt, 0.0f);
        if (mTimeLeft <= owner->getRedTime())
        {
            mPulseTime += _dt;
            mPulsedMultiplier = 1.0f + courierStates::kPulseShare *
                                           std::sin(mPulseTime * Ogre::Math::TWO_PI * courierStates::kPulseRate);
            if (displays)
                displays->pulseWaitTime(mPulsedMultiplier);
        }
        manager.setWaitTime(mTimeLeft);
        if (displays)
            displays->setWaitTime(timeToString(mTimeLeft));
    }
    void stopImpl() override
    {
        if (iCourierDisplays* displays = this->getOwner()->getDisplays())
        {
            displays->hideWishes();
            displays->hideWaitTip();
            displays->restoreWaitTime();
        }
    }
    tez::Bool isFinished() const override
    {
        const T* owner = this->getOwner();
        return courierStates::manager(owner->visit()).getWaitTime() == 0.0f || !owner->isOrderMissingProducts();
    }

    tez::Float getTimeLeft() const { return mTimeLeft; }
    // The timer's size against its size at the start (1 before it pulses).
    tez::Float getPulsedMultiplier() const { return mPulsedMultiplier; }

private:
    tez::Float mTimeLeft;
    tez::Float mPulseTime = 0.0f;
    tez::Float mPulsedMultiplier = 1.0f;
};

// Walks home with the bag in its right hand, vanishes there and stays away
// until the delivery time is over (or the player paid to call it back).
template <typename T>
class cPersonageStateDeliverOrder : public cPersonageStateMove<T>
{
public:
    cPersonageStateDeliverOrder(T* _owner, const sPoleCell* _home, tez::Float _time)
        : cPersonageStateMove<T>(_owner, _home), mTimeLeft(_time)
    {
    }

    void startImpl() override
    {
        cPersonageStateMove<T>::startImpl();
        T* owner = this->getOwner();
        cCourierManager& manager = courierStates::manager(owner->visit());
        manager.setDeliveryTime(mTimeLeft);
        manager.setWaitTime(0.0f);
        tez::log::info(personageStates::who(*owner) + " sets off with the delivery for " +
                       std::to_string(int(mTimeLeft)) + " s");
        owner->attachToBone(courierStates::kBagBone, owner->getBagMesh(), owner->getBagMaterial(),
                            courierStates::kBagOffset,
                            Ogre::Quaternion(Ogre::Degree(courierStates::kBagTurnDegrees), Ogre::Vector3::UNIT_Y));
        owner->playAnimation(owner->getMoveOrderAnimation(), true, -1.0f);
    }
    void updateImpl(tez::Float _dt) override
    {
        cPersonageStateMove<T>::updateImpl(_dt);
        T* owner = this->getOwner();
        cCourierManager& manager = courierStates::manager(owner->visit());
        if (manager.getDeliveryTime() != 0.0f)
        {
            mTimeLeft = std::max(mTimeLeft - _dt, 0.0f);
            manager.setDeliveryTime(mTimeLeft);
        }
        if (cPersonageStateMove<T>::isFinished() && owner->isVisible())
            owner->setVisible(false, true);
    }
    void stopImpl() override
    {
        cPersonageStateMove<T>::stopImpl();
        this->getOwner()->detachFromBones();
    }
    tez::Bool isFinished() const override
    {
        return courierStates::manager(this->getOwner()->visit()).getDeliveryTime() == 0.0f;
    }

    tez::Float getTimeLeft() const { return mTimeLeft; }

private:
    tez::Float mTimeLeft;
};

// Back from the delivery: shown again, the courier walks to the phone,
// only while the café is open, and pays the order's price there. Without a
// phone it pays at once.
template <typename T>
class cPersonageStateProcessPayOrder : public cActorStateCompound<T>
{
public:
    explicit cPersonageStateProcessPayOrder(T* _owner) : cActorStateCompound<T>(_owner) {}

    void startImpl() override
    {
        T* owner = this->getOwner();
        const sPoleCell* cell = courierStates::phoneCell(owner->visit());
        if (!cell)
            return;
        owner->setVisible(true, true);
        this->pushChild(std::make_unique<cPersonageStateMove<T>>(owner, cell));
    }
    void updateImpl(tez::Float _dt) override
    {
        if (personageStates::regime(this->getOwner()->visit()) == cCafeRegime::REGIME_OPEN)
            cActorStateCompound<T>::updateImpl(_dt);
    }
    void stopImpl() override
    {
        cActorStateCompound<T>::stopImpl();
        T* owner = this->getOwner();
        // Back without a phone to walk to, it comes back into sight all the same.
        if (!owner->isVisible())
            owner->setVisible(true, true);
        owner->payOrder();
    }
};

// The delivery, the payment and the walk home; its end ends the order.
template <typename T>
class cPersonageStateProcessDeliverOrder : public cActorStateCompound<T>
{
public:
    explicit cPersonageStateProcessDeliverOrder(T* _owner) : cActorStateCompound<T>(_owner) {}

    void startImpl() override
    {
        T* owner = this->getOwner();
        const tez::Float time = tez::Float(courierStates::manager(owner->visit()).getCurrentOrder().mTime);
        this->pushChild(std::make_unique<cPersonageStateDeliverOrder<T>>(owner, owner->getHomeCell(), time),
                        &cPersonageStateProcessDeliverOrder::onDeliverStopped);
    }
    void stopImpl() override
    {
        cActorStateCompound<T>::stopImpl();
        this->getOwner()->finishOrder(true);
    }

    void onDeliverStopped(cActorState<T>*)
    {
        this->getOwner()->detachFromBones();
        this->pushChild(std::make_unique<cPersonageStateProcessPayOrder<T>>(this->getOwner()),
                        &cPersonageStateProcessDeliverOrder::onPayStopped);
    }
    void onPayStopped(cActorState<T>*)
    {
        T* owner = this->getOwner();
        if (const sPoleCell* home = owner->getHomeCell())
            this->pushChild(std::make_unique<cPersonageStateMove<T>>(owner, home));
    }
};

// One accepted order: the salary, the walk to the phone, the wait for the
// products, then the delivery or, when the time ran out, the walk home.
// Its end ends the order; without a phone it ends at once.
template <typename T>
class cPersonageStateProcessWaitOrder : public cActorStateCompound<T>
{
public:
    explicit cPersonageStateProcessWaitOrder(T* _owner) : cActorStateCompound<T>(_owner) {}

    void startImpl() override
    {
        T* owner = this->getOwner();
        const sPoleCell* cell = courierStates::phoneCell(owner->visit());
        if (!cell)
            return;
        owner->paySalary();
        this->pushChild(std::make_unique<cPersonageStateMove<T>>(owner, cell));
        this->pushChild(std::make_unique<cPersonageStateWaitOrder<T>>(owner),
                        &cPersonageStateProcessWaitOrder::onWaitStopped);
    }
    void stopImpl() override
    {
        cActorStateCompound<T>::stopImpl();
        this->getOwner()->finishOrder(false);
    }

    void onWaitStopped(cActorState<T>*)
    {
        T* owner = this->getOwner();
        if (courierStates::manager(owner->visit()).getWaitTime() == 0.0f)
        {
            tez::log::info(personageStates::who(*owner) + " lost the order: its products did not come in time");
            if (const sPoleCell* home = owner->getHomeCell())
                this->pushChild(std::make_unique<cPersonageStateMove<T>>(owner, home));
        }
        else
            this->pushChild(std::make_unique<cPersonageStateProcessDeliverOrder<T>>(owner));
    }
};
