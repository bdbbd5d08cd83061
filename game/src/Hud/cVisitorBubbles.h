// The bubbles over a visitor's head, made when it arrives: its wishes
// ("game/tips/WishTip.xml"), the hello ("game/tips/HelloTip.xml"), its order
// ("game/tips/OrderTip.xml"), a wrong wish ("game/tips/WrongWishTip.xml"),
// the wait for a table ("game/tips/WaitingTableTip.xml") and its mood
// ("game/tips/MoodTip.xml"), each anchored to the visitor and hidden until
// the visitor shows it, and the icon of the staff member serving it over
// the mood. Their callbacks reach the visitor (iVisitorBubbles). They go
// with the visitor. All of them hang under one plain root view, which hides
// them together with the visitor and keeps each bubble's own state.
#pragma once

#include "Base/tOwnedView.h"
#include "Game/scene/iVisitorBubbles.h"

class cGameVisitor;
class cWidgetKit;
class cMoodTip;
class cOrderTip;
class cPersonelIcon;
class cWishTip;
class cWrongWishTip;

class cVisitorBubbles : public iVisitorBubbles
{
public:
    cVisitorBubbles(cWidgetKit& _kit, cGameVisitor& _visitor);
    ~cVisitorBubbles() override;

    cTipBase& getBubble(eBubble _bubble) const override;
    cTipBase& getMoodTip() const override;
    cTipBase* getStaffIcon() const override;
    void setRecipes(eBubble _bubble, const sRecipeConfig* const* _wishes, tez::UInt _wishCount,
                    const sRecipeConfig* _received, tez::UInt _receivedCount) override;
    void setOrderRecipe(const sRecipeConfig& _recipe) override;
    void setWrongWish(const sRecipeConfig& _wished, const sRecipeConfig& _given) override;
    void setMood(tez::Float _fraction, const sCustomerMoodConfig* _mood) override;
    tez::Bool isMoodBarShown() const override;
    void hideMoodBar() override;
    void showStaffIcon(const cGamePersonal& _member) override;
    void setShown(tez::Bool _shown) override;
    tez::Bool isShown() const;

    cWishTip& getWishTip() const { return *mWishTip; }
    cOrderTip& getOrderTip() const { return *mOrderTip; }
    cMoodTip& getMoodIndicator() const { return *mMoodTip; }

private:
    // The root of every bubble: shown, enabled and absolutely enabled, so
    // that only its visibility tells on the bubbles. Made first, it goes last.
    tOwnedView<tez::cView> mHolder;
    tOwnedView<cMoodTip> mMoodTip;
    tOwnedView<cWishTip> mWishTip;
    tOwnedView<cWishTip> mHelloTip;
    tOwnedView<cOrderTip> mOrderTip;
    tOwnedView<cWrongWishTip> mWrongWishTip;
    tOwnedView<cWishTip> mWaitingTableTip;
    // Over the mood indicator; goes before it.
    tOwnedView<cPersonelIcon> mStaffIcon;
};
