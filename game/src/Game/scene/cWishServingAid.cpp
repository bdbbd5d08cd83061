#include "Game/scene/cWishServingAid.h"

#include "Data/sRecipeConfig.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/sActionPoint.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

#include <cmath>
#include <vector>

namespace
{
    // Where in the click mask to try, as fractions of its size from its
    // middle: the middle first, then further out.
    const tez::Float kTries[] = {0.0f, -0.3f, 0.3f, -0.45f, 0.45f};

    tez::Bool isSeated(const cGameVisitor& _visitor)
    {
        const sActionPoint* seat = _visitor.getActionPoint();
        return seat && seat->occupied == sActionPoint::SEATED;
    }
}

tez::cVector2 cWishServingAid::clickPoint(cGameVisitor& _visitor)
{
    const tez::cVector2 feet = _visitor.getScreenPos();
    const cGameVisitor::sClickMask& mask = _visitor.getMask();
    const tez::cVector2 middle(feet.x + mask.mOffset.x, feet.y + mask.mOffset.y);
    const iCafe* cafe = iCafe::getInstance();
    if (!cafe)
        return middle;
    for (tez::Float down : kTries)
        for (tez::Float across : kTries)
        {
            const tez::cVector2 point(middle.x + across * mask.mSize.x, middle.y + down * mask.mSize.y);
            if (_visitor.hitTest(point) == -1)
                continue;
            tez::Bool covered = false;
            for (cGameVisitor* other : cafe->getVisitors())
                covered = covered || (other != &_visitor && other->hitTest(point) != -1);
            if (!covered)
                return point;
        }
    return middle;
}

void cWishServingAid::onSeated(cGameVisitor& _visitor) const
{
    try
    {
        std::vector<cGameVisitor*> seated{&_visitor};
        if (const iCafe* cafe = iCafe::getInstance())
            for (cGameVisitor* visitor : cafe->getVisitors())
                if (visitor != &_visitor && isSeated(*visitor))
                    seated.push_back(visitor);
        for (cGameVisitor* visitor : seated)
        {
            if (!visitor->hasScreenPos())
                continue;
            const tez::cVector2 point = clickPoint(*visitor);
            tez::log::info("Test aid: visitor '" + visitor->getName() + "' sits at " +
                           std::to_string(tez::Int(std::lround(point.x))) + " " +
                           std::to_string(tez::Int(std::lround(point.y))));
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cWishServingAid::onSeated");
    }
}

void cWishServingAid::serve(cGameVisitor& _visitor) const
{
    try
    {
        std::vector<const sRecipeConfig*> wishes;
        _visitor.getWishList(wishes);
        tez::String served;
        for (const sRecipeConfig* wish : wishes)
        {
            tez::Bool substitute = false;
            if (_visitor.giveRecipe(*wish, substitute))
                served += " '" + wish->mId + "'";
        }
        if (!served.empty())
            tez::log::info("Test aid: served '" + _visitor.getName() + "'" + served);
    }
    catch (...)
    {
        tez::rethrowTraced("cWishServingAid::serve");
    }
}
