// The salary a staff member is paid: an icon with the amount flies from the
// staff member to a target point along a bent path; the effect is discarded
// with its flight when it arrives.
//
// The layout ("game/effects/SalaryEffect.xml") must have a sub-picture tagged
// "Icon" (where the flight starts) and a sub-text tagged "Text" (placed
// relative to the icon); "speed" is the flight's speed in UI units per
// second (an absent or non-positive speed lands at once).
#pragma once

#include "Base/cUnion.h"
#include "utils/tezVector2.h"

class cArcMoveEffect;

class cSalaryEffect : public cUnion
{
public:
    static const char* const LAYOUT;

    // The effect under _parent (the player's hand) read from LAYOUT: the
    // salary starts flying.
    static cSalaryEffect* create(tez::cView* _parent, cWidgetKit& _kit, tez::UInt _amount,
                                 const tez::cVector2& _target, const tez::cVector2& _arc);

    // Keeps the amount, the target and the arc; the flight starts in loadXML.
    cSalaryEffect(tez::cView* _parent, cWidgetKit& _kit, tez::UInt _amount, tez::Float _targetX,
                  tez::Float _targetY, tez::Float _arcX, tez::Float _arcY);

    // The union's layout, "speed", the amount into "Text", then the flight
    // of the icon with a copy of the text under this effect's parent.
    void loadXML(tez::iXml* _xml) override;

    cArcMoveEffect* getFlight() const { return mFlight; }
    tez::UInt getAmount() const { return mAmount; }

protected:
    ~cSalaryEffect() override = default;

private:
    // The flight landed: the effect goes with it.
    static void onLanded(cArcMoveEffect* _flight, void* _effect);

    cArcMoveEffect* mFlight = nullptr;
    tez::UInt mAmount = 0;
    tez::cVector2 mArc;
    tez::cVector2 mTarget;
};
