/*
 * Flies a salary icon and its amount to a target point. create builds the effect and loads its
 * layout, and loading itself launches the flight, so the amount, target and arc must be set before
 * loadXML runs. The flight reports back through onLanded, which discards the effect.
 */
#include "cSalaryEffect.h"

#include "Base/cClipPicture.h"
#include "Base/cWidgetKit.h"
#include "Effects/cArcMoveEffect.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

#include <string>

const char* const cSalaryEffect::LAYOUT = "game/effects/SalaryEffect.xml";

cSalaryEffect::cSalaryEffect(tez::cView* _parent, cWidgetKit& _kit, tez::UInt _amount, tez::Float _targetX,
                             tez::Float _targetY, tez::Float _arcX, tez::Float _arcY)
    : cUnion(_parent, _kit), mAmount(_amount), mArc(_arcX, _arcY), mTarget(_targetX, _targetY)
{
}

cSalaryEffect* cSalaryEffect::create(tez::cView* _parent, cWidgetKit& _kit, tez::UInt _amount,
                                     const tez::cVector2& _target, const tez::cVector2& _arc)
{
    cSalaryEffect* effect = new cSalaryEffect(_parent, _kit, _amount, _target.x, _target.y, _arc.x, _arc.y);
    try
    {
        effect->loadLayout(LAYOUT);
    }
    catch (...)
    {
        // A failed load would otherwise leave an effect behind that no landing discards; the error
        // then goes on to the caller.
        tez::discard(effect);
        tez::rethrowTraced("cSalaryEffect* cSalaryEffect::create(tez::cView* _parent, cWidgetKit& _kit, "
                           "tez::UInt _amount, const tez::cVector2& _target, const tez::cVector2& _arc)");
    }
    return effect;
}

void cSalaryEffect::loadXML(tez::iXml* _xml)
{
    try
    {
        cUnion::loadXML(_xml);
        // The speed starts at 0 so that a layout without "speed" gives a defined value.
        tez::Float speed = 0;
        tez::fromString(speed, _xml->getAttribute("speed"));
        tez::cTextLine* text = requireSubText("Text");
        text->setString(std::to_string(mAmount));

        cArcMoveEffect::sParams flight;
        flight.mPrototype = requireSubPicture("Icon");
        // The text is copied after the amount is written into it, so the copy shows the amount.
        // Its layout position serves as the offset from the icon.
        flight.mAttached = new tez::cTextLine(*text);
        flight.mAttachedOffset = text->getPosition();
        flight.mSpeed = speed;
        flight.mTarget = mTarget;
        flight.mArc = mArc;
        flight.mOnFinish = &cSalaryEffect::onLanded;
        // The flight holds this effect as a raw pointer for onLanded, so the effect must outlive
        // it.
        flight.mUserData = this;
        mFlight = new cArcMoveEffect(getParent(), kit().getTime(), flight);
        mFlight->enable();
    }
    catch (...)
    {
        tez::rethrowTraced("void cSalaryEffect::loadXML(tez::iXml* _xml)");
    }
}

void cSalaryEffect::onLanded(cArcMoveEffect* /*_flight*/, void* _effect)
{
    cSalaryEffect* effect = static_cast<cSalaryEffect*>(_effect);
    // The flight is over, so getFlight gives null from here on instead of a finished flight.
    effect->mFlight = nullptr;
    tez::discard(static_cast<tez::cView*>(effect));
}
