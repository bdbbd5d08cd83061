// The waiter: the staff member who serves the tables, a whole visitor
// group in one pass when its shop level allows, and clears the tables'
// leftovers. Each frame it runs its behaviour machine and, when it has no
// client while the café is open or at the day's end, chooses its next job;
// with none it walks home and idles there.
#pragma once

#include "Game/scene/cGamePersonal.h"
#include "Game/scene/logic/cActorStateMachine.h"

class cWaiter : public cGamePersonal
{
public:
    // Draggable by the player, its machine empty.
    explicit cWaiter(const tez::String& _name, cCafeVisit& _visit);

    void process(tez::Float _seconds) override;
    // The coefficients of its salary step, as the barista's.
    tez::Float getSpeed() const override;
    tez::Float getRotSpeed() const override;
    // The first job found, unless it is unpaid or hidden: leftovers on a
    // free table seat of a table no other waiter clears, then the nearest
    // visitor at a table seat not yet served by anybody, with wishes it can
    // have made: alone, or its group once every member is seated and no
    // other member serves any of it (as many members as its shop level
    // allows plus one). Nothing at all while
    // it has a client or a clean target. Otherwise the walk home or an idle
    // there.
    tez::Bool checkJob() override;
    // Its service pass lets go of its clients, then the job is dropped.
    void cancelJob() override;
    // Whether the pass must go to the serving table now: a ready order of
    // its own for one of its clients; or, for a wish it cannot fetch itself
    // (the table recipe), a ready order nobody has taken (for a group only
    // one that has not spoilt), reserved then, or room for a new order
    // where none is waiting for that client.
    tez::Bool needsServingTable() override;
    // Cakes and ice creams without components: the waiter fetches those.
    tez::Bool canServe(const sRecipeConfig* _recipe) override;
    // What it fetches itself, or, with a serving table, what a barista at
    // work can make.
    tez::Bool canMakeRecipe(const sRecipeConfig* _recipe) override;
    // Its own replacement for what it fetches; otherwise, with a serving
    // table, the first one a barista at work finds.
    const sRecipeConfig* changeWish(const sRecipeConfig* _recipe) override;
    void setOrderId(tez::Int _id) override;
    tez::Int getOrderId() const override;
    // As the barista's.
    void onFired() override;
    void goOut() override;

    cActorStateMachine<cWaiter>& getMachine() { return mMachine; }

protected:
    ~cWaiter() override;

private:
    tez::Bool takeGarbage();
    tez::Bool takeClient();
    // Whether every member of the visitor group has sat down: each has a
    // staff task, or those that walked on aside, each still staying.
    tez::Bool isGroupSeated(tez::UInt _groupId) const;
    // For _wish of _client: a ready order of it nobody has taken (a spoilt
    // one too with _spoiltToo) is reserved for the waiter and the client
    // (true); else true when the table has room and no order of it waits
    // for the client.
    tez::Bool tableOrderFor(const sRecipeConfig* _wish, cServable* _client, tez::Bool _spoiltToo);

    cActorStateMachine<cWaiter> mMachine;
    tez::Int mOrderId = -1;
};
