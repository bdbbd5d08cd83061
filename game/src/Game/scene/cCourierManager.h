// Where the phone and the courier meet over phone orders; they never call
// each other. It holds whether the courier has taken the accepted order, the
// order the player accepted at the phone, and three timers: the delivery
// time left while the courier is out, the time left for handing the
// order's products to the courier at the phone, and the pause before the
// phone may ring again. The phone and the courier's states advance the
// timers; the manager has no frame of its own and nothing saved but the
// delivery time, which the courier's save section carries.
//
// The café module makes the one instance (a second throws "Object already
// exist.") and ends it with the café.
#pragma once

#include "Game/scene/sCourierOrder.h"
#include "utils/tezSingleton.h"

class cCafeVisit;
class cGamePersonal;
struct sPhoneOrder;

class cCourierManager : public tez::cSingleton<cCourierManager>
{
public:
    // Pause between two orders when the courier's salary step gives none.
    static constexpr tez::Float kDefaultOrderTime = 30.0f;
    // The delivery time while no delivery runs.
    static constexpr tez::Float kNoDelivery = -1.0f;

    // No order taken or accepted, no delivery, no wait, no pause; it works
    // with the café of _visit.
    explicit cCourierManager(cCafeVisit& _visit);
    virtual ~cCourierManager();

    // Delivery time left while the courier is out; kNoDelivery when no
    // delivery runs, 0 when its time is over.
    virtual const tez::Float& getDeliveryTime() const;
    virtual void setDeliveryTime(const tez::Float& _seconds);
    // Time left to hand the products to the courier at the phone; 0 when
    // no wait runs or it timed out.
    virtual const tez::Float& getWaitTime() const;
    virtual void setWaitTime(const tez::Float& _seconds);

    // The courier works on the accepted order: the phone neither rings nor
    // offers another.
    tez::Bool isOrderTaken() const { return mOrderTaken; }
    void setOrderTaken(tez::Bool _taken) { mOrderTaken = _taken; }
    // The order the player accepted: the phone's own record, not owned;
    // null when none waits or runs.
    sPhoneOrder* getAcceptedOrder() const { return mAcceptedOrder; }
    void setAcceptedOrder(sPhoneOrder* _order) { mAcceptedOrder = _order; }
    // Pause before the phone's ring window opens again; 0 when none runs.
    tez::Float getNextOrderDelay() const { return mNextOrderDelay; }
    void setNextOrderDelay(tez::Float _seconds) { mNextOrderDelay = _seconds; }

    // The phone's order template for the courier: the entry of the placed
    // phone ("phone") at the last courier's shop level (the last entry for a
    // level past the list). Without a courier, a phone or entries, a
    // template of empty ranges and no times.
    sCourierOrder getCurrentOrder() const;
    // The pause between orders the last courier's salary step sets
    // ("order_time", the last step whose salary is the courier's; the first
    // step, with a warning, when none is); kDefaultOrderTime for a step
    // without one; 0 without a courier.
    tez::Float getOrderTime() const;
    // The first courier at work in the café, or null.
    cGamePersonal* findCourier() const;

private:
    cCafeVisit& mVisit;
    tez::Bool mOrderTaken = false;
    sPhoneOrder* mAcceptedOrder = nullptr;
    tez::Float mDeliveryTime = kNoDelivery;
    tez::Float mWaitTime = 0.0f;
    tez::Float mNextOrderDelay = 0.0f;
};
