// The barista: the staff member behind the bar. It serves the visitors at
// the bar seats and boards, cooks the orders waiters leave on the serving
// table, clears spoilt orders and the bar's leftovers, and starts the
// devices that ran empty. Each frame it runs its behaviour machine and, when
// it has no client while the café is open or at the day's end, chooses its
// next job; with none it walks home and idles there.
#pragma once

#include "Game/scene/cGamePersonal.h"
#include "Game/scene/logic/cActorStateMachine.h"

class cBarista : public cGamePersonal
{
public:
    // Draggable by the player, its machine empty.
    explicit cBarista(const tez::String& _name, cCafeVisit& _visit);

    void process(tez::Float _seconds) override;
    // The coefficients of its salary step (bare while the café is arranged
    // or the staff come back).
    tez::Float getSpeed() const override;
    tez::Float getRotSpeed() const override;
    // The first job found, unless it is unpaid or hidden: an uncooked order
    // on the serving table it can make, a spoilt order there, leftovers on
    // a free bar seat or board, the nearest visitor at a bar seat or board
    // with wishes it can make, a device that has run empty (whose start
    // does not keep it from the walk home). Nothing at all while it has a
    // client, a clean target, a claimed order, an order or a device to
    // start. Otherwise the walk home or an idle there.
    tez::Bool checkJob() override;
    // Its service pass lets go of its clients, then the job is dropped.
    void cancelJob() override;
    // The barista serves the wishes it takes itself.
    tez::Bool checkWish() override;
    void setOrderId(tez::Int _id) override;
    tez::Int getOrderId() const override;
    // The fired walk out follows what it does.
    void onFired() override;
    // Hurrying, it walks out at once when it idles, else after what it does.
    void goOut() override;
    // Shown, enabled, hurrying, no order.
    void startDay() override;

    cActorStateMachine<cBarista>& getMachine() { return mMachine; }
    tez::Int getDeviceId() const { return mDeviceId; }
    void setDeviceId(tez::Int _id) { mDeviceId = _id; }

protected:
    ~cBarista() override;

private:
    // The jobs of the choice, in its order; each answers whether it took one.
    tez::Bool takeTableJob();
    tez::Bool takeGarbage();
    tez::Bool takeClient();
    // The device start keeps the choice going to the walk home.
    void takeDeviceToRun();

    cActorStateMachine<cBarista> mMachine;
    // The serving-table place of the order it cooks.
    tez::Int mOrderId = -1;
    // The device it is on its way to start.
    tez::Int mDeviceId = -1;
};
