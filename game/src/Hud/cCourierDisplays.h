// What the courier shows over itself: the wait tip ("game/tips/WaitTip.xml")
// with the time left to hand it the order's products, and the courier's
// wish bubble ("game/tips/CourierWishTip.xml") listing what is still
// missing, made anew for every wait. Root views aimed at the courier that go
// with it.
#pragma once

#include "Base/tOwnedView.h"
#include "Game/scene/iCourierDisplays.h"
#include "utils/tezTypes.h"

class cCourier;
class cWidgetKit;
class cCourierWishTip;

class cCourierDisplays : public iCourierDisplays
{
public:
    static const char* const kWaitTipFile;
    static const char* const kWishTipFile;

    // The wait tip, aimed at the courier, enabled and hidden; its
    // text "time" keeps its size and colour for restoreWaitTime. A layout
    // without that text is warned of.
    cCourierDisplays(cWidgetKit& _kit, cCourier& _courier);
    ~cCourierDisplays() override;

    void showWaitTip() override;
    void hideWaitTip() override;
    tez::Bool isWaitTipShown() const override;
    void setWaitTime(const tez::String& _time) override;
    void pulseWaitTime(tez::Float _scale) override;
    void restoreWaitTime() override;
    void showWishes(const sPhoneOrder::tEntries& _entries) override;
    void updateWishes(const sPhoneOrder::tEntries& _entries) override;
    void reopenWishes() override;
    void hideWishes() override;
    cTipBase* getWishTip() const override;

    cTipBase& getWaitTip() const { return *mWaitTip; }
    // The wish bubble's hide has ended: the wait tip opens.
    void onWishesHidden();

private:
    cWidgetKit& mKit;
    cCourier& mCourier;
    tOwnedView<cTipBase> mWaitTip;
    tOwnedView<cCourierWishTip> mWishTip;
    tez::Float mBaseMultiplier = 1.0f;
    tez::Color mBaseColor = tez::Color::White;
};
