// The courier: the staff member who turns phone orders into money. When the
// player has accepted an order at the phone, the courier takes its salary,
// walks to the phone and waits there, its wait timer over its head, until the
// player's hand has given it every product of the order. Then it walks home
// with the bag in its right hand, vanishes for the order's delivery time,
// comes back to the phone, pays the order's price into the café's money and
// walks home again. Products not handed over in time lose the order: it
// walks home and the phone pauses. It meets the phone only through the
// courier manager.
//
// Description XML, after the staff member's: "RedTime" (seconds of waiting
// left from which the timer pulses in red) and the child "Bag" with
// "bag_mesh" and "bag_material".
//
// Save section, after the staff member's: the delivery time left (Float,
// -1 when no delivery runs) and the order's price (Float, 0 without an
// order). A café loaded during a delivery starts that delivery anew, with
// its full time, and pays the saved price.
#pragma once

#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cServable.h"
#include "Game/scene/logic/cActorStateMachine.h"

#include <memory>

class iCourierDisplays;
struct sPhoneOrder;
struct sPoleCell;

class cCourier : public cGamePersonal, public cServable
{
public:
    static constexpr tez::Float kDefaultRedTime = 10.0f;
    // The wait at the phone when the phone's order gives none.
    static constexpr tez::Float kDefaultWaitTime = 60.0f;

    // Its machine empty, no order.
    explicit cCourier(const tez::String& _name, cCafeVisit& _visit);

    // The staff member's description, then the courier's (above); its wait
    // tip is made while the café's views run.
    void loadXML(tez::iXml* _xml) override;
    // Nothing while a tutorial tip is up; otherwise its machine, the staff
    // member's frame, and its job choice while the café is open or at the
    // day's end.
    void process(tez::Float _seconds) override;
    // Nothing while it works on an order. An accepted order becomes its
    // order: it drops what it does and goes to the phone (true). Otherwise
    // it walks home (true; it stays where it is while another staff member
    // stands close) or idles there facing angle 0.
    tez::Bool checkJob() override;
    // The staff member's press, then: while it waits, its wish bubble opens
    // again; the products in the player's hand are offered to it.
    void mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info) override;
    // Hurrying, it walks out after what it does.
    void goOut() override;
    // Its order ends with it: the phone is free to ring again.
    void onRemovedFromScene() override;
    void serialize(iArch& _arch) override;

    // ---- Its customer face ---------------------------------------------
    // Its visit's.
    cPersonalTaskManager* getStaffTasks() const override;
    cTipBase* getWishTip() const override;
    tez::UInt getReceivedCount() const override { return 0; }
    // The number of recipes of its order; 0 without one.
    tez::UInt getWishCount() const override;
    void getWishList(std::vector<const sRecipeConfig*>&) const override {}
    void changeWish(const sRecipeConfig*, const sRecipeConfig*) override {}
    // Takes _recipe when its order still misses a portion of a recipe of
    // that name; never as a substitute.
    tez::Bool giveRecipe(const sRecipeConfig& _recipe, tez::Bool& _substitute) override;
    // One portion less is missing of every recipe of that name; the wish
    // bubble shows what is left.
    void onReceiveRecipe(const sRecipeConfig& _recipe, tez::Bool _substitute) override;

    // ---- Its order -----------------------------------------------------
    // The order it works on (the phone's record, or the one a loaded
    // delivery made); null without one.
    sPhoneOrder* getCurrentOrder() const { return mCurrentOrder; }
    void setCurrentOrder(sPhoneOrder* _order) { mCurrentOrder = _order; }
    // Whether a portion of its order is still missing.
    tez::Bool isOrderMissingProducts() const;
    // The order is over: nothing taken or accepted, the phone pauses for the
    // courier's order time, and after a delivery no delivery runs.
    void finishOrder(tez::Bool _delivered);
    // The floor cell of its staff record's "PreferCellX", "PreferCellY";
    // null outside the floor.
    const sPoleCell* getHomeCell() const;
    // Pays the order's price: the money flies up from over the courier and
    // joins the café's, a departure counts towards its award and the quests
    // hear "deliver_xxx".
    void payOrder();

    cActorStateMachine<cCourier>& getMachine() { return mStateMachine; }
    tez::Float getRedTime() const { return mRedTime; }
    const tez::String& getBagMesh() const { return mBagMesh; }
    const tez::String& getBagMaterial() const { return mBagMaterial; }
    // Null while the café's views do not run.
    iCourierDisplays* getDisplays() const { return mDisplays.get(); }

protected:
    ~cCourier() override;

private:
    cActorStateMachine<cCourier> mStateMachine;
    tez::Float mRedTime = kDefaultRedTime;
    sPhoneOrder* mCurrentOrder = nullptr;
    // The order record a loaded delivery pays from.
    std::unique_ptr<sPhoneOrder> mLoadedOrder;
    std::unique_ptr<iCourierDisplays> mDisplays;
    tez::String mBagMesh;
    tez::String mBagMaterial;
};
