// The bubbles over a visitor's head, made by the café's views when the
// visitor arrives and going with the visitor: its wishes, the hello, its
// order, a wrong wish and the wait for a table, its mood indicator and the
// icon of the staff member serving it. Each is anchored to the visitor and
// hidden until the visitor shows it. When the wish or waiting-table bubble
// has hidden, the visitor's onWishTipHidden runs; the order bubble's,
// onOrderTipHidden; the wrong-wish bubble's, onWrongWishTipHidden; when
// the mood indicator has shown, onMoodTipShown. They are drawn only while
// their visitor is visible.
#pragma once

#include "utils/tezTypes.h"

class cGamePersonal;
class cTipBase;
struct sCustomerMoodConfig;
struct sRecipeConfig;

class iVisitorBubbles
{
public:
    enum eBubble
    {
        BUBBLE_WISH,
        BUBBLE_HELLO,
        BUBBLE_ORDER,
        BUBBLE_WRONG_WISH,
        BUBBLE_WAITING_TABLE
    };

    virtual ~iVisitorBubbles() = default;

    virtual cTipBase& getBubble(eBubble _bubble) const = 0;
    virtual cTipBase& getMoodTip() const = 0;
    // The icon of the staff member serving the visitor; null before the first.
    virtual cTipBase* getStaffIcon() const = 0;

    // The wish or the order bubble shows the wishes (_wishCount of _wishes)
    // not yet received (_receivedCount of _received).
    virtual void setRecipes(eBubble _bubble, const sRecipeConfig* const* _wishes, tez::UInt _wishCount,
                            const sRecipeConfig* _received, tez::UInt _receivedCount) = 0;
    // The order bubble shows the one recipe _recipe (a changed wish).
    virtual void setOrderRecipe(const sRecipeConfig& _recipe) = 0;
    // The wrong-wish bubble shows _wished next to _given, fully opaque.
    virtual void setWrongWish(const sRecipeConfig& _wished, const sRecipeConfig& _given) = 0;
    // The mood indicator's bar at _fraction of its maximum, made visible,
    // and the face of _mood (none: the face stays).
    virtual void setMood(tez::Float _fraction, const sCustomerMoodConfig* _mood) = 0;
    // The mood indicator and its bar are visible.
    virtual tez::Bool isMoodBarShown() const = 0;
    // The mood indicator's bar hides.
    virtual void hideMoodBar() = 0;
    // A new icon of _member over the mood indicator, at its visitor offset,
    // placed and shown; it replaces the previous one, which goes.
    virtual void showStaffIcon(const cGamePersonal& _member) = 0;
    // The bubbles are drawn only while _shown, as their visitor is: each
    // keeps its own shown or hidden state (and its callbacks stay quiet),
    // which counts again once they are shown.
    virtual void setShown(tez::Bool _shown) = 0;
};
