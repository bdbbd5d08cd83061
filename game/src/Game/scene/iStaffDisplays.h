// What a staff member shows over itself and the café, made by the café's
// views for the member and going with it: the tip that it needs its
// salary, and the change bubble with which it offers a client another
// recipe for a wish it cannot make, and the notice that it has quit.
#pragma once

#include "utils/tezTypes.h"

struct sRecipeConfig;

class iStaffDisplays
{
public:
    virtual ~iStaffDisplays() = default;

    // The need-money tip over the member ("game/tips/NeedMoneyTip.xml"),
    // bobbing; a click on it does nothing.
    virtual void showNeedMoney() = 0;
    virtual void hideNeedMoney() = 0;
    virtual tez::Bool isNeedMoneyShown() const = 0;

    // A new change bubble over the member ("game/tips/OrderTip.xml") in
    // place of the one before, which goes: _recipe alone, under the
    // no-product line when _missing, shown animated for its display time.
    // When it has hidden, the member's onChangeBubbleClosed runs.
    virtual void showChangeBubble(const sRecipeConfig& _recipe, tez::Bool _missing) = 0;
    // The change bubble goes, shown or not.
    virtual void discardChangeBubble() = 0;

    // The member's notice that it has quit slides in (the member's record's
    // picture, name and leaving text); it gives the HUD and the scene back
    // when the player has closed it. Nothing for a member without a record.
    virtual void showFiredNotice() = 0;
    // The notice's OK pressed, as the player presses it, once it has slid in
    // and stands: true then, false (nothing done) while none stands.
    virtual tez::Bool pressFiredNoticeOk() = 0;
};
