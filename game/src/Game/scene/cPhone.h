// The phone: the device through which delivery orders come in for the
// courier. While the café is open and a courier who can be paid is at work,
// it rings for a ring window ("NewOrderTime" seconds), then pauses for the
// courier's order time (cCourierManager::getOrderTime), then rings again;
// the cycle starts anew whenever the café is loaded. A click outside a pause
// offers a new order in the order dialog; an accepted one goes to the
// courier through the courier manager. During a delivery the phone shows the
// time left over itself and, on a click, in its delivery bubble.
//
// Description XML, after the device's: "OrdersByLevel" (one child per
// courier shop level: "level", "drink", "cake", "icecream" as "min max",
// "price_coeff", "time", "wait_time"; a child lacking one of the last four
// keeps the previous child's value), "StateTips" (the delivery-time tip),
// "ring_sound" (a looping sound file) and "NewOrderTime" (seconds). Its
// billboards "WorkAnimation" (shown while it rings) and "DeviceAnimation"
// (shown otherwise).
#pragma once

#include "Game/scene/cGameDevice.h"
#include "Game/scene/courierOrders.h"
#include "sound/tezSound.h"

#include <memory>
#include <vector>

class iPhoneDisplays;
struct sPhoneOrder;

class cPhone : public cGameDevice, public iCourierOrders
{
public:
    static constexpr tez::Float kDefaultNewOrderTime = 15.0f;

    // An empty order, no templates, a ring window of the default length.
    explicit cPhone(const tez::String& _name, cCafeVisit& _visit);

    // The device's description, then the phone's (above); the phone's tips
    // are made while the café's views run.
    void loadXML(tez::iXml* _xml) override;
    // The device's step, then the phone's: the delivery-time tip, the ring
    // (sign, sound, billboards), and while the café is open the pause and
    // the ring window counting down on the scaled frame time. While a comics
    // shows, only the ring sound stops: the rest waits for the comics' end.
    void process(tez::Float _seconds) override;
    // Both billboards brighten (and go back on unhovered) besides the
    // device's hover.
    void hovered(const OIS::MouseEvent& _event, tez::sPickInfo& _info) override;
    void unhovered(const OIS::MouseEvent& _event, tez::sPickInfo& _info) override;
    void mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info) override;
    // A click, unless the HUD is disabled: finishes the tutorial step
    // "courier_order"; during a delivery opens the delivery bubble;
    // otherwise, with a courier the café can pay, an activated phone and the
    // café open, opens or closes the order dialog.
    void mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info) override;

    // With true, and neither a taken order nor a pause: the ring stops, a new
    // order is drawn for the courier's level (cWishGenerator::generateForCourier)
    // and offered in the order dialog. With false the dialog hides. Without
    // a courier or a dialog nothing is offered.
    void showPhoneTip(tez::Bool _show);
    // The dialog's answers: the order goes to the courier; or the phone
    // pauses for the courier's order time. Both clear the tip-shown flag.
    void onOrderAccepted();
    void onOrderRefused();

    virtual const tez::Bool& getTipShown() const;
    virtual void setTipShown(const tez::Bool& _shown);

    const std::vector<sCourierOrder>& getOrdersByLevel() const override { return mOrdersByLevel; }
    const sPhoneOrder& getOrder() const { return *mOrder; }
    tez::Float getNewOrderTime() const { return mNewOrderTime; }
    // Time left of the ring window; 0 while none runs.
    tez::Float getRingTime() const { return mRingTime; }
    // Whether it rang on its last frame.
    tez::Bool isRinging() const { return mRinging; }
    const tez::SoundPtr& getRingSound() const { return mRingSound; }
    // Null while the café's views do not run.
    iPhoneDisplays* getDisplays() const { return mDisplays.get(); }

protected:
    // The order dialog forgets the phone; the ring stops.
    ~cPhone() override;

private:
    // Whether the phone rings this frame.
    tez::Bool shouldRing() const;
    // The sign, sound and billboards of ringing, or of being quiet.
    void showRinging(tez::Bool _ringing);
    // The pause and the ring window, while the café is open.
    void countDown(tez::Float _seconds);
    void readOrdersByLevel(tez::iXml* _list);

    std::unique_ptr<sPhoneOrder> mOrder;
    std::vector<sCourierOrder> mOrdersByLevel;
    tez::Bool mTipShown = false;
    std::unique_ptr<iPhoneDisplays> mDisplays;
    tez::SoundPtr mRingSound;
    tez::Float mNewOrderTime = kDefaultNewOrderTime;
    tez::Float mRingTime = kDefaultNewOrderTime;
    tez::Bool mRinging = false;
};
